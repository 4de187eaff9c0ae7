#pragma once
// For the sandbox: a hazard on a patch of floor with the player's runner running into it, seen
// as the race camera sees it. The hazard is set up as the level generator sets it up, then its
// first target is hit after a moment.
#include "Assets/scripts/Ball/Cible.h"
#include "Assets/scripts/Obstacles/Obstacle.h"
#include "Assets/scripts/Racers/Racer.h"
#include "Platform/Core/Component.h"
#include "Platform/Core/Object.h"
#include "Platform/Core/Routine.h"
#include "Platform/Core/Transform.h"
#include "Platform/Render/Camera.h"

class HazardShowcase final : public Platform::Component
{
public:
    Platform::Handle<Obstacle> hazard;
    Platform::Handle<Racer> runner;
    /// Seconds before the hit; negative: never.
    float hitDelay = 1.f;
    /// The race camera's place behind the runner and its angles (pitch, yaw, roll).
    Platform::Vector3 cameraOffset{1.1f, 3.7f, -6.25f};
    Platform::Vector3 cameraAngles{19.1f, -10.75f, 0.f};

    void Start() override
    {
        if (Obstacle* o = hazard.Get())
        {
            o->playerTrack = true;
            o->Init();
        }
        if (Racer* r = runner.Get())
        {
            const float z = r->GetTransform().Position().z;
            r->InitAnimationCurve();
            r->AddXPosKeyframe(z, 0.f);
            r->AddXPosKeyframe(z + 100.f, 0.f);
            r->SetRun(true, true);
            r->PlayCrossFadeAnimation(Racer::ArmsUpState, 0.f, Racer::ArmsLayer);
        }
        if (hitDelay >= 0.f)
            StartRoutine(HitLater());
    }

    void LateUpdate() override
    {
        Platform::Camera* camera = Platform::Camera::Main();
        const Racer* r = runner.Get();
        if (!camera || !r)
            return;
        Platform::Transform& view = camera->GetTransform();
        view.SetPosition(r->GetTransform().Position() + cameraOffset);
        view.SetEulerAngles(cameraAngles);
    }

private:
    Platform::Routine HitLater()
    {
        co_await Platform::WaitSeconds(hitDelay);
        const Obstacle* o = hazard.Get();
        if (!o || o->Targets().empty())
            co_return;
        if (Cible* target = o->Targets().front().Get())
            target->Hit("ball_player", target->PerfectPoint());
    }
};
