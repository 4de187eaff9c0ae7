#pragma once
// One skill level of the bot, chosen by the player's rating at every level start.
namespace Game::Data
{
class BotBehaviourData
{
public:
    /// Lowest player rating at which this behaviour applies.
    float EloAtLeast = 0.f;
    /// Slows down when well ahead of the player.
    bool IsWaitingForPlayer = false;
    /// Speeds up when behind the player.
    bool IsCatchingUpForPlayer = false;
    /// 0 scatters the aim widest, 1 aims exactly.
    float PrecisionOnTargets = 1.f;
    /// Rate at which the action timer runs down (1 = real time).
    float FireRate = 1.f;
    /// Value the action timer is reset to after each throw attempt.
    float FireCoolDownDuration = 1.f;
    /// Real seconds between starting to look for a target and choosing it.
    float ReactionTime = 1.f;
    /// Read by nothing.
    float BoostChance = 1.f;
    /// May aim at targets of obstacles on the player's track.
    bool CanTouchPlayerTarget = false;
    /// Read by nothing.
    float PrecisionOnPlayerTargets = 1.f;

    template <class V> void Fields(V& v)
    {
        v.Field("EloAtLeast", EloAtLeast);
        v.Field("IsWaitingForPlayer", IsWaitingForPlayer);
        v.Field("IsCatchingUpForPlayer", IsCatchingUpForPlayer);
        v.Field("PrecisionOnTargets", PrecisionOnTargets, 0.f, 1.f);
        v.Field("FireRate", FireRate, 0.f);
        v.Field("FireCoolDownDuration", FireCoolDownDuration, 0.f);
        v.Field("ReactionTime", ReactionTime, 0.f);
        v.Field("BoostChance", BoostChance);
        v.Field("CanTouchPlayerTarget", CanTouchPlayerTarget);
        v.Field("PrecisionOnPlayerTargets", PrecisionOnPlayerTargets, 0.f, 1.f);
    }
};
} // namespace Game::Data
