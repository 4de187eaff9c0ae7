/*
 * Checks the start-up step that fills a world with engine systems, sound clips and tuning data,
 * once with the program's own data and once with broken tuning files. Both tests build a
 * GameTestWorld, start capturing the log, and only then call GameContent::Install, reading the
 * loaded assets back through AssetRegistry. The first goes on to run the main scene and inspects
 * the banks held by Master. The second expects the returned errors and the logged lines to agree
 * one for one.
 */
#include "Assets/Content/GameContent.h"
#include "Assets/Content/SoundRecipes.h"
#include "Assets/GameTestWorld.h"
#include "Assets/scripts/Race/Master.h"
#include "Assets/scripts/Tuning/BotBehaviourData.h"
#include "Assets/scripts/Tuning/InputData.h"
#include "Assets/scripts/Tuning/TuningAssets.h"
#include "Platform/Animation/AnimationSystem.h"
#include "Platform/Audio/AudioClip.h"
#include "Platform/Core/Log.h"
#include "Platform/Physics/PhysicsWorld.h"
#include "Platform/Tween/TweenSystem.h"
#include "Support/DataFileOverride.h"

#include "Platform/Core/Templates.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

using Game::Data::TuningAssets;
using Platform::AssetRegistry;

TEST(GameContent, InstallAddsTheEngineSystemsClipsAndTuningAndTheMainSceneStartsWithoutALogLine)
{
    GameTestWorld game;
    // Created after the world, so lines logged while building it don't count, while those from
    // Install through the last frame do.
    Platform::Log::Capture log;
    EXPECT_TRUE(GameContent::Install(*game.world).empty());
    EXPECT_NE(game.world->GetSystem<Platform::TweenSystem>(), nullptr);
    EXPECT_NE(game.world->GetSystem<Platform::AnimationSystem>(), nullptr);
    EXPECT_NE(Platform::PhysicsWorld::Of(*game.world), nullptr);
    for (const std::string& clip : GameContent::SoundRecipes::Names())
        EXPECT_TRUE(AssetRegistry::Get<Platform::AudioClip>("Audio/" + clip)) << clip;
    EXPECT_TRUE(AssetRegistry::Get<Game::Data::InputData>(TuningAssets::PlayerInputData));
    EXPECT_FALSE(AssetRegistry::GetAll<Game::Data::BotBehaviourData>(TuningAssets::BotBehaviours).empty());

    game.sdk.FinishInit();
    game.Frames(3);
    // Fatal on a mismatch, because the next line dereferences Master::Instance().
    ASSERT_EQ(GameContent::StateName(), "GameInit");
    const Master& master = *Master::Instance();
    // The main scene's banks: every id a cohort can ask for, each as long as its length estimates
    // (12 and 11 templates, 11 and 10 with the curves), and every template registered.
    struct Expected
    {
        const VisualBanks::BankList* list;
        std::vector<size_t> sizes; // banks 0, 10, 11, 12
    };
    for (const Expected& e : {Expected{&master.m_playerObstacleBank, {12, 12, 12, 11}},
                              Expected{&master.m_opponentObstacleBank, {11, 11, 11, 10}},
                              Expected{&master.m_middleWallBank, {3, 3, 3, 3}}})
    {
        std::vector<int32_t> ids;
        std::vector<size_t> sizes;
        for (const auto& bank : *e.list)
        {
            ids.push_back(bank->Id);
            sizes.push_back(bank->Elements.size());
            for (const std::string& name : bank->Elements)
                EXPECT_TRUE(Platform::Templates::Has(name)) << name;
        }
        // Ids and sizes are gathered in list order, so equal positions belong together: in {12,
        // 12, 12, 11} the last entry says bank 12 holds 11 names.
        EXPECT_EQ(ids, (std::vector<int32_t>{0, 10, 11, 12}));
        EXPECT_EQ(sizes, e.sizes);
    }
    // The default cohort: bank 0, rounded floor pieces, the bot's starting floor made.
    EXPECT_EQ(master.obstaclesPlayerPrefab, master.m_playerObstacleBank.front()->Elements);
    EXPECT_EQ(master.trackPrefab, "TrackPieceRounded");
    EXPECT_TRUE(master.opponentTrackStarter);
    // The streamed message is evaluated only when the check fails, so front() is never called on
    // an empty list.
    EXPECT_TRUE(log.Lines().empty()) << log.Lines().front();
}

namespace
{
// Records each line with its level.
class LevelCapture
{
public:
    LevelCapture()
    {
        // The line arrives as a view, so it is copied into a string that can outlive the call.
        Platform::Log::SetSink([this](Platform::LogLevel level, std::string_view line)
                               { lines.emplace_back(level, std::string(line)); });
    }
    // The sink holds this object's address and must go before the vector does. It is cleared, not
    // put back to an earlier one, so two captures can't be nested.
    ~LevelCapture() { Platform::Log::SetSink({}); }
    std::vector<std::pair<Platform::LogLevel, std::string>> lines;
};
} // namespace

TEST(GameContent, AMalformedTuningFileIsAnErrorAtStartUpNamingTheFileAndField)
{
    GameTestWorld game;
    DataFileOverride files;
    files.Set("Data/Tuning/InputData.json", R"({"MuAngle": "wide", "LambdaAngle": 0.6})");
    // The array is never closed, so parsing fails and no behaviour is left: this one file accounts
    // for two of the four errors.
    files.Set("Data/Tuning/BotBehaviours.json", R"([{"EloAtLeast": 0},)");
    files.Set("Data/Tuning/MovementData_Bot_AB.json", R"({"BaseSpeed": 6, "StunDuration": {"Hamer": 1}})");
    LevelCapture log;
    const std::vector<std::string> errors = GameContent::Install(*game.world);
    // Order matters in the comparison: the movement file's error comes first although its override
    // was set last.
    const std::vector<std::string> expected = {
        "Data/Tuning/MovementData_Bot_AB.json: field \"StunDuration.Hamer\" is not a field of this record",
        "Data/Tuning/InputData.json: field \"MuAngle\" must be a number",
        "Data/Tuning/BotBehaviours.json: not valid JSON",
        "Data/Tuning/BotBehaviours.json: no behaviour; the default one is used",
    };
    EXPECT_EQ(errors, expected);
    // Fatal, since the loop indexes log.lines by the expected count.
    ASSERT_EQ(log.lines.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i)
    {
        EXPECT_EQ(log.lines[i].first, Platform::LogLevel::Error) << log.lines[i].second;
        EXPECT_EQ(log.lines[i].second, expected[i]);
    }
    // The good fields of a bad file are still read; the bad one keeps its default.
    const auto input = AssetRegistry::Get<Game::Data::InputData>(TuningAssets::PlayerInputData);
    ASSERT_TRUE(input);
    EXPECT_FLOAT_EQ(input->MuAngle, 0.45f);
    EXPECT_FLOAT_EQ(input->LambdaAngle, 0.6f);
}
