// The coin counter in a running world: the one-time move of the old coins, and credits shown.
#include "Assets/Quenlo/Collectibles/CollectibleCounter.h"
#include "Assets/BuiltInContent.h"
#include "Assets/Content/MetaContent.h"
#include "Assets/Quenlo/Pattern/FabricFacade.h"
#include "Assets/Quenlo/Pattern/FabricTailor.h"
#include "Assets/scripts/Race/PlayDataSP.h"
#include "Assets/scripts/Race/PlayerDataFile.h"
#include "Platform/Core/GameObject.h"
#include "Platform/Core/World.h"
#include "Platform/Storage/AppFiles.h"
#include "Support/TempDir.h"

#include <gtest/gtest.h>

namespace
{
using Quenlo::Meta::Collectibles::CollectibleCounter;
using Quenlo::Meta::Collectibles::CollectibleViewModel;

// Several of these may follow one another over one directory, but not overlap: the directory and
// the registry they set up are shared by the whole process.
class CounterWorld
{
public:
    // One start of the game over the same directory: the saved data, the registry, a counter.
    explicit CounterWorld(const TempDir& dir, int32_t legacyCoins = 0)
    {
        // The directory comes first, so that the saved data made below already works over it.
        Platform::AppFiles::SetDirectory(dir.Path());
        world = std::make_unique<Platform::World>();
        saved = &Platform::GameObject::Create("SavedData").AddComponent<PlayDataSP>();
        // Zero leaves the component's own count alone, which lets a second start show what the
        // first one left. Another count is set before the registry, the counter and the first
        // frame, so the move finds it.
        if (legacyCoins != 0)
            saved->coins = legacyCoins;
        GameContent::BuildMetaRegistry();
        Platform::GameObject& ui = Platform::GameObject::Create("UI");
        GameContent::BuildCoinCounter(ui.GetTransform());
        counter = ui.GetComponentInChildren<CollectibleCounter>();
        world->Tick();
    }
    ~CounterWorld()
    {
        // The quit runs while the world and its objects still exist; the directory is changed only
        // once they are gone.
        world->ApplicationQuit();
        world.reset();
        Platform::AppFiles::SetDirectory("");
    }

    // The amount held by the model, whatever the label shows. It needs the registry built by the
    // constructor.
    double Coins() const
    {
        auto* model = Quenlo::Pattern::FabricFacade::Retailer().GetViewModel<CollectibleViewModel>();
        return model->FindWithConfigId(GameContent::CoinsId)->Amount();
    }
    std::string Shown() const { return counter->amountLabel->GetText(); }

    std::unique_ptr<Platform::World> world;
    PlayDataSP* saved = nullptr;
    CollectibleCounter* counter = nullptr;
};

TEST(CollectibleCounter, MovesTheOldCoinsIntoTheCurrencyOnce)
{
    // The directory is declared outside the inner block, so it outlives the first run and the
    // second start finds the same files.
    TempDir dir;
    {
        CounterWorld run(dir, 137);
        EXPECT_DOUBLE_EQ(run.Coins(), 137);
        EXPECT_EQ(run.Shown(), "137");
        EXPECT_EQ(run.saved->coins, 0);
        // The file is read while the first run is still up, so the zero in it was not left to be
        // written on quitting.
        const auto file = PlayerDataFile::Load(dir.File("kezc9de32XC2.dat"));
        ASSERT_TRUE(file);
        EXPECT_EQ(file.Value().coins, 0) << "the player file is saved with no coins";
    }
    CounterWorld second(dir);
    EXPECT_DOUBLE_EQ(second.Coins(), 137) << "kept, and not moved again";
}

// The count of -40 is neither credited nor cleared: the currency stays at 0 and the old field
// keeps its value.
TEST(CollectibleCounter, ANegativeOldCountMovesNothing)
{
    TempDir dir;
    CounterWorld run(dir, -40);
    EXPECT_DOUBLE_EQ(run.Coins(), 0);
    EXPECT_EQ(run.saved->coins, -40);
}

TEST(CollectibleCounter, ShowsEveryCreditInShortForm)
{
    TempDir dir;
    CounterWorld run(dir);
    EXPECT_EQ(run.Shown(), "0");
    run.counter->Collect(1200);
    EXPECT_EQ(run.Shown(), "1.20k");
    // Taking 5000 from 1200 stops at 0 and does not go to -3800.
    run.counter->Collect(-5000);
    EXPECT_EQ(run.Shown(), "0") << "a soft take shows what it took";
    EXPECT_DOUBLE_EQ(run.counter->amountValue, 0);
}

TEST(CollectibleCounter, PulsesWhenCoinsLandAndOnlyThen)
{
    TempDir dir;
    CounterWorld run(dir);
    Platform::Animator* animation = run.counter->animation.Get();
    ASSERT_NE(animation, nullptr);
    EXPECT_EQ(animation->CurrentStateName(0), "Idle");
    run.counter->RefreshAmount(0);
    EXPECT_EQ(animation->CurrentStateName(0), "Idle") << "no change, no pulse";
    run.counter->Collect(10);
    // No frame passes between the collect and this check, so the state has to change within the
    // call itself.
    EXPECT_EQ(animation->CurrentStateName(0), CollectibleCounter::CollectState);
}
} // namespace
