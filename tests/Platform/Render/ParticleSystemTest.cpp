/*
 * Checks particle emission, ageing and motion, and the geometry built from them. The tests drive
 * Simulate by hand with chosen time steps instead of ticking the world, so counts and positions
 * can be computed. CollectDraws then turns the live particles into one mesh of four vertices per
 * particle, from which the second test reads back position, colour and shape.
 */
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
    // Stopping ends emission but lets live particles age; 0.6 s outlasts the 0.5 s lifetime.
    ps.Simulate(0.6f);
    EXPECT_EQ(ps.ParticleCount(), 0u);

    ps.Play();
    // A step of zero length still releases the burst after Play: 10 particles, hence the 40
    // vertices below.
    ps.Simulate(0.f);
    std::vector<DrawItem> draws;
    ps.CollectDraws(draws, *camera.GetComponent<Camera>());
    ASSERT_EQ(draws.size(), 1u);
    EXPECT_TRUE(draws[0].blended);
    EXPECT_EQ(draws[0].mesh->vertices.size(), 40u);
}

TEST(ParticleSystemTest, PaperBitsTakeTheirTintsSlowInTheAirTumbleAndFollowTheEmitter)
{
    World world;
    GameObject& cameraObject = GameObject::Create("Camera");
    const Camera& camera = cameraObject.AddComponent<Camera>();
    GameObject& o = GameObject::Create("Fx");
    auto& ps = o.AddComponent<ParticleSystem>();
    ps.Stop();
    ps.settings.ratePerSecond = 0.f;
    ps.settings.burstCount = 40;
    ps.settings.lifetime = 10.f;
    ps.settings.duration = 10.f;
    ps.settings.startSpeed = 4.f;
    // With no cone the bits fly straight up, so x shows only the emitter's move.
    ps.settings.coneAngle = 0.f;
    ps.settings.drag = 2.f;
    ps.settings.spin = 720.f;
    ps.settings.heightRatio = 2.f;
    ps.settings.localSpace = true;
    // Equal start and end colours rule out a fade, which would spoil the exact tint comparison
    // below.
    ps.settings.endColor = ps.settings.startColor;
    const Color red{1.f, 0.f, 0.f, 1.f}, blue{0.f, 0.f, 1.f, 1.f};
    ps.settings.tints = {red, blue};
    ps.Play();
    // Releases all 40 at age 0. The loop then runs 300 * 0.02 = 6 s, short of the 10 s lifetime,
    // so none are lost.
    ps.Simulate(0.f);
    // The air stops them: straight up the emitter's +Y, at most speed / drag from the start.
    for (int i = 0; i < 300; ++i)
        ps.Simulate(0.02f);
    o.GetTransform().SetPosition(Vector3(5.f, 0.f, 0.f));
    std::vector<DrawItem> draws;
    ps.CollectDraws(draws, camera);
    ASSERT_EQ(draws.size(), 1u);
    const std::vector<Vertex>& v = draws[0].mesh->vertices;
    ASSERT_EQ(v.size(), 160u);
    int reds = 0, blues = 0;
    float widest = 0.f, narrowest = 1e9f;
    for (size_t q = 0; q < v.size(); q += 4)
    {
        // The midpoint of two opposite corners is the quad's centre, however it has tumbled.
        const Vector3 centre = (v[q].position + v[q + 2].position) * 0.5f;
        // Carried along with the emitter, which moved after they flew.
        EXPECT_NEAR(centre.x, 5.f, 1e-3f);
        // Drag makes the speed die away, so the distance settles at 4 / 2 = 2.
        EXPECT_NEAR(centre.y, 4.f / 2.f, 0.05f);
        const Vector4 c = v[q].color;
        reds += c == Vector4(1.f, 0.f, 0.f, 1.f) ? 1 : 0;
        blues += c == Vector4(0.f, 0.f, 1.f, 1.f) ? 1 : 0;
        const float width = glm::distance(v[q].position, v[q + 1].position);
        const float height = glm::distance(v[q + 1].position, v[q + 2].position);
        widest = std::max(widest, width);
        narrowest = std::min(narrowest, width);
        EXPECT_LE(width, height * 0.5f + 1e-4f); // twice as tall as wide, narrower when tumbled
    }
    EXPECT_EQ(reds + blues, 40);
    EXPECT_GT(reds, 5);
    EXPECT_GT(blues, 5);
    // The bits are caught at different angles of their tumble, so their visible widths differ.
    EXPECT_LT(narrowest, widest * 0.5f);
}
