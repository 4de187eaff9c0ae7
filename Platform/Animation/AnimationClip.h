#pragma once
// Keyframe curves that drive properties of an animator's object and its children over time
// (seconds). Each curve is bound by a path of child names from the animator's object ("" is the
// object itself, "Arms/LeftArm" a grandchild) and a property. Custom channels hand their value
// to a setter, so a material colour or an opacity can be animated by whoever owns it.
// A clip is a shared data asset: do not change it once animators use it.
#include "Platform/Animation/AnimationCurve.h"

#include <functional>
#include <string>
#include <vector>

namespace Platform
{
class Transform;

enum class AnimatedProperty
{
    LocalPositionX,
    LocalPositionY,
    LocalPositionZ,
    LocalEulerX, // degrees; the three angles of a transform are blended together as one rotation
    LocalEulerY,
    LocalEulerZ,
    LocalScaleX,
    LocalScaleY,
    LocalScaleZ,
    Custom,
};

class AnimationClip
{
public:
    using CustomSetter = std::function<void(Transform& target, float value)>;
    /// Reads the value a custom channel has when no state drives it.
    using CustomGetter = std::function<float(const Transform& target)>;

    struct Binding
    {
        std::string path;
        AnimatedProperty property = AnimatedProperty::LocalPositionX;
        AnimationCurve curve;
        std::string channel; // name of a custom channel
        CustomSetter set;
        CustomGetter get;
    };

    AnimationClip() = default;
    explicit AnimationClip(std::string name) : m_name(std::move(name)) {}

    const std::string& Name() const { return m_name; }

    /// A transform property (not Custom). A second curve for the same path and property replaces
    /// the first.
    AnimationClip& Add(std::string path, AnimatedProperty property, AnimationCurve curve);
    /// A custom channel, told apart from others on the same path by its name. Without a getter
    /// the channel holds its last value while no state drives it.
    AnimationClip& AddCustom(std::string path, std::string channel, AnimationCurve curve, CustomSetter set,
                             CustomGetter get = {});

    const std::vector<Binding>& Bindings() const { return m_bindings; }
    /// The time of the latest key of any curve; 0 for an empty clip.
    float Length() const;

private:
    void Put(Binding binding);

    std::string m_name;
    std::vector<Binding> m_bindings;
};
} // namespace Platform
