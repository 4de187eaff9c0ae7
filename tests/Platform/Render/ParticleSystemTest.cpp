#include "Platform/Render/ParticleSystem.h"
#include "Platform/Core/GameObject.h"
#include "Platform/Core/World.h"
#include "Platform/Render/Camera.h"

#include <gtest/gtest.h>

using namespace Platform;

TEST(ParticleSystemTest, BurstRateLifetimeAndStop)
{
    World world;
    GameObject& camera = GameObject::Create("Camera");
    camera.AddComponent<Camera>();
    GameObject& o = GameObject::Create("Fx");
    auto& ps = o.AddComponent<ParticleSystem>();
    ps.settings.burstCount = 10;
    ps.settings.ratePerSecond = 20.f;
    ps.settings.lifetime = 0.5f;
    ps.settings.duration = 10.f;
    ps.Simulate(0.1f);
    EXPECT_EQ(ps.ParticleCount(), 12u); // the burst and 0.1 s of the rate
    ps.Simulate(0.45f);
    EXPECT_EQ(ps.ParticleCount(),
              9u); // everything from the first step is 0.55 s old: only this step's 9 remain
    ps.Stop();
    ps.Simulate(0.6f);
    EXPECT_EQ(ps.ParticleCount(), 0u);

    ps.Play();
    ps.Simulate(0.f);
    std::vector<DrawItem> draws;
    ps.CollectDraws(draws, *camera.GetComponent<Camera>());
    ASSERT_EQ(draws.size(), 1u);
    EXPECT_TRUE(draws[0].blended);
    EXPECT_EQ(draws[0].mesh->vertices.size(), 40u);
}
