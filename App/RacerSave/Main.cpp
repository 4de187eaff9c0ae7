// racer-save: shows and writes the game's save files (player progress and rating).
//   racer-save show FILE
//   racer-save write-player FILE --level N --coins N --haptics true|false --sound true|false
//   racer-save write-elo FILE --results WLWW --elo X
//   racer-save show-meta DIR
// Exit codes: 0 done, 1 the file could not be written (or a game runs on its folder), 2 bad
// arguments or an unreadable file.
#include "Assets/Content/EmbeddedData.h"
#include "Assets/Quenlo/Collectibles/CollectibleViewModel.h"
#include "Assets/Quenlo/Data/DataLayer.h"
#include "Assets/scripts/Race/PlayerDataFile.h"
#include "Assets/scripts/Tuning/EloDataFile.h"
#include "Platform/Storage/AtomicFile.h"
#include "Platform/Storage/FloatText.h"
#include "Platform/Storage/FolderLock.h"
#include "Platform/Storage/NrbfReader.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace
{
// Reached only after the arguments have passed their checks, so a script can tell a bad command
// line from a locked folder or a failed save.
constexpr int WriteFailed = 1;
constexpr int BadInput = 2;

const char* Usage =
    "usage: racer-save show FILE\n"
    "       racer-save write-player FILE --level N --coins N --haptics true|false --sound true|false\n"
    "       racer-save write-elo FILE --results WLWW --elo X\n"
    "       racer-save show-meta DIR\n";

// Hands the code back so that a caller can report and leave in one return statement. Messages go
// to stderr, which leaves stdout to the JSON.
int Fail(const std::string& message, int code = BadInput)
{
    std::fprintf(stderr, "racer-save: %s\n", message.c_str());
    return code;
}

// The words double as JSON literals, printed without quotes, and are the same two that ParseBool
// accepts.
const char* Bool(bool value)
{
    return value ? "true" : "false";
}

// Parses the file into its root object, then lets the class name stored inside it choose the
// decoder. The file's own name plays no part.
int Show(const std::string& path)
{
    // Which of the two kinds the file holds is known only after parsing, so the read allows the
    // larger of their limits.
    const size_t cap = std::max(PlayerDataFile::MaxFileBytes, EloDataFile::MaxFileBytes);
    auto bytes = Platform::AtomicFile::Read(path, cap);
    if (!bytes)
        return Fail(bytes.Error());
    auto root = Platform::Nrbf::Read(bytes.Value());
    if (!root)
        return Fail(path + ": " + root.Error());
    const Platform::Nrbf::ClassObject* object = root.Value().AsObject();
    if (!object)
        return Fail(path + ": the file holds no class object");

    if (object->IsNamed(PlayerDataFile::ClassName))
    {
        auto data = PlayerDataFile::FromObject(*object);
        if (!data)
            return Fail(path + ": " + data.Error());
        const PlayerData& d = data.Value();
        std::printf("{\"type\":\"PlayerData\",\"level\":%d,\"coins\":%d,\"hapticsOn\":%s,\"soundOn\":%s}\n",
                    d.level, d.coins, Bool(d.hapticsOn), Bool(d.soundOn));
        return 0;
    }
    if (object->IsNamed(EloDataFile::ClassName))
    {
        auto data = EloDataFile::FromObject(*object);
        if (!data)
            return Fail(path + ": " + data.Error());
        const EloData& d = data.Value();
        // Joins the results in list order with a comma before each but the first: a win then a
        // loss gives true,false, and an empty list gives [].
        std::string results;
        for (int32_t i = 0; i < d.listOfWin.Count(); ++i)
            results += std::string(i ? "," : "") + Bool(d.listOfWin[i]);
        // A plain %f would cut the float to six decimals, so the text comes from FloatText
        // instead.
        std::printf("{\"type\":\"EloData\",\"listOfWin\":[%s],\"elo\":%s}\n", results.c_str(),
                    Platform::FloatText::Shortest(d.elo).c_str());
        return 0;
    }
    return Fail(path + ": the file holds a \"" + object->className + "\", not a PlayerData or an EloData");
}

// The meta records of the app files directory `dir`: what the currencies hold, the skins owned,
// each category's picks and the shop's counters. Currencies are what categories are bought with;
// skins are what categories hold.
int ShowMeta(const std::string& dir)
{
    namespace Collectibles = Quenlo::Meta::Collectibles;
    GameContent::RegisterEmbeddedData(); // the meta configs are authored data
    Quenlo::Data::DataLayer data;
    // The configs load after the registration above. Their errors are only printed, and the
    // records are still shown.
    for (const auto& e : data.LoadConfigs())
        std::fprintf(stderr, "racer-save: %s\n", e.c_str());
    // What the game would load: the file, else its last good copy with one line saying why. Read
    // only: unlike the game, the tool keeps no garbled file aside.
    using Kind = Quenlo::Data::StoredRead::Kind;
    const std::string path = dir + std::string(Quenlo::Data::DataLayer::FileName);
    const Quenlo::Data::StoredRead read = data.ReadStored(path);
    if (read.kind != Kind::Read)
    {
        const std::string backup = Platform::AtomicFile::BackupPathFor(path);
        const Quenlo::Data::StoredRead last = data.ReadStored(backup);
        // With no backup, the first error says it all. A backup that exists but cannot be read is
        // reported together with the first error.
        if (last.kind == Kind::Missing)
            return Fail(read.error);
        if (last.kind != Kind::Read)
            return Fail(read.error + "; its last good copy: " + last.error);
        std::fprintf(stderr, "racer-save: %s; showing its last good copy %s\n", read.error.c_str(),
                     backup.c_str());
    }
    // Reached only when one of the two reads succeeded; the other cases have returned above.
    Collectibles::CollectibleViewModel model(data);
    model.Initialize();

    using Json = nlohmann::ordered_json;
    Json currencies = Json::array();
    Json skins = Json::array();
    Json picks = Json::array();
    // Ids already printed, shared by currencies and skins. Two categories bought with the same
    // currency list it a single time.
    std::vector<int32_t> listed;
    // Answers whether the id is new and records it in the same call, so asking twice about one id
    // gives true, then false.
    auto once = [&](int32_t id)
    {
        if (std::find(listed.begin(), listed.end(), id) != listed.end())
            return false;
        listed.push_back(id);
        return true;
    };
    for (const Collectibles::ICategory* category : model.Categories())
    {
        if (const auto* currency = model.FindWithConfigId(category->CurrencyId());
            currency && once(currency->Id()))
            currencies.push_back(
                {{"id", currency->Id()}, {"name", currency->Name()}, {"amount", currency->Amount()}});
        // The amount is tested before once(), because once() marks the id as listed even if the
        // skin is then left out.
        for (const Collectibles::ICollectible* skin : category->Collectibles())
            if (skin->Amount() >= 1 && once(skin->Id()))
                skins.push_back({{"id", skin->Id()}, {"name", skin->Name()}});
        // Last() may be null, and lastId is then written as 0.
        const Collectibles::ICollectible* last = category->Last();
        picks.push_back({{"category", category->Id()},
                         {"name", category->Name()},
                         {"bought", category->Amount()},
                         {"lastId", last ? last->Id() : 0},
                         {"usedCollectibleId", category->UsedCollectibleId()}});
    }
    Json shops = Json::array();
    // Records without a config are passed over.
    for (const auto& shop : data.shops.Records())
        if (shop->config)
            shops.push_back({{"id", shop->id},
                             {"numberOfPurchaseDone", shop->numberOfPurchaseDone},
                             {"moduleOpenCount", shop->moduleOpenCount},
                             {"rewardedVideoWatched", shop->rewardedVideoWatched},
                             {"totalSecondSpentInShop", shop->totalSecondSpentInShop},
                             {"lastOpeningTotalSecondSpentInShop", shop->lastOpeningTotalSecondSpentInShop}});
    // ordered_json keeps the keys in the order written here, where plain json would sort them, so
    // "type" stays first.
    const Json state = {{"type", "Meta"},
                        {"currencies", currencies},
                        {"ownedSkins", skins},
                        {"picks", picks},
                        {"shops", shops}};
    std::printf("%s\n", state.dump().c_str());
    return 0;
}

// "--name value" pairs after the file; every name must be one of `allowed`, once.
std::optional<std::map<std::string, std::string>>
Options(int argc, char** argv, int first, const std::vector<std::string>& allowed, std::string& error)
{
    std::map<std::string, std::string> options;
    // Names sit at first, first + 2 and so on, each followed by its value. A value is taken as it
    // stands even if it looks like an option: after "--level --coins" the level's text is
    // "--coins", which ParseInt later refuses.
    for (int i = first; i < argc; i += 2)
    {
        const std::string name = argv[i];
        bool known = false;
        for (const auto& a : allowed)
            known = known || a == name;
        if (!known)
        {
            error = "unknown option " + name;
            return std::nullopt;
        }
        if (i + 1 >= argc)
        {
            error = name + " needs a value";
            return std::nullopt;
        }
        // emplace leaves an existing entry alone and reports false, which is how a repeated name
        // shows up.
        if (!options.emplace(name, argv[i + 1]).second)
        {
            error = name + " given twice";
            return std::nullopt;
        }
    }
    // Once this passes, the map holds exactly the allowed names, so the callers can use operator[]
    // without creating empty entries.
    for (const auto& a : allowed)
        if (!options.count(a))
        {
            error = "missing " + a;
            return std::nullopt;
        }
    return options;
}

// Gives a value only if the whole text is a decimal number that fits 32 bits. Leading spaces and a
// plus sign pass, since strtoll skips them; "12x" does not, as parsing stops at the x.
std::optional<int32_t> ParseInt(const std::string& text)
{
    // strtoll would turn empty text into 0 with nothing left over, and the checks below would
    // accept it.
    if (text.empty())
        return std::nullopt;
    // strtoll sets errno on overflow but does not clear it on success, so an old value would look
    // like a failure.
    errno = 0;
    char* end = nullptr;
    const long long value = std::strtoll(text.c_str(), &end, 10);
    // errno catches what overflows long long; the limits catch the rest. 3000000000 parses without
    // an error and is refused by the upper limit.
    if (errno != 0 || *end != '\0' || value < std::numeric_limits<int32_t>::min() ||
        value > std::numeric_limits<int32_t>::max())
        return std::nullopt;
    return int32_t(value);
}

// Exact, lower-case words only: "True" and "1" give nothing.
std::optional<bool> ParseBool(const std::string& text)
{
    if (text == "true")
        return true;
    if (text == "false")
        return false;
    return std::nullopt;
}

// Turns the result of a save into the exit code, printing its error on the way.
int Written(const Platform::Result<void>& result)
{
    return result ? 0 : Fail(result.Error(), WriteFailed);
}

// Writes under the lock of the file's folder, refused while a game holds it: the running game
// would write its own record over this one, or this one under its feet.
template <class Save> int WriteUnlessInUse(const std::string& path, Save&& save)
{
    // A bare file name has an empty parent path, which stands for the current folder and becomes
    // "." below.
    const std::string folder = std::filesystem::path(path).parent_path().string();
    // The result must stay a named local: it is destroyed only after save() has run in the return
    // statement, so the lock covers the whole write.
    const auto lock = Platform::FolderLock::TakeIfPresent(folder.empty() ? "." : folder);
    if (!lock)
        return Fail(lock.Error() + "; not writing " + path, WriteFailed);
    return Written(save());
}

// Parses and checks each option before the lock is taken, so bad input leaves the file untouched.
// main has already made sure that argv[2] exists.
int WritePlayer(int argc, char** argv)
{
    const std::string path = argv[2];
    std::string error;
    auto options = Options(argc, argv, 3, {"--level", "--coins", "--haptics", "--sound"}, error);
    if (!options)
        return Fail(error);
    auto& o = *options;
    const auto level = ParseInt(o["--level"]);
    const auto coins = ParseInt(o["--coins"]);
    const auto haptics = ParseBool(o["--haptics"]);
    const auto sound = ParseBool(o["--sound"]);
    if (!level || *level < 1)
        return Fail("--level must be a whole number from 1, not \"" + o["--level"] + "\"");
    if (!coins || *coins < 0)
        return Fail("--coins must be a whole number from 0, not \"" + o["--coins"] + "\"");
    if (!haptics)
        return Fail("--haptics must be true or false, not \"" + o["--haptics"] + "\"");
    if (!sound)
        return Fail("--sound must be true or false, not \"" + o["--sound"] + "\"");
    PlayerData data;
    data.level = *level;
    data.coins = *coins;
    data.hapticsOn = *haptics;
    data.soundOn = *sound;
    // The lambda borrows path and data, which is fine because it runs before this call returns.
    return WriteUnlessInUse(path, [&] { return PlayerDataFile::Save(path, data); });
}

// Follows the same order as WritePlayer: options, checks, then the locked write.
int WriteElo(int argc, char** argv)
{
    const std::string path = argv[2];
    std::string error;
    auto options = Options(argc, argv, 3, {"--results", "--elo"}, error);
    if (!options)
        return Fail(error);
    auto& o = *options;
    const std::string& results = o["--results"];
    // The game keeps the latest five results.
    if (results.size() > 5)
        return Fail("--results holds at most 5 results, not " + std::to_string(results.size()));
    EloData data;
    // Keeps the order of the letters: WLWW becomes true, false, true, true. Empty text is accepted
    // and gives an empty list.
    for (char c : results)
    {
        if (c != 'W' && c != 'L')
            return Fail("--results takes W (win) and L (loss), not \"" + results + "\"");
        data.listOfWin.Add(c == 'W');
    }
    const std::string& eloText = o["--elo"];
    char* end = nullptr;
    errno = 0;
    // For empty text strtof is not called and end stays null. The next condition therefore has to
    // test for empty text before it reads *end.
    const float elo = eloText.empty() ? NAN : std::strtof(eloText.c_str(), &end);
    // strtof accepts "nan" and "inf" as numbers. NaN would slip through both range comparisons,
    // since each is false for it, so isfinite has to refuse it.
    if (eloText.empty() || errno != 0 || *end != '\0' || !std::isfinite(elo) || elo < 0.0f || elo > 1.0f)
        return Fail("--elo must be a number from 0 to 1, not \"" + eloText + "\"");
    data.elo = elo;
    return WriteUnlessInUse(path, [&] { return EloDataFile::Save(path, data); });
}
} // namespace

int main(int argc, char** argv)
{
    // Each command has its file or folder in argv[2]. Checking here lets the handlers read it
    // without a test of their own.
    if (argc < 3)
    {
        std::fputs(Usage, stderr);
        return BadInput;
    }
    const std::string command = argv[1];
    if (command == "show")
    {
        if (argc != 3)
            return Fail("show takes one file");
        return Show(argv[2]);
    }
    if (command == "show-meta")
    {
        if (argc != 3)
            return Fail("show-meta takes one directory");
        return ShowMeta(argv[2]);
    }
    // The write commands get the whole command line, because Options checks what follows the file.
    if (command == "write-player")
        return WritePlayer(argc, argv);
    if (command == "write-elo")
        return WriteElo(argc, argv);
    std::fputs(Usage, stderr);
    return Fail("unknown command " + command);
}
