/*
 * Stores placement relative to the parent and works out world placement from it on demand. The
 * setters write local values, mark the cached world matrix and rotation stale down the subtree,
 * then report to the watching components of the object itself. World-space setters convert into
 * the parent's space and go through the local setters, so they share that path. Hierarchy edits
 * keep m_parent and the parent's m_children in step, because reads walk up through one and
 * staleness spreads down through the other.
 */
#include "Platform/Core/Transform.h"

#include "Platform/Core/GameObject.h"
#include "Platform/Core/Log.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

namespace Platform
{
void Transform::MarkWorldChanged()
{
    if (m_worldStale)
        return;
    m_worldStale = true;
    for (Transform* child : m_children)
        child->MarkWorldChanged();
}

void Transform::DeliverChange()
{
    // By index: a reaction may add components.
    const auto& components = GetGameObject().Components();
    for (size_t i = 0; i < components.size(); ++i)
        if (components[i]->m_reactions & ReactsTransformChange)
            components[i]->OnTransformChanged();
}

void Transform::RefreshWorld() const
{
    if (!m_worldStale)
        return;
    // Scale applies first, then rotation, then translation, so a transform's own scale does not
    // stretch its offset from the parent.
    const Matrix4 local = glm::translate(Matrix4(1.f), m_localPosition) * glm::mat4_cast(m_localRotation) *
                          glm::scale(Matrix4(1.f), m_localScale);
    if (m_parent)
    {
        m_parent->RefreshWorld();
        m_world = m_parent->m_world * local;
        // Kept apart from the matrix, whose scale would spoil a rotation taken out of it.
        // Normalizing stops rounding from building up along the chain.
        m_worldRotation = glm::normalize(m_parent->m_worldRotation * m_localRotation);
    }
    else
    {
        m_world = local;
        m_worldRotation = m_localRotation;
    }
    m_worldStale = false;
}

Vector3 Transform::Position() const
{
    // Only the parent's matrix is needed here. A parent at (10, 0, 0) with scale 2 and no rotation
    // puts local (1, 0, 0) at (12, 0, 0).
    if (!m_parent)
        return m_localPosition;
    m_parent->RefreshWorld();
    return Vector3(m_parent->m_world * Vector4(m_localPosition, 1.f));
}

void Transform::SetPosition(const Vector3& p)
{
    SetLocalPosition(m_parent ? m_parent->InverseTransformPoint(p) : p);
}

Quaternion Transform::Rotation() const
{
    RefreshWorld();
    return m_worldRotation;
}

void Transform::SetRotation(const Quaternion& q)
{
    const Quaternion n = glm::normalize(q);
    // World rotation is parent times local, so the parent's inverse goes on the left to leave the
    // local part.
    SetLocalRotation(m_parent ? glm::normalize(glm::inverse(m_parent->Rotation()) * n) : n);
}

Vector3 Transform::LossyScale() const
{
    return m_parent ? m_parent->LossyScale() * m_localScale : m_localScale;
}

void Transform::SetPositionAndRotation(const Vector3& p, const Quaternion& q)
{
    SetPosition(p);
    SetRotation(q);
}

Matrix4 Transform::LocalToWorldMatrix() const
{
    RefreshWorld();
    return m_world;
}

Matrix4 Transform::WorldToLocalMatrix() const
{
    return glm::inverse(LocalToWorldMatrix());
}

Vector3 Transform::TransformPoint(const Vector3& p) const
{
    return Vector3(LocalToWorldMatrix() * Vector4(p, 1.f));
}

Vector3 Transform::InverseTransformPoint(const Vector3& p) const
{
    // A zero scale has no inverse; the point then maps onto the origin.
    const Vector3 s = LossyScale();
    if (s.x == 0.f || s.y == 0.f || s.z == 0.f)
        return Vector3(0.f);
    return Vector3(WorldToLocalMatrix() * Vector4(p, 1.f));
}

void Transform::LookAt(const Vector3& worldPoint, const Vector3& up)
{
    const Vector3 d = worldPoint - Position();
    // A point on top of the transform gives no direction, so the rotation stays as it is.
    if (glm::length(d) > 1e-6f)
        SetRotation(Math::LookRotation(d, up));
}

void Transform::DetachFromParent()
{
    if (!m_parent)
        return;
    Transform* parent = m_parent;
    auto& siblings = parent->m_children;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    m_parent = nullptr;
    // Local values are kept, so losing the parent can move the transform in the world. The reports
    // wait until both sides of the link are cut.
    MarkWorldChanged();
    parent->ReportChange();
    ReportChange();
}

void Transform::SetParent(Transform* parent, bool worldPositionStays)
{
    if (parent == m_parent)
        return;
    if (parent && (parent == this || parent->IsChildOf(*this)))
    {
        Log::Error("cannot parent " + GetGameObject().Name() + " under itself or its descendant");
        return;
    }
    // Read before the links change: afterwards the same local values give another world placement.
    const Vector3 position = Position();
    const Quaternion rotation = Rotation();
    const Vector3 scale = LossyScale();
    DetachFromParent();
    m_parent = parent;
    if (parent)
    {
        parent->m_children.push_back(this);
        parent->ReportChange();
    }
    MarkWorldChanged();
    ReportChange();
    if (worldPositionStays)
    {
        SetPosition(position);
        SetRotation(rotation);
        // Divides out the parent's scale: world 6 under a parent of 3 becomes local 2. An axis
        // where the parent is 0 takes the world scale unchanged, which avoids dividing by zero.
        const Vector3 ps = parent ? parent->LossyScale() : Vector3(1.f);
        SetLocalScale(Vector3(ps.x != 0.f ? scale.x / ps.x : scale.x, ps.y != 0.f ? scale.y / ps.y : scale.y,
                              ps.z != 0.f ? scale.z / ps.z : scale.z));
    }
    GetGameObject().RefreshActivation();
}

Transform& Transform::Root()
{
    Transform* t = this;
    while (t->m_parent)
        t = t->m_parent;
    return *t;
}

int Transform::SiblingIndex() const
{
    if (!m_parent)
        return 0;
    const auto& s = m_parent->m_children;
    return static_cast<int>(std::find(s.begin(), s.end(), this) - s.begin());
}

void Transform::SetSiblingIndex(int index)
{
    if (!m_parent)
        return;
    auto& s = m_parent->m_children;
    s.erase(std::remove(s.begin(), s.end(), this), s.end());
    // Clamped after the removal, against the shortened list: moving A to 2 in A, B, C leaves B, C,
    // and inserting at 2 gives B, C, A. A negative index goes first, a too large one last.
    const int clamped = std::clamp(index, 0, static_cast<int>(s.size()));
    s.insert(s.begin() + clamped, this);
    m_parent->ReportChange();
    ReportChange();
}

Transform* Transform::Find(std::string_view path) const
{
    // For "a/b" the first child named a is taken and asked for "b"; a later sibling also named a
    // is not tried.
    const size_t slash = path.find('/');
    const std::string_view head = path.substr(0, slash);
    for (Transform* child : m_children)
        if (child->GetGameObject().Name() == head)
            return slash == std::string_view::npos ? child : child->Find(path.substr(slash + 1));
    return nullptr;
}

// A transform counts as a child of itself. SetParent uses this walk to keep cycles out, which
// would leave Root with no end to reach.
bool Transform::IsChildOf(const Transform& ancestor) const
{
    for (const Transform* t = this; t; t = t->m_parent)
        if (t == &ancestor)
            return true;
    return false;
}
} // namespace Platform
