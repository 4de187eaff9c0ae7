#pragma once
// One layer of an animator controller: named states and the transitions between them. Layers are
// evaluated in order; a layer overrides the layers below it, with its weight, for whatever its
// current state's clip drives.
#include "Platform/Animation/AnimatorState.h"
#include "Platform/Animation/AnimatorTransition.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Platform
{
class AnimatorLayer
{
public:
    explicit AnimatorLayer(std::string name, float weight = 1.f) : m_name(std::move(name)), m_weight(weight)
    {
    }

    const std::string& Name() const { return m_name; }
    float Weight() const { return m_weight; }
    void SetWeight(float weight) { m_weight = weight; }

    /// A state of `length` seconds. A name already taken is refused (logged); the existing state
    /// is returned. The reference is valid until the next AddState.
    AnimatorState& AddState(std::string name, float length,
                            std::shared_ptr<const AnimationClip> clip = nullptr, bool loop = false);
    /// A state as long as its clip.
    AnimatorState& AddState(std::string name, std::shared_ptr<const AnimationClip> clip, bool loop = false);
    /// Refused (logged) without a condition or an exit time: it would fire every frame.
    void AddTransition(AnimatorTransition transition);

    /// The state the layer starts in; the first state added unless set.
    const std::string& DefaultState() const;
    void SetDefaultState(std::string name) { m_default = std::move(name); }

    /// Index of a state, -1 when absent.
    int FindState(std::string_view name) const;
    const std::vector<AnimatorState>& States() const { return m_states; }
    const std::vector<AnimatorTransition>& Transitions() const { return m_transitions; }

private:
    std::string m_name;
    float m_weight;
    std::string m_default;
    std::vector<AnimatorState> m_states;
    std::vector<AnimatorTransition> m_transitions;
};
} // namespace Platform
