/*
 * Checks what a hit does to a racer: the stun, the invulnerability with its blinking material, the
 * ragdoll that stands in for the body, and the worn skin. Tests spawn a racer in the fixture's
 * world, hit it through GetTouched or by handing contacts to its collision and trigger handlers,
 * then advance the virtual clock and read the result. A frame is 0.02 s, so waits run slightly
 * past the time under test. Settings that a test depends on, such as the Ragdoll switch and the
 * Door durations, have to be in place before the hit.
 */
#include "RacerFixture.h"

#include "Assets/scripts/Obstacles/Obstacle.h"
#include "Assets/scripts/Racers/RacerRagdoll.h"
#include "Assets/scripts/Racers/SkinAssemble.h"
#include "Platform/Physics/Collision.h"
#include "Platform/Physics/ConfigurableJoint.h"
#include "Platform/Physics/Layers.h"
#include "Platform/Physics/Rigidbody.h"
#include "Platform/Physics/SphereCollider.h"
#include "Platform/Render/BodyRenderer.h"

using Platform::Vector3;

namespace
{
// A stand-in obstacle with the door's durations, without the door's scene parts.
struct DoorKind : Obstacle
{
    // Both times come from the data passed in, so a test chooses them by writing the Door entries
    // of the fixture's data.
    float GetDizzyTime(const Game::Data::MovementData& d) const override { return d.StunDuration.Door; }
    float GetInvulnerabilityTime(const Game::Data::MovementData& d) const override
    {
        return d.InvulnerabilityDuration.Door;
    }
};

// Counts the ragdolls now in the world, which shows both that a hit made one and that the end of
// the stun removed it.
size_t Ragdolls(Platform::World& world)
{
    return world.FindObjectsOfType<RacerRagdoll>().size();
}
} // namespace

TEST_F(RacerFixture, AHitStunsForTheObstacleKindsTimesAndBlinksWhileInvulnerable)
{
    // With a ragdoll the body's renderer would be switched off; this test needs it in view to
    // follow its material.
    RemoteConfigLoader::VisualConfig.Ragdoll = false;
    data->StunDuration.Door = 0.5f;
    // Longer than the stun, so the two ends can be told apart: after 2 frames and 0.55 s (0.59 s)
    // only the stun is over, and 0.6 s later (1.19 s) the immunity is too. Both count from the
    // hit.
    data->InvulnerabilityDuration.Door = 1.f;
    Racer& racer = Spawn();
    DoorKind& door = Platform::GameObject::Create("Door").AddComponent<DoorKind>();
    Frame();
    racer.SetRun(true, false);
    Platform::BodyRenderer& body = *racer.m_meshRenderer.Get();
    const auto initial = body.SharedMaterial();
    ASSERT_EQ(initial, racer.m_initialMat);

    racer.GetTouched(Vector3(0.f, 0.f, -1.f), &door);
    EXPECT_TRUE(racer.IsDizzy());
    EXPECT_TRUE(racer.IsInvulnerable());
    EXPECT_EQ(body.SharedMaterial(), racer.m_invincibleMat);
    EXPECT_TRUE(racer.BlinkTween().IsActive());
    Frames(2);
    EXPECT_EQ(Shown(racer, Racer::BodyLayer), "Impact");
    Run(0.55);
    EXPECT_FALSE(racer.IsDizzy());
    EXPECT_EQ(Shown(racer, Racer::BodyLayer), "Legs_Run");
    EXPECT_EQ(Shown(racer, Racer::ArmsLayer), "Arms_Up");
    EXPECT_TRUE(racer.IsInvulnerable());
    Run(0.6);
    EXPECT_FALSE(racer.IsInvulnerable());
    EXPECT_EQ(body.SharedMaterial(), initial);
    EXPECT_FALSE(racer.BlinkTween().IsActive());

    // Without an obstacle the Default entries apply: 1 s stunned, no invulnerability time.
    racer.GetTouched(Vector3(0.f), nullptr);
    Run(0.5);
    EXPECT_FALSE(racer.IsInvulnerable());
    EXPECT_TRUE(racer.IsDizzy());
    // 0.5 + 0.55 = 1.05 s, just past the default stun of 1 s.
    Run(0.55);
    EXPECT_FALSE(racer.IsDizzy());
}

TEST_F(RacerFixture, WithoutAsymmetricBalancingAHitGivesNoInvulnerability)
{
    RemoteConfigLoader::VisualConfig.Ragdoll = false;
    RemoteConfigLoader::ABTestingConfig.asymetricBalancing = false;
    Racer& racer = Spawn();
    Frame();
    // This overload takes the stun and immunity times directly. The 1.5 s is asked for but must be
    // ignored while the switch is off; the stun still applies.
    racer.GetTouched(Vector3(0.f), 1.f, 1.5f);
    EXPECT_TRUE(racer.IsDizzy());
    EXPECT_FALSE(racer.IsInvulnerable());
    EXPECT_EQ(racer.m_meshRenderer->SharedMaterial(), racer.m_initialMat);
}

TEST_F(RacerFixture, ASecondInvulnerabilityStopsTheFirstBlink)
{
    Racer& racer = Spawn();
    Frame();
    racer.BecomeInvulnerable(0.3f);
    // A copy of the handle is kept because BlinkTween() gives the second blink after the next
    // call.
    const Platform::TweenHandle first = racer.BlinkTween();
    racer.BecomeInvulnerable(1.f);
    EXPECT_FALSE(first.IsActive());
    EXPECT_TRUE(racer.BlinkTween().IsActive());
    // The first timer still ends the immunity early: no hit cancels an earlier one.
    Run(0.45);
    EXPECT_FALSE(racer.IsInvulnerable());
    EXPECT_FALSE(racer.BlinkTween().IsActive());
    // Runs to 1.45 s, past the second timer's end at 1 s, to show that its expiry does not bring
    // the blink back.
    Run(1.f);
    EXPECT_FALSE(racer.BlinkTween().IsActive());
}

TEST_F(RacerFixture, AHitSwapsTheBodyForARagdollUntilTheStunEnds)
{
    Racer& racer = Spawn(Vector3(0.f, 0.f, 5.f));
    Frame();
    // The ragdoll switch is left untouched here, so this test relies on it being on. The push
    // points to negative z, which the velocity check below looks for.
    racer.GetTouched(Vector3(0.f, 1.f, -2.f), 0.6f, 0.f);
    ASSERT_EQ(Ragdolls(*world), 1u);
    RacerRagdoll& ragdoll = *world->FindObjectsOfType<RacerRagdoll>().front();
    EXPECT_FALSE(racer.m_meshRenderer->Enabled());
    // It takes the material the body has when hit, before the blink starts.
    EXPECT_EQ(ragdoll.m_MeshRenderer->SharedMaterial(), racer.m_initialMat);
    EXPECT_EQ(ragdoll.m_Rigidbodies.size(), 12u);
    EXPECT_NEAR(ragdoll.GetTransform().Position().z, 5.f, 1e-5f);
    Frames(3);
    size_t joints = 0;
    // Adding the bool counts only active joints. Eleven for twelve bodies fits one joint per body
    // except a root.
    for (auto* j : world->FindObjectsOfType<Platform::ConfigurableJoint>())
        joints += j->Active();
    EXPECT_EQ(joints, 11u);
    // Pushed backwards by the hit.
    EXPECT_LT(ragdoll.m_Rigidbodies.front()->Velocity().z, -0.5f);
    // With the 3 frames before it this makes 0.71 s, past the 0.6 s stun.
    Run(0.65);
    EXPECT_TRUE(racer.m_meshRenderer->Enabled());
    EXPECT_EQ(Ragdolls(*world), 0u);
    EXPECT_FALSE(racer.IsDizzy());

    // The switch is read at the time of the hit, so the same racer now keeps its visible body.
    RemoteConfigLoader::VisualConfig.Ragdoll = false;
    racer.GetTouched(Vector3(0.f), 0.3f, 0.f);
    EXPECT_EQ(Ragdolls(*world), 0u);
    EXPECT_TRUE(racer.m_meshRenderer->Enabled());
}

TEST_F(RacerFixture, ARagdollEndingAfterTheRaceReplaysTheEndSequence)
{
    Racer& racer = Spawn();
    Frame();
    racer.GetTouched(Vector3(0.f), 0.2f, 0.f);
    racer.SetDance();
    Frames(2);
    EXPECT_EQ(Shown(racer, Racer::BodyLayer), "Dance");
    // Moves the body layer off Dance on purpose. Otherwise the last check would pass even if the
    // end of the ragdoll replayed nothing.
    racer.PlayCrossFadeAnimation("Impact", 0.f, Racer::BodyLayer);
    Run(0.25);
    EXPECT_EQ(Shown(racer, Racer::BodyLayer), "Dance");
    EXPECT_TRUE(racer.m_meshRenderer->Enabled());
}

TEST_F(RacerFixture, ReservoirBallsStunOnlyFromTheFourthContactWithinHalfASecond)
{
    RemoteConfigLoader::VisualConfig.Ragdoll = false;
    Racer& racer = Spawn();
    DoorKind& reservoir = Platform::GameObject::Create("Reservoir").AddComponent<DoorKind>();
    reservoir.GetTransform().SetPosition(Vector3(50.f, 0.f, 0.f)); // out of the body's reach
    Platform::GameObject& ball = Platform::GameObject::Create("Ball", &reservoir.GetTransform());
    ball.SetTag("ball_reservoir");
    Platform::Collider& collider = ball.AddComponent<Platform::SphereCollider>();
    Frame();
    // The contact is built by hand and passed straight to the handler, so the number of touches is
    // exact and does not depend on physics.
    const Platform::Collision contact(collider, {}, Vector3(0.f), Vector3(0.f));
    for (int i = 0; i < 3; ++i)
        racer.OnCollisionEnter(contact);
    EXPECT_FALSE(racer.IsDizzy());
    // Longer than the half second window. If the count stayed at 3, the first contact of the next
    // round would already be the fourth and would stun.
    Run(0.6); // the count falls back
    for (int i = 0; i < 3; ++i)
        racer.OnCollisionEnter(contact);
    EXPECT_FALSE(racer.IsDizzy());
    racer.OnCollisionEnter(contact);
    EXPECT_TRUE(racer.IsDizzy());
    EXPECT_EQ(racer.nbTouches, 4);
    Run(0.6);
    EXPECT_EQ(racer.nbTouches, 0);
}

TEST_F(RacerFixture, KillerTriggersHitUnlessInvulnerableOrFrozen)
{
    RemoteConfigLoader::VisualConfig.Ragdoll = false;
    data->StunDuration.Door = 0.3f;
    // Zero keeps the hit from granting immunity of its own.
    data->InvulnerabilityDuration.Door = 0.f;
    Racer& racer = Spawn();
    DoorKind& hammer = Platform::GameObject::Create("Hammer").AddComponent<DoorKind>();
    // Away from the runner: the player's body takes a killer's solid contact as a hit too.
    hammer.GetTransform().SetPosition(Vector3(30.f, 0.f, 30.f));
    // The tag and the collider sit on the child while the obstacle component sits on its parent,
    // so the killer collider's own object has no durations.
    Platform::GameObject& head = Platform::GameObject::Create("Head", &hammer.GetTransform());
    head.SetTag("killer");
    Platform::Collider& killer = head.AddComponent<Platform::SphereCollider>();
    Platform::GameObject& other = Platform::GameObject::Create("Other");
    Platform::Collider& harmless = other.AddComponent<Platform::SphereCollider>();
    Frame();
    racer.OnTriggerEnter(harmless);
    EXPECT_FALSE(racer.IsDizzy());
    racer.SetIsFreeze(true);
    racer.OnTriggerEnter(killer);
    EXPECT_FALSE(racer.IsDizzy());
    // Releasing the freeze ends the immunity it gave.
    racer.SetIsFreeze(false);
    EXPECT_FALSE(racer.IsInvulnerable());
    racer.OnTriggerEnter(killer);
    EXPECT_TRUE(racer.IsDizzy());
    Run(0.35);
    EXPECT_FALSE(racer.IsDizzy());
}

TEST_F(RacerFixture, DanceSwaysAroundFacingBackAndLoseKneels)
{
    Racer& racer = Spawn();
    Racer& loser = Spawn(Vector3(-2.4f, 0.f, 0.f));
    Frame();
    // Running first makes the later check on Run() meaningful: it is the dance that stops the run.
    racer.SetRun(true, false);
    racer.SetDance();
    loser.SetLose();
    EXPECT_TRUE(racer.IsInvulnerable());
    EXPECT_TRUE(loser.IsInvulnerable());
    EXPECT_FALSE(racer.Run());
    float lowest = 360.f, highest = 0.f, previous = 0.f;
    // At its speed of 30 degrees a second, 0.6 a physics step, but where it turns at a bound.
    const float perStep = 30.f * 0.02f;
    // 400 frames at 0.6 degrees cover 240 degrees. From 180, one bound is 100 frames away and the
    // other 200 more, so both are reached even after the 30 frames skipped for the turn.
    for (int i = 0; i < 400; ++i)
    {
        Frame();
        const float yaw = Platform::Math::EulerAngles(racer.GetTransform().Rotation()).y;
        if (i > 30) // after the turn to face back
        {
            lowest = std::min(lowest, yaw);
            highest = std::max(highest, yaw);
            // A step that turns at a bound covers less than 0.6 degrees, for example 239.8 up to
            // 240 and back down. Steps with either end that close to a bound are left out of the
            // speed check.
            const bool atBound = std::min(std::abs(yaw - 120.f), std::abs(yaw - 240.f)) < perStep ||
                                 std::min(std::abs(previous - 120.f), std::abs(previous - 240.f)) < perStep;
            if (!atBound)
            {
                EXPECT_NEAR(std::abs(yaw - previous), perStep, 0.01f) << "frame " << i;
            }
        }
        previous = yaw;
    }
    // The tolerance is a little over one step, since a sampled yaw can stop short of the bound by
    // part of a step.
    EXPECT_NEAR(lowest, 120.f, 0.7f);
    EXPECT_NEAR(highest, 240.f, 0.7f);
    EXPECT_EQ(Shown(racer, Racer::BodyLayer), "Dance");
    EXPECT_EQ(Shown(loser, Racer::BodyLayer), "Lose");
    EXPECT_EQ(Shown(loser, Racer::ArmsLayer), "Empty");

    racer.Init();
    EXPECT_FALSE(racer.IsInvulnerable());
    EXPECT_FALSE(racer.m_spinning);
    EXPECT_EQ(racer.m_boostTimer, -1.f);
}

TEST_F(RacerFixture, TheAnimatorOffersEveryNamedStateOnItsLayer)
{
    Racer& racer = Spawn();
    const Platform::Animator& a = *racer.m_animator.Get();
    // States are asked for by string, so a misspelt or missing one would go unnoticed by the
    // compiler. "Empty" has to exist on both layers.
    for (const char* state : {"Legs_Run", "Empty", "Impact", "Dance", "Lose"})
        EXPECT_TRUE(a.HasState(Racer::BodyLayer, state)) << state;
    for (const char* state : {"Arms_Up", "Arms_Down", "Arms_Throw", "Arms_Up_Fixe", "Empty"})
        EXPECT_TRUE(a.HasState(Racer::ArmsLayer, state)) << state;
}

TEST_F(RacerFixture, TheSkinHidesWithTheBodyAndTheRagdollWearsACopy)
{
    // The skin is registered as a template so that the copy on the ragdoll can be recognised by
    // its template name.
    Platform::Templates::Register("Tests/Skin",
                                  []() -> Platform::GameObject&
                                  {
                                      Platform::GameObject& skin = Platform::GameObject::Create("Skin");
                                      skin.AddComponent<SkinAssemble>();
                                      return skin;
                                  });
    Racer& racer = Spawn();
    Platform::GameObject* shopSkin = Platform::Templates::Instantiate("Tests/Skin");
    Frame();
    racer.SetSkin(shopSkin->GetComponent<SkinAssemble>(), true);
    SkinAssemble* worn = racer.m_skinAssemble->SkinInstance();
    ASSERT_NE(worn, nullptr);
    // The racer wears its own instance, not the object it was given.
    EXPECT_NE(worn, shopSkin->GetComponent<SkinAssemble>());

    racer.GetTouched(Vector3(0.f), 0.3f, 0.f);
    EXPECT_FALSE(worn->GetGameObject().ActiveSelf());
    RacerRagdoll& ragdoll = *world->FindObjectsOfType<RacerRagdoll>().front();
    SkinAssemble* ragdollSkin = ragdoll.GetGameObject().GetComponent<SkinAssemble>()->SkinInstance();
    ASSERT_NE(ragdollSkin, nullptr);
    EXPECT_EQ(ragdollSkin->GetGameObject().TemplateName(), "Tests/Skin");
    Run(0.35);
    EXPECT_TRUE(worn->GetGameObject().ActiveSelf());
}

TEST_F(RacerFixture, RunnersAndRagdollsNeverMeet)
{
    Racer& racer = Spawn();
    Frame();
    racer.GetTouched(Vector3(0.f), 0.3f, 0.f);
    RacerRagdoll& ragdoll = *world->FindObjectsOfType<RacerRagdoll>().front();
    const int body = racer.GetGameObject().Layer();
    const int limb = ragdoll.m_Rigidbodies.front()->GetGameObject().Layer();
    // The ragdoll appears where the runner stands, so the two overlap from the start. Separate
    // layers that do not collide keep them from pushing each other apart.
    EXPECT_NE(body, Platform::Layers::Default);
    EXPECT_NE(limb, body);
    EXPECT_FALSE(Platform::Layers::Collide(body, limb));
}
