#pragma once
// The bot's target chooser: once the bot holds a ball during the race, it waits its reaction
// time (real time) and then takes the first target within reach worth hitting. Every hit on any
// target while one is chosen starts another choice; the chosen one stays until it ends.
#include "Assets/scripts/Tuning/BotBehaviourData.h"
#include "Platform/Core/Component.h"
#include "Platform/Core/Object.h"
#include "Platform/Core/Routine.h"

#include <vector>

class Cible;
class Controller;
class HitInfo;
class Racer;

namespace Platform
{
class Transform;
}

class RacerIA : public Platform::Component
{
public:
    // --- Fields (scene data where noted) ---
    Platform::Handle<::Racer> m_Racer;
    Platform::Handle<::Controller> m_Controller;
    Game::Data::BotBehaviourData m_CurrentData;
    Platform::Handle<Platform::Transform> m_PlayerTrans;
    /// Radius of the target scan around the bot; scene data.
    float m_ShootDistance = 20.f;
    /// Least distance ahead for a target of the bot's own track while it runs; scene data.
    float m_MinDistanceFromHisTarget = 10.f;
    /// Least distance ahead for a target on the player's track; scene data.
    float m_MinDistanceFromPlayerTarget = 5.f;
    bool m_IsLookingForTarget = false;

    /// The chosen target; none when none is chosen or it was destroyed since.
    Cible* CurrentTarget() const;

    void Init(Platform::Transform* _playerTrans, const Game::Data::BotBehaviourData& _data);
    /// Forgets the chosen target and stops every pending choice.
    void InterruptIaThinking();
    /// The first target within reach worth hitting, or none.
    Cible* DefineBestTarget() const;
    /// The targets of the colliders within m_ShootDistance, in the physics query's order.
    /// Valid until objects are destroyed.
    std::vector<Cible*> GetEveryTargetInRange() const;
    bool IsTargetInteresting(const Cible& _target) const;
    /// Starts a choice: after the reaction time in real seconds, the best target becomes the
    /// chosen one. Several may be pending at once.
    void SetCurrentTarget();
    void OnAnyTargetHit(const HitInfo& _hitInfo);

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    Platform::Routine ChooseAfterReaction(double _seconds);
    bool PlayerAhead(float _botZ) const;

    Platform::Handle<Cible> m_currentTarget;
    std::vector<Platform::RoutineHandle> m_pending;
    bool m_subscribed = false;
};
