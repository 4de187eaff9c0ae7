// The shop as built for the screens: opened on a category, it shows that page's items, the price
// of the next buy, a bought item unlocks on its tile once the roll settles, a tap puts an owned
// item in use, and its buttons close and open it.
#include "Assets/Content/ShopContent.h"
#include "Assets/BuiltInContent.h"
#include "Assets/Content/MetaContent.h"
#include "Assets/Quenlo/Collectibles/CollectParticleFx.h"
#include "Assets/Quenlo/Collectibles/CollectibleCounter.h"
#include "Assets/Quenlo/Collectibles/CollectibleViewModel.h"
#include "Assets/Quenlo/Pattern/FabricFacade.h"
#include "Assets/Quenlo/Shop/Shop.h"
#include "Assets/Quenlo/Shop/UI/ButtonPaymentShop.h"
#include "Assets/Quenlo/Shop/UI/ShopPageView.h"
#include "Platform/Core/AssetRegistry.h"
#include "Platform/Core/GameObject.h"
#include "Platform/Core/Templates.h"
#include "Platform/Core/World.h"
#include "Platform/Sdk/SdkLocator.h"
#include "Platform/Storage/AppFiles.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Image.h"
#include "Support/ScriptedSdk.h"
#include "Support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace
{
using namespace Quenlo::Meta::Shop::UI;

// The picture of a tile's item: its icon, or its colour.
const Platform::Image& SwatchOf(const Platform::GameObject& tile)
{
    // The lookups are not checked, so a tile must have a direct "Swatch" child that carries an
    // Image.
    return *tile.GetTransform().Find("Swatch")->GetGameObject().GetComponent<Platform::Image>();
}

// A save folder, an SDK and the shop's assets for a sandbox entry opened in the test's world.
struct ShopSandbox
{
    // The members are built before this body runs, so the save folder exists when its path is
    // handed over, and the scripted SDK is already in scope when the assets are registered.
    ShopSandbox()
    {
        Platform::AppFiles::SetDirectory(dir.Path());
        GameContent::ShopContent::RegisterAssets();
        Quenlo::Meta::Collectibles::CollectParticleFxSO::LoadShipped();
    }
    // The destructor's body runs before the members are destroyed, so the directory setting moves
    // off the temporary folder while that folder still exists.
    ~ShopSandbox() { Platform::AppFiles::SetDirectory(""); }

    /// The entry's canvas, its shop open after two frames.
    static Platform::GameObject* Open(Platform::World& world, const char* entry)
    {
        // The result is returned unchecked, so each caller asserts it before looking for
        // components under it.
        Platform::GameObject* canvas = Platform::Templates::Instantiate(entry);
        world.Tick();
        world.Tick();
        return canvas;
    }

    // The order of these three matters: scope refers to sdk, so it has to be declared after it.
    // Destruction runs in reverse, so the scope ends before the SDK it points to goes away.
    TempDir dir;
    Platform::Sdk::ScriptedSdk sdk;
    Platform::Sdk::SdkLocator::Scope scope{sdk};
};

// The steps share one shop and build on one another: 200 coins pay for the first buy, that buy
// gives the second unlocked tile, and the same item is later tapped into use.
TEST(ShopContent, TheOpenShopShowsItsPageABuyUnlocksATileAndATapPutsAnOwnedSkinInUse)
{
    // Declared outside the inner block so that the world is destroyed first, with the save folder
    // and the SDK still in place.
    ShopSandbox sandbox;
    {
        Platform::World world;
        Platform::GameObject* canvas = ShopSandbox::Open(world, GameContent::ShopContent::SkinsSandbox);
        ASSERT_NE(canvas, nullptr);
        auto* page = canvas->GetComponentInChildren<ShopPageView>();
        auto* pay = canvas->GetComponentInChildren<ButtonPaymentShop>();
        ASSERT_NE(page, nullptr) << "the panel is shown with the shop open";
        ASSERT_NE(pay, nullptr);
        EXPECT_EQ(page->title->GetText(), "Skins");
        ASSERT_EQ(page->Tiles().size(), 6u);
        EXPECT_EQ(pay->cost->GetText(), "150");
        EXPECT_FALSE(pay->buttonHandler->Interactable()) << "no coins yet";

        auto& coins = *Quenlo::Pattern::FabricFacade::Retailer()
                           .GetViewModel<Quenlo::Meta::Collectibles::CollectibleViewModel>()
                           ->FindWithConfigId(GameContent::CoinsId);
        EXPECT_EQ(pay->icon->Enabled(), coins.Icon() != nullptr)
            << "the currency's own picture over the drawn coin, no blank square without one";
        coins.CollectDelta(200, true);
        ASSERT_TRUE(pay->buttonHandler->Interactable());
        // Counts tiles by how they are drawn, not by the shop's own data: a swatch at full alpha
        // is unlocked, a dimmed one is locked. It reads the tiles afresh on each call, so it can
        // be compared before and after the buy.
        const auto unlocked = [&]
        {
            int count = 0;
            for (const auto& tile : page->Tiles())
                count += SwatchOf(*tile).GetColor().a == 1.f ? 1 : 0;
            return count;
        };
        EXPECT_EQ(unlocked(), 1) << "the default skin";
        pay->buttonHandler->onClick();
        // The click starts the roll but takes no coins yet. They go once it settles: 200 - 150
        // leaves the 50 expected below, and the next price rises to 250.
        EXPECT_DOUBLE_EQ(coins.Amount(), 200) << "the roll over the random page comes first";
        // 180 frames, three seconds at 60 a second, give the roll time to settle.
        for (int frame = 0; frame < 60 * 3; ++frame)
            world.Tick();
        EXPECT_DOUBLE_EQ(coins.Amount(), 50);
        EXPECT_EQ(unlocked(), 2) << "the bought skin shows unlocked";
        EXPECT_EQ(pay->cost->GetText(), "250");

        // Tapping tiles: a locked item stays out of use, the bought one is put in use.
        auto& shop = *Quenlo::Pattern::FabricFacade::Retailer().GetViewModel<Quenlo::Meta::Shop::Shop>();
        // Records the id of each newly selected item in order, so an extra or missing notification
        // shows up as well as a wrong item. Listening starts after the buy, so nothing raised by
        // the buy itself is counted.
        std::vector<int32_t> picked;
        shop.selectedCollectibleChanged.Add(
            Platform::Delegate<Quenlo::Meta::Collectibles::ICollectible*>::Entry(
                &picked, [&](Quenlo::Meta::Collectibles::ICollectible* c) { picked.push_back(c->Id()); }));
        const auto& items = shop.Page()->Collectibles();
        // Gives the position of the first match, or items.size() when nothing matches, which is
        // one past the last tile. Both uses below rely on a match: four of the six skins are still
        // locked, and the bought one is on the page.
        const auto indexOf = [&](auto condition)
        { return static_cast<size_t>(std::find_if(items.begin(), items.end(), condition) - items.begin()); };
        page->Pick(indexOf([](const auto* item) { return !item->IsMaxedOut(); }));
        EXPECT_EQ(shop.GetCurrentlyUsedCollectibleFor(102)->Id(), 300) << "still the default";
        // The roll picks the skin at random, so its id is read back from the page instead of being
        // written into the test.
        const int32_t bought = shop.Page()->Last()->Id();
        page->Pick(indexOf([&](const auto* item) { return item->Id() == bought; }));
        EXPECT_EQ(shop.GetCurrentlyUsedCollectibleFor(102)->Id(), bought);
        // Exactly one entry: the tap on the locked tile must not have announced a change.
        EXPECT_EQ(picked, std::vector<int32_t>{bought});

        // Closed by its button and opened again by the other.
        const auto find = [&](const char* name)
        {
            // Hidden buttons are searched too, because the open button is inactive at this point
            // and would otherwise not be found.
            for (auto* button : canvas->GetComponentsInChildren<Platform::Button>(true))
                if (button->GetGameObject().Name() == name)
                    return button;
            // The cast gives both returns the same type, which the lambda's deduced return type
            // requires.
            return static_cast<Platform::Button*>(nullptr);
        };
        Platform::Button* close = find("CloseButton");
        Platform::Button* open = find("ShopOpenButton");
        ASSERT_TRUE(close && open);
        EXPECT_FALSE(open->GetGameObject().ActiveSelf()) << "hidden while the shop is open";
        close->onClick();
        EXPECT_FALSE(page->GetGameObject().ActiveInHierarchy());
        EXPECT_TRUE(open->GetGameObject().ActiveSelf());
        open->onClick();
        EXPECT_TRUE(page->GetGameObject().ActiveInHierarchy());
        // The shop was on "Skins" when it closed, so this shows that reopening does not return to
        // the last category.
        EXPECT_EQ(page->title->GetText(), "Balls") << "opens on the first category";
    }
}

TEST(ShopContent, ATileShowsItsItemsPictureAndItsColourWhereThereIsNone)
{
    ShopSandbox sandbox;
    // The sprite has no texture because the test compares just its identity. It is registered
    // before the shop opens, so it is there when the tiles are built.
    const auto lavaIcon = Platform::Sprite::Create(nullptr, "Icons/BallLava");
    Platform::AssetRegistry::Set<Platform::Sprite>("Icons/BallLava", lavaIcon);
    {
        Platform::World world;
        Platform::GameObject* canvas = ShopSandbox::Open(world, GameContent::ShopContent::BallsSandbox);
        ASSERT_NE(canvas, nullptr);
        auto* page = canvas->GetComponentInChildren<ShopPageView>();
        auto& shop = *Quenlo::Pattern::FabricFacade::Retailer().GetViewModel<Quenlo::Meta::Shop::Shop>();
        const auto& items = shop.Page()->Collectibles();
        ASSERT_EQ(page->Tiles().size(), items.size());
        int pictured = 0;
        for (size_t i = 0; i < items.size(); ++i)
        {
            const Platform::Image& swatch = SwatchOf(*page->Tiles()[i]);
            // Item 201 is the one expected to have a picture: its swatch shows lavaIcon tinted
            // white, which leaves the picture's colours unchanged. The other items expect no
            // sprite and their own colour.
            const bool lava = items[i]->Id() == 201;
            pictured += lava ? 1 : 0;
            EXPECT_EQ(swatch.GetSprite(), lava ? lavaIcon : nullptr) << items[i]->Name();
            const Platform::Color expected = lava ? Platform::Color{1.f, 1.f, 1.f, 1.f} : items[i]->Color();
            const Platform::Color shown = swatch.GetColor();
            // Alpha is left out here because it carries the locked state, which is checked
            // separately below.
            EXPECT_TRUE(shown.r == expected.r && shown.g == expected.g && shown.b == expected.b)
                << items[i]->Name() << ": its colour only without a picture";
            if (items[i]->IsMaxedOut())
                EXPECT_EQ(shown.a, 1.f) << items[i]->Name();
            else
                EXPECT_LT(shown.a, 0.5f) << items[i]->Name() << ": a locked item is dimmed";
        }
        // Guards the loop: if item 201 were not on the page, every tile would be checked as a
        // plain colour and the picture case would pass untested.
        EXPECT_EQ(pictured, 1);
    }
    // The registry outlives the world, so the icon is taken out again to keep it from reaching
    // other tests.
    Platform::AssetRegistry::Remove("Icons/BallLava");
}

TEST(ShopContent, ABuySendsTheItemsParticlesFromItsTileToItsTabWhichSwellsAsTheyLand)
{
    ShopSandbox sandbox;
    Platform::World world;
    Platform::GameObject* canvas = ShopSandbox::Open(world, GameContent::ShopContent::BallsSandbox);
    ASSERT_NE(canvas, nullptr);
    auto* pay = canvas->GetComponentInChildren<ButtonPaymentShop>();
    auto* page = canvas->GetComponentInChildren<ShopPageView>();
    ASSERT_TRUE(pay && page);
    const auto tab = [&](const char* name)
    {
        for (auto* counter :
             canvas->GetComponentsInChildren<Quenlo::Meta::Collectibles::CollectibleCounter>(true))
            if (counter->GetGameObject().Name() == name)
                return counter;
        return static_cast<Quenlo::Meta::Collectibles::CollectibleCounter*>(nullptr);
    };
    auto* balls = tab("BallsTab");
    auto* skins = tab("SkinsTab");
    ASSERT_TRUE(balls && skins);
    // Searches again on each call, since the effect appears with the buy and later removes itself.
    const auto effects = [&]
    { return canvas->GetComponentsInChildren<Quenlo::Meta::Collectibles::CollectParticleFx>(); };
    ASSERT_TRUE(effects().empty());

    Quenlo::Pattern::FabricFacade::Retailer()
        .GetViewModel<Quenlo::Meta::Collectibles::CollectibleViewModel>()
        ->Collect(GameContent::CoinsId, 1000);
    pay->buttonHandler->onClick();
    // Popping() is the index of the bought tile. It is read in the same frame as the click, with
    // no tick between, and serves below to find both the item and its tile.
    ASSERT_GE(page->Popping(), 0) << "a page in order buys at once";
    const auto& bought = *Quenlo::Pattern::FabricFacade::Retailer()
                              .GetViewModel<Quenlo::Meta::Shop::Shop>()
                              ->Page()
                              ->Collectibles()[static_cast<size_t>(page->Popping())];
    ASSERT_EQ(effects().size(), 1u);
    const auto* fx = effects()[0];
    ASSERT_EQ(fx->Particles().size(), 8u) << "eight particles for one item";
    const Platform::Vector2 tile = page->Tiles()[static_cast<size_t>(page->Popping())]
                                       ->GetComponent<Platform::RectTransform>()
                                       ->Rect()
                                       .Center();
    for (const auto& p : fx->Particles())
    {
        EXPECT_EQ(p.counter.Get(), balls) << "a ball goes to the balls' tab";
        EXPECT_NEAR(glm::distance(p.from, tile), 0.f, 0.5f) << "from the bought tile";
        EXPECT_EQ(p.object->GetComponent<Platform::Image>()->GetSprite(), bought.Icon());
    }
    // The effect's object is destroyed while the world ticks, so a handle, which then turns false,
    // tells when it has gone. The raw fx pointer must not be used after that, so the landing time
    // is read before the first tick.
    const Platform::Handle<Platform::GameObject> played(&fx->GetGameObject());
    const float firstLanding = fx->Particles()[0].gatherStart + fx->Look().gatherDuration;
    float t = 0.f;
    // The condition looks one frame ahead, so each check falls before the landing. With a landing
    // at 0.11 s, six ticks run, up to 0.10 s, and the three after the loop reach 0.15 s, past it.
    for (; t + 1.f / 60.f < firstLanding; t += 1.f / 60.f)
    {
        world.Tick();
        ASSERT_NE(balls->animation->CurrentStateName(0),
                  Quenlo::Meta::Collectibles::CollectibleCounter::CollectState)
            << "the tab keeps still until the first particle lands, " << t << " s";
    }
    for (int frame = 0; frame < 3; ++frame)
        world.Tick();
    EXPECT_EQ(balls->animation->CurrentStateName(0),
              Quenlo::Meta::Collectibles::CollectibleCounter::CollectState);
    // The other tab stays idle, so the swelling belongs to the tab that receives the particles.
    EXPECT_EQ(skins->animation->CurrentStateName(0), "Idle");
    // Stops as soon as the effect is gone, and after 180 frames at the latest, so an effect that
    // never ends fails the check below instead of hanging the test.
    for (int frame = 0; frame < 60 * 3 && played; ++frame)
        world.Tick();
    EXPECT_FALSE(played) << "the effect goes once every particle has landed";
    EXPECT_TRUE(effects().empty());
}
} // namespace
