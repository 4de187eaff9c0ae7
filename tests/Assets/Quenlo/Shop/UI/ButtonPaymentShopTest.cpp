// The buy-for-coins buttons in a running world: the price shown, when they can be pressed, and
// one payment per press however many payment buttons the screen has (the video buy among them).
#include "Assets/Quenlo/Shop/UI/ButtonPaymentShop.h"
#include "Assets/Quenlo/Shop/UI/ShopScreenWorld.h"

#include <gtest/gtest.h>

namespace
{
using Quenlo::Meta::Shop::Shop;
using Quenlo::Meta::Shop::UI::ButtonPaymentShop;
using ShopWorld = ShopScreenWorld;
constexpr int32_t Coins = ShopWorld::Coins;
constexpr int32_t Balls = ShopWorld::Balls;
constexpr int32_t Skins = ShopWorld::Skins;

TEST(ButtonPaymentShop, EachPressPaysOnceTheShownPriceUntilTheCoinsRunOut)
{
    struct Case
    {
        int32_t category;
        // The fourth price is out of reach: skins leave 1000 - 150 - 250 - 500 = 100 coins against
        // 1000, and balls leave 100 against 500.
        std::vector<const char*> shown; // before each press, from 1,000 coins; the last is refused
        std::vector<double> coinsAfter;
    };
    const Case cases[] = {
        {Skins, {"150", "250", "500", "1000"}, {850, 600, 100, 100}},
        {Balls, {"200", "300", "400", "500"}, {800, 500, 100, 100}},
    };
    for (const Case& c : cases)
    {
        ShopWorld run(1000);
        Shop& shop = ShopWorld::GetShop();
        shop.Show();
        shop.SetCategory(c.category);
        const double owned = shop.Page()->Amount();
        for (size_t i = 0; i < c.shown.size(); ++i)
        {
            const bool refused = i + 1 == c.shown.size();
            // No frame runs between presses, so both labels and both pressable states must already
            // follow a buy made by the other button.
            for (ButtonPaymentShop* button : run.buttons)
            {
                EXPECT_EQ(button->cost->GetText(), c.shown[i]) << c.category << " press " << i;
                EXPECT_EQ(button->buttonHandler->Interactable(), !refused) << c.category << " press " << i;
            }
            // Presses alternate, 0 and 2 on the first button, 1 and 3 on the second. onClick is
            // invoked directly, without asking Interactable, so the refused press still goes out
            // and must leave the 100 coins alone.
            run.buttons[i % 2]->buttonHandler->onClick();
            EXPECT_DOUBLE_EQ(ShopWorld::Amount(Coins), c.coinsAfter[i])
                << c.category << " press " << i << ": paid by the pressed button alone";
        }
        EXPECT_DOUBLE_EQ(shop.Page()->Amount(), owned + 3) << "one item per press";
        EXPECT_EQ(shop.NumberOfPurchaseDone(), 3);
    }
}

TEST(ButtonPaymentShop, NothingLeftToBuyCannotBePressedAndChargesNothing)
{
    // A million coins rule out a lack of money, so what ends the buying is that no ball is left.
    ShopWorld run(1e6);
    Shop& shop = ShopWorld::GetShop();
    shop.Show();
    shop.SetCategory(Balls);
    ButtonPaymentShop& button = *run.buttons[0];
    int presses = 0;
    // The cap of 10 ends the loop should the button stay pressable; the check for 5 then fails
    // instead of the test hanging.
    while (button.buttonHandler->Interactable() && presses < 10)
    {
        button.Purchase();
        ++presses;
    }
    EXPECT_EQ(presses, 5) << "the five balls not owned at the start";
    EXPECT_TRUE(shop.Page()->IsMaxedOut());
    const double coins = ShopWorld::Amount(Coins);
    EXPECT_FALSE(button.CanBuy());
    // Called although CanBuy is false: Purchase must refuse by itself, leaving coins and purchase
    // count as they were.
    button.Purchase();
    EXPECT_DOUBLE_EQ(ShopWorld::Amount(Coins), coins);
    EXPECT_EQ(shop.NumberOfPurchaseDone(), 5);

    shop.Hide();
    EXPECT_EQ(button.cost->GetText(), "") << "a closed shop shows no price";
    EXPECT_FALSE(button.buttonHandler->Interactable());
}
} // namespace
