#pragma once
// Plays an AnimatorController on its object: one current state per layer, cross-fades between
// states, bool and trigger parameters. The World's AnimationSystem evaluates every enabled
// animator on an active object once per frame, before the after-animation reactions; a disabled
// animator keeps its state and leaves the pose as it is.
//
// Pose: every property that some clip of the controller drives is written each evaluation. The
// value it had when the animator first evaluated is its rest value, shown where no state drives
// it; a layer with a state that drives nothing (no clip) lets the layers below show through.
//
// CrossFade and Play act at once on the layer's state (the pose follows at the next evaluation).
// During a cross-fade the layer blends from the pose it showed when the fade began to the target
// state, which plays from its offset; CurrentStateName is still the source until the fade ends,
// NextStateName the target. A state or parameter that does not exist is logged once per animator
// and name, and changes nothing.
#include "Platform/Animation/AnimatorController.h"
#include "Platform/Animation/AnimatorPose.h"
#include "Platform/Core/Component.h"
#include "Platform/Core/Math.h"
#include "Platform/Core/Object.h"

#include <limits>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace Platform
{
class AnimationSystem;

class Animator final : public Component
{
public:
    /// Passed as a time offset: keep a state that is already playing (see CrossFade and Play).
    static constexpr float KeepTime = -std::numeric_limits<float>::infinity();

    Animator() = default;
    explicit Animator(std::shared_ptr<const AnimatorController> controller);

    /// Replaces the controller: layers go to their default states, parameters to their defaults.
    void SetController(std::shared_ptr<const AnimatorController> controller);
    const std::shared_ptr<const AnimatorController>& Controller() const { return m_controller; }

    /// Cross-fades `layer` (-1: the first layer that has the state) to the state, over
    /// `normalizedTransitionDuration` × the target's length, starting the target at
    /// `normalizedTimeOffset` × its length. With KeepTime, a state that is already current (or
    /// already the target of the running fade) is left as it is; otherwise it starts at 0.
    /// An explicit offset always starts the state again, even the current one.
    void CrossFade(std::string_view stateName, float normalizedTransitionDuration, int layer = -1,
                   float normalizedTimeOffset = KeepTime);
    /// Switches at once, cancelling a running fade. With KeepTime the current state goes on as it
    /// is; another state starts at 0.
    void Play(std::string_view stateName, int layer = -1, float normalizedTime = KeepTime);

    /// Set until a transition consumes it or it is reset.
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;

    int LayerCount() const { return static_cast<int>(m_layers.size()); }
    bool HasState(int layer, std::string_view stateName) const;
    /// "" for a layer that does not exist.
    const std::string& CurrentStateName(int layer) const;
    /// The target of the running cross-fade; "" when none.
    const std::string& NextStateName(int layer) const;
    bool IsInTransition(int layer) const;
    /// Time in the current state over its length; grows past 1 as a looping state repeats.
    /// A state of length 0 reads 1.
    float NormalizedTime(int layer) const;
    float LayerWeight(int layer) const;
    void SetLayerWeight(int layer, float weight);

    float Speed() const { return m_speed; }
    void SetSpeed(float speed) { m_speed = speed; }
    /// Whether the system advances this animator by real time instead of game time.
    bool UsesRealTime() const { return m_realTime; }
    void SetUseRealTime(bool realTime) { m_realTime = realTime; }

    /// Advances by `deltaTime` seconds, takes the transitions whose conditions hold and writes
    /// the pose. The AnimationSystem calls it once per frame.
    void Evaluate(float deltaTime);
    /// Finds the driven children again and takes their current values as rest values (after the
    /// hierarchy below the animator changed).
    void Rebind() { m_bound = false; }

    void Awake() override;

private:
    friend class AnimationSystem;

    struct Transition
    {
        int from; // -1: any state
        int to;
        std::vector<std::pair<AnimatorTransition::Test, int>> conditions; // parameter indices
        float duration;
        float offset;
        float exitTime;
        bool canTransitionToSelf;
    };
    struct LayerRun
    {
        int current = -1;
        double time = 0.0;
        double previousNormalized = 0.0;
        int next = -1; // target of the running fade
        double nextTime = 0.0;
        double fadeElapsed = 0.0;
        double fadeDuration = 0.0;
        float weight = 1.f;
        std::vector<Transition> transitions;
    };

    const AnimatorState& StateOf(int layer, int state) const;
    double Normalized(int layer, int state, double time) const;
    int ResolveLayer(std::string_view stateName, int layer, int& state);
    void StartFade(int layer, int state, float normalizedDuration, float normalizedOffset);
    void Advance(int layer, double deltaTime);
    void TakeTransitions(int layer);
    bool ExitReached(int layer, const Transition& transition) const;
    void ReportOnce(const std::string& key, const std::string& message) const;
    int Parameter(std::string_view name, AnimatorController::ParameterType type) const;

    std::shared_ptr<const AnimatorController> m_controller;
    std::vector<LayerRun> m_layers;
    std::vector<char> m_parameters;
    AnimatorPose m_pose;
    float m_speed = 1.f;
    bool m_realTime = false;
    bool m_bound = false;
    bool m_registered = false;
    mutable std::set<std::string> m_reported;
};
} // namespace Platform
