// Opening and closing the shop: which side's button shows, the A/B flag, the settings corner.
#include "Assets/Quenlo/Shop/UI/ShopButton.h"
#include "Assets/BuiltInContent.h"
#include "Assets/Content/MetaContent.h"
#include "Assets/Quenlo/Pattern/FabricFacade.h"
#include "Assets/scripts/Tuning/RemoteConfigLoader.h"
#include "Assets/scripts/UI/Screen/SettingsScreen.h"
#include "Platform/Core/World.h"
#include "Platform/Storage/AppFiles.h"
#include "Support/TempDir.h"

#include <gtest/gtest.h>

namespace
{
using Quenlo::Meta::Shop::Shop;
using Quenlo::Meta::Shop::UI::ShopButton;

TEST(ShopButton, EachSideShowsItsButtonOnlyInCohortsWithTheShop)
{
    for (const bool flag : {true, false})
    {
        // Both runs get a directory of their own, so nothing saved with the flag on reaches the
        // run with it off.
        TempDir dir;
        Platform::AppFiles::SetDirectory(dir.Path());
        RemoteConfigLoader::ABTestingConfig.shop = flag;
        {
            // The inner scope ends the world before the config defaults and the app directory are
            // put back, and before the temporary directory goes.
            Platform::World world;
            GameContent::BuildMetaRegistry();
            SettingsScreen& settings =
                Platform::GameObject::Create("Settings").AddComponent<SettingsScreen>();
            settings.Show();
            ShopButton* buttons[2] = {};
            Platform::GameObject* roots[2] = {};
            for (int side = 0; side < 2; ++side)
            {
                // The root is an object apart from the one carrying the ShopButton, so hiding it
                // leaves the component's own object active and able to show it again.
                roots[side] = &Platform::GameObject::Create(side == 0 ? "OpenRoot" : "CloseRoot");
                buttons[side] = &Platform::GameObject::Create("ShopButton").AddComponent<ShopButton>();
                buttons[side]->isVisibleWithShop = side == 1;
                buttons[side]->root = Platform::Handle<Platform::GameObject>(roots[side]);
            }
            world.Tick();
            const auto* shop = Quenlo::Pattern::FabricFacade::Retailer().GetViewModel<Shop>();
            EXPECT_EQ(roots[0]->ActiveSelf(), flag) << "closed: the open button, with the flag";
            EXPECT_FALSE(roots[1]->ActiveSelf());

            // ShowShop is called directly, so the shop opens without the flag too; the flag
            // decides whether the buttons are seen. No frame follows, so the roots and the
            // settings must change within the call.
            buttons[0]->ShowShop();
            ASSERT_NE(shop->Category(), nullptr);
            EXPECT_EQ(shop->Category()->Id(), shop->config->categoryIds.front())
                << "opens on the first category";
            EXPECT_FALSE(roots[0]->ActiveSelf());
            EXPECT_EQ(roots[1]->ActiveSelf(), flag) << "open: the close button, with the flag";
            EXPECT_FALSE(settings.Visible()) << "the settings corner gives way";

            buttons[1]->HideShop();
            EXPECT_EQ(shop->Category(), nullptr);
            EXPECT_EQ(roots[0]->ActiveSelf(), flag);
            EXPECT_FALSE(roots[1]->ActiveSelf());
            EXPECT_TRUE(settings.Visible()) << "and comes back";
            // Closing the shop doesn't add to the count of openings.
            EXPECT_EQ(shop->ModuleOpenCount(), 1);
            world.ApplicationQuit();
        }
        RemoteConfigLoader::RestoreDefaults();
        Platform::AppFiles::SetDirectory("");
    }
}
} // namespace
