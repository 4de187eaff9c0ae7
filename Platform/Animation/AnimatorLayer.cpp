/*
 * Collects a layer's states and transitions, turning away duplicate state names and transitions
 * that nothing would hold back, and resolves names to positions in the state list.
 */
#include "Platform/Animation/AnimatorLayer.h"

#include "Platform/Core/Log.h"

#include <cmath>

namespace Platform
{
AnimatorState& AnimatorLayer::AddState(std::string name, float length,
                                       std::shared_ptr<const AnimationClip> clip, bool loop)
{
    const int existing = FindState(name);
    // The existing state comes back untouched; the new length, clip and loop flag are dropped.
    if (existing >= 0)
    {
        Log::Warning("Animator layer " + m_name + ": state " + name + " already exists");
        return m_states[static_cast<size_t>(existing)];
    }
    AnimatorState state;
    state.name = std::move(name);
    // A negative, infinite or NaN length becomes 0, which AnimatorPose samples at time 0.
    state.length = std::isfinite(length) && length > 0.f ? length : 0.f;
    state.clip = std::move(clip);
    state.loop = loop;
    m_states.push_back(std::move(state));
    return m_states.back();
}

AnimatorState& AnimatorLayer::AddState(std::string name, std::shared_ptr<const AnimationClip> clip, bool loop)
{
    // Read before the call, since arguments are evaluated in no fixed order and the clip may be
    // moved from first.
    const float length = clip ? clip->Length() : 0.f;
    return AddState(std::move(name), length, std::move(clip), loop);
}

void AnimatorLayer::AddTransition(AnimatorTransition transition)
{
    if (transition.conditions.empty() && transition.exitTime < 0.f)
    {
        Log::Warning("Animator layer " + m_name + ": a transition to " + transition.to +
                     " needs a condition or an exit time");
        return;
    }
    m_transitions.push_back(std::move(transition));
}

const std::string& AnimatorLayer::DefaultState() const
{
    // Gives the returned reference something lasting to point at when the layer has no states.
    static const std::string none;
    if (!m_default.empty())
        return m_default;
    return m_states.empty() ? none : m_states.front().name;
}

int AnimatorLayer::FindState(std::string_view name) const
{
    for (size_t i = 0; i < m_states.size(); ++i)
        if (m_states[i].name == name)
            return static_cast<int>(i);
    return -1;
}
} // namespace Platform
