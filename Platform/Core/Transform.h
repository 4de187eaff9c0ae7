#pragma once
// Position, rotation and scale of a GameObject, and its place in the hierarchy.
// World placement is derived from the parents and cached until this transform or an ancestor
// changes; children keep their order.
#include "Platform/Core/Component.h"
#include "Platform/Core/Math.h"

#include <string_view>
#include <vector>

namespace Platform
{
class Transform final : public Component
{
public:
    Transform() = default;

    Vector3 LocalPosition() const { return m_localPosition; }
    void SetLocalPosition(const Vector3& p)
    {
        m_localPosition = p;
        MarkWorldChanged();
        ReportChange();
    }
    Quaternion LocalRotation() const { return m_localRotation; }
    void SetLocalRotation(const Quaternion& q)
    {
        m_localRotation = glm::normalize(q);
        MarkWorldChanged();
        ReportChange();
    }
    Vector3 LocalScale() const { return m_localScale; }
    void SetLocalScale(const Vector3& s)
    {
        m_localScale = s;
        MarkWorldChanged();
        ReportChange();
    }
    Vector3 LocalEulerAngles() const { return Math::EulerAngles(m_localRotation); }
    void SetLocalEulerAngles(const Vector3& degrees) { SetLocalRotation(Math::Euler(degrees)); }

    Vector3 Position() const;
    void SetPosition(const Vector3& p);
    Quaternion Rotation() const;
    void SetRotation(const Quaternion& q);
    Vector3 EulerAngles() const { return Math::EulerAngles(Rotation()); }
    void SetEulerAngles(const Vector3& degrees) { SetRotation(Math::Euler(degrees)); }
    /// World scale, ignoring any skew from rotated non-uniform parents.
    Vector3 LossyScale() const;
    void SetPositionAndRotation(const Vector3& p, const Quaternion& q);

    Vector3 Forward() const { return Rotation() * Math::Forward; }
    Vector3 Right() const { return Rotation() * Math::Right; }
    Vector3 Up() const { return Rotation() * Math::Up; }

    Matrix4 LocalToWorldMatrix() const;
    Matrix4 WorldToLocalMatrix() const;
    Vector3 TransformPoint(const Vector3& p) const;
    Vector3 InverseTransformPoint(const Vector3& p) const;
    Vector3 TransformDirection(const Vector3& d) const { return Rotation() * d; }
    Vector3 InverseTransformDirection(const Vector3& d) const { return glm::inverse(Rotation()) * d; }

    void Translate(const Vector3& worldOffset) { SetPosition(Position() + worldOffset); }
    /// Rotates by Euler degrees about the object's own axes.
    void Rotate(const Vector3& degrees) { SetLocalRotation(m_localRotation * Math::Euler(degrees)); }
    void LookAt(const Vector3& worldPoint, const Vector3& up = Math::Up);

    Transform* Parent() const { return m_parent; }
    /// Re-parents (nullptr: to the root); keeps the world placement unless told not to.
    /// Refused (logged) when `parent` is this transform or one of its descendants.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    Transform& Root();
    size_t ChildCount() const { return m_children.size(); }
    Transform* GetChild(size_t index) const
    {
        return index < m_children.size() ? m_children[index] : nullptr;
    }
    const std::vector<Transform*>& Children() const { return m_children; }
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling()
    {
        SetSiblingIndex(static_cast<int>(m_parent ? m_parent->m_children.size() : 0) - 1);
    }
    /// The direct child of that name, or a path of names separated by '/'; nullptr when absent.
    Transform* Find(std::string_view path) const;
    bool IsChildOf(const Transform& ancestor) const;

private:
    friend class GameObject;
    friend class World;
    void DetachFromParent();
    /// This transform's world placement and its descendants' must be derived again. A stale
    /// transform's descendants are stale too (a fresh one was derived from fresh parents), so
    /// the walk stops at the first stale one.
    void MarkWorldChanged();
    /// Derives the cached world matrix and rotation from the parent's when stale.
    void RefreshWorld() const;
    /// Tells the object's components that watch it (OnTransformChanged).
    void ReportChange()
    {
        if (m_watched)
            DeliverChange();
    }
    void DeliverChange();

    Vector3 m_localPosition{0.f};
    Quaternion m_localRotation{1.f, 0.f, 0.f, 0.f};
    Vector3 m_localScale{1.f};
    Transform* m_parent = nullptr; // the parent outlives its children: children are destroyed first
    std::vector<Transform*> m_children;
    mutable Matrix4 m_world{1.f};
    mutable Quaternion m_worldRotation{1.f, 0.f, 0.f, 0.f};
    mutable bool m_worldStale = true;
    bool m_watched = false; // a component of the object overrides OnTransformChanged
};
} // namespace Platform
