/*
 * Puts an opponent bot next to a player runner and checks how the bot reacts to the player's
 * distance, to balls, to a crane ball and to the finish line. The fixture spawns both runners,
 * makes the player known through a PlayerManager and adds a sound manager that counts calls. The
 * tests mostly call the bot's methods directly, then read its speed, stun state, marker or
 * animation. They steer it through the static settings in RemoteConfigLoader, which have to be set
 * before the call that reads them. Cases in a table share one bot, so each loop first undoes what
 * the previous case left behind.
 */
#include "RacerFixture.h"

#include "Assets/scripts/Ball/Cible.h"
#include "Assets/scripts/Presentation/SoundManager.h"
#include "Assets/scripts/Race/PlayDataSP.h"
#include "Assets/scripts/Racers/Opponent.h"
#include "Assets/scripts/Racers/OpponentController.h"
#include "Assets/scripts/Racers/PlayerManager.h"
#include "Assets/scripts/Racers/RacerRagdoll.h"
#include "Platform/Core/GameObject.h"
#include "Platform/Physics/Collision.h"
#include "Platform/Physics/Rigidbody.h"
#include "Platform/Physics/SphereCollider.h"

using Platform::Vector3;

namespace
{
// Stands in for the real manager so that a test can count the cries; the override doesn't call the
// base method.
struct CountingSound : SoundManager
{
    int touched = 0;
    void OpponentTouched() override { ++touched; }
};

constexpr float BotX = -2.4f;
} // namespace

class OpponentFixture : public RacerFixture
{
protected:
    // The settings are written before any runner is spawned, so creation already sees them. The
    // player must exist before the PlayerManager that points to it, and one frame runs before the
    // test body starts.
    OpponentFixture()
    {
        RemoteConfigLoader::VisualConfig.Ragdoll = false;
        RemoteConfigLoader::ABTestingConfig.asymetricBalancing = false;
        player = &Spawn(Vector3(0.f));
        // Inactive while its runner is wired, so its creation reaction finds it.
        Platform::GameObject& managers = Platform::GameObject::Create("PlayerManager");
        managers.SetActive(false);
        managers.AddComponent<PlayerManager>().m_player =
            Platform::Handle<Platform::Transform>(&player->GetTransform());
        managers.SetActive(true);
        // The cast is to a reference, so a template that doesn't yield an Opponent throws here
        // instead of leaving a null bot.
        bot = &dynamic_cast<Opponent&>(Spawn(Vector3(BotX, 0.f, 0.f), RacerModel::OpponentTemplate));
        sound = &Platform::GameObject::Create("Sound").AddComponent<CountingSound>();
        Frame();
    }

    Racer* player = nullptr;
    Opponent* bot = nullptr;
    CountingSound* sound = nullptr;
};

// The rows bracket the distances at which the speed changes: catching up is off at 1 behind and on
// at 5, waiting is off at 5 ahead and on at 7. With a base speed of 6 the expected speeds are 12
// for factor 2, 7.8 for 1.3 and 5.4 for 0.9. A flag has no effect on the wrong side, as the row
// waiting at 7 behind shows.
TEST_F(OpponentFixture, TheRubberBandSpeedsUpABotFarBehindAndSlowsOneFarAhead)
{
    data->BaseSpeed = 6.f;
    struct Case
    {
        bool catching;
        bool waiting;
        bool simpleElo;
        float botAhead; // bot z − player z; the tracks are 2.4 apart
        float factor;
    };
    const Case cases[] = {
        {true, false, false, -5.f, 2.f},   {true, false, true, -5.f, 1.3f},  {true, false, false, -1.f, 1.f},
        {true, false, false, 5.f, 1.f},    {false, true, false, 7.f, 0.9f},  {false, true, false, 5.f, 1.f},
        {false, true, false, -7.f, 1.f},   {true, true, false, 10.f, 0.9f},  {true, true, true, -10.f, 1.3f},
        {false, false, false, -10.f, 1.f}, {false, false, false, 10.f, 1.f},
    };
    OpponentController& controller = *bot->m_Controller.Get();
    for (const Case& c : cases)
    {
        Game::Data::BotBehaviourData behaviour;
        behaviour.IsCatchingUpForPlayer = c.catching;
        behaviour.IsWaitingForPlayer = c.waiting;
        controller.SetBotBehaviour(behaviour);
        RemoteConfigLoader::ABTestingConfig.simpleElo = c.simpleElo;
        // Both runners are placed again for each case and no frame runs before ComputeSpeed, so
        // their own running can't alter the gap.
        player->GetTransform().SetPosition(Vector3(0.f, 0.f, 20.f));
        bot->GetTransform().SetPosition(Vector3(BotX, 0.f, 20.f + c.botAhead));
        bot->ComputeSpeed();
        EXPECT_NEAR(bot->CurrentSpeed(), 6.f * c.factor, 1e-4f)
            << (c.catching ? "catching " : "") << (c.waiting ? "waiting " : "")
            << (c.simpleElo ? "simple " : "") << c.botAhead << " ahead";
    }
}

TEST_F(OpponentFixture, TheBotIsStunnedByPlayerBallsFasterThanOneAndSaysAhTwicePerHit)
{
    struct Case
    {
        const char* tag;
        bool hasBody;
        float speed;
        bool stuns;
        bool hidesMarker;
    };
    // A player ball at exactly 1 doesn't stun, so the limit is strict, while one without a body
    // stuns whatever its speed. The crane stuns even at rest and leaves the marker visible; an
    // opponent's ball does nothing even at 10.
    const Case cases[] = {
        {"ball_player", true, 1.f, false, false},    {"ball_player", true, 1.2f, true, true},
        {"ball_player", false, 0.f, true, true},     {"killer", true, 0.5f, false, false},
        {"killer", true, 2.f, true, true},           {"killer_crane", true, 0.f, true, false},
        {"ball_opponent", true, 10.f, false, false},
    };
    Cible& marker = *bot->m_Cible.Get();
    for (const Case& c : cases)
    {
        // An earlier stunning hit may have hidden the marker, so it is shown again before each
        // case.
        marker.GetGameObject().SetActive(true);
        Platform::GameObject& other = Platform::GameObject::Create("Other");
        other.SetTag(c.tag);
        other.GetTransform().SetPosition(Vector3(30.f, 0.f, -30.f)); // out of the runners' reach
        Platform::Collider& collider = other.AddComponent<Platform::SphereCollider>();
        Platform::Rigidbody* body = c.hasBody ? &other.AddComponent<Platform::Rigidbody>() : nullptr;
        if (body)
            body->SetUseGravity(false);
        // The velocity is set after this frame, so the step can't change the speed under test.
        Frame();
        if (body)
            body->SetVelocity(Vector3(0.f, 0.f, c.speed));
        // Without this a stun from the previous row would still read as dizzy. The counter is
        // cleared afterwards, so only the collision's cries are counted.
        bot->SetIsDissy(false);
        sound->touched = 0;
        // The relative velocity passed last is the same in every row, so differing results must
        // come from the tag and the body.
        bot->OnCollisionEnter(Platform::Collision(collider, {}, Vector3(0.f), Vector3(0.f, 0.f, 1.f)));
        EXPECT_EQ(bot->IsDizzy(), c.stuns) << c.tag << " at " << c.speed;
        EXPECT_EQ(sound->touched, c.stuns ? 2 : 0) << c.tag << " at " << c.speed;
        EXPECT_EQ(marker.GetGameObject().ActiveSelf(), !c.hidesMarker) << c.tag << " at " << c.speed;
        world->DestroyImmediate(&other);
    }
    // Pushed back by an obstacle it says it once.
    sound->touched = 0;
    bot->PushBack(bot->GetTransform().Position().z - 2.f);
    EXPECT_EQ(sound->touched, 1);
}

// With a relative velocity of 3, the bot's ragdoll should move at about 6 and the player's at
// about 3.
TEST_F(OpponentFixture, ACraneBallThrowsTheBotTwiceAsHardAsThePlayer)
{
    RemoteConfigLoader::VisualConfig.Ragdoll = true;
    struct Case
    {
        const char* name;
        Racer* racer;
        float push; // times the crane ball's velocity against the runner
    };
    for (const Case& c : {Case{"bot", bot, 2.f}, Case{"player", player, 1.f}})
    {
        Platform::GameObject& crane = Platform::GameObject::Create("Crane ball");
        crane.SetTag("killer_crane");
        crane.GetTransform().SetPosition(Vector3(30.f, 0.f, -30.f)); // out of the runners' reach
        Platform::Collider& collider = crane.AddComponent<Platform::SphereCollider>();
        Frame();
        c.racer->OnCollisionEnter(Platform::Collision(collider, {}, Vector3(0.f), Vector3(0.f, 0.f, 3.f)));
        world->DestroyImmediate(&crane);
        const auto ragdolls = world->FindObjectsOfType<RacerRagdoll>();
        // Stops the test if no ragdoll was made, since front() on an empty list is undefined.
        ASSERT_EQ(ragdolls.size(), 1u) << c.name;
        Frame();
        // The tolerance of 0.3 leaves room for what the frame just run does to the velocity.
        EXPECT_NEAR(ragdolls.front()->m_Rigidbodies.front()->Velocity().z, 3.f * c.push, 0.3f) << c.name;
        // Removed at once so that the next runner's search again finds exactly one ragdoll.
        world->DestroyImmediate(&ragdolls.front()->GetGameObject());
    }
}

TEST_F(OpponentFixture, TheTutorialMarkerShowsOnlyOnLevelSixOfTheCohortThatTeachesIt)
{
    Platform::GameObject::Create("SavedData").AddComponent<PlayDataSP>();
    // Adding the component must have set the static control, which the loop dereferences.
    ASSERT_NE(PlayDataSP::control.Get(), nullptr);
    struct Case
    {
        int32_t level;
        bool teaches;
        bool shown;
    };
    // The first row leaves the marker shown, so the second also proves that Init hides it again.
    const Case cases[] = {{6, true, true}, {6, false, false}, {5, true, false}, {7, true, false}};
    Cible& marker = *bot->m_Cible.Get();
    for (const Case& c : cases)
    {
        PlayDataSP::control.Get()->level = c.level;
        RemoteConfigLoader::ABTestingConfig.fixChurnLvl3and6 = c.teaches;
        bot->Init();
        EXPECT_EQ(marker.GetGameObject().ActiveSelf(), c.shown) << "level " << c.level;
    }
}

TEST_F(OpponentFixture, AtTheLineTheBotDancesWhenItWinsAndTurnsBackWhenItLoses)
{
    bot->SetRun(true, false);
    bot->OnCrossLine(false);
    // The result is empty until the line is crossed; passing false makes the bot the winner,
    // passing true the loser.
    EXPECT_EQ(bot->m_isWinner, std::optional<bool>(true));
    EXPECT_EQ(Shown(*bot, Racer::BodyLayer), "Dance");
    // The dance's own turn runs out first, so the turn seen below is the loss's.
    Run(0.5);
    // Init clears the result for a second crossing. The yaw is then checked to be 0, so the half
    // turn measured later can't be left over from the dance.
    bot->Init();
    Frame();
    ASSERT_NEAR(bot->GetTransform().EulerAngles().y, 0.f, 1e-3f);
    bot->OnCrossLine(true);
    EXPECT_EQ(bot->m_isWinner, std::optional<bool>(false));
    Run(0.5);
    EXPECT_EQ(Shown(*bot, Racer::BodyLayer), "Lose");
    // Turned to face back (the turn's last frame stops a step short of the half turn).
    EXPECT_NEAR(bot->GetTransform().EulerAngles().y, 180.f, 10.f);
    // An inactive bot (level 1) reacts to nothing.
    bot->Init();
    bot->GetGameObject().SetActive(false);
    bot->OnCrossLine(true);
    // Init has just emptied the result, so a value here could only come from the call on the
    // inactive bot.
    EXPECT_FALSE(bot->m_isWinner.has_value());
}
