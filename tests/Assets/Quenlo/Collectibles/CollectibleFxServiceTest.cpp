// The collect effect in a running world: particles spread onto the ring, wait, and gather into the
// counter, all at once or one after another; the counter shows the amount only as they land, to the
// total; the effect leaves nothing behind, even cut short.
#include "Assets/Quenlo/Collectibles/CollectibleFxService.h"
#include "Assets/BuiltInContent.h"
#include "Assets/Content/MetaContent.h"
#include "Assets/Quenlo/Collectibles/CollectParticleFx.h"
#include "Assets/Quenlo/Collectibles/CollectibleCounter.h"
#include "Assets/Quenlo/Pattern/FabricFacade.h"
#include "Platform/Core/AssetRegistry.h"
#include "Platform/Core/GameObject.h"
#include "Platform/Core/Random.h"
#include "Platform/Core/World.h"
#include "Platform/Render/Screen.h"
#include "Platform/Storage/AppFiles.h"
#include "Platform/UI/Canvas.h"
#include "Platform/UI/RectTransform.h"
#include "Support/TempDir.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

namespace
{
using namespace Quenlo::Meta::Collectibles;
using Platform::Vector2;

// The tests' own clock adds this for each Tick, so times are compared in steps of a sixtieth of a
// second.
constexpr float Frame = 1.f / 60.f;
// An id the registry knows but the coin counter does not accept, which makes it the item without a
// receiver until a test builds one.
constexpr int32_t BallLava = 201;

// The coin counter in the top-right corner of a 540 x 960 screen (a 1080 x 1920 canvas) and a
// source in the middle; the effect: 0.5 s of spread, 0.25 s of wait, 0.5 s flights, linear.
class FxWorld
{
public:
    // The screen size is saved in the initialiser list, before the body changes it, so that the
    // destructor can put it back for the tests that follow.
    explicit FxWorld(bool allTogether)
        : m_width(Platform::Screen::Width()), m_height(Platform::Screen::Height())
    {
        Platform::Screen::SetSize(540, 960);
        Platform::AppFiles::SetDirectory(dir.Path());
        // The tests use their own asset with round numbers, so positions and times can be worked
        // out by hand: spread until 0.5 s, wait until 0.75 s, first landing at 1.25 s.
        auto fx = std::make_shared<CollectParticleFxSO>();
        fx->spreadDuration = 0.5f;
        fx->transitionDuration = 0.25f;
        fx->gatherDuration = 0.5f;
        fx->allTogether = allTogether;
        fx->sreadStartScale = 0.2f;
        fx->spreadEndScale = 1.f;
        fx->gatherEndScale = 0.5f;
        look = fx;
        // Registered under the same name as the shipped asset, and before the world and its
        // services are made, so that the effect plays with these values.
        Platform::AssetRegistry::Set<CollectParticleFxSO>(CollectParticleFxSO::AssetName, fx);

        world = std::make_unique<Platform::World>();
        GameContent::BuildMetaRegistry();
        canvas = &Platform::GameObject::Create("Canvas");
        canvas->AddComponent<Platform::RectTransform>();
        canvas->AddComponent<Platform::Canvas>().SetScaleMode(Platform::Canvas::ScaleMode::Expand);
        counter = &GameContent::BuildCoinCounter(canvas->GetTransform());
        auto* counterRect = counter->GetGameObject().GetComponent<Platform::RectTransform>();
        // Both anchors sit in the top-right corner, so the offset below counts from (1080, 1920)
        // and puts the counter's centre at (930, 1820).
        counterRect->SetAnchors(Vector2(1.f), Vector2(1.f));
        counterRect->SetAnchoredPosition(Vector2(-150.f, -100.f));
        counterRect->SetSizeDelta(Vector2(200.f, 80.f));
        Platform::GameObject& from = Platform::GameObject::Create("Source", &canvas->GetTransform());
        source = &from.AddComponent<Platform::RectTransform>();
        source->SetSizeDelta(Vector2(100.f));
        // One frame runs before a test starts, so the counter and the canvas are set up when the
        // first positions are read.
        world->Tick();
    }
    ~FxWorld()
    {
        // The world quits and goes while the screen, the directory and the asset are still those
        // it was built with; the shared state is put back or removed only after that.
        world->ApplicationQuit();
        world.reset();
        Platform::AppFiles::SetDirectory("");
        Platform::Screen::SetSize(m_width, m_height);
        Platform::AssetRegistry::Remove(CollectParticleFxSO::AssetName);
    }

    // Looked up on each call because the model belongs to the registry that each FxWorld builds;
    // the reference is of no use once that world has gone.
    static CollectibleViewModel& Model()
    {
        return *Quenlo::Pattern::FabricFacade::Retailer().GetViewModel<CollectibleViewModel>();
    }
    static CollectibleFxService& Service()
    {
        return *Quenlo::Pattern::FabricFacade::Retailer().GetService<CollectibleFxService>();
    }
    /// Collects `amount` coins and plays their effect from the source.
    CollectParticleFx* CollectCoins(double amount)
    {
        // The model is credited in full before the effect starts, so the particles only delay what
        // the counter shows and never what the player owns. When Play returns an empty handle the
        // result is null, which the tests assert against.
        Model().Collect(GameContent::CoinsId, amount);
        effect = Service().Play(*Model().FindWithConfigId(GameContent::CoinsId), amount, *source);
        return effect ? effect->GetComponent<CollectParticleFx>() : nullptr;
    }
    static Vector2 At(const CollectParticleFx::Particle& p)
    {
        return p.object->GetComponent<Platform::RectTransform>()->AnchoredPosition();
    }

    TempDir dir;
    std::shared_ptr<const CollectParticleFxSO> look;
    std::unique_ptr<Platform::World> world;
    Platform::GameObject* canvas = nullptr;
    CollectibleCounter* counter = nullptr;
    Platform::RectTransform* source = nullptr;
    // The handle reads as false once the effect's object is destroyed, and the tests use that to
    // see the end of the effect.
    Platform::Handle<Platform::GameObject> effect;

private:
    int m_width, m_height;
};

// Canvas units: the source's centre and the counter's.
const Vector2 SourceAt(540.f, 960.f);
// The canvas size less the counter's offset: 1080 − 150 and 1920 − 100.
const Vector2 CounterAt(930.f, 1820.f);

// One effect is followed frame by frame through its phases, and the whole run is repeated for both
// ways of gathering. Each phase is checked at a time where a linear curve gives a simple value.
TEST(CollectibleFxService, ParticlesSpreadOntoTheRingWaitThenGatherAndTheCounterCountsThemInAsTheyLand)
{
    for (const bool allTogether : {false, true})
    {
        SCOPED_TRACE(allTogether ? "all together" : "one after another");
        FxWorld run(allTogether);
        // Fifty coins at this ratio make five particles, each worth 10 coins when it lands.
        run.counter->fxAmountRatio = 0.1f;
        const size_t childrenBefore = run.canvas->GetTransform().ChildCount();
        // The state is taken before the effect scatters its particles and compared afterwards, so
        // a draw from the shared generator would show.
        const Platform::Random::State game = Platform::Random::GetState();
        CollectParticleFx* fx = run.CollectCoins(50);
        ASSERT_NE(fx, nullptr);
        EXPECT_EQ(Platform::Random::GetState(), game) << "the effect's draws leave the game's sequence alone";
        EXPECT_EQ(run.counter->amountLabel->GetText(), "0") << "the coins are shown as they land";
        // This refers to the effect's own list, which goes when the effect does. After the gather
        // loop below it must not be read.
        const auto& particles = fx->Particles();
        ASSERT_EQ(particles.size(), 5u) << "50 coins at 0.1 a coin";
        for (const auto& p : particles)
        {
            EXPECT_NEAR(glm::distance(FxWorld::At(p), SourceAt), 0.f, 0.01f) << "all start at the source";
            EXPECT_NEAR(glm::distance(p.to, CounterAt), 0.f, 0.01f);
            EXPECT_FLOAT_EQ(p.object->GetTransform().LocalScale().x, 0.2f);
        }

        // The amounts the counter has shown, one entry for each change, with the time of the
        // change. The first entry is the 0 seen on the first step and is not a landing, so
        // landings start at index 1.
        std::vector<double> shown;
        std::vector<float> landedAt;
        float t = 0.f;
        const auto step = [&]
        {
            run.world->Tick();
            t += Frame;
            if (shown.empty() || run.counter->amountValue != shown.back())
            {
                shown.push_back(run.counter->amountValue);
                landedAt.push_back(t);
            }
        };
        // Stopping half a frame early keeps rounding in the summed time from adding or losing a
        // step: 0.25 s is 15 steps.
        while (t < 0.25f - Frame / 2)
            step();
        for (const auto& p : particles)
        {
            // The ring lies 100 to 120 units out, so half way is 50 to 60. The scale goes from 0.2
            // to 1 and is 0.6 here.
            const float d = glm::distance(FxWorld::At(p), SourceAt);
            EXPECT_GE(d, 50.f - 0.5f) << "half way out at half the spread";
            EXPECT_LE(d, 60.f + 0.5f);
            EXPECT_NEAR(p.object->GetTransform().LocalScale().x, 0.6f, 0.02f);
        }
        while (t < 0.5f - Frame / 2)
            step();
        for (size_t i = 0; i < particles.size(); ++i)
        {
            const Vector2 offset = FxWorld::At(particles[i]) - SourceAt;
            EXPECT_GE(glm::length(offset), 100.f - 0.01f) << "on the ring: radii 1 to 1.2 times 100";
            EXPECT_LE(glm::length(offset), 120.f + 0.01f);
            // Angle from the ring's up, turning towards −x: particle i keeps to its fifth of the turn.
            float turn = std::atan2(-offset.x, offset.y) / (2.f * 3.14159265f) + 0.5f;
            // Straight up reads as 0.5, so of the five it is particle 2, held between 0.4 and 0.6,
            // that goes to the top. The small margin allows for rounding at the borders between
            // the fifths.
            EXPECT_GE(turn, i / 5.f - 1e-4f) << i;
            EXPECT_LE(turn, (i + 1) / 5.f + 1e-4f) << i;
        }
        // Copies of the positions, because the particles themselves go on to be compared after the
        // wait.
        std::vector<Vector2> onRing;
        for (const auto& p : particles)
            onRing.push_back(FxWorld::At(p));
        while (t < 0.75f - Frame / 2)
            step();
        for (size_t i = 0; i < particles.size(); ++i)
            EXPECT_NEAR(glm::distance(FxWorld::At(particles[i]), onRing[i]), 0.f, 0.01f)
                << "still through the wait";
        EXPECT_EQ(shown.size(), 1u) << "nothing lands before the gather";

        // The limit of 5 s ends the loop when an effect never finishes, and the checks below then
        // fail instead of the test hanging.
        while (run.effect && t < 5.f)
            step();
        EXPECT_EQ(run.counter->amountLabel->GetText(), "50");
        EXPECT_DOUBLE_EQ(run.counter->amountValue, 50);
        EXPECT_EQ(run.counter->animation->CurrentStateName(0), CollectibleCounter::CollectState);
        // Flights of 0.5 s from 0.75 s; one after another each leaves a fifth of a flight later.
        const std::vector<double> steps =
            allTogether ? std::vector<double>{0, 50} : std::vector<double>{0, 10, 20, 30, 40, 50};
        // The whole list is compared, so a share given twice, skipped or split over two frames
        // would show as a different sequence.
        EXPECT_EQ(shown, steps);
        // The first landing is at 0.75 + 0.5 = 1.25 s. One after another, the next ones follow 0.1
        // s apart, so the third is due at 1.45 s and the fifth at 1.65 s. A landing is seen only
        // on a frame, hence the margin of about one.
        for (size_t i = 1; i < landedAt.size(); ++i)
            EXPECT_NEAR(landedAt[i], 1.25f + (allTogether ? 0.f : 0.1f * (i - 1)), Frame * 1.01f) << i;
        EXPECT_FALSE(run.effect) << "the effect is gone with its last particle";
        EXPECT_EQ(run.canvas->GetTransform().ChildCount(), childrenBefore)
            << "and leaves nothing on the canvas";
    }
}

// PositionAt and ScaleAt are asked for chosen times directly, so no frame has to run and no step
// size blurs the result.
TEST(CollectibleFxService, AParticleEndsItsFlightOnTheCounterAtItsGatherScale)
{
    FxWorld run(true);
    run.counter->fxAmountRatio = 1.f;
    CollectParticleFx* fx = run.CollectCoins(3);
    ASSERT_NE(fx, nullptr);
    ASSERT_EQ(fx->Particles().size(), 3u) << "one a coin";
    const auto& p = fx->Particles()[0];
    // Each particle carries its own start of the gather, so the end of its flight is counted from
    // there and not from the start of the effect.
    const float end = p.gatherStart + run.look->gatherDuration;
    EXPECT_NEAR(glm::distance(fx->PositionAt(p, end), CounterAt), 0.f, 0.01f);
    EXPECT_FLOAT_EQ(fx->ScaleAt(p, end), 0.5f);
    // 0.6 s lies between the end of the spread at 0.5 s and the start of the gather at 0.75 s.
    EXPECT_FLOAT_EQ(fx->ScaleAt(p, 0.6f), 1.f) << "the ring's scale through the wait";
}

TEST(CollectibleFxService, GatheringParticlesSwayAlongTheWaveAxisEveryOtherOneTheOtherWay)
{
    FxWorld run(true);
    // The world's asset is const, so a copy is changed and registered in its place. This has to
    // come before the collect, for the effect to play with the new axis.
    auto swaying = std::make_shared<CollectParticleFxSO>(*run.look);
    swaying->waveAxis = Platform::Vector3(40.f, 0.f, 0.f);
    Platform::AssetRegistry::Set<CollectParticleFxSO>(CollectParticleFxSO::AssetName, swaying);
    run.counter->fxAmountRatio = 1.f;
    CollectParticleFx* fx = run.CollectCoins(2);
    ASSERT_NE(fx, nullptr);
    ASSERT_EQ(fx->Particles().size(), 2u);
    for (size_t i = 0; i < 2; ++i)
    {
        const auto& p = fx->Particles()[i];
        const float start = p.gatherStart;
        const float flight = swaying->gatherDuration;
        // With linear progress the straight flight is at the midpoint half way through; taking
        // that away leaves the sway alone.
        const Vector2 straight = (p.spreadTo + p.to) * 0.5f;
        const Vector2 sway = fx->PositionAt(p, start + flight / 2.f) - straight;
        EXPECT_NEAR(sway.x, i == 0 ? 40.f : -40.f, 0.01f) << i << ": the hump's top half way";
        EXPECT_NEAR(sway.y, 0.f, 0.01f) << i << ": along the axis only";
        // The sway is nothing at both ends of the flight, so a particle leaves the ring without a
        // jump and still lands on its target.
        EXPECT_NEAR(glm::distance(fx->PositionAt(p, start), p.spreadTo), 0.f, 0.01f) << i;
        EXPECT_NEAR(glm::distance(fx->PositionAt(p, start + flight), p.to), 0.f, 0.01f) << i;
    }
}

TEST(CollectibleFxService, ASourceLaidOutAfterTheCollectIsReadOnTheEffectsFirstFrame)
{
    FxWorld run(true);
    run.counter->fxAmountRatio = 1.f;
    CollectParticleFx* fx = run.CollectCoins(2);
    ASSERT_NE(fx, nullptr);
    // A tile made in the frame of the buy gets its place from the layout only afterwards.
    const Vector2 moved(-200.f, 300.f);
    // The source moves after Play has made the particles but before a frame has run. The offset
    // takes its centre from (540, 960) to (340, 1260), and the particles' start and ring have to
    // follow.
    run.source->SetAnchoredPosition(moved);
    run.world->Tick();
    for (const auto& p : fx->Particles())
    {
        EXPECT_NEAR(glm::distance(p.from, SourceAt + moved), 0.f, 0.01f);
        const float radius = glm::distance(p.spreadTo, p.from);
        EXPECT_GE(radius, 100.f - 0.01f) << "the ring moves with it";
        EXPECT_LE(radius, 120.f + 0.01f);
        // A linear spread of 0.5 s covers at most 120 × (1/60) / 0.5 = 4 units in one frame. A
        // particle still starting from the old place would be hundreds of units away.
        EXPECT_LT(glm::distance(FxWorld::At(p), p.from), 120.f * Frame / 0.5f + 0.01f)
            << "and the particles start from there";
    }
}

// The amount was credited when the effect began, so a counter that missed the remaining shares
// would go on showing less than the model holds.
TEST(CollectibleFxService, CutShortTheEffectStillGivesEveryShareAndLeavesNothing)
{
    FxWorld run(false);
    run.counter->fxAmountRatio = 1.f;
    const size_t childrenBefore = run.canvas->GetTransform().ChildCount();
    CollectParticleFx* fx = run.CollectCoins(7);
    ASSERT_NE(fx, nullptr);
    // Eighty frames are about 1.33 s. The first of the seven coins lands at 1.25 s and the last at
    // about 1.68 s, so the effect is cut while some are still on their way.
    for (int frame = 0; frame < 80; ++frame)
        run.world->Tick();
    EXPECT_GT(run.counter->amountValue, 0) << "some have landed";
    EXPECT_LT(run.counter->amountValue, 7) << "not all";
    // The handles are copied before the effect is destroyed, since its particle list cannot be
    // read afterwards.
    std::vector<Platform::Handle<Platform::GameObject>> pieces;
    for (const auto& p : fx->Particles())
        pieces.push_back(p.object);
    run.world->Destroy(run.effect.Get());
    run.world->Tick();
    EXPECT_DOUBLE_EQ(run.counter->amountValue, 7);
    EXPECT_EQ(run.counter->amountLabel->GetText(), "7");
    for (const auto& piece : pieces)
        EXPECT_FALSE(piece);
    EXPECT_EQ(run.canvas->GetTransform().ChildCount(), childrenBefore);
}

TEST(CollectibleFxService, ACounterHiddenMidFlightTakesWhatIsLeftAtOnce)
{
    FxWorld run(false);
    run.counter->fxAmountRatio = 1.f;
    CollectParticleFx* fx = run.CollectCoins(6);
    ASSERT_NE(fx, nullptr);
    // Thirty frames take the effect to 0.5 s, the end of the spread and well before the first
    // landing at 1.25 s.
    for (int frame = 0; frame < 30; ++frame)
        run.world->Tick();
    EXPECT_DOUBLE_EQ(run.counter->amountValue, 0) << "still spreading";
    // The screen closes: its counter goes with it, and nothing flies on over what is left.
    run.counter->GetGameObject().SetActive(false);
    // The first frame after the hiding hands over all six coins; the effect itself is checked for
    // only after the next one.
    run.world->Tick();
    EXPECT_DOUBLE_EQ(run.counter->amountValue, 6);
    run.world->Tick();
    EXPECT_FALSE(run.effect);
}

TEST(CollectibleFxService, OnlyShownCountersTheCollectibleBelongsToReceiveParticles)
{
    FxWorld run(true);
    ICollectible& lava = *FxWorld::Model().FindWithConfigId(BallLava);
    EXPECT_FALSE(FxWorld::Service().Play(lava, 1, *run.source)) << "no counter shows a ball";

    Platform::GameObject& tab = Platform::GameObject::Create("BallsTab", &run.canvas->GetTransform());
    tab.AddComponent<Platform::RectTransform>();
    // This counter accepts by label, so one ball of that label is enough to match. The 8 given
    // here and the amount of 1 played below make the eight particles.
    CollectibleCounter& balls = GameContent::BuildLabelCounter(tab, GameContent::BallLabel, 8.f);
    run.world->Tick();
    EXPECT_TRUE(balls.IsCandidateForCollectible(lava));
    EXPECT_FALSE(balls.IsCandidateForCollectible(*FxWorld::Model().FindWithConfigId(GameContent::CoinsId)));
    EXPECT_FALSE(run.counter->IsCandidateForCollectible(lava));
    const auto played = FxWorld::Service().Play(lava, 1, *run.source);
    ASSERT_TRUE(played);
    const auto& particles = played->GetComponent<CollectParticleFx>()->Particles();
    ASSERT_EQ(particles.size(), 8u);
    for (const auto& p : particles)
        EXPECT_EQ(p.counter.Get(), &balls) << "the coin counter gets none";

    // Hidden with no frame run before the next Play, so the service has to look at whether the
    // counter is shown at the moment of the call.
    tab.SetActive(false);
    EXPECT_FALSE(FxWorld::Service().Play(lava, 1, *run.source)) << "a hidden counter receives nothing";
    EXPECT_FALSE(
        FxWorld::Service().Play(*FxWorld::Model().FindWithConfigId(GameContent::CoinsId), 0, *run.source))
        << "nothing collected, nothing plays";
}

TEST(CollectibleFxService, TheParticleCountFollowsTheAmountAndTheCounterRatio)
{
    struct Case
    {
        double amount;
        float ratio;
        int particles;
    };
    // The count is the size of the amount times the ratio, rounded up and held between 1 and
    // MaxParticles: 51 at 0.1 is 5.1 and gives 6, and −30 counts as 30. As a float, 0.1 is
    // slightly above a tenth, so a plain round-up in double would turn 50 into 6 particles; the
    // first case guards against that. A ratio of zero or NaN still gives one.
    for (const Case& c : std::vector<Case>{{50, 0.1f, 5},
                                           {51, 0.1f, 6},
                                           {1, 8.f, 8},
                                           {0.2, 1.f, 1},
                                           {-30, 0.1f, 3},
                                           {100000, 1.f, CollectibleFxService::MaxParticles},
                                           {10, 0.f, 1},
                                           {10, std::nanf(""), 1}})
        EXPECT_EQ(CollectibleFxService::ParticleCount(c.amount, c.ratio), c.particles)
            << c.amount << " at " << c.ratio;
}
} // namespace
