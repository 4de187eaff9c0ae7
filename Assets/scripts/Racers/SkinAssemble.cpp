/*
 * Dresses a runner or ragdoll in a skin and keeps the two moving together. The overloads that copy
 * a skin or a template first place the copy at this object's position and rotation, then end in
 * AttachSkin(SkinAssemble*). That method writes this point's Source transforms into the skin's
 * Reference fields, so it is the skin's own LateUpdate, not the wearer's, that moves the skin.
 * Awake must have run on the wearer, or the tint finds no renderers.
 */
#include "Assets/scripts/Racers/SkinAssemble.h"

#include "Platform/Core/Check.h"
#include "Platform/Core/GameObject.h"
#include "Platform/Core/Log.h"
#include "Platform/Core/Templates.h"
#include "Platform/Core/Transform.h"
#include "Platform/Core/World.h"
#include "Platform/Render/BodyRenderer.h"
#include "Platform/Render/MeshRenderer.h"

#include <algorithm>

void SkinAssemble::Awake()
{
    Platform::GameObject& go = GetGameObject();
    m_SkinnedMeshRenderer =
        Platform::Handle<Platform::BodyRenderer>(go.GetComponentInChildren<Platform::BodyRenderer>(true));
    m_muscleMeshRenderer.clear();
    for (Platform::MeshRenderer* part : go.GetComponentsInChildren<Platform::MeshRenderer>(true))
        m_muscleMeshRenderer.emplace_back(part);
}

void SkinAssemble::AttachSkin(SkinAssemble* _skin)
{
    // A null skin does not undress the point: the current skin and colour stay.
    if (!_skin)
        return;
    m_SkinMainColor = _skin->m_SkinMainColor;
    // The body's material is the runner's own (its blink copies its colour), so it is tinted in place.
    if (Platform::BodyRenderer* body = m_SkinnedMeshRenderer.Get())
        if (const auto& material = body->SharedMaterial())
            material->SetMainColor(m_SkinMainColor);
    for (const Platform::Handle<Platform::MeshRenderer>& part : m_muscleMeshRenderer)
        if (Platform::MeshRenderer* renderer = part.Get())
            renderer->GetMaterial().SetMainColor(m_SkinMainColor);
    // Attaching the current skin again must not destroy it, hence the comparison.
    if (SkinAssemble* old = m_skinInstance.Get(); old && old != _skin)
        Platform::Destroy(&old->GetGameObject());
    m_skinInstance = Platform::Handle<SkinAssemble>(_skin);
    _skin->GetTransform().SetParent(&GetTransform(), true);
    // Bones are paired by index, so both lists must follow the same order. With 12 constraints
    // here and 10 on the skin, the first 10 are tied and the last two drive nothing.
    const size_t bones = std::min(m_allConstraint.size(), _skin->m_allConstraint.size());
    if (bones < m_allConstraint.size())
        Platform::Log::Error("SkinAssemble: the skin " + _skin->GetGameObject().Name() +
                             " has fewer bones than " + GetGameObject().Name() + "; the others stay free");
    for (size_t i = 0; i < bones; ++i)
        _skin->m_allConstraint[i].Reference = m_allConstraint[i].Source;
}

void SkinAssemble::AttachSkin(SkinAssemble* _skin, bool _instantiate)
{
    if (!_skin || !_instantiate)
    {
        AttachSkin(_skin);
        return;
    }
    const Platform::Transform& here = GetTransform();
    Platform::GameObject* copy =
        Platform::Templates::Instantiate(_skin->GetGameObject(), here.Position(), here.Rotation());
    // A failed copy, or one without the component, is passed on as null and leaves the old skin
    // attached.
    AttachSkin(copy ? copy->GetComponent<SkinAssemble>() : nullptr);
}

void SkinAssemble::AttachSkinTemplate(const std::string& _template)
{
    const Platform::Transform& here = GetTransform();
    Platform::GameObject* copy =
        Platform::Templates::Instantiate(_template, here.Position(), here.Rotation());
    PLATFORM_CHECK_DATA(copy, "SkinAssemble: no skin template " + _template);
    SkinAssemble* skin = copy->GetComponent<SkinAssemble>();
    if (!skin)
    {
        // The copy is already in the world, so it is removed before the failure is reported.
        Platform::Destroy(copy);
        PLATFORM_CHECK_DATA(false, "SkinAssemble: the template " + _template + " has no SkinAssemble");
    }
    AttachSkin(skin);
}

void SkinAssemble::LateUpdate()
{
    for (const Constraint& constraint : m_allConstraint)
    {
        // A pair lacking either end is skipped, and its bone keeps the pose it already has.
        Platform::Transform* source = constraint.Source.Get();
        const Platform::Transform* reference = constraint.Reference.Get();
        if (source && reference)
            source->SetPositionAndRotation(reference->Position(), reference->Rotation());
    }
}
