/*
 * Dresses the managed runner and resets it when the game enters GameInit. Awake finds the racer
 * and its controller on the runner's object, and the later steps work through those handles, so it
 * has to run before Start. Skin requests arrive as events or with the switch to GameInit and end
 * in UseBall and UseBody, which skip an empty name or a missing object. Fever, granted by a
 * completed video, blocks skin selections, and GameInit clears it.
 */
#include "Assets/scripts/Racers/PlayerManager.h"

#include "Assets/scripts/Race/Master.h"
#include "Assets/scripts/Racers/MovementVariant.h"
#include "Assets/scripts/Racers/Player.h"
#include "Assets/scripts/Racers/PlayerController.h"
#include "Assets/scripts/Racers/SkinAssemble.h"
#include "Assets/scripts/Skins/ShopSkinViewer.h"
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
    }
    // The flag records that the handler was really registered; without a master there is nothing
    // to undo later.
    if (Master* master = Master::Instance(); master && !m_stateSubscribed)
    {
        master->Fsm().Subscribe(this, &PlayerManager::OnStateChanged);
        m_stateSubscribed = true;
    }
}

void PlayerManager::Start()
{
    // Movement data is set again on each call, while the events below are hooked up once.
    if (::Racer* racer = m_racer.Get())
        racer->SetMovementData(MovementVariant::Choose(RemoteConfigLoader::ABTestingConfig,
                                                       m_FixedObstacleMoveData, m_NewObstacleMoveData,
                                                       m_ABMoveData));
    if (m_eventsSubscribed)
        return;
    m_eventsSubscribed = true;
    if (m_viewRVEvent && RemoteConfigLoader::RewardedVideoConfig.activeMainMenuViewRv)
        m_viewRVEvent->EventGeneral.Add(this, &PlayerManager::ViewFeverBallRV);
    if (ShopSkinViewer* viewer = m_skinViewer.Get())
    {
        viewer->OnViewReady.Add(this, &PlayerManager::LoadSkin);
        // Remembered so that teardown unsubscribes from this very viewer, even if m_skinViewer
        // points elsewhere by then.
        m_subscribedViewer = m_skinViewer;
    }
    if (m_selectBallSkinEvent)
        m_selectBallSkinEvent->EventGeneral.Add(this, &PlayerManager::OnChangeSkin);
}

void PlayerManager::OnDestroySpecific()
{
    if (m_stateSubscribed)
        if (Master* master = Master::Instance())
            master->Fsm().Unsubscribe(this, &PlayerManager::OnStateChanged);
    // The flag drops even when the master is already gone, so a later call does not try again.
    m_stateSubscribed = false;
    if (!m_eventsSubscribed)
        return;
    m_eventsSubscribed = false;
    // Removing an entry that was never added (the video flag was off) finds nothing.
    if (m_viewRVEvent)
        m_viewRVEvent->EventGeneral.Remove(this, &PlayerManager::ViewFeverBallRV);
    if (ShopSkinViewer* viewer = m_subscribedViewer.Get())
        viewer->OnViewReady.Remove(this, &PlayerManager::LoadSkin);
    m_subscribedViewer = {};
    if (m_selectBallSkinEvent)
        m_selectBallSkinEvent->EventGeneral.Remove(this, &PlayerManager::OnChangeSkin);
}

::Player* PlayerManager::ManagedPlayer() const
{
    // Null when the racer is missing or is not a Player; callers then do nothing.
    return dynamic_cast<::Player*>(m_racer.Get());
}

void PlayerManager::UseBall(const std::string& ball)
{
    if (::PlayerController* controller = m_controller.Get(); controller && !ball.empty())
        controller->SetBallPrefab(ball);
}

void PlayerManager::UseBody(const std::string& body)
{
    // The attachment point sits on the runner's model, below the object the manager is given.
    const ::Racer* racer = m_racer.Get();
    SkinAssemble* assembly = racer ? racer->m_skinAssemble.Get() : nullptr;
    if (assembly && !body.empty())
        assembly->AttachSkinTemplate(body);
}

void PlayerManager::LoadSkin()
{
    const ShopSkinViewer* viewer = m_skinViewer.Get();
    if (!viewer)
        return;
    // Without the shop flag both parts use the default skins, whatever is currently selected.
    const bool shop = RemoteConfigLoader::ABTestingConfig.shop;
    UseBall(shop ? viewer->GetCurrentSkin(m_ballLabel) : viewer->GetDefaultSkin(m_ballLabel));
    UseBody(shop ? viewer->GetCurrentSkin(m_skinLabel) : viewer->GetDefaultSkin(m_skinLabel));
}

void PlayerManager::ViewFeverBallRV(bool _complete)
{
    ::Player* player = ManagedPlayer();
    // A video that was not completed grants nothing.
    if (!_complete || !player)
        return;
    player->SetFeverVisual(true);
    player->SetRun(false, true);
    player->SetHasFever(true);
    UseBall(m_feverBall);
    // The fever ball goes with the default body, so a selected body skin is replaced as well.
    if (const ShopSkinViewer* viewer = m_skinViewer.Get())
        UseBody(viewer->GetDefaultSkin(m_skinLabel));
}

void PlayerManager::OnChangeSkin(int32_t _skinIndex)
{
    const ::Player* player = ManagedPlayer();
    const ShopSkinViewer* viewer = m_skinViewer.Get();
    // During fever a selection is ignored here, which keeps the fever ball in use.
    if (!player || player->HasFever() || !viewer)
        return;
    if (_skinIndex == m_ballLabel)
        UseBall(viewer->GetCurrentSkin(m_ballLabel));
    else if (_skinIndex == m_skinLabel)
        UseBody(viewer->GetCurrentSkin(m_skinLabel));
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
    // A viewer that is not ready yet is skipped here; its OnViewReady event calls LoadSkin later.
    if (const ShopSkinViewer* viewer = m_skinViewer.Get(); viewer && viewer->IsReady())
        LoadSkin();
}
