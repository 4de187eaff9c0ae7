#pragma once
// A runner's skin attachment point; only the attached skin is here, dressing the bones comes
// with the player and opponent racers.
#include "Platform/Core/Component.h"
#include "Platform/Core/Object.h"

class SkinAssemble : public Platform::Component
{
public:
    /// The skin currently attached; none when bare.
    SkinAssemble* SkinInstance() const { return m_skinInstance.Get(); }
    /// Attaches `_skin` (a fresh copy of it when `_instantiate`) under this attachment point.
    void AttachSkin(SkinAssemble* _skin, bool _instantiate);

private:
    Platform::Handle<SkinAssemble> m_skinInstance;
};
