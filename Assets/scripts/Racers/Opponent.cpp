/*
 * Puts the bot's own reactions on top of the shared runner. Apart from the line crossing, each
 * override lets Racer do its step first and then adds to the result, so the base order matters:
 * the speed factors scale what Racer has just computed. Collisions end in GetTouched, which passes
 * the push and the obstacle's durations on to Racer. The controller and marker handles are taken
 * once at creation and tested at each use, so a bot without either still runs.
 */
#include "Assets/scripts/Racers/Opponent.h"

#include "Assets/scripts/Ball/Cible.h"
#include "Assets/scripts/Obstacles/Obstacle.h"
#include "Assets/scripts/Presentation/SoundManager.h"
#include "Assets/scripts/Race/Master.h"
#include "Assets/scripts/Racers/OpponentController.h"
#include "Assets/scripts/Racers/PlayerManager.h"
#include "Assets/scripts/Tuning/RemoteConfigLoader.h"
#include "Platform/Core/GameObject.h"
#include "Platform/Physics/Collision.h"
#include "Platform/Physics/Rigidbody.h"

#include <glm/geometric.hpp>

void Opponent::Awake()
{
    Racer::Awake();
    m_Controller = Platform::Handle<OpponentController>(GetGameObject().GetComponent<OpponentController>());
    m_Cible = Platform::Handle<Cible>(GetGameObject().GetComponentInChildren<Cible>(true));
}

void Opponent::OnCollisionEnter(const Platform::Collision& collision)
{
    Racer::OnCollisionEnter(collision);
    // The base handler has already run at this point; invulnerability only skips the stun below.
    if (IsInvulnerable())
        return;
    // The hazard's obstacle gives the hit's durations; a ball has none.
    const auto obstacle = [&collision] { return collision.GetGameObject().GetComponentInParent<Obstacle>(); };
    if (collision.CompareTag("ball_player") || collision.CompareTag("killer"))
    {
        const Platform::Rigidbody* body = collision.GetRigidbody();
        // Something without a rigidbody has no speed to test and stuns on any contact. With one, a
        // speed of 1.0 does nothing and 1.1 stuns.
        if (!body || glm::length(body->Velocity()) > StunningSpeed)
        {
            GetTouched(-collision.Impulse(), obstacle());
            PlayTouched();
            HideMarker();
        }
    }
    else if (collision.CompareTag("killer_crane"))
    {
        // A crane stuns at any speed, and the push is twice the relative velocity, where the
        // player's runner takes it once.
        GetTouched(2.f * collision.RelativeVelocity(), obstacle());
        PlayTouched();
    }
}

void Opponent::Init()
{
    Racer::Init();
    Cible* marker = m_Cible.Get();
    if (!marker)
        return;
    // Both the level and the flag must match. In every other case the marker is hidden again, so
    // one shown by an earlier Init does not stay on.
    if (Master::SavedLevel() == MarkerLevel && RemoteConfigLoader::ABTestingConfig.fixChurnLvl3and6)
    {
        marker->GetGameObject().SetActive(true);
        marker->SetAnimationTo(TargetState::TutorialNoTarget);
    }
    else
        HideMarker();
}

void Opponent::OnCrossLine(bool _playerWin)
{
    // The bot is switched off on the first level, and it must not start a defeat or a dance then.
    if (!GetGameObject().ActiveInHierarchy())
        return;
    if (_playerWin)
        SetLose();
    else
        SetDance();
}

void Opponent::ComputeSpeed()
{
    Racer::ComputeSpeed();
    const OpponentController* controller = m_Controller.Get();
    const PlayerManager* players = PlayerManager::Instance();
    const ::Racer* player = players ? players->Racer() : nullptr;
    if (!controller || !player)
        return;
    const Game::Data::BotBehaviourData& behaviour = controller->CurrentData();
    const Platform::Vector3 bot = GetTransform().Position();
    const Platform::Vector3 runner = player->GetTransform().Position();
    const float distance = glm::distance(bot, runner);
    // The distance is measured in 3D while ahead and behind are judged on z alone, so a sideways
    // gap counts too. With the bot at z 10, the player at z 14 and a speed of 5, the gap of 4
    // exceeds 3 and the speed becomes 10, or 6.5 under the simple rating.
    if (behaviour.IsCatchingUpForPlayer && distance > CatchUpDistance && bot.z < runner.z)
        m_currentSpeed *= RemoteConfigLoader::ABTestingConfig.simpleElo ? SimpleCatchUpFactor : CatchUpFactor;
    // The z tests exclude each other, so at most one factor applies. A bot 8 ahead at speed 5
    // drops to 4.5.
    if (behaviour.IsWaitingForPlayer && distance > WaitDistance && bot.z > runner.z)
        m_currentSpeed *= WaitFactor;
}

void Opponent::GetTouched(const Platform::Vector3& _impulse, Obstacle* _obstacle)
{
    Racer::GetTouched(_impulse, _obstacle);
    PlayTouched();
}

void Opponent::GetTouched(const Platform::Vector3& _impulse, float _dizzyDuration,
                          float _invulnerableDuration)
{
    Racer::GetTouched(_impulse, _dizzyDuration, _invulnerableDuration);
    PlayTouched();
}

void Opponent::PushBack(float _FinalZ)
{
    Racer::PushBack(_FinalZ);
    PlayTouched();
}

void Opponent::SetLose()
{
    Racer::SetLose();
    StartRoutine(TurnRacer());
}

void Opponent::PlayTouched() const
{
    if (SoundManager* sound = SoundManager::control.Get())
        sound->OpponentTouched();
}

void Opponent::HideMarker()
{
    if (Cible* marker = m_Cible.Get())
        marker->GetGameObject().SetActive(false);
}
