/*
 * Holds one mission record, whose values are private and change through the visitor in Fields, as
 * the other members just read them.
 */
#pragma once
// One older mission: a goal and how far the player got.
#include <string>

namespace QuenloPackages::Meta::Missions
{
class Mission
{
public:
    const std::string& Title() const { return title; }
    const std::string& Description() const { return description; }
    float BaseValue() const { return baseValue; }
    float Value() const { return value; }
    float GoalValue() const { return goalValue; }
    // Reaching the goal exactly counts: 5 of 5 is true, 4.5 of 5 is false. baseValue plays no
    // part.
    bool IsGoalReached() const { return value >= goalValue; }

    template <class V> void Fields(V& v)
    {
        v.Field("title", title);
        v.Field("description", description);
        v.Field("baseValue", baseValue);
        v.Field("value", value);
        v.Field("goalValue", goalValue);
    }

private:
    std::string title;
    std::string description;
    float baseValue = 0.f;
    float value = 0.f;
    // Starts at 1, not 0, so a mission with no values loaded does not count as reached.
    float goalValue = 1.f;
};
} // namespace QuenloPackages::Meta::Missions
