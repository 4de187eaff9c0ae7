#pragma once
// Animation channels for what the UI draws, so an Animator's named states can fade, pulse or
// recolour UI elements: a graphic's colour (each of r, g, b, a), a canvas group's opacity and a
// rectangle's scale. Each channel reads its current value as the rest value. Also ready-made
// clips for the usual states: a fade of a group's opacity and a looping scale pulse.
#include "Platform/Animation/AnimationClip.h"
#include "Platform/Core/Math.h"

#include <memory>
#include <string>

namespace Platform
{
class UiAnimation
{
public:
    enum class ColorPart
    {
        R,
        G,
        B,
        A
    };

    /// One part of the colour of the first graphic on the object at `path`.
    static void AddGraphicColor(AnimationClip& clip, const std::string& path, ColorPart part,
                                AnimationCurve curve);
    /// The whole colour, from `from` to `to` over `duration` seconds (linear).
    static void AddGraphicColor(AnimationClip& clip, const std::string& path, const Color& from,
                                const Color& to, float duration);
    /// The opacity of the canvas group on the object at `path`.
    static void AddGroupAlpha(AnimationClip& clip, const std::string& path, AnimationCurve curve);
    /// The same curve on the local scale's x and y.
    static void AddScale(AnimationClip& clip, const std::string& path, const AnimationCurve& curve);

    /// The group on the animator's object going from `from` to `to` over `duration` seconds.
    static std::shared_ptr<AnimationClip> Fade(std::string name, float from, float to, float duration);
    /// The object at `path` growing from 1 to `peak` and back over `period` seconds (loop its state).
    static std::shared_ptr<AnimationClip> Pulse(std::string name, const std::string& path, float peak,
                                                float period);
};
} // namespace Platform
