// The meta records through the real executables: a first start writes them, the old player
// file's coins move into the currency once, and racer-save show-meta reads them back.
#include "Support/RunCommand.h"
#include "Support/TempDir.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <string>

namespace
{
using AppTesting::Outcome;

// Standard error is folded into the output, so the tests can search the tool's messages as well as
// its JSON.
Outcome Save(const std::string& args)
{
    return AppTesting::Run(std::string(RACER_BIN_DIR) + "/App/racer-save " + args + " 2>&1");
}

// The state show-meta prints; fails the test when it does not print one.
nlohmann::json Meta(const TempDir& dir)
{
    const Outcome shown = Save("show-meta " + dir.Path());
    EXPECT_EQ(shown.code, 0) << shown.output;
    // The false turns exceptions off: bad text comes back as a discarded value. The checks are
    // EXPECTs because gtest's ASSERT macros cannot be used in a function that returns a value.
    const auto json = nlohmann::json::parse(shown.output, nullptr, false);
    EXPECT_FALSE(json.is_discarded()) << shown.output;
    return json;
}

// Gives -1 when no currency is named Coins, so a missing record is not mistaken for a balance of
// 0.
double Coins(const nlohmann::json& meta)
{
    for (const auto& currency : meta["currencies"])
        if (currency["name"] == "Coins")
            return currency["amount"].get<double>();
    return -1;
}

// Reads the balance left in the old player file, not the currency. Output that is not JSON gives
// -1, so a failed read cannot pass for the 0 expected after the move.
int PlayerCoins(const TempDir& dir)
{
    const Outcome shown = Save("show " + dir.File("kezc9de32XC2.dat"));
    const auto json = nlohmann::json::parse(shown.output, nullptr, false);
    return json.is_discarded() ? -1 : json["coins"].get<int>();
}

// A failed ASSERT in here returns from this helper only; the calling test goes on, already marked
// as failed.
void Start(const TempDir& dir)
{
    const Outcome run = AppTesting::Racer("--headless --frames 120 --data-dir " + dir.Path());
    ASSERT_EQ(run.code, 0) << run.output;
}

TEST(MetaStart, AFirstStartOwnsTheDefaultSkins)
{
    TempDir dir;
    Start(dir);
    const auto meta = Meta(dir);
    EXPECT_EQ(meta["type"], "Meta");
    // 0 also proves that the Coins record was written, as Coins would return -1 without it.
    EXPECT_EQ(Coins(meta), 0);
    std::vector<int> owned;
    for (const auto& skin : meta["ownedSkins"])
        owned.push_back(skin["id"].get<int>());
    EXPECT_EQ(owned, (std::vector<int>{200, 300}));
    EXPECT_EQ(meta["picks"].size(), 2u);
    EXPECT_EQ(meta["shops"][0]["numberOfPurchaseDone"], 0);
}

// An older player file holding 137 coins, then a start that moves them into the meta records.
void StartWithOldCoins(const TempDir& dir)
{
    // The player file has to be in place before the first start, as that start is the one that
    // moves its coins.
    const Outcome written = Save("write-player " + dir.File("kezc9de32XC2.dat") +
                                 " --level 4 --coins 137 --haptics true --sound false");
    ASSERT_EQ(written.code, 0) << written.output;
    Start(dir);
}

// The second start is the point of the test: if the same 137 coins were added again, the currency
// would show 274.
TEST(MetaStart, OldCoinsMoveIntoTheCurrencyOnce)
{
    TempDir dir;
    StartWithOldCoins(dir);
    EXPECT_EQ(Coins(Meta(dir)), 137);
    EXPECT_EQ(PlayerCoins(dir), 0);
    Start(dir);
    EXPECT_EQ(Coins(Meta(dir)), 137) << "a second start changes nothing";
    EXPECT_EQ(PlayerCoins(dir), 0);
}

TEST(MetaStart, ShowMetaRefusesWhatItCannotRead)
{
    TempDir dir;
    const Outcome missing = Save("show-meta " + dir.Path());
    EXPECT_EQ(missing.code, 2) << missing.output;
    // JSON that breaks off inside its list. No backup lies beside it, so the tool has nothing to
    // fall back on.
    TempDir::WriteText(dir.File("meta.bytes"), "{\"lists\": [");
    const Outcome garbled = Save("show-meta " + dir.Path());
    EXPECT_EQ(garbled.code, 2);
    EXPECT_NE(garbled.output.find("meta.bytes"), std::string::npos) << garbled.output;
    EXPECT_EQ(TempDir::ReadText(dir.File("meta.bytes")), "{\"lists\": [")
        << "the tool never changes the file";
}
// The game's fallback, read only: a main file that does not read shows its last good copy, with
// one line saying why, and neither file is changed.
TEST(MetaStart, ShowMetaReadsTheLastGoodCopyWhenTheFileDoesNot)
{
    TempDir dir;
    StartWithOldCoins(dir);
    // The bytes of a good file, kept to build the half-cut case and to restore the backup in each
    // round.
    const std::string whole = TempDir::ReadText(dir.File("meta.bytes"));
    ASSERT_EQ(Coins(Meta(dir)), 137);
    // Kept without a redirection because each case runs it twice, once for each output stream.
    const std::string tool = std::string(RACER_BIN_DIR) + "/App/racer-save show-meta " + dir.Path();
    struct Case
    {
        const char* name;
        // Tells a missing file from an empty one, as main is an empty string in both cases.
        bool mainIsThere;
        std::string main;
    };
    const Case cases[] = {
        {"cut in half", true, whole.substr(0, whole.size() / 2)},
        {"not JSON", true, "\x01\x02garbage"},
        {"empty", true, ""},
        {"missing", false, ""},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Clears what the case before left behind; without this the missing case would still find
        // the empty file.
        std::filesystem::remove(dir.File("meta.bytes"));
        if (c.mainIsThere)
            TempDir::WriteText(dir.File("meta.bytes"), c.main);
        TempDir::WriteText(dir.File("meta.bytes.bak"), whole);
        // Standard error is dropped here, so standard output alone must be valid JSON even when
        // the fallback is used.
        const Outcome shown = AppTesting::Run(tool + " 2>/dev/null");
        EXPECT_EQ(shown.code, 0) << shown.output;
        const auto meta = nlohmann::json::parse(shown.output, nullptr, false);
        ASSERT_FALSE(meta.is_discarded()) << shown.output;
        EXPECT_EQ(Coins(meta), 137);
        // The order of the redirections matters: standard error goes to the captured output first,
        // then standard output is thrown away. The other way round, both would be lost.
        const Outcome said = AppTesting::Run(tool + " 2>&1 >/dev/null");
        EXPECT_EQ(std::count(said.output.begin(), said.output.end(), '\n'), 1) << said.output;
        EXPECT_NE(said.output.find("last good copy " + dir.File("meta.bytes.bak")), std::string::npos)
            << said.output;
        // In the missing case this checks that the tool does not put the main file back from the
        // backup.
        EXPECT_EQ(std::filesystem::exists(dir.File("meta.bytes")), c.mainIsThere);
        if (c.mainIsThere)
        {
            EXPECT_EQ(TempDir::ReadText(dir.File("meta.bytes")), c.main) << "the tool never changes the file";
        }
        EXPECT_EQ(TempDir::ReadText(dir.File("meta.bytes.bak")), whole);
    }

    // Neither reads: both reasons, and nothing shown.
    TempDir::WriteText(dir.File("meta.bytes"), "{\"lists\": [");
    // Well-formed JSON this time, but with a number for lists, so the backup is refused for its
    // content and not its syntax.
    TempDir::WriteText(dir.File("meta.bytes.bak"), "{\"lists\": 3}");
    const Outcome neither = Save("show-meta " + dir.Path());
    EXPECT_EQ(neither.code, 2) << neither.output;
    // The colon and space after the path keep this from matching the backup's message, where .bak
    // follows meta.bytes.
    EXPECT_NE(neither.output.find(dir.File("meta.bytes") + ": "), std::string::npos) << neither.output;
    EXPECT_NE(neither.output.find(dir.File("meta.bytes.bak") + ": "), std::string::npos) << neither.output;
}
} // namespace
