/*
 * Owns the objects, drives the frame and decides when each component reaction runs. New components
 * enter the lookup lists and the start queue, then get Awake and OnEnable at once or, during
 * construction, when the outermost construction ends. Tick runs the starts, steps, updates and
 * rendering, and leaves queued destruction, scene changes and list compaction to its end. Removal
 * in mid-frame only empties slots, so passes that walk the lists by index keep their place.
 * Reactions may destroy nearly anything, so code that goes on after one checks a Handle first.
 */
#include "Platform/Core/World.h"

#include "Platform/Core/Check.h"
#include "Platform/Core/Log.h"
#include "Platform/Core/Scenes.h"

#include <algorithm>

namespace Platform
{
namespace
{
// The World created last among those still alive; each World remembers the one it replaced.
World* g_current = nullptr;

// What World::Current() gives a release build when no World runs: an empty one that never becomes
// the current World.
World& Unrun()
{
    static World unrun; // constructing a World makes it current: undo that
    g_current = nullptr;
    return unrun;
}
} // namespace

// m_previous takes the old current World before the body overwrites it. Nested Worlds must be
// destroyed in reverse order of creation, or the destructor brings back the wrong one.
World::World(std::unique_ptr<Clock> clock) : m_clock(std::move(clock)), m_previous(g_current)
{
    g_current = this;
}

World::~World()
{
    // Objects go first, with their reactions, while the systems they talk to still exist.
    for (GameObject* root : RootObjects())
        DestroyObjectNow(*root);
    m_objects.clear();
    m_components.clear();
    m_typeLists.clear();
    for (auto& list : m_reactionLists)
        list.clear();
    // Restored last, so reactions run by the destructor still find this World as the current one.
    g_current = m_previous;
}

World& World::Current()
{
    PLATFORM_ASSERT(g_current, Unrun());
    return *g_current;
}

World* World::CurrentOrNull()
{
    return g_current;
}

GameObject& World::NewObject(std::string name)
{
    auto owned = std::unique_ptr<GameObject>(new GameObject(*this, std::move(name)));
    GameObject& object = *owned;
    // The index is the object's slot in m_objects, which lets destruction empty that slot without
    // a search.
    object.m_worldIndex = m_objects.size();
    m_objects.push_back(std::move(owned));
    object.m_transform = &object.AddComponent<Transform>();
    return object;
}

void World::Register(Component& c)
{
    c.m_worldIndex = m_components.size();
    m_components.push_back(&c);
    // Only types that were already looked up have a list; OfType fills a new one from m_components
    // on first use.
    for (auto& [type, list] : m_typeLists)
        if (void* t = list.cast(&c))
            list.entries.push_back({&c, t});
    // The order must match the list numbers Tick uses: 0 for FixedUpdate, 1 for Update, 2 for
    // LateUpdate.
    const uint8_t kinds[3] = {Component::ReactsFixedUpdate, Component::ReactsUpdate,
                              Component::ReactsLateUpdate};
    for (int k = 0; k < 3; ++k)
        if (c.m_reactions & kinds[k])
        {
            c.m_listIndex[k] = m_reactionLists[k].size();
            m_reactionLists[k].push_back(&c);
        }
    m_awaitingStart.emplace_back(&c);
    m_startsMayRun = true;
    c.m_inActiveObject = c.m_gameObject->ActiveInHierarchy();
    // During construction the component is only queued, so its reactions do not see a half-built
    // hierarchy. Outside it, a component on an inactive object waits for a later Deliver.
    if (m_construction > 0)
    {
        c.m_inConstruction = true;
        m_pendingConstruction.emplace_back(&c);
    }
    else if (c.m_gameObject->ActiveInHierarchy())
        Deliver(c, true);
}

// Has to run while the component is still whole, since list.cast does a dynamic_cast on it. Slots
// in m_components and the reaction lists are set to null, not erased, so a running pass does not
// skip an entry.
void World::Unregister(Component& c)
{
    if (c.m_worldIndex < m_components.size() && m_components[c.m_worldIndex] == &c)
    {
        m_components[c.m_worldIndex] = nullptr;
        m_needsCompaction = true;
    }
    for (auto& [type, list] : m_typeLists)
        if (list.cast(&c))
        {
            // Recent components go first most often: look from the back.
            auto it = std::find_if(list.entries.rbegin(), list.entries.rend(),
                                   [&](const TypedComponent& e) { return e.component == &c; });
            // A reverse iterator's base() is one past its element, so stepping on once before
            // base() gives the element itself.
            if (it != list.entries.rend())
                list.entries.erase(std::next(it).base());
        }
    for (auto& list : m_reactionLists)
    {
        const size_t k = static_cast<size_t>(&list - m_reactionLists);
        if (c.m_listIndex[k] < list.size() && list[c.m_listIndex[k]] == &c)
            list[c.m_listIndex[k]] = nullptr;
    }
}

void World::Awaken(Component& c)
{
    if (c.m_awoken)
        return;
    // Set before the call, so an Awake that leads back here does not run a second time.
    c.m_awoken = true;
    m_startsMayRun = true;
    c.Awake();
}

// Brings a component in line with its object's active state. m_enableDelivered pairs the
// reactions: OnDisable follows only a delivered OnEnable, and repeated calls with the same state
// do not deliver either one twice.
void World::Deliver(Component& c, bool active)
{
    c.m_inActiveObject = active;
    if (active)
    {
        if (c.m_inConstruction || c.m_destroyRequested)
            return;
        Handle<Component> alive(&c);
        Awaken(c);
        // Awake may have destroyed the component or switched its object off, in which case
        // OnEnable must not follow.
        if (!alive || !c.m_gameObject->ActiveInHierarchy() || c.m_destroyRequested)
            return;
        m_startsMayRun = true;
        if (c.m_enabled && !c.m_enableDelivered)
        {
            c.m_enableDelivered = true;
            c.OnEnable();
        }
    }
    else
    {
        m_routines.StopAll(c);
        if (c.m_enableDelivered)
        {
            c.m_enableDelivered = false;
            c.OnDisable();
        }
    }
}

void World::EndConstruction()
{
    PLATFORM_ASSERT(m_construction > 0);
    if (--m_construction > 0)
        return;
    // Reactions may start another construction; take the list as it stands.
    std::vector<Handle<Component>> pending;
    // Swapping empties the member list, so components queued by a nested construction do not grow
    // the vector being walked.
    pending.swap(m_pendingConstruction);
    // All flags are cleared before the first delivery. An Awake that activates another new object
    // can then reach its components, which Deliver would otherwise turn away; the loop below does
    // not repeat those reactions.
    for (const auto& h : pending)
        if (Component* c = h.Get())
            c->m_inConstruction = false;
    for (const auto& h : pending)
        if (Component* c = h.Get(); c && c->m_gameObject->ActiveInHierarchy())
            Deliver(*c, true);
}

void World::Destroy(Object* target, float delaySeconds)
{
    if (!target)
        return;
    if (dynamic_cast<Transform*>(target))
    {
        Log::Error("a Transform cannot be destroyed on its own; destroy its object");
        return;
    }
    // Only queued here, so the target keeps running until the flush. The current frame's time
    // counts too: a 0.05 s delay with 0.02 s frames leaves 0.03, 0.01, then -0.01, and the target
    // goes in the third flush.
    m_doomed.push_back({Handle<Object>(target), std::max(0.f, delaySeconds)});
}

void World::DestroyImmediate(Object* target)
{
    if (!target)
        return;
    if (auto* object = dynamic_cast<GameObject*>(target))
        DestroyObjectNow(*object);
    else if (auto* component = dynamic_cast<Component*>(target))
    {
        if (dynamic_cast<Transform*>(component))
        {
            Log::Error("a Transform cannot be destroyed on its own; destroy its object");
            return;
        }
        DestroyComponentNow(*component);
    }
}

void World::KeepAcrossSceneLoads(GameObject& object)
{
    // BuildScene looks at the flag on roots only, so it is set on the root the object has at this
    // moment.
    object.GetTransform().Root().GetGameObject().m_survivesSceneLoad = true;
}

void World::DestroyComponentNow(Component& c)
{
    Handle<Component> alive(&c);
    c.m_destroyRequested = true;
    m_routines.StopAll(c);
    if (c.m_enableDelivered)
    {
        c.m_enableDelivered = false;
        c.OnDisable();
    }
    // A component that never had Awake gets no OnDestroy.
    if (alive && c.m_awoken)
        c.OnDestroy();
    if (!alive)
        return;
    // OnDisable or OnDestroy may have started routines again; they must be gone before the
    // component is freed.
    m_routines.StopAll(c);
    Unregister(c);
    // The erase frees the component: keep its object first.
    GameObject& owner = *c.m_gameObject;
    auto& list = owner.m_components;
    auto it = std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == &c; });
    if (it != list.end())
        list.erase(it);
    owner.ComponentsChanged();
}

void World::DestroyObjectNow(GameObject& object)
{
    Handle<GameObject> alive(&object);
    object.m_destroyRequested = true;
    // Children first, in reverse so each erase leaves the rest in place.
    std::vector<Handle<GameObject>> children;
    // Held by handle, because destroying one child can also destroy its siblings through a
    // reaction.
    for (Transform* child : object.GetTransform().Children())
        children.emplace_back(&child->GetGameObject());
    for (auto it = children.rbegin(); it != children.rend(); ++it)
        if (GameObject* child = it->Get())
            DestroyObjectNow(*child);
    if (!alive)
        return;

    std::vector<Handle<Component>> components;
    for (const auto& c : object.m_components)
        components.emplace_back(c.get());
    // Disabling has a loop of its own, so these components have all had their OnDisable before the
    // first OnDestroy runs.
    for (const auto& h : components)
        if (Component* c = h.Get())
        {
            c->m_destroyRequested = true;
            m_routines.StopAll(*c);
            if (c->m_enableDelivered)
            {
                c->m_enableDelivered = false;
                c->OnDisable();
            }
        }
    for (const auto& h : components)
        if (Component* c = h.Get(); c && c->m_awoken)
            c->OnDestroy();
    if (!alive)
        return;
    for (const auto& c : object.m_components)
    {
        m_routines.StopAll(*c);
        Unregister(*c);
    }
    // Children that a reaction attached meanwhile go too.
    while (!object.GetTransform().Children().empty())
        DestroyObjectNow(object.GetTransform().Children().back()->GetGameObject());
    // The parent's child list holds plain pointers, so the object must leave it before the reset
    // below frees it.
    object.GetTransform().DetachFromParent();
    const size_t index = object.m_worldIndex;
    if (index < m_objects.size() && m_objects[index].get() == &object)
    {
        m_objects[index].reset();
        m_needsCompaction = true;
    }
}

GameObject* World::Find(std::string_view name) const
{
    for (const auto& o : m_objects)
        if (o && !o->m_destroyRequested && o->ActiveInHierarchy() && o->Name() == name)
            return o.get();
    return nullptr;
}

std::vector<GameObject*> World::RootObjects() const
{
    std::vector<GameObject*> roots;
    for (const auto& o : m_objects)
        if (o && !o->GetTransform().Parent())
            roots.push_back(o.get());
    return roots;
}

size_t World::ObjectCount() const
{
    // Slots emptied since the last compaction are still in the vector, so its size would count too
    // many.
    return static_cast<size_t>(
        std::count_if(m_objects.begin(), m_objects.end(), [](const auto& o) { return o != nullptr; }));
}

void World::LoadScene(std::string name)
{
    // A second call in the same frame replaces the first; only the last name is loaded.
    m_pendingScene = std::move(name);
    m_hasPendingScene = true;
}

void World::BuildScene(const std::string& name)
{
    // Looked up before anything is destroyed, so an unknown name leaves the present scene
    // standing.
    const SceneRecipe* recipe = Scenes::Find(name);
    if (!recipe)
    {
        Log::Error("no scene named " + name);
        return;
    }
    for (GameObject* root : RootObjects())
        if (!root->m_survivesSceneLoad)
            DestroyObjectNow(*root);
    m_activeScene = name;
    BeginConstruction();
    (*recipe)(*this);
    EndConstruction();
}

template <class F> void World::ForEachRunning(std::vector<Component*>& list, F&& reaction)
{
    // Components added during the pass wait for their first frame; removed ones are null.
    const size_t count = list.size();
    // Goes by index because a reaction that adds a component can reallocate the list.
    for (size_t i = 0; i < count; ++i)
    {
        Component* c = list[i];
        if (c && c->m_started && c->m_enabled && c->m_inActiveObject && !c->m_destroyRequested)
            reaction(*c);
    }
}

void World::RunStarts()
{
    // Components that cannot start yet (disabled, inactive) keep their place in the queue;
    // ones added by a Start start in this same pass.
    if (!m_startsMayRun)
        return;
    // Cleared before the pass, so a Start that enables or adds something sets it again and the
    // next frame looks at the queue once more.
    m_startsMayRun = false;
    size_t kept = 0;
    for (size_t i = 0; i < m_awaitingStart.size(); ++i)
    {
        Component* c = m_awaitingStart[i].Get();
        if (!c || c->m_started)
            continue;
        if (c->m_awoken && c->m_enabled && c->m_gameObject->m_activeInHierarchy && !c->m_destroyRequested)
        {
            // Set even for types without a Start reaction, since ForEachRunning passes over
            // components that have not started.
            c->m_started = true;
            if (c->m_reactions & Component::ReactsStart)
                c->Start();
            continue;
        }
        // Packs the waiting entries to the front in order: from A ready, B disabled, C ready, B
        // moves to slot 0 and the queue shrinks to 1.
        m_awaitingStart[kept++] = m_awaitingStart[i];
    }
    m_awaitingStart.resize(kept);
}

void World::Tick()
{
    const double real = std::max(0.0, m_clock->NextFrame());
    TimeState& t = m_time;
    t.realtimeSinceStartup += real;
    // Caps a long stall: after a real 0.5 s at time scale 0.5, the unscaled delta is 0.333 and the
    // scaled one 0.167, while realtimeSinceStartup gains the full 0.5.
    t.unscaledDeltaTime = static_cast<float>(std::min<double>(real, TimeState::MaximumDeltaTime));
    t.deltaTime = t.unscaledDeltaTime * t.timeScale;
    t.time += t.deltaTime;
    t.unscaledTime += t.unscaledDeltaTime;
    ++t.frameCount;

    for (auto& s : m_systems)
        s->FrameBegin(*this);

    RunStarts();

    // Time short of a full step carries over. Starting from 0, a delta of 0.167 runs 8 steps and
    // leaves about 0.007 for the next frame.
    m_accumulator += t.deltaTime;
    // A small tolerance keeps 0.02 s of float frame time from losing a step to rounding.
    while (m_accumulator + 1e-7 >= TimeState::FixedStep)
    {
        m_accumulator -= TimeState::FixedStep;
        t.fixedTime += TimeState::FixedStep;
        // While this is set, Time::DeltaTime() gives the step's length, so the same game code
        // works in both kinds of update.
        t.inPhysicsStep = true;
        ForEachRunning(m_reactionLists[0], [](Component& c) { c.FixedUpdate(); });
        m_routines.OnPhysicsStep();
        for (auto& s : m_systems)
            s->PhysicsStep(*this, TimeState::FixedStep);
        t.inPhysicsStep = false;
    }
    // The tolerance can take a step slightly early and leave a tiny negative rest, which is
    // dropped here.
    if (m_accumulator < 0.0)
        m_accumulator = 0.0;

    ForEachRunning(m_reactionLists[1], [](Component& c) { c.Update(); });
    m_routines.OnFrame();
    for (auto& s : m_systems)
        s->FrameUpdate(*this, t.deltaTime, t.unscaledDeltaTime);

    // A loop of its own, so each system has finished FrameUpdate before the first one animates.
    for (auto& s : m_systems)
        s->Animate(*this, t.deltaTime);
    ForEachRunning(m_reactionLists[2], [](Component& c) { c.LateUpdate(); });

    for (auto& s : m_systems)
        s->Render(*this);
    m_routines.OnEndOfFrame();

    FlushDestroyed();
    if (m_hasPendingScene)
    {
        // Cleared before building, so a LoadScene called from the new scene's Awake or OnEnable
        // stays pending for the next frame.
        m_hasPendingScene = false;
        BuildScene(m_pendingScene);
    }
    // Comes last, when no pass is walking the lists and the holes left by the flush and the scene
    // change can be closed together.
    Compact();
}

void World::FlushDestroyed()
{
    // Delays run on scaled time, so they stand still at time scale 0. This happens once per flush,
    // not once per round.
    for (auto& d : m_doomed)
        d.remaining -= m_time.deltaTime;
    // Destruction reactions may destroy more; those go in this same flush.
    for (size_t guard = 0; guard < 64; ++guard)
    {
        std::vector<Doomed> due;
        std::vector<Doomed> later;
        for (auto& d : m_doomed)
        {
            if (!d.target)
                continue;
            (d.remaining <= 0.f ? due : later).push_back(d);
        }
        // Swapped in before anything is destroyed, so a Destroy call from a reaction joins the
        // list that the next round reads.
        m_doomed.swap(later);
        if (due.empty())
            break;
        // A target queued twice is destroyed once: its handle is empty by the second entry.
        for (auto& d : due)
            if (Object* o = d.target.Get())
                DestroyImmediate(o);
        // A target still alive though its destruction has begun does not wait out its delay; it is
        // due in the next round. After 64 rounds the rest stays queued for the next frame.
        for (auto& d : m_doomed)
            if (d.target && d.target->m_destroyRequested)
                d.remaining = 0.f;
    }
}

void World::Compact()
{
    if (!m_needsCompaction)
        return;
    m_needsCompaction = false;
    // Closes the holes, keeps creation order and renumbers: A, null, B becomes A, B, and B's index
    // goes from 2 to 1. Unregister compares the slot at that index, so an outdated one would leave
    // a pointer to a freed component behind.
    m_components.erase(std::remove(m_components.begin(), m_components.end(), nullptr), m_components.end());
    for (size_t i = 0; i < m_components.size(); ++i)
        m_components[i]->m_worldIndex = i;
    for (size_t k = 0; k < 3; ++k)
    {
        auto& list = m_reactionLists[k];
        list.erase(std::remove(list.begin(), list.end(), nullptr), list.end());
        for (size_t i = 0; i < list.size(); ++i)
            list[i]->m_listIndex[k] = i;
    }
    m_objects.erase(std::remove(m_objects.begin(), m_objects.end(), nullptr), m_objects.end());
    for (size_t i = 0; i < m_objects.size(); ++i)
        m_objects[i]->m_worldIndex = i;
}

template <class F> static void ForEachAwake(const std::vector<Component*>& components, F&& reaction)
{
    // The receivers are fixed before the first call, so reactions may add or destroy components.
    // One disabled by an earlier reaction is still called.
    std::vector<Handle<Component>> snapshot;
    for (Component* c : components)
        if (c && c->IsActiveAndEnabled())
            snapshot.emplace_back(c);
    for (const auto& h : snapshot)
        if (Component* c = h.Get())
            reaction(*c);
}

void World::ApplicationQuit()
{
    // Set first, so IsQuitting() is already true inside OnApplicationQuit.
    m_quitting = true;
    ForEachAwake(m_components, [](Component& c) { c.OnApplicationQuit(); });
}

void World::ApplicationPause(bool paused)
{
    ForEachAwake(m_components, [paused](Component& c) { c.OnApplicationPause(paused); });
}

void World::ApplicationFocus(bool focused)
{
    ForEachAwake(m_components, [focused](Component& c) { c.OnApplicationFocus(focused); });
}
} // namespace Platform
