/*
 * Checks that each game moment sends one haptic of the right strength and that the saved switch
 * can silence them all. Calls go from the static HapticManager functions to the installed platform
 * backend, here a recording one whose list of plays the tests read.
 */
#include "Assets/scripts/Presentation/HapticManager.h"
#include "Assets/GameTestWorld.h"
#include "Assets/scripts/Race/PlayDataSP.h"
#include "Platform/Core/GameObject.h"
#include "Platform/Haptics/HapticsBackend.h"
#include "Platform/Haptics/NullHapticsBackend.h"

#include <gtest/gtest.h>

#include <memory>

namespace
{
// Saved data, and haptics going to the platform facility with a recording backend.
class HapticManagerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // An empty output removes any override, so haptics reach the platform backend instead of a
        // function set elsewhere.
        HapticManager::SetOutput({});
        // The backend is global state; Install hands back the former one, which TearDown puts
        // back.
        m_previous = Platform::HapticsBackend::Install(backend);
        Platform::GameObject::Create("SavedData").AddComponent<PlayDataSP>();
        PlayDataSP::control->hapticsOn = true;
    }
    void TearDown() override { Platform::HapticsBackend::Install(m_previous); }

    GameTestWorld game;
    std::shared_ptr<Platform::NullHapticsBackend> backend = std::make_shared<Platform::NullHapticsBackend>();

private:
    std::shared_ptr<Platform::HapticsBackend> m_previous;
};

// Pairs a function with the kind it must play, so both tests can go through the same table.
struct Feedback
{
    const char* name;
    void (*play)();
    HapticKind kind;
};

const Feedback Feedbacks[] = {
    {"BallThrow", &HapticManager::BallThrow, HapticKind::LightImpact},
    {"TargetTouched", &HapticManager::TargetTouched, HapticKind::MediumImpact},
    {"GlassBreak", &HapticManager::GlassBreak, HapticKind::MediumImpact},
    {"Perfect", &HapticManager::Perfect, HapticKind::MediumImpact},
    {"LockTarget", &HapticManager::LockTarget, HapticKind::MediumImpact},
    {"NoLongerInvulnerable", &HapticManager::NoLongerInvulnerable, HapticKind::LightImpact},
    {"CoinEarned", &HapticManager::CoinEarned, HapticKind::LightImpact},
};
} // namespace

TEST_F(HapticManagerTest, EachMomentPlaysOneHapticOfItsKindOnTheFacility)
{
    for (const Feedback& f : Feedbacks)
    {
        // Empties the record so that the size check counts this one call.
        backend->Clear();
        f.play();
        ASSERT_EQ(backend->Plays().size(), 1u) << f.name;
        EXPECT_EQ(backend->Plays()[0], f.kind) << f.name;
    }
}

TEST_F(HapticManagerTest, TheSavedSwitchSilencesAndRestoresWithoutRestart)
{
    // Read at each call, so turning it on again below works with no new set-up.
    PlayDataSP::control->hapticsOn = false;
    for (const Feedback& f : Feedbacks)
        f.play();
    EXPECT_EQ(backend->PlayCount(), 0u);

    PlayDataSP::control->hapticsOn = true;
    HapticManager::LockTarget();
    ASSERT_EQ(backend->Plays().size(), 1u);
    EXPECT_EQ(backend->Plays()[0], HapticKind::MediumImpact);

    // No saved data at all: nothing says yes.
    game.world->DestroyImmediate(&PlayDataSP::control->GetGameObject());
    // The count stays at 1, the earlier LockTarget, so missing saved data acts like a switch that
    // is off.
    HapticManager::BallThrow();
    EXPECT_EQ(backend->PlayCount(), 1u);
}
