/*
 * Stages a shop screen for tests: the constructor builds the world, the meta registry and the
 * wired components, runs one frame and then hands out the coins, and the destructor takes it all
 * down. Tests press the buttons, advance with Frame, have the scripted SDK finish a video, and
 * read the outcome through the static accessors. Those go through FabricFacade, so they are for
 * use while an instance is alive. The coin buttons and the video buy point at the same
 * ShopPurchase, which is how a press on one bears on the others.
 */
#pragma once
// The shop screen's payment parts in a running world over the shipped meta records: one purchase,
// two coin buttons and a video buy sharing it (as a screen with several buy buttons has them), the
// coins-for-a-video button, a scripted SDK with a video ready, and the player's coins.
#include "Assets/BuiltInContent.h"
#include "Assets/Content/MetaContent.h"
#include "Assets/Quenlo/Collectibles/CollectibleViewModel.h"
#include "Assets/Quenlo/Pattern/FabricFacade.h"
#include "Assets/Quenlo/Shop/UI/ButtonPaymentRVShop.h"
#include "Assets/Quenlo/Shop/UI/ButtonPaymentShop.h"
#include "Assets/Quenlo/Shop/UI/ButtonRVShop.h"
#include "Assets/Quenlo/Shop/UI/ShopPurchase.h"
#include "Platform/Core/GameObject.h"
#include "Platform/Core/World.h"
#include "Platform/Sdk/SdkLocator.h"
#include "Platform/Storage/AppFiles.h"
#include "Platform/UI/PointerEventData.h"
#include "Support/ScriptedSdk.h"
#include "Support/TempDir.h"

#include <memory>

class ShopScreenWorld
{
public:
    static constexpr int32_t Coins = GameContent::CoinsId;
    static constexpr int32_t Balls = 19;
    static constexpr int32_t Skins = 20;

    explicit ShopScreenWorld(double coins)
    {
        // Set before the registry is built, so that whatever the build loads or stores meets the
        // fresh directory.
        Platform::AppFiles::SetDirectory(dir.Path());
        sdk.SetRewardedVideoAvailable(true);
        world = std::make_unique<Platform::World>();
        GameContent::BuildMetaRegistry();
        purchase =
            &Platform::GameObject::Create("Purchase").AddComponent<Quenlo::Meta::Shop::UI::ShopPurchase>();
        // made is a reference to the array slot, so assigning it fills buttons; a copied pointer
        // would leave both slots null.
        for (auto*& made : buttons)
        {
            Platform::GameObject& object = Platform::GameObject::Create("Pay");
            made = &object.AddComponent<Quenlo::Meta::Shop::UI::ButtonPaymentShop>();
            made->buttonHandler =
                Platform::Handle<Platform::Button>(&object.AddComponent<Platform::Button>());
            made->cost = Platform::Handle<Platform::Text>(&object.AddComponent<Platform::Text>());
            made->purchase = Platform::Handle<Quenlo::Meta::Shop::UI::ShopPurchase>(purchase);
        }
        Platform::GameObject& videoBuy = Platform::GameObject::Create("VideoPay");
        video = &videoBuy.AddComponent<Quenlo::Meta::Shop::UI::ButtonPaymentRVShop>();
        video->button = Platform::Handle<Platform::Button>(&videoBuy.AddComponent<Platform::Button>());
        video->purchase = Platform::Handle<Quenlo::Meta::Shop::UI::ShopPurchase>(purchase);
        video->cost = Platform::Handle<Platform::Text>(&videoBuy.AddComponent<Platform::Text>());
        Platform::GameObject& videoCoins = Platform::GameObject::Create("VideoCoins");
        coinsForVideo = &videoCoins.AddComponent<Quenlo::Meta::Shop::UI::ButtonRVShop>();
        coinsForVideo->button =
            Platform::Handle<Platform::Button>(&videoCoins.AddComponent<Platform::Button>());
        coinsForVideo->amount = Platform::Handle<Platform::Text>(&videoCoins.AddComponent<Platform::Text>());
        Frame();
        // The coins come after the first frame. Tests expect the balance to equal this amount, so
        // it has to start at zero.
        Collectibles().Collect(Coins, coins);
    }
    ~ShopScreenWorld()
    {
        world->ApplicationQuit();
        // The world goes while the SDK and the directory, destroyed later as members, are still
        // there for whatever its objects do on their way out.
        world.reset();
        Platform::AppFiles::SetDirectory("");
    }

    /// One frame of the world, then the SDK's turn, as the app's loop has it.
    void Frame()
    {
        world->Tick();
        sdk.Update(world->GetTime().unscaledDeltaTime);
    }

    static Quenlo::Meta::Collectibles::CollectibleViewModel& Collectibles()
    {
        return *Quenlo::Pattern::FabricFacade::Retailer()
                    .GetViewModel<Quenlo::Meta::Collectibles::CollectibleViewModel>();
    }
    static Quenlo::Meta::Shop::Shop& GetShop()
    {
        return *Quenlo::Pattern::FabricFacade::Retailer().GetViewModel<Quenlo::Meta::Shop::Shop>();
    }
    // The id must be one the registry knows, as the result is dereferenced directly.
    static double Amount(int32_t id) { return Collectibles().FindWithConfigId(id)->Amount(); }

    /// A finger's tap on a video button (its pointer click).
    static void Tap(Quenlo::Visual::UI::Button::ButtonRV& offer)
    {
        offer.OnPointerClick(Platform::PointerEventData{});
    }

    TempDir dir;
    Platform::Sdk::ScriptedSdk sdk;
    // Declared after sdk, which it refers to, so it is undone before sdk is destroyed.
    Platform::Sdk::SdkLocator::Scope scope{sdk};
    std::unique_ptr<Platform::World> world;
    // The pointers from here on lead to components living in the world and are void once it is
    // reset.
    Quenlo::Meta::Shop::UI::ShopPurchase* purchase = nullptr;
    Quenlo::Meta::Shop::UI::ButtonPaymentShop* buttons[2] = {};
    Quenlo::Meta::Shop::UI::ButtonPaymentRVShop* video = nullptr;
    Quenlo::Meta::Shop::UI::ButtonRVShop* coinsForVideo = nullptr;
};
