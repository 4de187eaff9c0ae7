// racer --seed N: two headless autoplay runs of the same seed from the same (fresh) saves give the
// same trace line for line and the same files byte for byte; another seed plays another race; a
// run without a seed traces the one it picked first, and that seed plays the same race again.
#include "Support/RunCommand.h"
#include "Support/TempDir.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <map>
#include <string>

namespace
{
struct Played
{
    std::string trace;
    std::map<std::string, std::string> files; // the data folder's, by name
};

Played Play(const TempDir& dir, const std::string& name, const std::string& flags)
{
    const std::string data = dir.File(name);
    const std::string trace = dir.File(name + ".jsonl");
    const AppTesting::Outcome run =
        AppTesting::Racer("--headless --autoplay --data-dir " + data + " --trace " + trace + " " + flags);
    EXPECT_EQ(run.code, 0) << run.output;
    Played out{TempDir::ReadText(trace), {}};
    for (const auto& entry : std::filesystem::directory_iterator(data))
        out.files[entry.path().filename().string()] = TempDir::ReadText(entry.path().string());
    return out;
}

// The trace without its first line (the seed).
std::string Race(const std::string& trace)
{
    return trace.substr(trace.find('\n') + 1);
}
} // namespace

TEST(SeededRun, TheSameSeedPlaysTheSameRaceToTheSameSavesAndAnotherSeedAnother)
{
    TempDir dir;
    const Played first = Play(dir, "first", "--levels 2 --seed 5");
    const Played second = Play(dir, "second", "--levels 2 --seed 5");
    ASSERT_NE(first.trace.find("\"levelEnd\""), std::string::npos) << first.trace;
    EXPECT_EQ(first.trace.substr(0, first.trace.find('\n')), "{\"t\":0.00,\"event\":\"seed\",\"value\":5}");
    EXPECT_EQ(second.trace, first.trace);
    ASSERT_GE(first.files.size(), 4u);
    EXPECT_EQ(second.files, first.files);

    const Played other = Play(dir, "other", "--levels 2 --seed 6");
    EXPECT_NE(Race(other.trace), Race(first.trace));
}

TEST(SeededRun, ARunWithoutASeedTracesTheOneItPickedAndThatSeedPlaysItAgain)
{
    TempDir dir;
    const Played picked = Play(dir, "picked", "--levels 1");
    const nlohmann::json line = nlohmann::json::parse(picked.trace.substr(0, picked.trace.find('\n')));
    ASSERT_EQ(line["event"], "seed");
    const uint32_t seed = line["value"];
    const Played again = Play(dir, "again", "--levels 1 --seed " + std::to_string(seed));
    EXPECT_EQ(again.trace, picked.trace);
    EXPECT_EQ(again.files, picked.files);
}
