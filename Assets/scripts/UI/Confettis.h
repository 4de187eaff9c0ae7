#pragma once
// Confetti for the player's win: bursts every particle system among its children when the race
// is won, once as the finish-mode run starts (leaving GameMode) and once more when the race ends
// (entering OffGame). A level-1 win, which has no finish-mode run, bursts once.
#include "Assets/scripts/Race/GameState.h"
#include "Platform/Core/Component.h"
#include "Platform/Core/Object.h"
#include "Platform/Render/ParticleSystem.h"

#include <vector>

class Confettis : public Platform::Component
{
public:
    std::vector<Platform::Handle<Platform::ParticleSystem>> m_particleSystems;

    void Awake() override;
    void OnDestroy() override;

    void OnGameStateChange(GameState gameState, GameState previousState);
    void Play();

private:
    bool m_subscribed = false;
};
