#pragma once
// A skin attachment point, on a runner, on a ragdoll and on every skin template. Attaching a
// skin takes its colour onto the body and the extra parts, keeps the skin as this point's
// instance, and ties the skin's bones to this point's bones: after the animation of every frame
// each constraint with a reference puts its source where its reference is.
#include "Platform/Core/Component.h"
#include "Platform/Core/Math.h"
#include "Platform/Core/Object.h"

#include <string>
#include <vector>

namespace Platform
{
class BodyRenderer;
class MeshRenderer;
class Transform;
} // namespace Platform

class SkinAssemble : public Platform::Component
{
public:
    /// A bone pair: the source follows the reference once it has one.
    struct Constraint
    {
        Platform::Handle<Platform::Transform> Source;
        Platform::Handle<Platform::Transform> Reference;
    };

    // --- Fields (scene data where noted) ---
    Platform::Color m_SkinMainColor{1.f, 1.f, 1.f, 1.f}; // scene data
    Platform::Handle<Platform::BodyRenderer> m_SkinnedMeshRenderer;
    std::vector<Platform::Handle<Platform::MeshRenderer>> m_muscleMeshRenderer;
    std::vector<Constraint> m_allConstraint; // scene data

    /// The skin currently attached; none when bare.
    SkinAssemble* SkinInstance() const { return m_skinInstance.Get(); }
    /// Takes `_skin` itself as this point's skin (the previous one is destroyed). The skin must
    /// carry at least as many constraints as this point; extra bones of this point stay free.
    void AttachSkin(SkinAssemble* _skin);
    /// Attaches a fresh copy of `_skin` when `_instantiate` (the original stays untouched),
    /// otherwise `_skin` itself.
    void AttachSkin(SkinAssemble* _skin, bool _instantiate);
    /// Attaches a fresh copy of the skin template of that name; one that is missing or carries no
    /// SkinAssemble is reported and changes nothing.
    void AttachSkinTemplate(const std::string& _template);

    void Awake() override;
    void LateUpdate() override;

private:
    Platform::Handle<SkinAssemble> m_skinInstance;
};
