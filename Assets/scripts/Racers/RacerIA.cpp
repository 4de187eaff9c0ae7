/*
 * Picks the obstacle target the bot should aim at. Update starts a choice when the bot is ready to
 * throw and has no target; after the reaction delay, the colliders in reach are filtered by
 * IsTargetInteresting and the first match is kept in a handle. Update, the hit event and
 * InterruptIaThinking share that handle, the m_IsLookingForTarget flag and the list of pending
 * choices.
 */
#include "Assets/scripts/Racers/RacerIA.h"

#include "Assets/scripts/Ball/Cible.h"
#include "Assets/scripts/Obstacles/GlassReservoir.h"
#include "Assets/scripts/Obstacles/Obstacle.h"
#include "Assets/scripts/Race/Master.h"
#include "Assets/scripts/Racers/Controller.h"
#include "Assets/scripts/Racers/Racer.h"
#include "Platform/Core/GameObject.h"
#include "Platform/Core/Transform.h"
#include "Platform/Physics/Collider.h"
#include "Platform/Physics/Physics.h"

#include <algorithm>

namespace
{
// While the bot is behind the player it takes targets of its own track this much closer.
constexpr float BehindPlayerDistanceDivisor = 3.f;
} // namespace

void RacerIA::Awake()
{
    m_Racer = Platform::Handle<::Racer>(GetGameObject().GetComponent<::Racer>());
    m_Controller = Platform::Handle<::Controller>(GetGameObject().GetComponent<::Controller>());
    // The event is static and outlives this component, so OnDestroy has to remove the handler.
    Cible::OnAnyTargetHit.Add(this, &RacerIA::OnAnyTargetHit);
    m_subscribed = true;
}

void RacerIA::OnDestroy()
{
    if (m_subscribed)
        Cible::OnAnyTargetHit.Remove(this, &RacerIA::OnAnyTargetHit);
    m_subscribed = false;
}

Cible* RacerIA::CurrentTarget() const
{
    return m_currentTarget.Get();
}

void RacerIA::Init(Platform::Transform* _playerTrans, const Game::Data::BotBehaviourData& _data)
{
    m_PlayerTrans = Platform::Handle<Platform::Transform>(_playerTrans);
    m_CurrentData = _data;
}

void RacerIA::Update()
{
    const Master* master = Master::Instance();
    if (!master || master->GameState() != GameState::GameMode)
        return;
    // A destroyed target reads as none here, so a new choice starts by itself.
    if (CurrentTarget() || m_IsLookingForTarget)
        return;
    const ::Controller* controller = m_Controller.Get();
    if (controller && controller->CanThrow() && controller->IsReady())
        SetCurrentTarget();
}

void RacerIA::SetCurrentTarget()
{
    // An inactive bot chooses nothing; its pending choices stopped with its deactivation.
    if (!GetGameObject().ActiveInHierarchy())
        return;
    m_pending.erase(std::remove_if(m_pending.begin(), m_pending.end(),
                                   [](const Platform::RoutineHandle& h) { return !h.Running(); }),
                    m_pending.end());
    // Set before the routine starts: a choice that finishes at once clears the flag, and setting
    // it afterwards would block Update.
    m_IsLookingForTarget = true;
    const Platform::RoutineHandle choice = StartRoutine(ChooseAfterReaction(m_CurrentData.ReactionTime));
    if (choice.Running())
        m_pending.push_back(choice);
}

Platform::Routine RacerIA::ChooseAfterReaction(double _seconds)
{
    co_await Platform::WaitRealSeconds(_seconds);
    // The scan runs after the delay, so it sees the obstacles as they are then. It may find
    // nothing; Update then starts another wait.
    m_currentTarget = Platform::Handle<Cible>(DefineBestTarget());
    m_IsLookingForTarget = false;
}

void RacerIA::InterruptIaThinking()
{
    m_currentTarget = Platform::Handle<Cible>();
    // A stopped choice never reaches its own reset of this flag, so it is cleared here.
    m_IsLookingForTarget = false;
    for (const Platform::RoutineHandle& choice : m_pending)
        StopRoutine(choice);
    m_pending.clear();
}

void RacerIA::OnAnyTargetHit(const HitInfo& /*_hitInfo*/)
{
    // Without a target there is nothing to reconsider, and Update handles that case.
    if (CurrentTarget())
        SetCurrentTarget();
}

std::vector<Cible*> RacerIA::GetEveryTargetInRange() const
{
    std::vector<Cible*> targets;
    // A target with several colliders in reach is listed once for each of them.
    for (Platform::Collider* collider :
         Platform::Physics::OverlapSphere(GetTransform().Position(), m_ShootDistance))
        if (Cible* target = collider->GetGameObject().GetComponent<Cible>())
            targets.push_back(target);
    return targets;
}

Cible* RacerIA::DefineBestTarget() const
{
    for (Cible* target : GetEveryTargetInRange())
        if (IsTargetInteresting(*target))
            return target;
    return nullptr;
}

bool RacerIA::PlayerAhead(float _botZ) const
{
    const Platform::Transform* player = m_PlayerTrans.Get();
    return player && _botZ < player->Position().z;
}

bool RacerIA::IsTargetInteresting(const Cible& _target) const
{
    const float botZ = GetTransform().Position().z;
    const float targetZ = _target.GetTransform().Position().z;
    const float delta = targetZ - botZ;
    const Obstacle* obstacle = _target.Obstacle();
    if (delta < 0.f || !obstacle)
        return false;
    // On the player's track the distance is inclusive: with the default 5 and the bot at z 40, a
    // target at 45 passes and one at 44 does not.
    if (obstacle->playerTrack)
        return m_CurrentData.CanTouchPlayerTarget && targetZ - m_MinDistanceFromPlayerTarget >= botZ &&
               !obstacle->ObstacleBroken && !obstacle->ObstacleActivated;
    if (obstacle->ObstacleBroken || dynamic_cast<const GlassReservoir*>(obstacle))
        return false;
    // With the default 10, a target 6 ahead is refused while the bot leads, but passes when the
    // player is ahead, as the limit is then about 3.3. A bot that is not running skips this limit.
    const float threshold = PlayerAhead(botZ) ? m_MinDistanceFromHisTarget / BehindPlayerDistanceDivisor
                                              : m_MinDistanceFromHisTarget;
    const ::Racer* racer = m_Racer.Get();
    const bool running = racer && racer->Run();
    if (!(delta > threshold || !running))
        return false;
    // A Solo obstacle qualifies only once activated, a Shared one only before that.
    return obstacle->ObstacleActivated ? obstacle->ObstacleType == ObstacleType::Solo
                                       : obstacle->ObstacleType == ObstacleType::Shared;
}
