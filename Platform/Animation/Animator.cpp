/*
 * Runs a small state machine per layer and turns its result into a pose. SetController resolves
 * state and parameter names to indices, which the other methods then use. Evaluate binds the pose
 * if needed, then for each layer advances time, looks for a transition and adds the layer's state
 * or fade to the pose, which is applied once at the end. CrossFade and Play change the same layer
 * data between evaluations. Parameters are shared by the layers, so the order of layers matters
 * for triggers.
 */
#include "Platform/Animation/Animator.h"

#include "Platform/Animation/AnimationSystem.h"
#include "Platform/Core/GameObject.h"
#include "Platform/Core/Log.h"
#include "Platform/Core/Transform.h"
#include "Platform/Core/World.h"

#include <algorithm>
#include <cmath>

namespace Platform
{
namespace
{
// Slack for rounding, used on seconds when timing fades and on normalized time when testing exits.
constexpr double TimeEpsilon = 1e-6;

// Gives the name getters something that outlives the call to return by reference.
const std::string& NoName()
{
    static const std::string none;
    return none;
}
} // namespace

Animator::Animator(std::shared_ptr<const AnimatorController> controller)
{
    SetController(std::move(controller));
}

void Animator::SetController(std::shared_ptr<const AnimatorController> controller)
{
    m_controller = std::move(controller);
    // Layer and parameter data hold indices into the old controller, so none of it can be carried
    // over. Clearing the bound flag makes the next evaluation bind the pose again.
    m_layers.clear();
    m_parameters.clear();
    m_bound = false;
    if (!m_controller)
        return;
    // One entry per parameter, in the controller's order, so FindParameter's index works here too.
    // Triggers start unset whatever their default.
    for (const auto& p : m_controller->Parameters())
        m_parameters.push_back(p.type == AnimatorController::ParameterType::Bool && p.defaultValue);

    for (const AnimatorLayer& layer : m_controller->Layers())
    {
        LayerRun run;
        run.weight = layer.Weight();
        run.current = layer.FindState(layer.DefaultState());
        if (run.current < 0 && !layer.States().empty())
        {
            Log::Warning("Animator: layer " + layer.Name() + " has no state " + layer.DefaultState() +
                         "; it starts in its first state");
            run.current = 0;
        }
        std::vector<Transition> anyState, fromState;
        for (const AnimatorTransition& t : layer.Transitions())
        {
            Transition resolved{
                layer.FindState(t.from), layer.FindState(t.to), {}, t.duration, t.offset, t.exitTime,
                t.canTransitionToSelf};
            // A named source that is not found resolves to a negative index, just like "any
            // state", so it has to be rejected or it would fire from everywhere.
            bool valid = resolved.to >= 0 && (t.from.empty() || resolved.from >= 0);
            for (const auto& c : t.conditions)
            {
                const int p = m_controller->FindParameter(c.parameter);
                const auto wanted = c.test == AnimatorTransition::Test::Trigger
                                        ? AnimatorController::ParameterType::Trigger
                                        : AnimatorController::ParameterType::Bool;
                // The index is tested first because a missing parameter has no type to look up.
                if (p < 0 || m_controller->Parameters()[static_cast<size_t>(p)].type != wanted)
                    valid = false;
                resolved.conditions.emplace_back(c.test, p);
            }
            if (!valid)
            {
                Log::Warning("Animator: layer " + layer.Name() + " drops its transition " +
                             (t.from.empty() ? "from any state" : "from " + t.from) + " to " + t.to +
                             ": a state or parameter does not exist");
                continue;
            }
            (resolved.from < 0 ? anyState : fromState).push_back(std::move(resolved));
        }
        run.transitions = std::move(anyState);
        // TakeTransitions takes the first match, so any-state transitions win over those of the
        // current state. Within each group the declared order decides.
        run.transitions.insert(run.transitions.end(), fromState.begin(), fromState.end());
        m_layers.push_back(std::move(run));
    }
}

void Animator::Awake()
{
    // Without a system in the world the animator stays unregistered, and the system's first pass
    // picks it up.
    if (!m_registered)
        if (auto* system = GetGameObject().GetWorld().GetSystem<AnimationSystem>())
            system->Register(*this);
}

void Animator::ReportOnce(const std::string& key, const std::string& message) const
{
    // The insertion succeeds only the first time a key is seen, which keeps a per-frame mistake
    // from flooding the log.
    if (m_reported.insert(key).second)
        Log::Warning("Animator on " + GetGameObject().Name() + ": " + message);
}

const AnimatorState& Animator::StateOf(int layer, int state) const
{
    return m_controller->Layer(layer).States()[static_cast<size_t>(state)];
}

double Animator::Normalized(int layer, int state, double time) const
{
    const double length = StateOf(layer, state).length;
    // A state without length counts as finished, which avoids the division and lets exit times up
    // to 1 pass.
    return length > 0.0 ? time / length : 1.0;
}

// Returns the layer and writes the state's index to `state`, or logs once and returns -1. A
// negative layer searches from layer 0 up and stops at the first that has the state.
int Animator::ResolveLayer(std::string_view stateName, int layer, int& state)
{
    if (!m_controller)
    {
        ReportOnce("controller", "no controller");
        return -1;
    }
    if (layer < 0)
    {
        for (int l = 0; l < LayerCount(); ++l)
        {
            state = m_controller->Layer(l).FindState(stateName);
            if (state >= 0)
                return l;
        }
        ReportOnce("state:any:" + std::string(stateName), "no state " + std::string(stateName));
        return -1;
    }
    if (layer >= LayerCount())
    {
        ReportOnce("layer:" + std::to_string(layer), "no layer " + std::to_string(layer));
        return -1;
    }
    state = m_controller->Layer(layer).FindState(stateName);
    if (state < 0)
    {
        ReportOnce("state:" + std::to_string(layer) + ":" + std::string(stateName),
                   "no state " + std::string(stateName) + " on layer " + std::to_string(layer));
        return -1;
    }
    return layer;
}

void Animator::StartFade(int layer, int state, float normalizedDuration, float normalizedOffset)
{
    LayerRun& run = m_layers[static_cast<size_t>(layer)];
    const double length = StateOf(layer, state).length;
    // Offset and duration are fractions of the target's length: 0.25 into a state of 2 seconds
    // fades for 0.5 seconds.
    const double start = std::isfinite(normalizedOffset) ? normalizedOffset * length : 0.0;
    const double duration =
        std::isfinite(normalizedDuration) && normalizedDuration > 0.f ? normalizedDuration * length : 0.0;
    // A fade this short becomes an immediate switch, so a running fade has a duration above zero
    // and Evaluate can divide by it.
    if (duration <= TimeEpsilon)
    {
        run.current = state;
        run.time = start;
        run.next = -1;
    }
    else
    {
        // The source stays current and its time keeps running; only the pose to blend from is
        // held.
        m_pose.HoldForFade(layer);
        run.next = state;
        run.nextTime = start;
        run.fadeElapsed = 0.0;
        run.fadeDuration = duration;
    }
    // After a switch the time has jumped. Starting the interval at the new time keeps the jump
    // from counting as a passed exit time.
    run.previousNormalized = Normalized(layer, run.current, run.time);
}

void Animator::CrossFade(std::string_view stateName, float normalizedTransitionDuration, int layer,
                         float normalizedTimeOffset)
{
    int state = -1;
    const int l = ResolveLayer(stateName, layer, state);
    if (l < 0)
        return;
    const LayerRun& run = m_layers[static_cast<size_t>(l)];
    // During a fade only its target counts as already playing, so fading back to the source starts
    // a new fade.
    if (!std::isfinite(normalizedTimeOffset) && (run.next >= 0 ? run.next == state : run.current == state))
        return;
    StartFade(l, state, normalizedTransitionDuration, normalizedTimeOffset);
}

void Animator::Play(std::string_view stateName, int layer, float normalizedTime)
{
    int state = -1;
    const int l = ResolveLayer(stateName, layer, state);
    if (l < 0)
        return;
    LayerRun& run = m_layers[static_cast<size_t>(l)];
    if (!std::isfinite(normalizedTime))
    {
        // Keeping the time of a fade's target means taking over the time it has reached so far. If
        // the state is already current and not the target, its time is left untouched.
        if (run.next == state)
            run.time = run.nextTime;
        else if (run.current != state)
            run.time = 0.0;
    }
    else
        run.time = normalizedTime * StateOf(l, state).length;
    run.current = state;
    run.next = -1;
    run.previousNormalized = Normalized(l, state, run.time);
}

int Animator::Parameter(std::string_view name, AnimatorController::ParameterType type) const
{
    const int p = m_controller ? m_controller->FindParameter(name) : -1;
    if (p < 0 || m_controller->Parameters()[static_cast<size_t>(p)].type != type)
    {
        const bool isBool = type == AnimatorController::ParameterType::Bool;
        // The key leaves out the type, so a name misused both as a bool and as a trigger is logged
        // once.
        ReportOnce("parameter:" + std::string(name),
                   std::string(isBool ? "no bool " : "no trigger ") + std::string(name));
        return -1;
    }
    return p;
}

void Animator::SetTrigger(std::string_view name)
{
    const int p = Parameter(name, AnimatorController::ParameterType::Trigger);
    if (p >= 0)
        m_parameters[static_cast<size_t>(p)] = 1;
}

void Animator::ResetTrigger(std::string_view name)
{
    const int p = Parameter(name, AnimatorController::ParameterType::Trigger);
    if (p >= 0)
        m_parameters[static_cast<size_t>(p)] = 0;
}

void Animator::SetBool(std::string_view name, bool value)
{
    const int p = Parameter(name, AnimatorController::ParameterType::Bool);
    if (p >= 0)
        m_parameters[static_cast<size_t>(p)] = value;
}

bool Animator::GetBool(std::string_view name) const
{
    const int p = Parameter(name, AnimatorController::ParameterType::Bool);
    return p >= 0 && m_parameters[static_cast<size_t>(p)];
}

bool Animator::HasState(int layer, std::string_view stateName) const
{
    return layer >= 0 && layer < LayerCount() && m_controller->Layer(layer).FindState(stateName) >= 0;
}

const std::string& Animator::CurrentStateName(int layer) const
{
    if (layer < 0 || layer >= LayerCount() || m_layers[static_cast<size_t>(layer)].current < 0)
        return NoName();
    return StateOf(layer, m_layers[static_cast<size_t>(layer)].current).name;
}

const std::string& Animator::NextStateName(int layer) const
{
    if (layer < 0 || layer >= LayerCount() || m_layers[static_cast<size_t>(layer)].next < 0)
        return NoName();
    return StateOf(layer, m_layers[static_cast<size_t>(layer)].next).name;
}

bool Animator::IsInTransition(int layer) const
{
    return layer >= 0 && layer < LayerCount() && m_layers[static_cast<size_t>(layer)].next >= 0;
}

float Animator::NormalizedTime(int layer) const
{
    if (layer < 0 || layer >= LayerCount() || m_layers[static_cast<size_t>(layer)].current < 0)
        return 0.f;
    const LayerRun& run = m_layers[static_cast<size_t>(layer)];
    return static_cast<float>(Normalized(layer, run.current, run.time));
}

float Animator::LayerWeight(int layer) const
{
    return layer >= 0 && layer < LayerCount() ? m_layers[static_cast<size_t>(layer)].weight : 0.f;
}

void Animator::SetLayerWeight(int layer, float weight)
{
    if (layer < 0 || layer >= LayerCount())
    {
        ReportOnce("layer:" + std::to_string(layer), "no layer " + std::to_string(layer));
        return;
    }
    // A non-finite weight would pass through the clamp or spoil the blend, so it becomes 0.
    m_layers[static_cast<size_t>(layer)].weight = std::isfinite(weight) ? std::clamp(weight, 0.f, 1.f) : 0.f;
}

void Animator::Advance(int layer, double deltaTime)
{
    LayerRun& run = m_layers[static_cast<size_t>(layer)];
    // Stored before time moves, so ExitReached can compare both ends of this step.
    run.previousNormalized = Normalized(layer, run.current, run.time);
    run.time += deltaTime * StateOf(layer, run.current).speed;
    if (run.next < 0)
        return;
    run.nextTime += deltaTime * StateOf(layer, run.next).speed;
    // A negative speed runs the states backwards, but the fade still has to move towards its end.
    run.fadeElapsed += std::abs(deltaTime);
    if (run.fadeElapsed >= run.fadeDuration - TimeEpsilon)
    {
        run.current = run.next;
        run.time = run.nextTime;
        run.next = -1;
        // The new current state begins with an empty interval, so a looping state cannot reach an
        // exit time in the evaluation that ends its fade.
        run.previousNormalized = Normalized(layer, run.current, run.time);
    }
}

bool Animator::ExitReached(int layer, const Transition& transition) const
{
    const LayerRun& run = m_layers[static_cast<size_t>(layer)];
    const double now = Normalized(layer, run.current, run.time);
    // Without looping, the test stays true from the exit time on, so a transition can wait there
    // for its conditions.
    if (!StateOf(layer, run.current).loop)
        return now >= transition.exitTime - TimeEpsilon;
    // A looping state reaches its exit time once per loop.
    return std::floor(run.previousNormalized - transition.exitTime + TimeEpsilon) <
           std::floor(now - transition.exitTime + TimeEpsilon);
}

void Animator::TakeTransitions(int layer)
{
    LayerRun& run = m_layers[static_cast<size_t>(layer)];
    // Nothing is tested during a fade; a trigger set meanwhile stays set until the fade is over.
    if (run.next >= 0)
        return;
    for (const Transition& t : run.transitions)
    {
        // A transition with a source needs that state to be current. One from any state is skipped
        // when it would restart the current state, unless it allows that.
        if (t.from >= 0 ? t.from != run.current : (t.to == run.current && !t.canTransitionToSelf))
            continue;
        // A negative exit time means the transition does not wait for one.
        if (t.exitTime >= 0.f && !ExitReached(layer, t))
            continue;
        bool holds = true;
        for (const auto& [test, p] : t.conditions)
        {
            const bool value = m_parameters[static_cast<size_t>(p)] != 0;
            // A trigger holds when it is set, like a true bool. A transition without conditions
            // passes straight through.
            if (test == AnimatorTransition::Test::IsFalse ? value : !value)
            {
                holds = false;
                break;
            }
        }
        if (!holds)
            continue;
        // Triggers are cleared only once all conditions hold, so one waiting for another condition
        // is kept. Later layers in the same evaluation no longer see a trigger cleared here.
        for (const auto& [test, p] : t.conditions)
            if (test == AnimatorTransition::Test::Trigger)
                m_parameters[static_cast<size_t>(p)] = 0;
        StartFade(layer, t.to, t.duration, t.offset);
        // At most one transition is taken per layer and evaluation.
        return;
    }
}

void Animator::Evaluate(float deltaTime)
{
    if (!m_controller || m_layers.empty())
        return;
    // Binding waits until the first evaluation, so the rest values include changes made to the
    // objects after creation.
    if (!m_bound)
    {
        m_bound = true;
        m_pose.Bind(*m_controller, GetTransform(),
                    [this](const std::string& key, const std::string& message) { ReportOnce(key, message); });
    }
    // A non-finite time or speed counts as 0: the states stand still, but transitions are still
    // tested and the pose is written.
    const double step =
        (std::isfinite(deltaTime) ? deltaTime : 0.0) * (std::isfinite(m_speed) ? m_speed : 0.f);

    m_pose.Begin();
    for (int l = 0; l < LayerCount(); ++l)
    {
        const LayerRun& run = m_layers[static_cast<size_t>(l)];
        // A layer without states has no current index to look up.
        if (run.current < 0)
            continue;
        // Time moves before transitions are tested, so a fade started here is shown at weight 0
        // now and first advances in the next evaluation.
        Advance(l, step);
        TakeTransitions(l);
        if (run.next >= 0)
        {
            // The target's share of the blend: 0.1 seconds into a fade of 0.5 gives 0.2.
            const float w = static_cast<float>(std::clamp(run.fadeElapsed / run.fadeDuration, 0.0, 1.0));
            m_pose.ShowFade(l, StateOf(l, run.next), run.next, run.nextTime, w);
        }
        else
            m_pose.ShowState(l, StateOf(l, run.current), run.current, run.time);
        m_pose.AddLayer(l, std::clamp(run.weight, 0.f, 1.f));
    }
    // Applied after the loop, so the objects receive the combined result of the layers.
    m_pose.Apply();
}
} // namespace Platform
