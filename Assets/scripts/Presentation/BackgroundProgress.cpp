/*
 * Feeds the progress widget from the background manager. Awake finds the manager and the bar and
 * sets the bar's length; Refresh then reads the saved level and updates the bar's position and
 * both icons.
 */
#include "Assets/scripts/Presentation/BackgroundProgress.h"

#include "Assets/scripts/Tuning/RemoteConfigLoader.h"
#include "Platform/Core/GameObject.h"

namespace
{
// Icons come from the data list, which shares its indices with the created backgrounds. An index
// out of range or an empty entry leaves the image as it was.
void ShowIcon(Platform::Image* image, const BackgroundManager& manager, int index)
{
    if (image && index >= 0 && index < static_cast<int>(manager.BackgroundData.size()))
        if (const auto& data = manager.BackgroundData[static_cast<size_t>(index)])
            image->SetSprite(data->m_Icon);
}
} // namespace

void BackgroundProgress::Awake()
{
    m_BackgroundManager = Platform::Handle<BackgroundManager>(BackgroundManager::Instance());
    m_ProgressBar = Platform::Handle<ProgressBar>(GetGameObject().GetComponentInChildren<ProgressBar>(true));
    if (BackgroundManager* manager = m_BackgroundManager.Get(); manager && m_ProgressBar.Get())
        m_ProgressBar.Get()->Init(manager->AmountLevelInBackground());
}

void BackgroundProgress::Refresh()
{
    if (!RemoteConfigLoader::BackgroundConfig.isBackgroundUiActive)
    {
        // Refresh does not switch the object on again, so that is up to the caller.
        GetGameObject().SetActive(false);
        return;
    }
    BackgroundManager* manager = m_BackgroundManager.Get();
    if (!manager)
        return;
    // Uses the same divisor as the background index, so the bar returns to 0 exactly when the
    // background changes. With 3 levels per background, level 7 is step 1.
    if (ProgressBar* bar = m_ProgressBar.Get())
        bar->SetProgressIndex(BackgroundManager::LevelIndex() % manager->AmountLevelInBackground());
    int index = 0;
    if (manager->GetCurrentBackgroundIndex(index))
        ShowIcon(m_CurrentBackgroundIcon.Get(), *manager, index);
    if (manager->GetNextBackgroundIndex(index))
        ShowIcon(m_NextBackgroundIcon.Get(), *manager, index);
}
