/*
 * Detects movement by comparing transforms with the placement stored at the last look. Acquire
 * builds a chain of counted nodes up to the root, shared between watched transforms, and Release
 * takes it down again. Moved and MovedBelow climb that chain through Local, which refreshes each
 * stored placement at most once per pass. Callers start each round with NextPass.
 */
#include "Platform/Physics/TransformWatch.h"

#include "Platform/Core/Transform.h"

namespace Platform
{
TransformWatch::Id TransformWatch::Watch(const Transform& transform)
{
    return Acquire(&transform);
}

void TransformWatch::Unwatch(Id id)
{
    if (id != None)
        Release(id);
}

TransformWatch::Id TransformWatch::Acquire(const Transform* transform)
{
    if (auto it = m_index.find(transform); it != m_index.end())
    {
        // One reference stands for each Watch call and each child node.
        ++m_nodes[it->second].references;
        return it->second;
    }
    Id id;
    if (m_free.empty())
    {
        id = static_cast<Id>(m_nodes.size());
        m_nodes.emplace_back();
    }
    else
    {
        id = m_free.back();
        m_free.pop_back();
        m_nodes[id] = Node{};
    }
    m_index.emplace(transform, id);
    const Transform* parent = transform->Parent();
    // The parent's node first: acquiring may grow the table.
    const Id parentNode = parent ? Acquire(parent) : None;
    Node& n = m_nodes[id];
    n.transform = transform;
    n.parent = parent;
    n.parentNode = parentNode;
    n.position = transform->LocalPosition();
    n.rotation = transform->LocalRotation();
    n.scale = transform->LocalScale();
    n.references = 1;
    return id;
}

void TransformWatch::Release(Id id)
{
    // Climbs only while nodes run out of references: dropping the last child of a parent frees the
    // parent too, but a parent with another child stops the loop.
    while (id != None)
    {
        Node& n = m_nodes[id];
        if (--n.references > 0)
            return;
        m_index.erase(n.transform);
        const Id parent = n.parentNode;
        n = Node{};
        m_free.push_back(id);
        id = parent;
    }
}

bool TransformWatch::Local(Id id)
{
    Node& n = m_nodes[id];
    // A new node has pass 0 and m_pass starts at 1, so its first comparison is not skipped.
    if (n.localPass == m_pass)
        return n.local;
    const Transform* t = n.transform;
    bool changed = false;
    if (t->Parent() != n.parent)
    {
        changed = true;
        const Id old = n.parentNode;
        const Transform* parent = t->Parent();
        const Id fresh = parent ? Acquire(parent) : None; // may grow the table
        Node& again = m_nodes[id];
        again.parent = parent;
        again.parentNode = fresh;
        // Released after the new chain is acquired, so ancestors common to both keep their nodes
        // and the placement stored in them.
        Release(old);
    }
    Node& m = m_nodes[id];
    if (m.position != t->LocalPosition() || m.rotation != t->LocalRotation() || m.scale != t->LocalScale())
    {
        changed = true;
        m.position = t->LocalPosition();
        m.rotation = t->LocalRotation();
        m.scale = t->LocalScale();
    }
    m.localPass = m_pass;
    m.local = changed;
    return changed;
}

bool TransformWatch::Moved(Id id)
{
    if (m_nodes[id].movedPass == m_pass)
        return m_nodes[id].moved;
    // Every ancestor is looked at, so none keeps a stale reference for a later pass.
    bool moved = Local(id);
    // Read after Local, which may have put in a new parent node.
    const Id parent = m_nodes[id].parentNode;
    if (parent != None && Moved(parent))
        moved = true;
    Node& n = m_nodes[id];
    n.movedPass = m_pass;
    n.moved = moved;
    return moved;
}

bool TransformWatch::MovedBelow(Id id, const Transform* stop)
{
    bool moved = false;
    // Uses Local rather than Moved, whose answer would include movement at or above the stop.
    while (id != None && m_nodes[id].transform != stop)
    {
        if (Local(id))
            moved = true;
        id = m_nodes[id].parentNode;
    }
    if (id == None && stop)
        return true; // `stop` is no longer an ancestor
    return moved;
}
} // namespace Platform
