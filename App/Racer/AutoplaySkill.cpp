#include "App/Racer/AutoplaySkill.h"

// A first-time player: slow to react, a wide hand, lets go half the time before the arc is on the
// target, and throws at every target it sees.
const AutoplaySkill AutoplaySkill::Novice{0.45f, 40.f, 55.f, 0.5f, 0.6f, true};
// A player who has the hang of it: the finger as it has always played.
const AutoplaySkill AutoplaySkill::Decent{0.f, 14.f, 30.f, 1.f, 0.f, true};
// A player who knows the game: quick, a steady hand, always waits for the lock, and leaves the
// hazards of its own track switched off.
const AutoplaySkill AutoplaySkill::Expert{0.f, 6.f, 15.f, 1.f, 0.f, false};

const std::map<std::string, AutoplaySkill>& AutoplaySkill::Named()
{
    static const std::map<std::string, AutoplaySkill> named = {
        {"novice", Novice}, {"decent", Decent}, {"expert", Expert}};
    return named;
}
