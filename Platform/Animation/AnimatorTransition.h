#pragma once
// A transition of an animator layer, taken by itself when its conditions hold: a cross-fade from
// one state (or from any state) to another. Triggers it tests are consumed when it is taken.
#include <string>
#include <vector>

namespace Platform
{
struct AnimatorTransition
{
    enum class Test
    {
        Trigger, // the trigger is set
        IsTrue,  // the bool is true
        IsFalse, // the bool is false
    };
    struct Condition
    {
        Test test = Test::Trigger;
        std::string parameter;
    };

    /// Source state; empty: from any state (those are tested first).
    std::string from;
    std::string to;
    /// All must hold.
    std::vector<Condition> conditions;
    /// Cross-fade length as a fraction of the target state's length; 0 switches at once.
    float duration = 0.f;
    /// Normalized time at which the target state starts.
    float offset = 0.f;
    /// When 0 or more, the transition also waits for the source state's normalized time to reach
    /// this value (each loop of a looping state). A transition needs a condition or an exit time.
    float exitTime = -1.f;
    /// For transitions from any state: whether one may restart the state the layer is in.
    bool canTransitionToSelf = false;
};
} // namespace Platform
