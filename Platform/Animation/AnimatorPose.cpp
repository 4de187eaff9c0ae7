/*
 * Turns the states that an animator's layers show into transform values. Bind resolves the clips'
 * bindings once into numbered channels and rotation groups, so later calls work on flat arrays. An
 * evaluation runs Begin, then ShowState or ShowFade followed by AddLayer for each layer from the
 * lowest up, then Apply. m_out gathers the result as layers are added, and ShowFade reads it as
 * the pose below, so the order matters. HoldForFade belongs before the first ShowFade of a fade.
 */
#include "Platform/Animation/AnimatorPose.h"

#include "Platform/Animation/AnimatorState.h"
#include "Platform/Core/Transform.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace Platform
{
namespace
{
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
    // Custom lands here too, but its axis is never used.
    default:
        return 0;
    }
}

float Mix(float a, float b, float w)
{
    return a + (b - a) * w;
}

Quaternion Mix(const Quaternion& a, const Quaternion& b, float w)
{
    // slerp takes the shorter arc; normalising keeps rounding errors from growing as layers are
    // mixed in turn.
    return glm::normalize(glm::slerp(a, b, w));
}
} // namespace

void AnimatorPose::Values::Reset(size_t channels, size_t rotationGroups)
{
    values.assign(channels, 0.f);
    hasValue.assign(channels, 0);
    rotations.assign(rotationGroups, Quaternion(1.f, 0.f, 0.f, 0.f));
    hasRotation.assign(rotationGroups, 0);
}

// Lowers only the flags. Old numbers stay in the arrays, so read a value only after checking its
// flag.
void AnimatorPose::Values::Clear()
{
    std::fill(hasValue.begin(), hasValue.end(), 0);
    std::fill(hasRotation.begin(), hasRotation.end(), 0);
}

// The tracks keep raw pointers to the clips' bindings and curves, so those must stay alive and
// unmoved until the next Bind. Rest values are read from the transforms as they stand: binding
// again in mid-animation makes that moment's pose the new rest.
void AnimatorPose::Bind(const AnimatorController& controller, Transform& root, const Report& report)
{
    m_channels.clear();
    m_rotationGroups.clear();
    m_layers.assign(controller.Layers().size(), LayerPose{});
    std::map<std::string, int> channelIndex;
    std::map<std::string, int> groupIndex;

    for (size_t l = 0; l < m_layers.size(); ++l)
    {
        const AnimatorLayer& layer = controller.Layers()[l];
        LayerPose& run = m_layers[l];
        // States without a clip keep an empty entry, so a state's index in its layer is also its
        // index here.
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
                    // Runs for every binding on the missing path, with the same key each time; the
                    // binding gets no track.
                    report("path:" + b.path, "no child " + b.path + " for clip " + state.clip->Name());
                    continue;
                }
                const int axis = AxisOf(b.property);
                if (IsRotation(b.property))
                {
                    // One group per path gathers all three Euler axes, because rotations are
                    // blended as whole quaternions.
                    auto [it, added] = groupIndex.emplace(b.path, static_cast<int>(m_rotationGroups.size()));
                    if (added)
                        m_rotationGroups.push_back(
                            {Handle<Transform>(target), target->LocalEulerAngles(), target->LocalRotation()});
                    const int group = it->second;
                    auto track = std::find_if(tracks.rotations.begin(), tracks.rotations.end(),
                                              [group](const RotationTrack& r) { return r.group == group; });
                    if (track == tracks.rotations.end())
                    {
                        tracks.rotations.push_back({it->second, {nullptr, nullptr, nullptr}});
                        // push_back may have moved the array, so the iterator is taken afresh.
                        track = tracks.rotations.end() - 1;
                    }
                    track->axes[axis] = &b.curve;
                    continue;
                }
                // States and layers that drive the same property share one channel, which lets
                // their values be mixed by index. The line breaks keep the parts apart: without
                // them, property 1 with channel "2" would match property 12 with no channel name.
                const std::string key =
                    b.path + '\n' + std::to_string(static_cast<int>(b.property)) + '\n' + b.channel;
                auto [it, added] = channelIndex.emplace(key, static_cast<int>(m_channels.size()));
                if (added)
                {
                    Channel c;
                    c.property = b.property;
                    c.target = Handle<Transform>(target);
                    // The first binding met supplies the setter for the whole channel, even when
                    // another clip's curve provides the value.
                    c.binding = &b;
                    if (b.property == AnimatedProperty::Custom)
                    {
                        // Without a getter there is no value to return to, so the channel stays
                        // unset until a layer drives it.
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
    // The poses can be sized only now that every layer has added its channels and groups.
    for (LayerPose& run : m_layers)
    {
        run.last.Reset(m_channels.size(), m_rotationGroups.size());
        run.from.Reset(m_channels.size(), m_rotationGroups.size());
    }
    m_out.Reset(m_channels.size(), m_rotationGroups.size());
    m_scratch.Reset(m_channels.size(), m_rotationGroups.size());
}

void AnimatorPose::HoldForFade(int layer)
{
    if (layer >= 0 && static_cast<size_t>(layer) < m_layers.size())
    {
        LayerPose& run = m_layers[static_cast<size_t>(layer)];
        // During a fade, last is already the blended pose, so a fade that interrupts another
        // starts from what the layer was showing.
        run.from = run.last;
    }
}

// Writes only what the state's clip drives and leaves other flags alone, so callers clear the pose
// first. The indices are not checked.
void AnimatorPose::Sample(int layer, const AnimatorState& state, int index, double time, Values& pose) const
{
    const StateTracks& tracks = m_layers[static_cast<size_t>(layer)].tracks[static_cast<size_t>(index)];
    // A state of zero length is sampled at 0, which also keeps fmod from a zero divisor.
    double t = 0.0;
    if (state.length > 0.f)
    {
        // With a length of 2, a looping state reads 2.5 as 0.5 and -0.5 as 1.5, since fmod keeps
        // the sign of the time; otherwise 2.5 is held at 2.
        if (state.loop)
        {
            t = std::fmod(time, static_cast<double>(state.length));
            if (t < 0.0)
                t += state.length;
        }
        else
            t = std::clamp(time, 0.0, static_cast<double>(state.length));
    }
    const float at = static_cast<float>(t);
    for (const ScalarTrack& track : tracks.scalars)
    {
        pose.values[static_cast<size_t>(track.channel)] = track.curve->Evaluate(at);
        pose.hasValue[static_cast<size_t>(track.channel)] = 1;
    }
    for (const RotationTrack& track : tracks.rotations)
    {
        // Axes without a curve keep their rest angle, since the quaternion needs all three.
        Vector3 euler = m_rotationGroups[static_cast<size_t>(track.group)].restEuler;
        for (int a = 0; a < 3; ++a)
            if (track.axes[a])
                euler[a] = track.axes[a]->Evaluate(at);
        pose.rotations[static_cast<size_t>(track.group)] = Math::Euler(euler);
        pose.hasRotation[static_cast<size_t>(track.group)] = 1;
    }
}

void AnimatorPose::Begin()
{
    for (size_t i = 0; i < m_channels.size(); ++i)
    {
        // Apply writes these seeds too, so a property that no layer drives any more goes back to
        // its rest value.
        m_out.values[i] = m_channels[i].rest;
        m_out.hasValue[i] = m_channels[i].hasRest;
    }
    for (size_t g = 0; g < m_rotationGroups.size(); ++g)
    {
        m_out.rotations[g] = m_rotationGroups[g].rest;
        m_out.hasRotation[g] = 1;
    }
}

void AnimatorPose::ShowState(int layer, const AnimatorState& state, int index, double time)
{
    Values& layerPose = m_layers[static_cast<size_t>(layer)].last;
    layerPose.Clear();
    Sample(layer, state, index, time, layerPose);
}

void AnimatorPose::ShowFade(int layer, const AnimatorState& state, int index, double time, float weight)
{
    LayerPose& run = m_layers[static_cast<size_t>(layer)];
    Values& layerPose = run.last;
    layerPose.Clear();
    Values& target = m_scratch;
    target.Clear();
    Sample(layer, state, index, time, target);
    const Values& from = run.from;
    const Values& out = m_out;
    for (size_t i = 0; i < m_channels.size(); ++i)
    {
        const bool f = from.hasValue[i] != 0;
        const bool t = target.hasValue[i] != 0;
        if (!f && !t)
            continue;
        // A side that does not drive the channel shows what the layers below show.
        const float below = out.hasValue[i] ? out.values[i] : (f ? from.values[i] : target.values[i]);
        // If only the target drives the channel, with 4 below and 10 in the target, a weight of
        // 0.25 gives 4 + 6 * 0.25 = 5.5. With nothing below, both ends are equal and the value
        // holds throughout the fade.
        layerPose.values[i] = Mix(f ? from.values[i] : below, t ? target.values[i] : below, weight);
        layerPose.hasValue[i] = 1;
    }
    for (size_t g = 0; g < m_rotationGroups.size(); ++g)
    {
        const bool f = from.hasRotation[g] != 0;
        const bool t = target.hasRotation[g] != 0;
        if (!f && !t)
            continue;
        // Needs no check on the pose below, because Begin gives every group a rotation.
        layerPose.rotations[g] =
            Mix(f ? from.rotations[g] : out.rotations[g], t ? target.rotations[g] : out.rotations[g], weight);
        layerPose.hasRotation[g] = 1;
    }
}

void AnimatorPose::AddLayer(int layer, float weight)
{
    const Values& layerPose = m_layers[static_cast<size_t>(layer)].last;
    for (size_t i = 0; i < m_channels.size(); ++i)
        if (layerPose.hasValue[i])
        {
            // An unset channel takes the layer's value in full, whatever the weight. Otherwise
            // weights act in turn: 0 mixed with 10 and then 20, each at 0.5, gives 5 and then
            // 12.5.
            m_out.values[i] =
                m_out.hasValue[i] ? Mix(m_out.values[i], layerPose.values[i], weight) : layerPose.values[i];
            m_out.hasValue[i] = 1;
        }
    for (size_t g = 0; g < m_rotationGroups.size(); ++g)
        if (layerPose.hasRotation[g])
            m_out.rotations[g] = Mix(m_out.rotations[g], layerPose.rotations[g], weight);
}

void AnimatorPose::Apply()
{
    for (size_t i = 0; i < m_channels.size(); ++i)
    {
        if (!m_out.hasValue[i])
            continue;
        const Channel& c = m_channels[i];
        Transform* t = c.target.Get();
        if (!t)
            continue;
        const float v = m_out.values[i];
        if (c.property == AnimatedProperty::Custom)
            c.binding->set(*t, v);
        else if (IsScale(c.property))
        {
            // Only one axis is replaced, so axes without a channel keep the transform's present
            // value.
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
    // Unlike position and scale, rotation is written whole, so changes made elsewhere to an
    // undriven axis are overwritten.
    for (size_t g = 0; g < m_rotationGroups.size(); ++g)
        if (Transform* t = m_rotationGroups[g].target.Get())
            t->SetLocalRotation(m_out.rotations[g]);
}
} // namespace Platform
