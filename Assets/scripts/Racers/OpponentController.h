#pragma once
// The bot's throwing controller: while it holds a ball, its action timer runs down at the
// behaviour's fire rate and it then throws at the target its RacerIA chose, on a ballistic arc
// scattered by the behaviour's precision; otherwise it cools down. It acts only during the race.
#include "Assets/scripts/Racers/Controller.h"
#include "Assets/scripts/Tuning/BotBehaviourData.h"
#include "Platform/Core/Math.h"
#include "Platform/Core/Object.h"

class Cible;
class RacerIA;

namespace Platform
{
class Transform;
}

class OpponentController : public Controller
{
public:
    /// Farther than this behind the player, the bot aims exactly.
    static constexpr float ExactAimBehindPlayer = 5.f;
    /// The widest scatter of the aim point, world units.
    static constexpr float MaxScatter = 10.f;

    // --- Fields (scene data where noted) ---
    Platform::Handle<RacerIA> m_RacerIa;
    float m_actionTimer = 0.f;
    /// Read by nothing.
    float m_actionCooldown = 1.f;
    /// Extra energy of the throws; above 0 the low arc, otherwise the high one; scene data.
    float m_overPower = 1.f;
    /// The player's runner; scene data.
    Platform::Handle<Platform::Transform> m_playerTrans;

    /// The behaviour in force: the last one set, the record's defaults before any.
    const Game::Data::BotBehaviourData& CurrentData() const { return m_currentData; }
    /// Puts a behaviour in force here and in the target chooser.
    void SetBotBehaviour(const Game::Data::BotBehaviourData& _botBehaviourData);

    // --- Engine reactions and overrides ---
    void Awake() override;
    void Update() override;
    /// The base steps, then enabled again only for the race.
    void OnStateChanged(GameState _newState, GameState _previousState) override;
    /// The base drop, then the target choice is abandoned.
    void LoseBall(bool _playAnim) override;

    // --- Throwing ---
    /// Runs the action timer down; at 0 or below, throws at the chosen target.
    void SimpleBehaviourTree();
    /// A throw attempt at `_target` (nothing without one): throws when it can, and in any case
    /// forgets the chosen target and reloads the action timer.
    void ShootOn(Cible* _target);
    /// Where a throw at `_target` aims: its position, scattered by up to MaxScatter × (1 − the
    /// precision in force) in a random direction.
    Platform::Vector3 AimPoint(const Cible& _target) const;
    /// The precision in force: exact when the bot is well behind the player, the behaviour's otherwise.
    float Precision() const;
    /// The launch velocity that lands the ball `_deltaPos3D` away from the hand, with
    /// m_overPower's extra energy, on the arc its sign chooses.
    Platform::Vector3 GetInitSpeed(const Platform::Vector3& _deltaPos3D) const;

private:
    Game::Data::BotBehaviourData m_currentData;
};
