#include "Assets/scripts/Racers/PlayerManager.h"

#include "Assets/scripts/Race/Master.h"
#include "Assets/scripts/Racers/MovementVariant.h"
#include "Assets/scripts/Racers/Player.h"
#include "Assets/scripts/Racers/PlayerController.h"
#include "Assets/scripts/Tuning/RemoteConfigLoader.h"
#include "Platform/Core/GameObject.h"

::PlayerController* PlayerManager::Controller() const
{
    return m_controller.Get();
}

void PlayerManager::Awake()
{
    if (Platform::Transform* runner = m_player.Get())
    {
        Platform::GameObject& go = runner->GetGameObject();
        m_racer = Platform::Handle<::Racer>(go.GetComponent<::Racer>());
        m_controller = Platform::Handle<::PlayerController>(go.GetComponent<::PlayerController>());
        if (const ::PlayerController* controller = m_controller.Get())
            m_authoredBall = controller->m_ballPrefab;
    }
    if (Master* master = Master::Instance(); master && !m_stateSubscribed)
    {
        master->Fsm().Subscribe(this, &PlayerManager::OnStateChanged);
        m_stateSubscribed = true;
    }
}

void PlayerManager::Start()
{
    if (::Racer* racer = m_racer.Get())
        racer->SetMovementData(MovementVariant::Choose(RemoteConfigLoader::ABTestingConfig,
                                                       m_FixedObstacleMoveData, m_NewObstacleMoveData,
                                                       m_ABMoveData));
    if (m_eventsSubscribed)
        return;
    m_eventsSubscribed = true;
    if (m_viewRVEvent && RemoteConfigLoader::RewardedVideoConfig.activeMainMenuViewRv)
        m_viewRVEvent->EventGeneral.Add(this, &PlayerManager::ViewFeverBallRV);
    if (m_selectBallSkinEvent)
        m_selectBallSkinEvent->EventGeneral.Add(this, &PlayerManager::OnChangeSkin);
}

void PlayerManager::OnDestroySpecific()
{
    if (m_stateSubscribed)
        if (Master* master = Master::Instance())
            master->Fsm().Unsubscribe(this, &PlayerManager::OnStateChanged);
    m_stateSubscribed = false;
    if (!m_eventsSubscribed)
        return;
    m_eventsSubscribed = false;
    // Removing an entry that was never added (the video flag was off) finds nothing.
    if (m_viewRVEvent)
        m_viewRVEvent->EventGeneral.Remove(this, &PlayerManager::ViewFeverBallRV);
    if (m_selectBallSkinEvent)
        m_selectBallSkinEvent->EventGeneral.Remove(this, &PlayerManager::OnChangeSkin);
}

::Player* PlayerManager::ManagedPlayer() const
{
    return dynamic_cast<::Player*>(m_racer.Get());
}

void PlayerManager::UseAuthoredBall()
{
    ::PlayerController* controller = m_controller.Get();
    if (controller && !m_authoredBall.empty() && controller->m_ballPrefab != m_authoredBall)
        controller->SetBallPrefab(m_authoredBall);
}

void PlayerManager::LoadSkin()
{
    // Without the shop's viewer the skins in use, current or default, are the authored ones:
    // the authored ball, and the body as the runner was built.
    UseAuthoredBall();
}

void PlayerManager::ViewFeverBallRV(bool _complete)
{
    ::Player* player = ManagedPlayer();
    if (!_complete || !player)
        return;
    player->SetFeverVisual(true);
    player->SetRun(false, true);
    player->SetHasFever(true);
    if (::PlayerController* controller = m_controller.Get(); controller && !m_feverBall.empty())
        controller->SetBallPrefab(m_feverBall);
    // The default body comes with the fever ball: without the shop's viewer that is the authored
    // body the runner already wears.
}

void PlayerManager::OnChangeSkin(int32_t _skinIndex)
{
    const ::Player* player = ManagedPlayer();
    if (!player || player->HasFever())
        return;
    // The ball label's current skin is the authored ball while no shop chooses another; a body
    // skin needs the shop's viewer to name it.
    if (_skinIndex == m_ballLabel)
        UseAuthoredBall();
}

void PlayerManager::OnStateChanged(GameState _newState, GameState /*_previousState*/)
{
    if (_newState != GameState::GameInit)
        return;
    ::Player* player = ManagedPlayer();
    if (!player)
        return;
    player->Init();
    player->SetFeverVisual(false);
    player->SetRun(false, true);
    player->SetHasFever(false);
    // The shop's viewer is ready once it exists; until then the authored look is ready at once.
    LoadSkin();
}
