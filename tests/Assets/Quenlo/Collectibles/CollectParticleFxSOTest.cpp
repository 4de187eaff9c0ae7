// The collect effect's asset: the shipped file reads clean and is registered; a bad value keeps
// its default with one line naming it, and leaves the rest of the file read.
#include "Assets/Quenlo/Collectibles/CollectParticleFxSO.h"
#include "Assets/BuiltInContent.h"
#include "Platform/Core/AssetRegistry.h"
#include "Platform/Core/Log.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace
{
using Quenlo::Meta::Collectibles::CollectParticleFxSO;

TEST(CollectParticleFxSO, TheShippedFileReadsCleanAndIsRegistered)
{
    // The capture is opened before the load, so a line logged while loading is caught as well as
    // the lines LoadShipped returns; both have to be empty.
    Platform::Log::Capture log;
    EXPECT_TRUE(CollectParticleFxSO::LoadShipped().empty());
    EXPECT_TRUE(log.Lines().empty());
    // The asset is fetched by name only after LoadShipped has run, since that call is what
    // registers it here. The assert stops the test before an empty result is dereferenced below.
    auto asset = Platform::AssetRegistry::Get<CollectParticleFxSO>(CollectParticleFxSO::AssetName);
    ASSERT_TRUE(asset);
    EXPECT_GT(asset->spreadDuration, 0.f);
    EXPECT_GT(asset->gatherDuration, 0.f);
    EXPECT_GT(asset->spreadEndScale, 0.f) << "particles that can be seen on the ring";
    EXPECT_GT(asset->gatherEndScale, 0.f);
}

// The test first proves that one good document reads without a line, then patches a single value
// of it per case. Every field starts away from its default, so a default found in the record
// afterwards can only come from the refusal of the bad value.
TEST(CollectParticleFxSO, EachBadValueKeepsItsDefaultWithOneLine)
{
    // A good file to start from, every field set away from its default.
    const nlohmann::json good = {
        {"disc",
         {{"center", {5, 6, 0}},
          {"normal", {0, 0, 2}},
          {"range", 180},
          {"radiusMin", 2},
          {"radiusMax", 3},
          {"radiusFactor", 50}}},
        {"spreadDuration", 0.4},
        {"spreadScaleOverTime", {{"useCurve", false}, {"curveTypeIndex", 23}}},
        {"sreadStartScale", 0.3},
        {"spreadEndScale", 1.5},
        {"spreadProgressOverTime", {{"reversed", true}}},
        {"transitionDuration", 0.2},
        {"gatherDuration", 0.6},
        {"allTogether", true},
        {"gatherScaleOverTime", {{"curve", {{{"time", 0}, {"value", 0}}, {{"time", 1}, {"value", 2}}}}}},
        {"gatherEndScale", 0.5},
        {"gatherProgressOverTime", {{"useCurve", false}, {"curveTypeIndex", 7}}},
        {"waveMovement", {{"useCurve", false}}},
        {"waveAxis", {30, 0, 0}},
    };
    // Had this unpatched read given a line of its own, the count of exactly one line in the cases
    // below would prove nothing.
    CollectParticleFxSO read;
    ASSERT_TRUE(CollectParticleFxSO::Read("fx.json", good.dump(), read).empty());
    EXPECT_EQ(read.disc.center, Platform::Vector3(5.f, 6.f, 0.f));
    EXPECT_FLOAT_EQ(read.disc.range, 180.f);
    EXPECT_FLOAT_EQ(read.gatherDuration, 0.6f);
    EXPECT_TRUE(read.allTogether);
    EXPECT_EQ(read.spreadScaleOverTime.curveTypeIndex, 23);
    EXPECT_TRUE(read.spreadProgressOverTime.reversed);
    // The keys rise from 0 to 2, so half way gives 1. The default curve gives 0.5 there, which the
    // bad-key cases below rely on to tell the two apart.
    EXPECT_FLOAT_EQ(read.gatherScaleOverTime.Evaluate(0.5f), 1.f);
    EXPECT_EQ(read.waveAxis, Platform::Vector3(30.f, 0.f, 0.f));

    // One patch of the good document: the pointer `at` says which value `bad` replaces, `named` is
    // text the single line must contain, and `keptDefault` looks at the record read.
    struct Case
    {
        const char* what;
        nlohmann::json::json_pointer at;
        nlohmann::json bad;
        const char* named;
        std::function<bool(const CollectParticleFxSO&)> keptDefault;
    };
    // A record nobody has read into, used as the source of the defaults. The lambdas hold it by
    // reference, so it has to outlive the cases.
    const CollectParticleFxSO d;
    using Ptr = nlohmann::json::json_pointer;
    // Some cases depend on what the good document holds. A radiusMin of 9 is wrong only against
    // its radiusMax of 3, and both radii then go back to their defaults. The misspelt field leaves
    // the real one in place, so spreadDuration is expected to be the document's 0.4 and not the
    // default.
    const std::vector<Case> cases = {
        {"a negative duration", Ptr("/spreadDuration"), -1, "spreadDuration",
         [&](const auto& r) { return r.spreadDuration == d.spreadDuration; }},
        {"a duration of hours", Ptr("/gatherDuration"), 3600, "gatherDuration",
         [&](const auto& r) { return r.gatherDuration == d.gatherDuration; }},
        {"a text for a number", Ptr("/transitionDuration"), "fast", "transitionDuration",
         [&](const auto& r) { return r.transitionDuration == d.transitionDuration; }},
        {"a negative scale", Ptr("/gatherEndScale"), -0.5, "gatherEndScale",
         [&](const auto& r) { return r.gatherEndScale == d.gatherEndScale; }},
        {"a range past a full turn", Ptr("/disc/range"), 720, "disc.range",
         [&](const auto& r) { return r.disc.range == d.disc.range; }},
        {"a zero normal",
         Ptr("/disc/normal"),
         {0, 0, 0},
         "disc.normal",
         [&](const auto& r) { return r.disc.normal == d.disc.normal; }},
        {"a centre of two numbers",
         Ptr("/disc/center"),
         {1, 2},
         "disc.center",
         [&](const auto& r) { return r.disc.center == d.disc.center; }},
        {"radii the wrong way round", Ptr("/disc/radiusMin"), 9, "disc",
         [&](const auto& r)
         { return r.disc.radiusMin == d.disc.radiusMin && r.disc.radiusMax == d.disc.radiusMax; }},
        {"a preset that does not exist", Ptr("/gatherProgressOverTime/curveTypeIndex"), 31,
         "gatherProgressOverTime.curveTypeIndex",
         [&](const auto& r) { return r.gatherProgressOverTime.curveTypeIndex == 0; }},
        {"keys at one time",
         Ptr("/gatherScaleOverTime/curve"),
         {{{"time", 0}, {"value", 0}}, {{"time", 0}, {"value", 1}}},
         "gatherScaleOverTime.curve",
         [&](const auto& r) { return r.gatherScaleOverTime.Evaluate(0.5f) == 0.5f; }},
        {"a key at a time that is no number", Ptr("/gatherScaleOverTime/curve/1/time"),
         std::numeric_limits<double>::infinity(), "gatherScaleOverTime.curve",
         [&](const auto& r) { return r.gatherScaleOverTime.Evaluate(0.5f) == 0.5f; }},
        {"a curve asked for without keys",
         Ptr("/waveMovement"),
         {{"curve", nlohmann::json::array()}},
         "waveMovement",
         [&](const auto& r) { return !r.waveMovement.useCurve; }},
        {"a misspelt field", Ptr("/spreadDurration"), 2, "spreadDurration",
         [&](const auto& r) { return r.spreadDuration == 0.4f; }},
    };
    for (const Case& c : cases)
    {
        // A fresh copy for each case keeps one bad value from reaching the next, which would add a
        // second line.
        nlohmann::json doc = good;
        // Writing through the pointer replaces a value that exists and adds a member that does
        // not, which is how the misspelt field gets in. The infinite time is written by dump() as
        // null, so the reader meets a key whose time is not a number.
        doc[c.at] = c.bad;
        CollectParticleFxSO record;
        const auto lines = CollectParticleFxSO::Read("fx.json", doc.dump(), record);
        // An assert and not an expect, because the next check reads lines[0], which does not exist
        // when no line came back.
        ASSERT_EQ(lines.size(), 1u) << c.what << (lines.empty() ? "" : ": " + lines[0]);
        EXPECT_NE(lines[0].find(c.named), std::string::npos) << c.what << ": " << lines[0];
        EXPECT_TRUE(c.keptDefault(record)) << c.what;
        EXPECT_FLOAT_EQ(record.spreadEndScale, 1.5f) << c.what << ": the rest is read";
    }
}
} // namespace
