/*
 * Finds the bot's parts at creation, then sets the bot up again at each GameInit state: present or
 * not, skilled by rating, and initialised. The behaviour goes to the controller before the
 * runner's Init. Freezing works on the same handles and undoes itself through a delayed call,
 * using the material remembered at creation. The state subscription is held from Awake until
 * destruction, with a flag keeping the two ends paired.
 */
#include "Assets/scripts/Racers/OpponentManager.h"

#include "Assets/scripts/Race/Master.h"
#include "Assets/scripts/Racers/MovementVariant.h"
#include "Assets/scripts/Racers/OpponentController.h"
#include "Assets/scripts/Tuning/Elo.h"
#include "Assets/scripts/Tuning/RemoteConfigLoader.h"
#include "Assets/scripts/UI/OpponentStateIconBehaviour.h"
#include "Platform/Core/GameObject.h"
#include "Platform/Core/Log.h"
#include "Platform/Render/Renderer.h"
#include "Platform/Tween/Tween.h"

#include <algorithm>

namespace
{
// Ascending order puts the lowest threshold first, where GetBotBehaviourFrom takes its fallback.
// The sort is stable, so entries with equal thresholds keep their scene order and the earlier one
// wins the choice.
void SortByThreshold(std::vector<Game::Data::BotBehaviourData>& list)
{
    std::stable_sort(list.begin(), list.end(),
                     [](const Game::Data::BotBehaviourData& a, const Game::Data::BotBehaviourData& b)
                     { return a.EloAtLeast < b.EloAtLeast; });
}
} // namespace

::OpponentController* OpponentManager::Controller() const
{
    return m_controller.Get();
}

void OpponentManager::Awake()
{
    if (Platform::Transform* runner = m_opponent.Get())
    {
        Platform::GameObject& go = runner->GetGameObject();
        m_racer = Platform::Handle<::Racer>(go.GetComponent<::Racer>());
        m_controller = Platform::Handle<::OpponentController>(go.GetComponent<::OpponentController>());
    }
    // The flag prevents a second subscription and tells OnDestroySpecific whether there is one to
    // remove.
    if (Master* master = Master::Instance(); master && !m_stateSubscribed)
    {
        master->Fsm().Subscribe(this, &OpponentManager::OnStateChanged);
        m_stateSubscribed = true;
    }
    SortByThreshold(m_allBotBehaviours);
    if (RemoteConfigLoader::ABTestingConfig.simpleElo)
        SortByThreshold(m_allBotBehavioursAbReactionTime);
    // Must be read before any freeze replaces the material, since the release puts this one back.
    if (const Platform::Renderer* renderer = BotRenderer())
        defaultMat = renderer->SharedMaterial();
}

void OpponentManager::Start()
{
    // Relies on Awake having found the runner; the flags pick one of the three movement records
    // for it.
    if (::Racer* racer = m_racer.Get())
        racer->SetMovementData(MovementVariant::Choose(RemoteConfigLoader::ABTestingConfig,
                                                       m_FixedObstacleMoveData, m_NewObstacleMoveData,
                                                       m_botABMoveData));
    if (Platform::GameObject* ice = m_iceObject.Get())
        ice->SetActive(false);
}

void OpponentManager::OnDestroySpecific()
{
    if (!m_stateSubscribed)
        return;
    m_stateSubscribed = false;
    // The master may already be gone at shutdown; then there is nothing left to unsubscribe from.
    if (Master* master = Master::Instance())
        master->Fsm().Unsubscribe(this, &OpponentManager::OnStateChanged);
}

Platform::Renderer* OpponentManager::BotRenderer() const
{
    const Platform::Transform* runner = m_opponent.Get();
    return runner ? runner->GetGameObject().GetComponentInChildren<Platform::Renderer>(true) : nullptr;
}

Game::Data::BotBehaviourData
OpponentManager::GetBotBehaviourFrom(const std::vector<Game::Data::BotBehaviourData>& _list)
{
    // A missing rating is logged but does not stop the level: the choice goes on as for a player
    // rated 0.
    Elo* elo = Elo::Instance.Get();
    if (!elo)
        Platform::Log::Error("OpponentManager: no rating to choose the bot's behaviour; 0 is used");
    return GetBotBehaviourFrom(_list, elo ? elo->GetElo() : 0.f);
}

Game::Data::BotBehaviourData
OpponentManager::GetBotBehaviourFrom(const std::vector<Game::Data::BotBehaviourData>& _list, float _elo)
{
    if (_list.empty())
    {
        Platform::Log::Error("OpponentManager: no bot behaviour to choose from; the defaults are used");
        return {};
    }
    // The first entry needs no qualifying threshold, so a rating below all of them still gets a
    // behaviour. With thresholds 50 and 100, a rating of 20 gives the entry at 50.
    const Game::Data::BotBehaviourData* candidate = &_list.front();
    // With thresholds 0, 100 and 200 and a rating of 150, 100 replaces 0 and 200 is refused for
    // being above the rating. The second comparison is strict, so a later entry with an equal
    // threshold does not replace the candidate.
    for (size_t i = 1; i < _list.size(); ++i)
        if (_list[i].EloAtLeast <= _elo && _list[i].EloAtLeast > candidate->EloAtLeast)
            candidate = &_list[i];
    return *candidate;
}

void OpponentManager::OnStateChanged(GameState _newState, GameState /*_previousState*/)
{
    // The bot is prepared only on entering this state; other changes leave its skill and presence
    // alone.
    if (_newState != GameState::GameInit)
        return;
    ::Racer* racer = m_racer.Get();
    if (!racer)
        return;
    Platform::GameObject& bot = racer->GetGameObject();
    // No bot on the first level.
    const bool active = Master::SavedLevel() > 1;
    if (bot.ActiveSelf() != active)
        bot.SetActive(active);
    const Game::Data::BotBehaviourData behaviour = GetBotBehaviourFrom(
        RemoteConfigLoader::ABTestingConfig.reactionTime ? m_allBotBehavioursAbReactionTime
                                                         : m_allBotBehaviours);
    if (::OpponentController* controller = m_controller.Get())
        controller->SetBotBehaviour(behaviour);
    // Also runs on the first level, with the bot switched off. The call is virtual, so an Opponent
    // sets its tutorial marker here too.
    racer->Init();
}

void OpponentManager::FreezeOpponent()
{
    ::Racer* racer = m_racer.Get();
    if (!racer)
        return;
    racer->SetIsFreeze(true);
    if (Platform::GameObject* ice = m_iceObject.Get())
    {
        // The ice is placed once, at the bot's position at this moment; nothing here makes it
        // follow the bot.
        ice->GetTransform().SetPosition(racer->GetTransform().Position() +
                                        Platform::Vector3(0.f, IceHeight, 0.f));
        ice->SetActive(true);
    }
    // Without a freeze material the bot keeps its normal look, while the ice and the icon still
    // show.
    if (Platform::Renderer* renderer = BotRenderer(); renderer && m_materialFreeze)
        renderer->SetSharedMaterial(m_materialFreeze);
    if (OpponentStateIconBehaviour* icon = m_stateIcon.Get())
        icon->SetFreeze(m_freezeDuration);
    // The callback holds a handle instead of a raw pointer because the manager can be destroyed
    // during the delay. Each part is looked up again on release for the same reason.
    Platform::Handle<OpponentManager> self(this);
    Platform::Tween::DelayedCall(
        m_freezeDuration,
        [self]
        {
            OpponentManager* manager = self.Get();
            if (!manager)
                return;
            if (::Racer* bot = manager->m_racer.Get())
                bot->SetIsFreeze(false);
            if (Platform::GameObject* ice = manager->m_iceObject.Get())
                ice->SetActive(false);
            if (Platform::Renderer* renderer = manager->BotRenderer())
                renderer->SetSharedMaterial(manager->defaultMat);
        },
        true);
}
