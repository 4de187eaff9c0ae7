/*
 * Switches the two images' objects in opposition, so one shows while the other hides; a handle
 * without an image is skipped.
 */
#include "Assets/QuenloPackages/Tech/UI/RVIcon.h"

#include "Platform/Core/GameObject.h"

namespace QuenloPackages::Tech::UI
{
void RVIcon::SetInteractable(bool _IsInteractable)
{
    if (Platform::Image* icon = m_RVIconImg.Get())
        icon->GetGameObject().SetActive(_IsInteractable);
    if (Platform::Image* loading = m_LoadingImg.Get())
        loading->GetGameObject().SetActive(!_IsInteractable);
}
} // namespace QuenloPackages::Tech::UI
