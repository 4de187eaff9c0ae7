#pragma once
// A runner on a straight path and obstacle templates built in a World with physics, for the
// obstacle kinds' scenario tests.
#include "Assets/Racers/RacerFixture.h"
#include "Assets/scripts/Ball/Cible.h"
#include "Assets/scripts/Obstacles/Obstacle.h"
#include "Platform/Core/Templates.h"

#include <string>

class ObstacleFixture : public RacerFixture
{
protected:
    /// The template `name` at the origin, past its first frame.
    template <class Kind> Kind& Place(const std::string& name)
    {
        Platform::GameObject* go = Platform::Templates::Instantiate(name, Platform::Vector3(0.f),
                                                                    Platform::Quaternion(1.f, 0.f, 0.f, 0.f));
        Kind* kind = go->GetComponent<Kind>();
        EXPECT_NE(kind, nullptr) << name;
        Frame();
        return *kind;
    }

    /// A runner at `z` on a straight path along x = `x`, running.
    Racer& Runner(float z, float x = 0.f, const char* templateName = RacerModel::PlayerTemplate)
    {
        Platform::GameObject* go = Platform::Templates::Instantiate(
            templateName, Platform::Vector3(x, 0.f, z), Platform::Quaternion(1.f, 0.f, 0.f, 0.f));
        Racer& racer = *go->GetComponent<Racer>();
        racer.SetMovementData(data);
        racer.InitAnimationCurve();
        racer.AddXPosKeyframe(-100.f, x);
        racer.AddXPosKeyframe(100.f, x);
        Frame();
        racer.SetRun(true, false);
        return racer;
    }

    /// Frames until `done` holds, at most `seconds` of game time; whether it came.
    template <class Done> bool RunUntil(Done done, double seconds = 5.0)
    {
        const double end = world->GetTime().time + seconds;
        while (!done() && world->GetTime().time < end)
            Frame();
        return done();
    }

    /// The player's ball hits the obstacle's first target.
    static void HitTarget(const Obstacle& obstacle)
    {
        Cible* target = obstacle.Targets().front().Get();
        target->Hit("ball_player", target->PerfectPoint());
    }

    static float Z(const Racer& racer) { return racer.GetTransform().Position().z; }
};
