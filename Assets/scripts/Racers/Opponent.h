#pragma once
// The bot's runner: the rubber band that lets it catch up with the player or wait for it (as
// its behaviour says), the player's balls and the hazards that stun it, its "ah" when it is hit
// or pushed back, the tutorial marker it carries on level 6, and its turn to face back on losing.
#include "Assets/scripts/Racers/Racer.h"

class Cible;
class OpponentController;

class Opponent : public Racer
{
public:
    /// A player ball or a hazard moving at this speed or slower does not stun the bot.
    static constexpr float StunningSpeed = 1.f;
    /// Behind the player and farther than this, a catching-up bot runs faster.
    static constexpr float CatchUpDistance = 3.f;
    /// Ahead of the player and farther than this, a waiting bot runs slower.
    static constexpr float WaitDistance = 6.f;
    static constexpr float CatchUpFactor = 2.f;
    /// The catch-up factor under the simple rating.
    static constexpr float SimpleCatchUpFactor = 1.3f;
    static constexpr float WaitFactor = 0.9f;
    /// The level whose tutorial shows the marker the bot carries.
    static constexpr int32_t MarkerLevel = 6;

    // --- Fields ---
    /// The target marker the bot carries, for the tutorial; the first in its children.
    Platform::Handle<Cible> m_Cible;
    Platform::Handle<OpponentController> m_Controller;

    // --- Engine reactions and overrides ---
    void Awake() override;
    void OnCollisionEnter(const Platform::Collision& collision) override;
    void Init() override;
    void OnCrossLine(bool _playerWin) override;
    /// The base speed, then the rubber band of the behaviour in force.
    void ComputeSpeed() override;
    void GetTouched(const Platform::Vector3& _impulse, Obstacle* _obstacle) override;
    void GetTouched(const Platform::Vector3& _impulse, float _dizzyDuration,
                    float _invulnerableDuration) override;
    void PushBack(float _FinalZ) override;
    /// The base defeat, and the bot turns to face back while slowing down.
    void SetLose() override;

private:
    void PlayTouched() const;
    void HideMarker();
};
