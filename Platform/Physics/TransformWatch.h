#pragma once
// Tells cheaply whether watched transforms have moved: one node per watched transform and per
// ancestor of one, holding the local placement and parent it had when last looked at. Each
// node is compared at most once per pass, so colliders sharing ancestors share the work.
// A node is kept while something watches it or a watched descendant; a transform outlives its
// descendants, so no node outlives its transform.
#include "Platform/Core/Math.h"

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace Platform
{
class Transform;

class TransformWatch
{
public:
    using Id = uint32_t;
    static constexpr Id None = 0xFFFFFFFFu;

    /// Starts watching; the current placement is the reference.
    Id Watch(const Transform& transform);
    void Unwatch(Id id);

    /// Starts a pass: a node compared in this pass keeps its answer until the next one.
    void NextPass() { ++m_pass; }
    /// Whether the transform or an ancestor moved, turned, scaled or changed parent since
    /// the previous pass that looked at them.
    bool Moved(Id id);
    /// The same for the transforms from this one (included) up to `stop` (excluded); true when
    /// `stop` is no longer an ancestor.
    bool MovedBelow(Id id, const Transform* stop);

    size_t NodeCount() const { return m_index.size(); }

private:
    struct Node
    {
        const Transform* transform = nullptr; // followed only while it has references
        const Transform* parent = nullptr;
        Id parentNode = None;
        Vector3 position{0.f};
        Quaternion rotation{1.f, 0.f, 0.f, 0.f};
        Vector3 scale{1.f};
        uint32_t references = 0;
        uint32_t localPass = 0; // pass of `local`
        uint32_t movedPass = 0; // pass of `moved`
        bool local = false;     // own placement or parent changed
        bool moved = false;     // local, or an ancestor moved
    };

    Id Acquire(const Transform* transform);
    void Release(Id id);
    /// Compares the node's own placement and parent once per pass; follows a new parent.
    bool Local(Id id);

    std::vector<Node> m_nodes;
    std::vector<Id> m_free;
    std::unordered_map<const Transform*, Id> m_index;
    uint32_t m_pass = 1;
};
} // namespace Platform
