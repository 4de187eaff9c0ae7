// The shop in the game, tapped as a player would: the menu's SHOP button opens it on the first
// category and the page of the skin in use, framed; taps under it do not start the race; a tab
// shows the other category; the close button goes back to the menu, also when the shop was
// opened from the skin pop-up (which hides the menu).
#include "Assets/Content/ShopContent.h"
#include "Assets/GameTestWorld.h"
#include "Assets/Quenlo/Pattern/FabricFacade.h"
#include "Assets/Quenlo/Shop/Shop.h"
#include "Assets/Quenlo/Shop/UI/ShopPageView.h"
#include "Assets/UI/UiTaps.h"
#include "Assets/scripts/Race/Master.h"
#include "Assets/scripts/UI/Screen/MenuScreen.h"
#include "Platform/UI/Image.h"

#include <gtest/gtest.h>

namespace
{
using Quenlo::Meta::Shop::Shop;
using Quenlo::Meta::Shop::UI::ShopPageView;

// The tile whose frame differs from all the others': the one in use; -1 when none stands out.
int FramedTile(const ShopPageView& page)
{
    const auto& tiles = page.Tiles();
    const auto frame = [&](size_t i) { return tiles[i]->GetComponent<Platform::Image>()->GetColor(); };
    for (size_t i = 0; i < tiles.size(); ++i)
    {
        bool alone = tiles.size() > 1;
        for (size_t j = 0; j < tiles.size(); ++j)
            alone = alone && (i == j || !(frame(i) == frame(j)));
        if (alone)
            return static_cast<int>(i);
    }
    return -1;
}

int InUseIndex(const Shop& shop)
{
    const auto& items = shop.Page()->Collectibles();
    for (size_t i = 0; i < items.size(); ++i)
        if (items[i] == shop.Page()->CurrentlyUsedCollectible())
            return static_cast<int>(i);
    return -1;
}
} // namespace

TEST(ShopInGame, TheMenuButtonOpensTheShopOverTheMenuAndClosingGoesBackToIt)
{
    GameTestWorld game;
    ASSERT_TRUE(game.StartGame());
    game.Frames(60);
    UiTaps taps(*game.world);
    Shop& shop = *Quenlo::Pattern::FabricFacade::Retailer().GetViewModel<Shop>();
    MenuScreen& menu = *MenuScreen::Instance();
    ASSERT_TRUE(menu.Visible());

    taps.Tap("ShopOpenButton");
    game.Frames(2);
    ASSERT_NE(shop.Category(), nullptr) << "the SHOP button opens the shop";
    EXPECT_EQ(shop.Category()->Id(), 19) << "on the first category";
    const ShopPageView* page = game.world->Find("ShopPanel")->GetComponentInChildren<ShopPageView>();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->title->GetText(), shop.Page()->Name());
    ASSERT_GE(InUseIndex(shop), 0);
    EXPECT_EQ(FramedTile(*page), InUseIndex(shop)) << "the skin in use stands out";
    EXPECT_EQ(game.world->Find("ShopOpenButton"), nullptr) << "hidden under the open shop";

    taps.Tap("TapArea");
    game.Frames(5);
    EXPECT_EQ(Master::Instance()->GameState(), GameState::GameInit)
        << "the shop takes the taps over the menu";

    taps.Tap("SkinsTab");
    EXPECT_EQ(shop.Category()->Id(), 20);
    EXPECT_EQ(page->title->GetText(), "Skins");
    EXPECT_EQ(FramedTile(*page), InUseIndex(shop));

    taps.Tap("CloseButton");
    game.Frames(2);
    EXPECT_EQ(shop.Category(), nullptr);
    EXPECT_TRUE(menu.Visible());
    EXPECT_NE(game.world->Find("ShopOpenButton"), nullptr);

    // As the skin pop-up's shop button leaves it: the menu hidden under the open shop.
    menu.Hide(false);
    shop.Show();
    game.Frames(30);
    ASSERT_FALSE(menu.Visible());
    taps.Tap("CloseButton");
    game.Frames(30);
    EXPECT_TRUE(menu.Visible()) << "back to the menu, not to an empty screen";
    taps.Tap("TapArea");
    game.Frames(5);
    EXPECT_EQ(Master::Instance()->GameState(), GameState::GameMode) << "and the race starts from it";
}
