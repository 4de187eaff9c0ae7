#include "Assets/scripts/Racers/SkinAssemble.h"

#include "Platform/Core/GameObject.h"
#include "Platform/Core/Templates.h"
#include "Platform/Core/World.h"

void SkinAssemble::AttachSkin(SkinAssemble* _skin, bool _instantiate)
{
    if (SkinAssemble* old = m_skinInstance.Get())
        Platform::Destroy(&old->GetGameObject());
    m_skinInstance = Platform::Handle<SkinAssemble>();
    if (!_skin)
        return;
    Platform::GameObject* skin = &_skin->GetGameObject();
    if (_instantiate)
        skin = Platform::Templates::Instantiate(*skin, GetTransform().Position(), GetTransform().Rotation(),
                                                &GetTransform());
    else
        skin->GetTransform().SetParent(&GetTransform(), false);
    if (skin)
        m_skinInstance = Platform::Handle<SkinAssemble>(skin->GetComponent<SkinAssemble>());
}
