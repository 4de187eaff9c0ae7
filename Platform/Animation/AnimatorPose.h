#pragma once
// The pose side of an Animator: finds the properties its controller's clips drive below the
// animator's object (binding, with their rest values), samples states into per-layer poses,
// blends cross-fades and layers, and writes the result to the transforms. The Animator's state
// machine says which state each layer shows and when.
#include "Platform/Animation/AnimationClip.h"
#include "Platform/Animation/AnimatorController.h"
#include "Platform/Core/Math.h"
#include "Platform/Core/Object.h"

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace Platform
{
class Transform;
struct AnimatorState;

class AnimatorPose
{
public:
    /// Told about a clip path with no child to drive: a key to report it once by, and a message.
    using Report = std::function<void(const std::string& key, const std::string& message)>;

    /// Finds what the controller's clips drive below `root` and takes its current values as
    /// rest values. Every layer's poses start empty.
    void Bind(const AnimatorController& controller, Transform& root, const Report& report);

    /// Starts an evaluation from the rest values.
    void Begin();
    /// Layer `layer` shows `state` (index `index` in its layer) at `time` seconds.
    void ShowState(int layer, const AnimatorState& state, int index, double time);
    /// Layer `layer` fades, at `weight` of the way, from the pose it showed when the fade began to
    /// `state` at `time`.
    void ShowFade(int layer, const AnimatorState& state, int index, double time, float weight);
    /// The layer's pose goes over the layers below at `weight`.
    void AddLayer(int layer, float weight);
    /// Writes the evaluation's pose to the transforms and custom setters.
    void Apply();

    /// What the layer shows now becomes the source of its next fade.
    void HoldForFade(int layer);

private:
    struct Values
    {
        std::vector<float> values;
        std::vector<char> hasValue;
        std::vector<Quaternion> rotations;
        std::vector<char> hasRotation;
        void Reset(size_t channels, size_t rotationGroups);
        void Clear();
    };
    struct Channel
    {
        AnimatedProperty property = AnimatedProperty::LocalPositionX;
        Handle<Transform> target;
        const AnimationClip::Binding* binding = nullptr; // custom setter
        float rest = 0.f;
        bool hasRest = false;
    };
    struct RotationGroup
    {
        Handle<Transform> target;
        Vector3 restEuler{0.f};
        Quaternion rest{1.f, 0.f, 0.f, 0.f};
    };
    struct ScalarTrack
    {
        int channel;
        const AnimationCurve* curve;
    };
    struct RotationTrack
    {
        int group;
        const AnimationCurve* axes[3];
    };
    struct StateTracks
    {
        std::vector<ScalarTrack> scalars;
        std::vector<RotationTrack> rotations;
    };
    struct LayerPose
    {
        Values from;                     // the pose the fade started from
        Values last;                     // the layer's own pose at the last evaluation
        std::vector<StateTracks> tracks; // per state
    };

    void Sample(int layer, const AnimatorState& state, int index, double time, Values& pose) const;

    std::vector<Channel> m_channels;
    std::vector<RotationGroup> m_rotationGroups;
    std::vector<LayerPose> m_layers;
    Values m_out, m_scratch;
};
} // namespace Platform
