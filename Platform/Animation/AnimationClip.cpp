/*
 * Collects curve bindings into a list in which path, property and channel name together form the
 * key. Both adders fill a binding and pass it to Put, so adding the same key again overwrites the
 * earlier curve. They return the clip itself so calls can be chained.
 */
#include "Platform/Animation/AnimationClip.h"
#include "Platform/Core/Check.h"

#include <algorithm>

namespace Platform
{
void AnimationClip::Put(Binding binding)
{
    for (Binding& existing : m_bindings)
        if (existing.path == binding.path && existing.property == binding.property &&
            existing.channel == binding.channel)
        {
            // Overwriting in place keeps the binding's index and the order of the others.
            existing = std::move(binding);
            return;
        }
    m_bindings.push_back(std::move(binding));
}

AnimationClip& AnimationClip::Add(std::string path, AnimatedProperty property, AnimationCurve curve)
{
    // Custom channels are added with AddCustom.
    PLATFORM_ASSERT(property != AnimatedProperty::Custom, *this);
    Binding b;
    b.path = std::move(path);
    b.property = property;
    b.curve = std::move(curve);
    Put(std::move(b));
    return *this;
}

AnimationClip& AnimationClip::AddCustom(std::string path, std::string channel, AnimationCurve curve,
                                        CustomSetter set, CustomGetter get)
{
    PLATFORM_ASSERT(set, *this);
    Binding b;
    b.path = std::move(path);
    b.property = AnimatedProperty::Custom;
    b.curve = std::move(curve);
    b.channel = std::move(channel);
    b.set = std::move(set);
    b.get = std::move(get);
    Put(std::move(b));
    return *this;
}

float AnimationClip::Length() const
{
    float length = 0.f;
    for (const Binding& b : m_bindings)
        if (!b.curve.Empty())
            length = std::max(length, b.curve.Keys().back().time);
    return length;
}
} // namespace Platform
