#include "Platform/Animation/Animator.h"

#include "Platform/Animation/AnimationSystem.h"
#include "Platform/Core/GameObject.h"
#include "Platform/Core/Log.h"
#include "Platform/Core/Transform.h"
#include "Platform/Core/World.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace Platform
{
namespace
{
constexpr double TimeEpsilon = 1e-6;

bool IsRotation(AnimatedProperty p)
{
    return p == AnimatedProperty::LocalEulerX || p == AnimatedProperty::LocalEulerY ||
           p == AnimatedProperty::LocalEulerZ;
}

bool IsScale(AnimatedProperty p)
{
    return p == AnimatedProperty::LocalScaleX || p == AnimatedProperty::LocalScaleY ||
           p == AnimatedProperty::LocalScaleZ;
}

int AxisOf(AnimatedProperty p)
{
    switch (p)
    {
    case AnimatedProperty::LocalPositionY:
    case AnimatedProperty::LocalEulerY:
    case AnimatedProperty::LocalScaleY:
        return 1;
    case AnimatedProperty::LocalPositionZ:
    case AnimatedProperty::LocalEulerZ:
    case AnimatedProperty::LocalScaleZ:
        return 2;
    default:
        return 0;
    }
}

const std::string& NoName()
{
    static const std::string none;
    return none;
}

float Mix(float a, float b, float w)
{
    return a + (b - a) * w;
}

Quaternion Mix(const Quaternion& a, const Quaternion& b, float w)
{
    return glm::normalize(glm::slerp(a, b, w));
}
} // namespace

void Animator::Pose::Reset(size_t channels, size_t rotationGroups)
{
    values.assign(channels, 0.f);
    hasValue.assign(channels, 0);
    rotations.assign(rotationGroups, Quaternion(1.f, 0.f, 0.f, 0.f));
    hasRotation.assign(rotationGroups, 0);
}

void Animator::Pose::Clear()
{
    std::fill(hasValue.begin(), hasValue.end(), 0);
    std::fill(hasRotation.begin(), hasRotation.end(), 0);
}

Animator::Animator(std::shared_ptr<const AnimatorController> controller)
{
    SetController(std::move(controller));
}

void Animator::SetController(std::shared_ptr<const AnimatorController> controller)
{
    m_controller = std::move(controller);
    m_layers.clear();
    m_parameters.clear();
    m_bound = false;
    if (!m_controller)
        return;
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
            bool valid = resolved.to >= 0 && (t.from.empty() || resolved.from >= 0);
            for (const auto& c : t.conditions)
            {
                const int p = m_controller->FindParameter(c.parameter);
                const auto wanted = c.test == AnimatorTransition::Test::Trigger
                                        ? AnimatorController::ParameterType::Trigger
                                        : AnimatorController::ParameterType::Bool;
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
        run.transitions.insert(run.transitions.end(), fromState.begin(), fromState.end());
        m_layers.push_back(std::move(run));
    }
}

void Animator::Awake()
{
    if (!m_registered)
        if (auto* system = GetGameObject().GetWorld().GetSystem<AnimationSystem>())
            system->Register(*this);
}

void Animator::ReportOnce(const std::string& key, const std::string& message) const
{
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
    return length > 0.0 ? time / length : 1.0;
}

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
    const double start = std::isfinite(normalizedOffset) ? normalizedOffset * length : 0.0;
    const double duration =
        std::isfinite(normalizedDuration) && normalizedDuration > 0.f ? normalizedDuration * length : 0.0;
    if (duration <= TimeEpsilon)
    {
        run.current = state;
        run.time = start;
        run.next = -1;
    }
    else
    {
        run.from = run.last;
        run.next = state;
        run.nextTime = start;
        run.fadeElapsed = 0.0;
        run.fadeDuration = duration;
    }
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
    m_layers[static_cast<size_t>(layer)].weight = std::isfinite(weight) ? std::clamp(weight, 0.f, 1.f) : 0.f;
}

void Animator::Advance(int layer, double deltaTime)
{
    LayerRun& run = m_layers[static_cast<size_t>(layer)];
    run.previousNormalized = Normalized(layer, run.current, run.time);
    run.time += deltaTime * StateOf(layer, run.current).speed;
    if (run.next < 0)
        return;
    run.nextTime += deltaTime * StateOf(layer, run.next).speed;
    run.fadeElapsed += std::abs(deltaTime);
    if (run.fadeElapsed >= run.fadeDuration - TimeEpsilon)
    {
        run.current = run.next;
        run.time = run.nextTime;
        run.next = -1;
        run.previousNormalized = Normalized(layer, run.current, run.time);
    }
}

bool Animator::ExitReached(int layer, const Transition& transition) const
{
    const LayerRun& run = m_layers[static_cast<size_t>(layer)];
    const double now = Normalized(layer, run.current, run.time);
    if (!StateOf(layer, run.current).loop)
        return now >= transition.exitTime - TimeEpsilon;
    // A looping state reaches its exit time once per loop.
    return std::floor(run.previousNormalized - transition.exitTime + TimeEpsilon) <
           std::floor(now - transition.exitTime + TimeEpsilon);
}

void Animator::TakeTransitions(int layer)
{
    LayerRun& run = m_layers[static_cast<size_t>(layer)];
    if (run.next >= 0)
        return;
    for (const Transition& t : run.transitions)
    {
        if (t.from >= 0 ? t.from != run.current : (t.to == run.current && !t.canTransitionToSelf))
            continue;
        if (t.exitTime >= 0.f && !ExitReached(layer, t))
            continue;
        bool holds = true;
        for (const auto& [test, p] : t.conditions)
        {
            const bool value = m_parameters[static_cast<size_t>(p)] != 0;
            if (test == AnimatorTransition::Test::IsFalse ? value : !value)
            {
                holds = false;
                break;
            }
        }
        if (!holds)
            continue;
        for (const auto& [test, p] : t.conditions)
            if (test == AnimatorTransition::Test::Trigger)
                m_parameters[static_cast<size_t>(p)] = 0;
        StartFade(layer, t.to, t.duration, t.offset);
        return;
    }
}

void Animator::Sample(int layer, int state, double time, Pose& pose) const
{
    const AnimatorState& s = StateOf(layer, state);
    const StateTracks& tracks = m_layers[static_cast<size_t>(layer)].tracks[static_cast<size_t>(state)];
    double t = 0.0;
    if (s.length > 0.f)
    {
        if (s.loop)
        {
            t = std::fmod(time, static_cast<double>(s.length));
            if (t < 0.0)
                t += s.length;
        }
        else
            t = std::clamp(time, 0.0, static_cast<double>(s.length));
    }
    const float at = static_cast<float>(t);
    for (const ScalarTrack& track : tracks.scalars)
    {
        pose.values[static_cast<size_t>(track.channel)] = track.curve->Evaluate(at);
        pose.hasValue[static_cast<size_t>(track.channel)] = 1;
    }
    for (const RotationTrack& track : tracks.rotations)
    {
        Vector3 euler = m_rotationGroups[static_cast<size_t>(track.group)].restEuler;
        for (int a = 0; a < 3; ++a)
            if (track.axes[a])
                euler[a] = track.axes[a]->Evaluate(at);
        pose.rotations[static_cast<size_t>(track.group)] = Math::Euler(euler);
        pose.hasRotation[static_cast<size_t>(track.group)] = 1;
    }
}

void Animator::Bind()
{
    m_bound = true;
    m_channels.clear();
    m_rotationGroups.clear();
    Transform& root = GetTransform();
    std::map<std::string, int> channelIndex;
    std::map<std::string, int> groupIndex;

    for (int l = 0; l < LayerCount(); ++l)
    {
        const AnimatorLayer& layer = m_controller->Layer(l);
        LayerRun& run = m_layers[static_cast<size_t>(l)];
        run.tracks.assign(layer.States().size(), StateTracks{});
        for (size_t s = 0; s < layer.States().size(); ++s)
        {
            const AnimatorState& state = layer.States()[s];
            if (!state.clip)
                continue;
            StateTracks& tracks = run.tracks[s];
            for (const AnimationClip::Binding& b : state.clip->Bindings())
            {
                Transform* target = b.path.empty() ? &root : root.Find(b.path);
                if (!target)
                {
                    ReportOnce("path:" + b.path, "no child " + b.path + " for clip " + state.clip->Name());
                    continue;
                }
                const int axis = AxisOf(b.property);
                if (IsRotation(b.property))
                {
                    auto [it, added] = groupIndex.emplace(b.path, static_cast<int>(m_rotationGroups.size()));
                    if (added)
                        m_rotationGroups.push_back(
                            {Handle<Transform>(target), target->LocalEulerAngles(), target->LocalRotation()});
                    auto track = std::find_if(tracks.rotations.begin(), tracks.rotations.end(),
                                              [&](const RotationTrack& r) { return r.group == it->second; });
                    if (track == tracks.rotations.end())
                    {
                        tracks.rotations.push_back({it->second, {nullptr, nullptr, nullptr}});
                        track = tracks.rotations.end() - 1;
                    }
                    track->axes[axis] = &b.curve;
                    continue;
                }
                const std::string key =
                    b.path + '\n' + std::to_string(static_cast<int>(b.property)) + '\n' + b.channel;
                auto [it, added] = channelIndex.emplace(key, static_cast<int>(m_channels.size()));
                if (added)
                {
                    Channel c;
                    c.property = b.property;
                    c.target = Handle<Transform>(target);
                    c.binding = &b;
                    if (b.property == AnimatedProperty::Custom)
                    {
                        c.hasRest = static_cast<bool>(b.get);
                        c.rest = c.hasRest ? b.get(*target) : 0.f;
                    }
                    else
                    {
                        c.hasRest = true;
                        c.rest =
                            IsScale(b.property) ? target->LocalScale()[axis] : target->LocalPosition()[axis];
                    }
                    m_channels.push_back(std::move(c));
                }
                tracks.scalars.push_back({it->second, &b.curve});
            }
        }
    }
    for (LayerRun& run : m_layers)
    {
        run.last.Reset(m_channels.size(), m_rotationGroups.size());
        run.from.Reset(m_channels.size(), m_rotationGroups.size());
    }
    m_pose.Reset(m_channels.size(), m_rotationGroups.size());
    m_scratch.Reset(m_channels.size(), m_rotationGroups.size());
}

void Animator::Evaluate(float deltaTime)
{
    if (!m_controller || m_layers.empty())
        return;
    if (!m_bound)
        Bind();
    const double step =
        (std::isfinite(deltaTime) ? deltaTime : 0.0) * (std::isfinite(m_speed) ? m_speed : 0.f);

    Pose& out = m_pose;
    for (size_t i = 0; i < m_channels.size(); ++i)
    {
        out.values[i] = m_channels[i].rest;
        out.hasValue[i] = m_channels[i].hasRest;
    }
    for (size_t g = 0; g < m_rotationGroups.size(); ++g)
    {
        out.rotations[g] = m_rotationGroups[g].rest;
        out.hasRotation[g] = 1;
    }

    for (int l = 0; l < LayerCount(); ++l)
    {
        LayerRun& run = m_layers[static_cast<size_t>(l)];
        if (run.current < 0)
            continue;
        Advance(l, step);
        TakeTransitions(l);

        Pose& layerPose = run.last;
        layerPose.Clear();
        if (run.next >= 0)
        {
            const float w = static_cast<float>(std::clamp(run.fadeElapsed / run.fadeDuration, 0.0, 1.0));
            Pose& target = m_scratch;
            target.Clear();
            Sample(l, run.next, run.nextTime, target);
            const Pose& from = run.from;
            for (size_t i = 0; i < m_channels.size(); ++i)
            {
                const bool f = from.hasValue[i] != 0;
                const bool t = target.hasValue[i] != 0;
                if (!f && !t)
                    continue;
                // A side that does not drive the channel shows what the layers below show.
                const float below = out.hasValue[i] ? out.values[i] : (f ? from.values[i] : target.values[i]);
                layerPose.values[i] = Mix(f ? from.values[i] : below, t ? target.values[i] : below, w);
                layerPose.hasValue[i] = 1;
            }
            for (size_t g = 0; g < m_rotationGroups.size(); ++g)
            {
                const bool f = from.hasRotation[g] != 0;
                const bool t = target.hasRotation[g] != 0;
                if (!f && !t)
                    continue;
                layerPose.rotations[g] = Mix(f ? from.rotations[g] : out.rotations[g],
                                             t ? target.rotations[g] : out.rotations[g], w);
                layerPose.hasRotation[g] = 1;
            }
        }
        else
            Sample(l, run.current, run.time, layerPose);

        const float weight = std::clamp(run.weight, 0.f, 1.f);
        for (size_t i = 0; i < m_channels.size(); ++i)
            if (layerPose.hasValue[i])
            {
                out.values[i] =
                    out.hasValue[i] ? Mix(out.values[i], layerPose.values[i], weight) : layerPose.values[i];
                out.hasValue[i] = 1;
            }
        for (size_t g = 0; g < m_rotationGroups.size(); ++g)
            if (layerPose.hasRotation[g])
                out.rotations[g] = Mix(out.rotations[g], layerPose.rotations[g], weight);
    }
    Apply(out);
}

void Animator::Apply(const Pose& pose)
{
    for (size_t i = 0; i < m_channels.size(); ++i)
    {
        if (!pose.hasValue[i])
            continue;
        const Channel& c = m_channels[i];
        Transform* t = c.target.Get();
        if (!t)
            continue;
        const float v = pose.values[i];
        if (c.property == AnimatedProperty::Custom)
            c.binding->set(*t, v);
        else if (IsScale(c.property))
        {
            Vector3 s = t->LocalScale();
            s[AxisOf(c.property)] = v;
            t->SetLocalScale(s);
        }
        else
        {
            Vector3 p = t->LocalPosition();
            p[AxisOf(c.property)] = v;
            t->SetLocalPosition(p);
        }
    }
    for (size_t g = 0; g < m_rotationGroups.size(); ++g)
        if (Transform* t = m_rotationGroups[g].target.Get())
            t->SetLocalRotation(pose.rotations[g]);
}
} // namespace Platform
