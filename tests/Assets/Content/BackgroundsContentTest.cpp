/*
 * Checks that the authored sceneries are complete: their templates can be built and are wired, and
 * their icons are square, rounded and all different. The first test instantiates templates by name
 * from each bank. The second has Configure fill a manager and reads the icons from its banks. Both
 * create a game world first, since the objects they make live in it.
 */
#include "Assets/Content/BackgroundsContent.h"
#include "Assets/GameTestWorld.h"
#include "Assets/scripts/Presentation/Background.h"
#include "Assets/scripts/Presentation/BackgroundManager.h"
#include "Assets/scripts/Presentation/FollowCamera.h"
#include "Platform/Core/GameObject.h"
#include "Platform/Core/Templates.h"
#include "Platform/Render/Texture.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

// Both banks hold four sceneries; each template has its Background on the root, a distant part
// that follows the camera, and either both waters wired (the plain one shown first) or no water.
TEST(BackgroundsContent, EveryBankHoldsFourSceneriesWiredToTheirWater)
{
    GameTestWorld game;
    int dry = 0;
    for (int id : {0, 1})
    {
        const std::vector<std::string> names = BackgroundsContent::Bank(id);
        ASSERT_EQ(names.size(), 4u) << "bank " << id;
        for (const std::string& name : names)
        {
            Platform::GameObject* copy = Platform::Templates::Instantiate(name);
            ASSERT_NE(copy, nullptr) << name;
            Background* background = copy->GetComponent<Background>();
            ASSERT_NE(background, nullptr) << name;
            EXPECT_FALSE(copy->GetComponentsInChildren<FollowCamera>(true).empty()) << name;
            // A scenery without water has nothing to check in the two water handles, so it is only
            // counted. The count below then keeps a second one from losing its water unnoticed.
            if (!background->UseWater())
            {
                ++dry;
                continue;
            }
            ASSERT_TRUE(background->m_basicWater.Get()) << name;
            ASSERT_TRUE(background->m_betterWater.Get()) << name;
            EXPECT_TRUE(background->m_basicWater.Get()->ActiveSelf()) << name;
            EXPECT_FALSE(background->m_betterWater.Get()->ActiveSelf()) << name;
        }
    }
    EXPECT_EQ(dry, 1) << "the desert";
    // An unknown bank id gives an empty list rather than a failure, so a caller has to be ready
    // for no names.
    EXPECT_TRUE(BackgroundsContent::Bank(5).empty());
}

TEST(BackgroundsContent, EachSceneryHasAnIconOfItsOwn)
{
    GameTestWorld game;
    BackgroundManager& manager =
        Platform::GameObject::Create("Backgrounds").AddComponent<BackgroundManager>();
    BackgroundsContent::Configure(manager);
    // Holds whole pixel buffers, so two identical icons would collapse into one entry. Eight
    // entries for eight icons therefore prove that no picture is used twice.
    std::set<std::vector<uint8_t>> pictures;
    size_t icons = 0;
    for (const auto& bank : manager.m_backgroundBanks)
        for (const auto& data : bank->Elements)
        {
            ASSERT_TRUE(data->m_Icon) << data->m_Prefab;
            const Platform::Texture& texture = *data->m_Icon->GetTexture();
            EXPECT_EQ(texture.Width(), texture.Height()) << data->m_Prefab;
            // Rounded corners: the corner pixel is clear, the middle opaque.
            EXPECT_EQ(texture.Pixels()[3], 0) << data->m_Prefab;
            // Pixels are stored row by row in four bytes each, with alpha as the fourth. For a 64
            // x 64 icon the middle pixel starts at (32 * 64 + 32) * 4 = 8320 and its alpha is byte
            // 8323.
            const size_t middle =
                (size_t(texture.Height() / 2) * size_t(texture.Width()) + size_t(texture.Width() / 2)) * 4;
            EXPECT_EQ(texture.Pixels()[middle + 3], 255) << data->m_Prefab;
            pictures.insert(texture.Pixels());
            ++icons;
        }
    // Two banks of four. Without this count, empty banks would skip the loops and their checks
    // altogether.
    EXPECT_EQ(icons, 8u);
    EXPECT_EQ(pictures.size(), 8u);
}
