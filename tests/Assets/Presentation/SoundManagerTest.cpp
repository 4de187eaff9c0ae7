/*
 * Checks which clip each game event plays and how loudly, and that a single sound manager survives
 * scene loads. An effect call passes the saved sound switch, then plays its clip through the
 * manager's audio source into a recording backend. The finish line arrives by another path, as an
 * event the manager subscribes to. The fixture builds a manager by hand, while the last test uses
 * the one the main scene brings.
 */
#include "Assets/scripts/Presentation/SoundManager.h"
#include "Assets/Content/GameContent.h"
#include "Assets/Content/SoundRecipes.h"
#include "Assets/GameTestWorld.h"
#include "Assets/scripts/Race/BoolEvent.h"
#include "Assets/scripts/Race/PlayDataSP.h"
#include "Platform/Audio/AudioBackend.h"
#include "Platform/Audio/AudioSource.h"
#include "Platform/Audio/NullAudioBackend.h"
#include "Platform/Core/AssetRegistry.h"
#include "Platform/Core/GameObject.h"
#include "Platform/Core/Scenes.h"
#include "Platform/Core/World.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

using Platform::GameObject;

namespace
{
// A world with saved data and one sound manager wired to the synthesised clips, playing into a
// recording backend.
class SoundManagerTest : public ::testing::Test
{
protected:
    // The order matters: clips are registered before Make looks them up, and Make runs inside the
    // construction bracket, so the source and the event are assigned before the manager's creation
    // step subscribes to the event.
    void SetUp() override
    {
        m_previous = Platform::AudioBackend::Install(backend);
        GameContent::SoundRecipes::RegisterAll("Audio");
        game.world->BeginConstruction();
        GameObject::Create("SavedData").AddComponent<PlayDataSP>();
        sound = &Make("SoundManager");
        game.world->EndConstruction();
        // Reached through PlayDataSP::control, which is available once construction has ended.
        PlayDataSP::control->soundOn = true;
    }
    void TearDown() override { Platform::AudioBackend::Install(m_previous); }

    // Builds a fully wired manager. The scene-load test uses it again for the copy, which gets the
    // same event object as the first, so a copy that subscribed would raise the listener count.
    SoundManager& Make(const char* name)
    {
        GameObject& object = GameObject::Create(name);
        SoundManager& made = object.AddComponent<SoundManager>();
        made.source = Platform::Handle<Platform::AudioSource>(&object.AddComponent<Platform::AudioSource>());
        made.m_eventOnCrossLine = crossLine;
        // Looks a clip up under the "Audio/" prefix, matching the "Audio" folder name given to
        // RegisterAll.
        const auto clip = [](const char* clipName)
        { return Platform::AssetRegistry::Get<Platform::AudioClip>(std::string("Audio/") + clipName); };
        made.shoot = clip("shoot");
        made.target = clip("target");
        made.perfect = clip("perfect");
        made.finishLine = clip("finishLine");
        made.glass = clip("glass");
        made.opponentAh = clip("opponentAh");
        made.chestOpen = clip("chestOpen");
        return made;
    }

    GameTestWorld game;
    std::shared_ptr<Platform::NullAudioBackend> backend = std::make_shared<Platform::NullAudioBackend>();
    std::shared_ptr<BoolEvent> crossLine = std::make_shared<BoolEvent>();
    SoundManager* sound = nullptr;

private:
    // Holds the backend that was installed before the test, for TearDown to put back.
    std::shared_ptr<Platform::AudioBackend> m_previous;
};

// One row per effect. The plays are lambdas without captures, so they convert to plain function
// pointers and take the manager as an argument, which lets the fixture and the main-scene test
// share the table.
struct Effect
{
    const char* name;
    void (*play)(SoundManager&);
    const char* clip;
    // The scale expected from the effect itself, before the source's own volume is applied.
    float volume;
};

const Effect Effects[] = {
    {"ShootPlayer", [](SoundManager& s) { s.ShootPlayer(); }, "shoot", 1.f},
    {"ShootOpponent", [](SoundManager& s) { s.ShootOpponent(); }, "shoot", 1.f},
    {"TargetPlayerTouched", [](SoundManager& s) { s.TargetPlayerTouched(); }, "target", 1.f},
    {"TargetOpponentTouched", [](SoundManager& s) { s.TargetOpponentTouched(); }, "target", 1.f},
    {"TargetSharedTouched", [](SoundManager& s) { s.TargetSharedTouched(); }, "target", 1.f},
    {"Perfect", [](SoundManager& s) { s.Perfect(); }, "perfect", 0.5f},
    {"FinishLineCrossed(true)", [](SoundManager& s) { s.FinishLineCrossed(true); }, "finishLine", 1.f},
    {"GlassBreaking", [](SoundManager& s) { s.GlassBreaking(); }, "glass", 0.8f},
    {"OpponentTouched", [](SoundManager& s) { s.OpponentTouched(); }, "opponentAh", 1.f},
    {"ChestOpen", [](SoundManager& s) { s.ChestOpen(); }, "chestOpen", 0.2f},
};
} // namespace

TEST_F(SoundManagerTest, EachEffectPlaysItsClipOnceAtItsVolume)
{
    // The source's own volume multiplies the effect's scale.
    sound->source->SetVolume(0.5f);
    for (const Effect& e : Effects)
    {
        // Clearing before each play keeps the size check to one effect, so a sound played twice is
        // caught.
        backend->Clear();
        e.play(*sound);
        ASSERT_EQ(backend->Plays().size(), 1u) << e.name;
        EXPECT_EQ(backend->Plays()[0].clipName, e.clip) << e.name;
        // With the source at 0.5, breaking glass is heard at 0.5 * 0.8 = 0.4 and the chest at 0.5
        // * 0.2 = 0.1.
        EXPECT_FLOAT_EQ(backend->Plays()[0].volume, 0.5f * e.volume) << e.name;
    }
}

TEST_F(SoundManagerTest, TheSavedSwitchSilencesAndRestoresWithoutRestart)
{
    PlayDataSP::control->soundOn = false;
    for (const Effect& e : Effects)
        e.play(*sound);
    // Tries the event path too, since the switch must hold back sounds the manager plays as a
    // listener, not just direct calls.
    crossLine->EventGeneral.Invoke(true);
    EXPECT_EQ(backend->PlayCount(), 0u);

    PlayDataSP::control->soundOn = true;
    sound->GlassBreaking();
    ASSERT_EQ(backend->Plays().size(), 1u);
    EXPECT_EQ(backend->Plays()[0].clipName, "glass");

    // No saved data at all: nothing says yes.
    game.world->DestroyImmediate(&PlayDataSP::control->GetGameObject());
    // The count stays at 1 from the glass above: without saved data the manager keeps silent
    // instead of failing.
    sound->ShootPlayer();
    EXPECT_EQ(backend->PlayCount(), 1u);
}

// The event carries true for the player and false for the opponent; the manager hears both and
// plays for true alone.
TEST_F(SoundManagerTest, OnlyThePlayersCrossingOfTheFinishLineIsHeard)
{
    crossLine->EventGeneral.Invoke(false);
    EXPECT_EQ(backend->PlayCount(), 0u);
    crossLine->EventGeneral.Invoke(true);
    ASSERT_EQ(backend->Plays().size(), 1u);
    EXPECT_EQ(backend->Plays()[0].clipName, "finishLine");
    EXPECT_FLOAT_EQ(backend->Plays()[0].volume, 1.f);
}

TEST_F(SoundManagerTest, ALaterCopyRemovesItselfAndTheFirstLivesOnAcrossSceneLoads)
{
    EXPECT_EQ(SoundManager::control.Get(), sound);
    // Registers a scene whose only content is a second manager, so loading it makes the two meet.
    Platform::Scenes::Register("SoundManagerTest.next",
                               [this](Platform::World&) { Make("SoundManager (copy)"); });
    game.world->LoadScene("SoundManagerTest.next");
    game.Frame(); // the scene is built at the end of this frame, and the copy destroys itself...
    game.Frame(); // ...at the end of the next
    // The handle must still name the first manager; a copy that took it over and then destroyed
    // itself would leave it pointing at nothing.
    EXPECT_EQ(SoundManager::control.Get(), sound);
    EXPECT_TRUE(sound->GetGameObject().SurvivesSceneLoad());
    EXPECT_EQ(game.world->Find("SoundManager (copy)"), nullptr);
    EXPECT_EQ(game.world->FindObjectsOfType<SoundManager>().size(), 1u);

    // The copy never listened: one crossing, one fanfare.
    EXPECT_EQ(crossLine->EventGeneral.Count(), 1u);
    crossLine->EventGeneral.Invoke(true);
    EXPECT_EQ(backend->PlayCount(), 1u);
}

// Destruction must remove the listener as well as clear the handle, or the event would keep an
// entry for a manager that is gone.
TEST_F(SoundManagerTest, DestroyedManagerLeavesTheChannelAndControl)
{
    game.world->DestroyImmediate(&sound->GetGameObject());
    EXPECT_TRUE(crossLine->EventGeneral.Empty());
    EXPECT_FALSE(SoundManager::control);
}

TEST_F(SoundManagerTest, MissingSourceOrClipPlaysNothingAndSaysSo)
{
    Platform::Log::Capture log;
    // The two faults are tried one after the other: first a missing clip with the source in place,
    // then a missing source with the shoot clip still set, so each message has its own cause.
    sound->chestOpen = nullptr;
    sound->ChestOpen();
    sound->source = nullptr;
    sound->ShootPlayer();
    EXPECT_EQ(backend->PlayCount(), 0u);
    EXPECT_TRUE(log.Contains("without a clip"));
    EXPECT_TRUE(log.Contains("SoundManager: no audio source"));
}

// Uses no fixture, so it installs the recording backend itself and puts the previous one back at
// the end.
TEST(SoundManagerInMainScene, TheMainSceneBringsOneWiredManagerThatOutlivesReloads)
{
    auto backend = std::make_shared<Platform::NullAudioBackend>();
    const auto previous = Platform::AudioBackend::Install(backend);
    {
        // The inner block ends the world before the previous backend is put back, so the recording
        // backend stays installed for as long as the scene's sources exist.
        GameTestWorld game;
        game.world->LoadScene("main");
        game.Frames(2);
        SoundManager* sound = SoundManager::control.Get();
        ASSERT_NE(sound, nullptr);
        PlayDataSP::control->soundOn = true;
        for (const Effect& e : Effects)
        {
            backend->Clear();
            e.play(*sound);
            ASSERT_EQ(backend->Plays().size(), 1u) << e.name;
            EXPECT_EQ(backend->Plays()[0].clipName, e.clip) << e.name;
            // No factor of 0.5 here: the scene's source plays at full volume, so the effect's own
            // scale is what is heard.
            EXPECT_FLOAT_EQ(backend->Plays()[0].volume, e.volume) << e.name;
        }
        backend->Clear();
        // The event comes from the registry under its content name, which checks that the scene
        // wired its manager to that shared asset. One play means one subscription.
        Platform::AssetRegistry::Get<BoolEvent>(GameContent::EventCrossLine)->EventGeneral.Invoke(true);
        EXPECT_EQ(backend->PlayCount(), 1u);

        // The second load brings the scene's own manager again; the same pointer and a count of
        // one show that the newcomer gave way.
        game.world->LoadScene("main");
        game.Frames(2);
        EXPECT_EQ(SoundManager::control.Get(), sound);
        EXPECT_EQ(game.world->FindObjectsOfType<SoundManager>().size(), 1u);
    }
    Platform::AudioBackend::Install(previous);
}
