// The game killed with SIGKILL at random moments while it saves every frame: after each kill
// every save file or its last good copy (".bak") is a whole record no older than after the kill
// before, nothing was kept aside as unreadable, and at most one temporary file per save file is
// left over.
// RACER_KILLS sets the number of kills (300 by default; scripts/soak runs thousands).
#include "Assets/scripts/Race/PlayerDataFile.h"
#include "Assets/scripts/Tuning/EloDataFile.h"
#include "Platform/Storage/AtomicFile.h"
#include "Support/RunCommand.h"
#include "Support/TempDir.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <vector>

namespace
{
int KillCount()
{
    const char* text = std::getenv("RACER_KILLS");
    const int count = text ? std::atoi(text) : 0;
    return count > 0 ? count : 300;
}

pid_t StartSoak(const std::string& dataDir)
{
    return AppTesting::StartRacer({"--headless", "--save-soak", "--data-dir", dataDir});
}

// What the files held after the last kill; each must be the same or newer after the next.
struct Seen
{
    int32_t level = 0;
    bool rating = false;
    double coins = -1.0;
    int counter = 0;
};

// The record of the main file when it is whole, else of its last good copy (the kill may come
// between the two renames of a save, or the main file may be torn); none when neither is whole.
template <class T, class Read>
std::optional<T> MainOrBackup(const std::filesystem::path& dir, const char* name, Read&& read)
{
    const std::string main = (dir / name).string();
    for (const std::string& path : {main, Platform::AtomicFile::BackupPathFor(main)})
        if (Platform::AtomicFile::Exists(path))
            if (std::optional<T> record = read(path))
                return record;
    return std::nullopt;
}

std::optional<nlohmann::json> JsonObject(const std::string& path)
{
    nlohmann::json json = nlohmann::json::parse(TempDir::ReadText(path), nullptr, false);
    return json.is_object() ? std::optional<nlohmann::json>(std::move(json)) : std::nullopt;
}

void ExpectWholeAndNotOlder(const std::filesystem::path& dir, Seen& seen)
{
    static const std::vector<std::string> saves = {"kezc9de32XC2.dat", "elo.dat", "settings.json",
                                                   "meta.bytes"};
    std::map<std::string, int> temporaries;
    for (const auto& entry : std::filesystem::directory_iterator(dir))
    {
        const std::string name = entry.path().filename().string();
        const bool known =
            name == "sdk-events.jsonl" || name == "game.lock" ||
            std::any_of(saves.begin(), saves.end(),
                        [&](const std::string& save)
                        { return name == save || name == Platform::AtomicFile::BackupPathFor(save); });
        const auto save = std::find_if(saves.begin(), saves.end(),
                                       [&](const std::string& s) { return name.rfind(s + ".tmp-", 0) == 0; });
        if (save != saves.end() && Platform::AtomicFile::IsTemporaryName(name))
            ++temporaries[*save];
        else
            EXPECT_TRUE(known) << "left over: " << entry.path();
    }
    for (const auto& [save, count] : temporaries)
        EXPECT_LE(count, 1) << "temporary files of " << save << " pile up";

    const auto level =
        MainOrBackup<int32_t>(dir, "kezc9de32XC2.dat",
                              [](const std::string& path) -> std::optional<int32_t>
                              {
                                  const auto data = PlayerDataFile::Load(path);
                                  return data ? std::optional(data.Value().level) : std::nullopt;
                              });
    if (seen.level > 0)
    {
        ASSERT_TRUE(level) << "no whole player file nor a whole copy of it";
    }
    if (level)
    {
        EXPECT_GE(*level, seen.level);
        seen.level = *level;
    }
    const auto results =
        MainOrBackup<int32_t>(dir, "elo.dat",
                              [](const std::string& path) -> std::optional<int32_t>
                              {
                                  const auto data = EloDataFile::Load(path);
                                  return data ? std::optional(data.Value().listOfWin.Count()) : std::nullopt;
                              });
    if (seen.rating)
    {
        ASSERT_TRUE(results) << "no whole rating file nor a whole copy of it";
    }
    if (results)
    {
        EXPECT_LE(*results, 5);
        seen.rating = true;
    }
    const auto settings = MainOrBackup<nlohmann::json>(dir, "settings.json", &JsonObject);
    if (seen.counter > 0)
    {
        ASSERT_TRUE(settings) << "no whole settings file nor a whole copy of it";
    }
    if (settings)
    {
        const int counter = settings->value("SaveSoakCounter", 0);
        EXPECT_GE(counter, seen.counter);
        seen.counter = counter;
    }
    auto meta = MainOrBackup<nlohmann::json>(dir, "meta.bytes", &JsonObject);
    if (seen.coins >= 0.0)
    {
        ASSERT_TRUE(meta) << "no whole meta records nor a whole copy of them";
    }
    if (meta)
    {
        double coins = -1.0;
        for (const nlohmann::json& record : (*meta)["lists"]["CollectibleProgress[CollectibleConfig]"])
            if (record.value("id", 0) == 1)
                coins = record.value("amount", -1.0);
        EXPECT_GE(coins, seen.coins) << "a credited coin was lost";
        seen.coins = coins;
    }
}

// How long this machine takes from starting the game to its first soak save (the level moved on),
// in microseconds: the kills are spread around it, whatever the machine's speed.
int StartUpMicroseconds(const std::filesystem::path& dir)
{
    std::filesystem::create_directory(dir);
    const std::string player = (dir / "kezc9de32XC2.dat").string();
    const auto start = std::chrono::steady_clock::now();
    const pid_t pid = StartSoak(dir.string());
    int elapsed = 0;
    while (pid > 0 && elapsed < 10000000)
    {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        elapsed = int(
            std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start)
                .count());
        if (Platform::AtomicFile::Exists(player))
            if (const auto data = PlayerDataFile::Load(player); data && data.Value().level > 1)
                break;
    }
    if (pid > 0)
    {
        ::kill(pid, SIGKILL);
        int status = 0;
        ::waitpid(pid, &status, 0);
    }
    return elapsed;
}

// One data directory killed `kills` times; returns how many kills found the level moved on,
// that is, came while the soak was saving.
int KillRepeatedly(const TempDir& root, int worker, int kills, unsigned seed, int startUp)
{
    const std::filesystem::path dir = root.File("worker-" + std::to_string(worker));
    std::filesystem::create_directory(dir);
    std::mt19937 random(seed + unsigned(worker));
    // Early kills land in the start-up and the first saves, later ones in the middle of the soak.
    // Start-up is slower while other tests load the machine: a kill that found nothing saved yet
    // moves this worker's window later, one that found a save moves it back a little.
    int window = startUp;
    Seen seen;
    int whileSaving = 0;
    for (int kill = 0; kill < kills; ++kill)
    {
        SCOPED_TRACE("seed " + std::to_string(seed) + ", worker " + std::to_string(worker) + ", kill " +
                     std::to_string(kill));
        const pid_t pid = StartSoak(dir.string());
        if (pid <= 0)
        {
            ADD_FAILURE() << "cannot start the game";
            break;
        }
        std::uniform_int_distribution<int> microseconds(window / 4, window + 150000);
        std::this_thread::sleep_for(std::chrono::microseconds(microseconds(random)));
        ::kill(pid, SIGKILL);
        int status = 0;
        ::waitpid(pid, &status, 0);
        EXPECT_TRUE(WIFSIGNALED(status)) << "the game stopped by itself with " << WEXITSTATUS(status);
        const int32_t before = seen.level;
        ExpectWholeAndNotOlder(dir, seen);
        const bool saved = seen.level > before;
        whileSaving += saved ? 1 : 0;
        window =
            saved ? std::max(startUp / 2, window - window / 20) : std::min(startUp * 4, window + window / 10);
        if (::testing::Test::HasFailure())
            break;
    }
    EXPECT_GT(seen.level, 1) << "the soak never got to save";
    EXPECT_GT(seen.counter, 0);
    return whileSaving;
}
} // namespace

TEST(RacerKill, EverySaveFileIsWholeAfterEachKill)
{
    // Start-up dominates each kill, so three data directories are killed side by side.
    constexpr int Workers = 3;
    const int kills = KillCount();
    const unsigned seed = std::random_device{}();
    const TempDir root;
    std::vector<int> whileSaving(Workers, 0);
    const int startUp = StartUpMicroseconds(root.File("start-up"));
    std::vector<std::thread> workers;
    for (int w = 0; w < Workers; ++w)
        workers.emplace_back(
            [&, w] {
                whileSaving[size_t(w)] =
                    KillRepeatedly(root, w, (kills + Workers - 1 - w) / Workers, seed, startUp);
            });
    for (std::thread& worker : workers)
        worker.join();
    int total = 0;
    for (int n : whileSaving)
        total += n;
    std::printf("%d kills, %d of them while saving (seed %u)\n", kills, total, seed);
    EXPECT_GT(total, kills / 4) << "most kills should land while the game saves";
}
