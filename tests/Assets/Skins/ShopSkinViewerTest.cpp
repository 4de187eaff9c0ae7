// The shop's skin viewer over the shipped records: the template of the skin in use and of the
// default one per label, its readiness when the registry comes after it, and the label of a new
// choice passed on to the racer set-up until it is destroyed.
#include "Assets/scripts/Skins/ShopSkinViewer.h"
#include "Assets/Content/MetaContent.h"
#include "Assets/GameTestWorld.h"
#include "Assets/Quenlo/Collectibles/CollectibleViewModel.h"
#include "Assets/Quenlo/Pattern/FabricFacade.h"
#include "Platform/Core/GameObject.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace
{
using Quenlo::Meta::Collectibles::ICollectible;
// Labels and category ids are two separate numberings: the viewer takes and passes on labels such
// as 101, while the shop's GetCategory takes ids such as 19.
constexpr int32_t BallLabel = 101;
constexpr int32_t BodyLabel = 102;
constexpr int32_t Balls = 19;
constexpr int32_t Bodies = 20;

class ShopSkinViewerTest : public ::testing::Test, public GameTestWorld
{
protected:
    // Sets up the viewer without a registry, so each test decides whether the registry comes
    // before the first frame or after it. Both listeners are in place before any frame runs, so no
    // early call is lost.
    ShopSkinViewerTest()
    {
        viewer = &Platform::GameObject::Create("ShopSkinViewer").AddComponent<ShopSkinViewer>();
        viewer->m_selectBallSkinEvent = std::make_shared<IntEvent>();
        viewer->m_selectBallSkinEvent->EventGeneral.Add(
            Platform::Delegate<int32_t>::Entry(this, [this](int32_t label) { raised.push_back(label); }));
        viewer->OnViewReady.Add(Platform::Delegate<>::Entry(this, [this] { ++readyCalls; }));
    }

    // Works only once BuildMetaRegistry has run, as the view model is looked up in the registry;
    // the same holds for Skin.
    static Quenlo::Meta::Shop::Shop& Shop()
    {
        return *Quenlo::Pattern::FabricFacade::Retailer().GetViewModel<Quenlo::Meta::Shop::Shop>();
    }
    static ICollectible* Skin(int32_t id)
    {
        return Quenlo::Pattern::FabricFacade::Retailer()
            .GetViewModel<Quenlo::Meta::Collectibles::CollectibleViewModel>()
            ->FindWithConfigId(id);
    }

    ShopSkinViewer* viewer = nullptr;
    std::vector<int32_t> raised;
    int readyCalls = 0;
};
} // namespace

TEST_F(ShopSkinViewerTest, GivesTheTemplateOfTheSkinInUseAndOfTheDefaultPerLabel)
{
    GameContent::BuildMetaRegistry();
    Frame();
    ASSERT_TRUE(viewer->IsReady());
    struct Case
    {
        const char* what;
        int32_t ballInUse, bodyInUse; // 0: none
        std::string ball, body;
    };
    // In the last row the body category has its choice cleared, so the current body skin is an
    // empty string while the default one is still Skins/BodyRunner.
    const Case cases[] = {
        {"first start: the default skins", 200, 300, "Skins/BallClassic", "Skins/BodyRunner"},
        {"a bought skin of each label", 203, 304, "Skins/BallToxic", "Skins/BodyAstronaut"},
        {"no body in use", 205, 0, "Skins/BallGold", ""},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        // Gives the player one of each skin before it is selected; 0 stands for no skin and is
        // passed over.
        for (int32_t id : {c.ballInUse, c.bodyInUse})
            if (id != 0)
                Skin(id)->ForceSet(1, false);
        // Null clears the choice of the category, which also undoes what the previous case
        // selected.
        Shop().GetCategory(Balls)->SelectCollectible(c.ballInUse ? Skin(c.ballInUse) : nullptr);
        Shop().GetCategory(Bodies)->SelectCollectible(c.bodyInUse ? Skin(c.bodyInUse) : nullptr);
        EXPECT_EQ(viewer->GetCurrentSkin(BallLabel), c.ball);
        EXPECT_EQ(viewer->GetCurrentSkin(BodyLabel), c.body);
        EXPECT_EQ(viewer->GetDefaultSkin(BallLabel), "Skins/BallClassic");
        EXPECT_EQ(viewer->GetDefaultSkin(BodyLabel), "Skins/BodyRunner");
        // An unknown label gives an empty string for both questions, whatever is in use.
        EXPECT_EQ(viewer->GetCurrentSkin(999), "") << "a label no category has";
        EXPECT_EQ(viewer->GetDefaultSkin(999), "");
    }
}

TEST_F(ShopSkinViewerTest, ARegistryMadeAfterItMakesItReadyOnceAndItPassesOnTheLabelOfEachPick)
{
    Frame();
    EXPECT_FALSE(viewer->IsReady());
    EXPECT_EQ(readyCalls, 0);
    // Asking before the registry exists is allowed and gives an empty string.
    EXPECT_EQ(viewer->GetCurrentSkin(BallLabel), "");

    GameContent::BuildMetaRegistry();
    // Three frames, not one, so that a viewer announcing its readiness on every frame would be
    // caught by the count of 1.
    Frames(3);
    ASSERT_TRUE(viewer->IsReady());
    EXPECT_EQ(readyCalls, 1);
    EXPECT_EQ(viewer->GetCurrentSkin(BodyLabel), "Skins/BodyRunner");

    // Calls the shop's delegate directly, so only the viewer's reaction is tested and no category
    // changes. The null choice must add no label, which leaves two entries for three calls.
    Shop().selectedCollectibleChanged(Skin(204)); // a ball
    Shop().selectedCollectibleChanged(Skin(302)); // a body
    Shop().selectedCollectibleChanged(nullptr);
    EXPECT_EQ(raised, (std::vector<int32_t>{BallLabel, BodyLabel}));

    world->Destroy(&viewer->GetGameObject());
    // The destruction is given a frame to take effect before the shop raises its next change.
    Frame();
    Shop().selectedCollectibleChanged(Skin(205));
    EXPECT_EQ(raised.size(), 2u) << "a destroyed viewer no longer listens to the shop";
}
