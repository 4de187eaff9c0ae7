/*
 * Collects the child particle systems on Awake and replays them on the master's state changes if
 * the player has won. m_subscribed pairs the subscription made in Awake with its removal in
 * OnDestroy.
 */
#include "Assets/scripts/UI/Confettis.h"

#include "Assets/scripts/Race/Master.h"
#include "Platform/Core/GameObject.h"

void Confettis::Awake()
{
    for (Platform::ParticleSystem* system :
         GetGameObject().GetComponentsInChildren<Platform::ParticleSystem>(true))
        m_particleSystems.emplace_back(system);
    if (Master* master = Master::Instance())
    {
        master->Fsm().Subscribe(this, &Confettis::OnGameStateChange);
        m_subscribed = true;
    }
}

void Confettis::OnDestroy()
{
    if (!m_subscribed)
        return;
    m_subscribed = false;
    // The master may already be gone when this is destroyed.
    if (Master* master = Master::Instance())
        master->Fsm().Unsubscribe(this, &Confettis::OnGameStateChange);
}

void Confettis::OnGameStateChange(GameState gameState, GameState previousState)
{
    // Both moments share one test, so a direct change from GameMode to OffGame bursts once, not
    // twice.
    const Master* master = Master::Instance();
    if (master && master->m_playerIsWinner &&
        (gameState == GameState::OffGame || previousState == GameState::GameMode))
        Play();
}

void Confettis::Play()
{
    for (const Platform::Handle<Platform::ParticleSystem>& system : m_particleSystems)
        if (Platform::ParticleSystem* burst = system.Get())
            burst->Play();
}
