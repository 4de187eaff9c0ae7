/*
 * Follows the master's race state and, while enabled, works out the leader each frame.
 * CheckFirstRacer picks the leader and moves the anchor, UpdateCrown then brings the crown to it,
 * and the opportunities are asked last, so they see this frame's leader. RvOpportunity::CallEvent
 * is the shared switch for the offer: SetCrown sets it at each state change and RaiseOpportunity
 * clears it. Wall passes are counted separately, through an event.
 */
#include "Assets/scripts/Race/RaceManager.h"

#include "Assets/scripts/Race/Master.h"
#include "Assets/scripts/Race/OpponentAhead.h"
#include "Assets/scripts/Race/OpponentFarAway.h"
#include "Assets/scripts/Race/OpponentWin.h"
#include "Assets/scripts/Racers/OpponentManager.h"
#include "Assets/scripts/Racers/PlayerManager.h"
#include "Assets/scripts/Racers/Racer.h"
#include "Assets/scripts/Tuning/RemoteConfigLoader.h"
#include "Platform/Core/GameObject.h"
#include "Platform/Core/Math.h"
#include "Platform/Core/Time.h"

// Constructor and destructor are defined here because the header only declares RvOpportunity, and
// destroying the unique_ptr list needs the complete type, which the includes above bring in.
RaceManager::RaceManager() = default;
RaceManager::~RaceManager() = default;

void RaceManager::Awake()
{
    if (Master* master = Master::Instance())
    {
        // Subscribing has to happen in Awake. Start waits for the first enabled frame, and it is
        // this very subscription that enables the manager.
        master->Fsm().Subscribe(this, &RaceManager::OnStateChanged);
        m_stateSubscribed = true;
    }
}

void RaceManager::Start()
{
    if (m_eventOnWallCross && !m_wallSubscribed)
    {
        m_eventOnWallCross->EventGeneral.Add(this, &RaceManager::OnWallPass);
        m_wallSubscribed = true;
    }
    TakeRacers();
    if (RemoteConfigLoader::RewardedVideoConfig.activeGameModeViewRv)
    {
        m_rvOpportunities.clear();
        m_rvOpportunities.push_back(std::make_unique<OpponentFarAway>());
        m_rvOpportunities.push_back(std::make_unique<OpponentAhead>());
        m_rvOpportunities.push_back(std::make_unique<OpponentWin>());
        // The first frame may come with the first race (the manager waits disabled until then):
        // level 1 stays without an offer.
        const Master* master = Master::Instance();
        RvOpportunity::CallEvent =
            master && master->GameState() == GameState::GameMode && Master::SavedLevel() != 1;
    }
}

void RaceManager::TakeRacers()
{
    // A manager that does not exist yet leaves the handle as it was, so this can be called again
    // later, as SetCrown does.
    if (PlayerManager* players = PlayerManager::Instance())
        m_player = Platform::Handle<Racer>(players->Racer());
    if (OpponentManager* opponents = OpponentManager::Instance())
        m_opponent = Platform::Handle<Racer>(opponents->Racer());
}

void RaceManager::Update()
{
    CheckFirstRacer();
    UpdateCrown();
    if (RemoteConfigLoader::RewardedVideoConfig.activeGameModeViewRv)
        CheckRvOpportunity();
}

void RaceManager::OnDestroySpecific()
{
    // The two flags record what was really added, so that only that is removed.
    if (m_wallSubscribed && m_eventOnWallCross)
        m_eventOnWallCross->EventGeneral.Remove(this, &RaceManager::OnWallPass);
    m_wallSubscribed = false;
    if (Master* master = Master::Instance(); master && m_stateSubscribed)
        master->Fsm().Unsubscribe(this, &RaceManager::OnStateChanged);
    m_stateSubscribed = false;
}

void RaceManager::OnStateChanged(GameState _NewState, GameState)
{
    // The enabled flag must be set before SetCrown runs, because SetCrown reads it back through
    // OnRace().
    SetEnabled(_NewState == GameState::GameMode);
    SetCrown(_NewState);
    // SetCrown returns early on level 1, before its own reset, so the count is cleared here for
    // that level too.
    m_currentWallPassed = 0;
}

void RaceManager::OnWallPass(bool)
{
    ++m_currentWallPassed;
    // The equality makes the announcement come once per count: with a total of 5 the fifth wall
    // raises it and a sixth does not. A total of 0 is never met, since the count is already 1 at
    // the first comparison.
    if (m_currentWallPassed == m_totalFinalWall)
        OnLastWallCross(false);
}

void RaceManager::OnLastWallCross(bool)
{
    if (m_eventOnLastWallCross)
        m_eventOnLastWallCross->EventGeneral.Invoke(true);
}

void RaceManager::SetCrown(GameState)
{
    Platform::Transform* anchor = m_crownTarget.Get();
    if (Master::SavedLevel() == 1)
    {
        // No crown and no attack offer on the first level.
        RvOpportunity::CallEvent = false;
        if (anchor)
            anchor->GetGameObject().SetActive(false);
        return;
    }
    const bool enabled = OnRace();
    if (anchor)
        anchor->GetGameObject().SetActive(enabled);
    if (enabled)
    {
        // Each race starts with the crown on the bot, which starts ahead; the first race may
        // come before the first frame has taken the racers.
        if (!m_opponent.Get())
            TakeRacers();
        if (const Racer* bot = m_opponent.Get())
            PlaceAnchorOver(*bot);
        if (Platform::Transform* crown = m_crown.Get())
            crown->SetLocalPosition(Platform::Vector3(0.f));
    }
    RvOpportunity::CallEvent = enabled;
    m_currentWallPassed = 0;
}

void RaceManager::CheckFirstRacer()
{
    const Racer* player = m_player.Get();
    const Racer* bot = m_opponent.Get();
    if (!player || !bot)
        return;
    // Within the stagger the player leads. Racers running level, exactly the stagger apart, differ
    // by rounding alone: that counts as level, or the crown would flip between them at random.
    const bool botLeads =
        bot->GetTransform().Position().z - player->GetTransform().Position().z - c_opponentOffset >=
        -c_levelTolerance;
    const Racer* leader = botLeads ? bot : player;
    // Until a first leader is chosen m_racerAhead is empty, so the first check with both racers
    // present counts as a change.
    if (leader != m_racerAhead.Get())
    {
        m_racerAhead = botLeads ? m_opponent : m_player;
        // The crown keeps its place and then glides to the new anchor instead of jumping.
        Platform::Transform* crown = m_crown.Get();
        const Platform::Vector3 crownAt = crown ? crown->Position() : Platform::Vector3(0.f);
        PlaceAnchorOver(*leader);
        if (crown)
            crown->SetPosition(crownAt);
        return;
    }
    PlaceAnchorOver(*leader);
}

void RaceManager::UpdateCrown()
{
    Platform::Transform* crown = m_crown.Get();
    if (!crown)
        return;
    const float dt = Platform::Time::DeltaTime();
    // The blend removes a share of the remaining offset each frame: at speed 1 and a frame of 0.02
    // seconds, an offset of 5 becomes 4.9. The clamp keeps a long frame from overshooting. Without
    // the flag the crown is set onto the anchor every frame, which cancels the glide prepared in
    // CheckFirstRacer.
    if (RemoteConfigLoader::ABTestingConfig.improveVisual)
        crown->SetLocalPosition(glm::mix(crown->LocalPosition(), Platform::Vector3(0.f),
                                         Platform::Math::Clamp01(m_moveSpeed * dt)));
    else if (const Platform::Transform* anchor = m_crownTarget.Get())
        crown->SetPosition(anchor->Position());
    crown->Rotate(Platform::Vector3(0.f, dt * m_rotationSpeed, 0.f));
}

void RaceManager::CheckRvOpportunity()
{
    for (const std::unique_ptr<RvOpportunity>& opportunity : m_rvOpportunities)
        opportunity->InvokeShowRv(*this);
}

void RaceManager::RaiseOpportunity()
{
    if (m_eventShowFreezeOpportunity)
        m_eventShowFreezeOpportunity->EventGeneral.Invoke();
    // Cleared even when no event is assigned. The next state change that starts a race above level
    // 1 opens it again.
    RvOpportunity::CallEvent = false;
}

bool RaceManager::PlayerLeads() const
{
    // The first test keeps two empty handles from comparing equal and passing for a player's lead.
    return m_racerAhead.Get() && m_racerAhead.Get() == m_player.Get();
}

void RaceManager::PlaceAnchorOver(const Racer& _racer)
{
    if (Platform::Transform* anchor = m_crownTarget.Get())
        anchor->SetPosition(_racer.GetTransform().Position() + Platform::Vector3(0.f, m_crownHeight, 0.f));
}
