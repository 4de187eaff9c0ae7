#pragma once
// For the sandbox: the player's ball hits the first target of the obstacle it sits on after a
// moment, so that one run shows the obstacle before and after a hit.
#include "Assets/scripts/Ball/Cible.h"
#include "Assets/scripts/Obstacles/Obstacle.h"
#include "Platform/Core/Component.h"
#include "Platform/Core/GameObject.h"
#include "Platform/Core/Routine.h"

class ShowcaseHit final : public Platform::Component
{
public:
    float delay = 1.f;

    void Start() override { StartRoutine(HitLater()); }

private:
    Platform::Routine HitLater()
    {
        co_await Platform::WaitSeconds(delay);
        const Obstacle* obstacle = GetGameObject().GetComponent<Obstacle>();
        if (!obstacle || obstacle->Targets().empty())
            co_return;
        if (Cible* target = obstacle->Targets().front().Get())
            target->Hit("ball_player", target->PerfectPoint());
    }
};
