/*
 * Runs the multiplier wall templates through breaking, fading, crossing, crashing and glowing. A
 * wall is broken here in three ways: by a ball on its target, by a direct call to Action and by a
 * body touching the target. The fixture collects the effects in a sound counter and two lists of
 * event values, which the tests compare with what they expect. Its sound, saved data and event
 * listeners are set up before a test places its first wall.
 */
#include "Assets/scripts/Obstacles/Wall.h"
#include "ObstacleFixture.h"

#include "Assets/Content/GameContent.h"
#include "Assets/scripts/Obstacles/Wall_Target.h"
#include "Assets/scripts/Presentation/SoundManager.h"
#include "Assets/scripts/Race/BoolEvent.h"
#include "Assets/scripts/Race/PlayDataSP.h"
#include "Assets/scripts/Tuning/RemoteConfigLoader.h"
#include "Platform/Core/AssetRegistry.h"
#include "Platform/Physics/BoxCollider.h"
#include "Platform/Physics/Collision.h"
#include "Platform/Render/MeshRenderer.h"
#include "Platform/Render/SpriteRenderer.h"

#include <algorithm>
#include <string>
#include <vector>

namespace
{
// Counts the breaking sounds in place of playing them; a wall that broke twice would show as 2.
struct CountingSound : SoundManager
{
    int glass = 0;
    void GlassBreaking() override { ++glass; }
};

class WallTest : public ObstacleFixture
{
protected:
    WallTest()
    {
        sound = &Platform::GameObject::Create("Sound").AddComponent<CountingSound>();
        SoundManager::control = Platform::Handle<SoundManager>(sound);
        Platform::GameObject::Create("SavedData").AddComponent<PlayDataSP>();
        // Switched on for the contact test, which counts the haptic impacts.
        PlayDataSP::control->hapticsOn = true;
        using Platform::AssetRegistry;
        // Both listeners keep the value they are sent, so a test can check how often an event came
        // and also what it carried.
        AssetRegistry::GetOrCreate<BoolEvent>(GameContent::EventWallCross)
            ->EventGeneral.Add(
                Platform::Delegate<bool>::Entry(this, [this](bool v) { crossed.push_back(v); }));
        AssetRegistry::GetOrCreate<BoolEvent>(GameContent::EventCrashOnWall)
            ->EventGeneral.Add(
                Platform::Delegate<bool>::Entry(this, [this](bool v) { crashed.push_back(v); }));
        // The glow test is timed around this half second: part of the way at 0.25 s, full by 0.55
        // s.
        AssetRegistry::GetOrCreate<GlobalFloat>(GameContent::VariableTransitionTime)->Value = 0.5f;
    }

    CountingSound* sound = nullptr;
    std::vector<bool> crossed;
    std::vector<bool> crashed;
};
} // namespace

// The wall swaps its intact version for the broken one at once, while the target object stays
// until about 0.2 s later.
TEST_F(WallTest, ATargetHitBreaksTheWallOnceAndPutsTheTargetAwayAfterAFifthOfASecond)
{
    Wall& wall = Place<Wall>("MultiplierWall_1");
    EXPECT_FALSE(wall.isDestroyed);
    EXPECT_FALSE(wall.HasPerfectHit());
    EXPECT_FALSE(wall.ObstacleActivated);
    Cible* target = wall.Targets().front().Get();
    ASSERT_NE(target, nullptr);

    HitTarget(wall);
    EXPECT_TRUE(wall.isDestroyed);
    EXPECT_TRUE(target->isInactive);
    EXPECT_FALSE(wall.colliderVersion.Get()->ActiveSelf());
    EXPECT_TRUE(wall.breakableVersion.Get()->ActiveSelf());
    EXPECT_EQ(sound->glass, 1);
    // The rings show the broken wall's material.
    for (const auto& ring : wall.cibleMR)
        EXPECT_EQ(ring.Get()->SharedMaterial(), wall.cibleMatActif);

    // A second ball, or the target's own contact, breaks nothing again.
    target->isInactive = false;
    // The inactive flag was cleared just before, so it is not what keeps the count at one: the
    // wall itself has to ignore a second break.
    HitTarget(wall);
    wall.Action();
    EXPECT_EQ(sound->glass, 1);

    // The two runs end at 0.16 s and 0.22 s, one on each side of the fifth of a second.
    Run(0.16);
    EXPECT_TRUE(target->GetGameObject().ActiveSelf());
    Run(0.06);
    EXPECT_FALSE(target->GetGameObject().ActiveSelf());
}

TEST_F(WallTest, ThePiecesFadeOverTheTimeTheVisualFlagChooses)
{
    struct Case
    {
        bool improveVisual;
        double seconds;
    };
    for (const Case& c : {Case{false, 0.75}, Case{true, 1.25}})
    {
        SCOPED_TRACE(c.improveVisual);
        // Set before the wall is placed and broken, so it holds for the wall's whole life.
        RemoteConfigLoader::ABTestingConfig.improveVisual = c.improveVisual;
        Wall& wall = Place<Wall>("MultiplierWall_3");
        Platform::GameObject& pieces = *wall.breakableVersion.Get();
        // Looked up before the wall is broken, hence the true, which takes in inactive objects as
        // well.
        Platform::Renderer& piece = *pieces.GetComponentInChildren<Platform::Renderer>(true);
        wall.Action();
        // Stops 0.1 s before the end. A steady fade would then have 0.1 / 0.75 = 13 % or 0.1 /
        // 1.25 = 8 % left, both within the 20 % limit below.
        Run(c.seconds - 0.1);
        EXPECT_TRUE(pieces.ActiveSelf());
        Platform::MaterialPropertyBlock block;
        piece.GetPropertyBlock(block);
        // The pieces fade one by one with the flag, through the wall's own material without it.
        EXPECT_EQ(block.HasFloat("_Alpha"), c.improveVisual);
        const float alpha = c.improveVisual ? block.GetFloat("_Alpha") : wall.MaterialAlpha();
        EXPECT_GT(alpha, 0.f);
        EXPECT_LT(alpha, wall.MaxAlpha() * 0.2f);
        // Goes 0.02 s past the end of the fade, when the pieces must be switched off.
        Run(0.12);
        EXPECT_FALSE(pieces.ActiveSelf());
        // Breaking again brings nothing back.
        wall.Action();
        Frame();
        EXPECT_FALSE(pieces.ActiveSelf());
    }
}

// Only the player's runner raises events: a crossing on a broken wall, a crash on an intact one.
// The opponent passes through the same two cases without either.
TEST_F(WallTest, ThePlayerCrossesABrokenWallAndCrashesIntoAnIntactOneTheBotNeither)
{
    struct Case
    {
        const char* runner;
        bool broken;
        size_t crossings;
        size_t crashes;
    };
    const Case cases[] = {
        {RacerModel::PlayerTemplate, false, 0, 1},
        {RacerModel::PlayerTemplate, true, 1, 0},
        {RacerModel::OpponentTemplate, false, 0, 0},
        {RacerModel::OpponentTemplate, true, 0, 0},
    };
    float x = 0.f;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::string(c.runner) + (c.broken ? " broken" : " intact"));
        // One fixture serves all four cases, so the lists are emptied before each.
        crossed.clear();
        crashed.clear();
        // Earlier walls and runners remain in the world; 20 units sideways give each case a path
        // of its own.
        x += 20.f;
        Platform::GameObject* go = Platform::Templates::Instantiate(
            "MultiplierWall_2", Platform::Vector3(x, 0.f, 0.f), Platform::Quaternion(1.f, 0.f, 0.f, 0.f));
        Wall& wall = *go->GetComponent<Wall>();
        Frame();
        // Broken before the runner is created, so the wall is already open when the runner
        // arrives.
        if (c.broken)
            wall.Action();
        Runner(-4.f, x, c.runner);
        Run(2.0);
        // Compares number and value together: a crossing sends false and a crash sends true.
        EXPECT_EQ(crossed, std::vector<bool>(c.crossings, false));
        EXPECT_EQ(crashed, std::vector<bool>(c.crashes, true));
    }
}

// Indices below 1 count as 1 and those above 5 as 5: -3 gives 0.65 like 1, and 10 gives 0.56 like
// 5.
TEST_F(WallTest, TheIntactOpacityFollowsTheWallIndexClampedIntoOneToFive)
{
    struct Case
    {
        int32_t index;
        float alpha;
    };
    for (const Case& c : {Case{1, 0.65f}, Case{2, 0.54f}, Case{4, 0.65f}, Case{5, 0.56f}, Case{0, 0.65f},
                          Case{-3, 0.65f}, Case{6, 0.56f}, Case{10, 0.56f}})
    {
        SCOPED_TRACE(c.index);
        EXPECT_FLOAT_EQ(Wall::IntactAlpha(c.index), c.alpha);
    }
    // A placed wall takes its opacity by the number of its template and shows it in its material
    // before anything fades.
    Wall& second = Place<Wall>("MultiplierWall_2");
    EXPECT_FLOAT_EQ(second.MaxAlpha(), 0.54f);
    EXPECT_FLOAT_EQ(second.MaterialAlpha(), 0.54f);
    Wall& fifth = Place<Wall>("MultiplierWall_5");
    EXPECT_FLOAT_EQ(fifth.MaterialAlpha(), 0.56f);
}

TEST_F(WallTest, TheGlowFadesInWhenThePlayerCrossesTheFinishLineNotTheBot)
{
    Wall& wall = Place<Wall>("MultiplierWall_1");
    Platform::SpriteRenderer& glow = *wall.sR.Get();
    // Read before any fade starts, as this is the value the glow has to come back to.
    const float full = glow.GetColor().a;
    EXPECT_FALSE(glow.Enabled());
    auto crossLine = Platform::AssetRegistry::GetOrCreate<BoolEvent>(GameContent::EventCrossLine);
    // False stands for the bot's crossing and must leave the glow off even after a frame.
    crossLine->EventGeneral.Invoke(false);
    Frame();
    EXPECT_FALSE(glow.Enabled());
    crossLine->EventGeneral.Invoke(true);
    // Already on when Invoke returns, with no frame between; the opacity then climbs over the
    // following frames.
    EXPECT_TRUE(glow.Enabled());
    Run(0.25);
    EXPECT_GT(glow.GetColor().a, 0.f);
    EXPECT_LT(glow.GetColor().a, full);
    Run(0.3);
    EXPECT_FLOAT_EQ(glow.GetColor().a, full);
}

TEST_F(WallTest, TheFirstContactOnTheTargetBreaksTheWallAndBumpsItOnce)
{
    Wall& wall = Place<Wall>("MultiplierWall_4");
    Wall_Target& touch = *wall.Targets().front().Get()->GetGameObject().GetComponent<Wall_Target>();
    Platform::GameObject& other = Platform::GameObject::Create("Body");
    // The contact is built by hand and passed straight to the handler, so the test needs no moving
    // bodies or physics step.
    auto& collider = other.AddComponent<Platform::BoxCollider>();
    const Platform::Collision contact(collider, {}, Platform::Vector3(0.f), Platform::Vector3(0.f));
    touch.OnCollisionEnter(contact);
    touch.OnCollisionEnter(contact);
    EXPECT_TRUE(wall.isDestroyed);
    EXPECT_TRUE(touch.AlreadyTouched());
    EXPECT_EQ(sound->glass, 1);
    // Two contacts, one impact: the repeat must be ignored by the target's touch as well as by the
    // wall.
    EXPECT_EQ(std::count(haptics.begin(), haptics.end(), HapticKind::MediumImpact), 1);
}
