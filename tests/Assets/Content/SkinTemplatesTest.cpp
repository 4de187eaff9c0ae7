// The skin templates the shipped records name: each ball skin is a player's ball, each body skin
// a skin attachment point with the runner's bones in order and its pieces worn on them, and each
// has a stage to be looked at alone.
#include "Assets/Content/SkinTemplates.h"
#include "Assets/Content/RacerModel.h"
#include "Assets/Content/SkinLooks.h"
#include "Assets/GameTestWorld.h"
#include "Assets/Quenlo/MetaRegistry.h"
#include "Assets/scripts/Ball/Ball.h"
#include "Assets/scripts/Racers/SkinAssemble.h"
#include "Platform/Core/GameObject.h"
#include "Platform/Core/Templates.h"
#include "Platform/Render/MeshRenderer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace
{
// The first label of a record decides which of the two checks its template gets.
constexpr int32_t BallLabel = 101;
constexpr int32_t BodyLabel = 102;

// Inheriting the game world gives the test body direct use of world and Frame, and a fresh world
// for each test.
class SkinTemplatesTest : public ::testing::Test, public GameTestWorld
{
};

bool IsSkinBone(const std::string& name)
{
    const auto& bones = RacerModel::SkinBones();
    return std::find(bones.begin(), bones.end(), name) != bones.end();
}

void ExpectABall(Platform::GameObject& skin)
{
    EXPECT_NE(skin.GetComponent<Ball>(), nullptr);
    EXPECT_EQ(skin.Tag(), "ball_player") << "the player's own balls hit the bot";
    EXPECT_FALSE(skin.GetComponentsInChildren<Platform::MeshRenderer>(true).empty()) << "nothing to see";
}

// The constraints must match SkinBones index by index, not just as a set. A bare body is one
// expected to wear no pieces, and any other must have at least one. A failed assert here leaves
// only this helper, so the caller still goes on to the next record.
void ExpectABody(Platform::GameObject& skin, bool bare)
{
    const SkinAssemble* assembly = skin.GetComponent<SkinAssemble>();
    ASSERT_NE(assembly, nullptr);
    const auto& bones = RacerModel::SkinBones();
    // Equal sizes are asserted first to keep the indexing below in range.
    ASSERT_EQ(assembly->m_allConstraint.size(), bones.size());
    for (size_t i = 0; i < bones.size(); ++i)
    {
        const Platform::Transform* source = assembly->m_allConstraint[i].Source.Get();
        ASSERT_NE(source, nullptr);
        EXPECT_EQ(source->GetGameObject().Name(), bones[i]) << "constraint " << i;
    }
    const auto pieces = skin.GetComponentsInChildren<Platform::MeshRenderer>(true);
    EXPECT_EQ(pieces.empty(), bare);
    for (const Platform::MeshRenderer* piece : pieces)
    {
        // Only the direct parent counts: a piece nested under another piece fails even if a bone
        // is further up.
        const Platform::Transform* bone = piece->GetTransform().Parent();
        ASSERT_NE(bone, nullptr);
        EXPECT_TRUE(IsSkinBone(bone->GetGameObject().Name()))
            << piece->GetGameObject().Name() << " hangs on " << bone->GetGameObject().Name()
            << ", which follows no bone of the runner";
    }
}
} // namespace

TEST_F(SkinTemplatesTest, EverySkinTheRecordsNameIsABallOrABodyOnTheRunnersBonesWithItsStage)
{
    MetaRegistry meta;
    int balls = 0, bodies = 0;
    for (const auto& config : meta.data.collectibles.Configs())
    {
        // A record without a prefab names no template, so there is nothing to build.
        if (config.prefab.empty())
            continue;
        SCOPED_TRACE(config.name);
        ASSERT_FALSE(config.labels.empty());
        ASSERT_TRUE(Platform::Templates::Has(config.prefab)) << config.prefab;
        EXPECT_EQ(meta.Get(config.id).Prefab(), config.prefab);
        Platform::GameObject* skin = Platform::Templates::Instantiate(config.prefab);
        ASSERT_NE(skin, nullptr);
        // Swaps the folder for the stage prefix: Skins/BodyRunner loses its first six characters,
        // and BodyRunner is appended to StagePrefix.
        const std::string stage =
            std::string(SkinTemplates::StagePrefix) + config.prefab.substr(std::string("Skins/").size());
        EXPECT_TRUE(Platform::Templates::Has(stage)) << stage;
        if (config.labels.front() == BallLabel)
        {
            ++balls;
            ExpectABall(*skin);
        }
        else
        {
            ASSERT_EQ(config.labels.front(), BodyLabel);
            ++bodies;
            ExpectABody(*skin, config.prefab == "Skins/BodyRunner");
        }
        // Each skin is destroyed and a frame run before the next one is built, so skins do not
        // pile up in the world.
        world->Destroy(skin);
        Frame();
    }
    // Comparing totals catches a look that no record uses, which the loop over records alone would
    // miss.
    EXPECT_EQ(balls, static_cast<int>(SkinLooks::Balls().size()));
    EXPECT_EQ(bodies, static_cast<int>(SkinLooks::Bodies().size()));
}
