// The racer executable: parses the flags, builds the game in a World and lets the host they choose
// drive its frames.
#include "App/Racer/Autoplay.h"
#include "App/Racer/FrameStatsLog.h"
#include "App/Racer/GameSdk.h"
#include "App/Racer/GameVersion.h"
#include "App/Racer/LevelDump.h"
#include "App/Racer/MakeHost.h"
#include "App/Racer/Options.h"
#include "App/Racer/RecordingFile.h"
#include "App/Racer/ReplayOptions.h"
#include "App/Racer/SaveSoak.h"
#include "App/Racer/SavedFiles.h"
#include "App/Racer/VideoOverlay.h"
#include "Assets/Content/GameContent.h"
#include "Assets/Content/Showcase.h"
#include "Assets/scripts/Race/RaceTrace.h"
#include "Platform/Core/Clock.h"
#include "Platform/Core/Log.h"
#include "Platform/Core/Seeds.h"
#include "Platform/Core/Templates.h"
#include "Platform/Core/World.h"
#include "Platform/Host/HeadlessHost.h"
#include "Platform/Host/SessionPlayer.h"
#include "Platform/Host/SessionRecorder.h"
#include "Platform/Input/Input.h"
#include "Platform/Render/Camera.h"
#include "Platform/Render/Font.h"
#include "Platform/Render/NullRenderBackend.h"
#include "Platform/Render/Screen.h"
#include "Platform/Sdk/SdkLocator.h"
#include "Platform/Storage/AppFiles.h"
#include "Platform/Storage/AtomicFile.h"
#include "Platform/Storage/FolderLock.h"
#include "Platform/Storage/SettingsStore.h"

#include <chrono>
#include <cstdio>
#include <memory>
#include <optional>
#include <random>
#include <thread>

namespace
{
// The names of the preference path and of the window.
constexpr const char* OrganisationName = "Quenlo";
constexpr const char* ApplicationName = "Racer";

void SaveSettings()
{
    if (auto saved = Platform::SettingsStore::Global().Save(); !saved)
        Platform::Log::Error("racer: settings not saved: " + saved.Error());
}

// The game, or the showcase / a sandbox template when asked.
void InstallContent(Platform::World& world, const Options& options)
{
    GameContent::Install(world);
    if (options.saveSoak)
        SaveSoak::Install();
    if (!options.sandbox.empty())
    {
        Showcase::SetSandboxTemplate(options.sandbox);
        world.LoadScene("sandbox");
    }
    else if (options.showcase)
        world.LoadScene("showcase");
}

// Until the game's main scene has a camera, the window shows the showcase, not a black screen.
void ShowcaseWhileGameIsEmpty(Platform::World& world, const Options& options, bool& checked)
{
    if (checked || options.showcase || !options.sandbox.empty() || world.ActiveScene() != "main")
        return;
    checked = true;
    if (!world.FindObjectOfType<Platform::Camera>(true))
        world.LoadScene("showcase");
}

// A headless run, or a screenshot, steps a fixed time: the same frames (and picture) every run.
std::unique_ptr<Platform::Clock> MakeClock(const Options& options)
{
    if (options.headless || !options.screenshot.empty())
        return std::make_unique<Platform::VirtualClock>(1.0 / 60.0);
    return std::make_unique<Platform::RealClock>();
}

// How often a recording is written while the run goes on, so a crash keeps what led to it.
constexpr long RecordingWriteFrames = 600;

void SaveRecording(const Options& options, const Platform::SessionRecorder& recorder)
{
    if (auto saved = RecordingFile::Save(options.record, recorder.Recorded()); !saved)
        Platform::Log::Error("racer: recording not saved: " + saved.Error());
}

// Steps the replay in the window at its recorded pace times the speed asked for.
int RunPaced(Platform::Host& host, Platform::World& world, const Platform::SessionPlayer& player,
             double speed)
{
    const auto start = std::chrono::steady_clock::now();
    while (host.Step(world))
        std::this_thread::sleep_until(start +
                                      std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                          std::chrono::duration<double>(player.RecordedSeconds() / speed)));
    return host.ExitCode();
}

// `recorder` records the run; `player` plays a recorded one back instead of the finger.
int Run(const Options& options, Platform::SessionRecorder* recorder, Platform::SessionPlayer* player,
        const Platform::Session* replayed)
{
    // The SDK outlives the World and its scenes.
    const std::unique_ptr<Platform::Sdk::LocalSdk> sdk = MakeGameSdk(options);
    const Platform::Sdk::SdkLocator::Scope installed(*sdk);
    std::unique_ptr<Platform::Clock> clock = player ? player->MakeClock() : MakeClock(options);
    if (recorder)
        clock = recorder->Wrap(std::move(clock));
    Platform::World world(std::move(clock));
    const std::unique_ptr<Platform::Host> host = MakeHost(options, ApplicationName, replayed);
    if (!host)
        return 1;
    FrameStatsLog stats;
    if (!options.frameStats.empty())
    {
        if (!stats.Open(options.frameStats))
        {
            std::fprintf(stderr, "racer: cannot write %s\n", options.frameStats.c_str());
            return 2;
        }
        host->SetFrameShown([&](Platform::World& w, double work)
                            { stats.Write(w, GameContent::StateName(), work); });
    }
    host->Attach(world);
    Platform::Input& input = *world.GetSystem<Platform::Input>();
    if (recorder)
    {
        recorder->Watch(input);
        recorder->Watch(*sdk);
    }
    long frames = options.frames;
    if (player)
    {
        player->Feed(input);
        if (auto* headless = dynamic_cast<Platform::HeadlessHost*>(host.get()))
            player->SetScreenListener(
                [headless, &input](int width, int height)
                {
                    if (Platform::NullRenderBackend* backend = headless->Backend())
                        backend->SetSize(width, height);
                    Platform::Screen::SetSize(width, height);
                    input.SetScreenSize(width, height);
                });
        frames = frames < 0 ? player->FrameCount() : std::min(frames, player->FrameCount());
    }
    InstallContent(world, options);
    const VideoOverlay& overlay = VideoOverlay::Create(world, *sdk);
    host->SetFrameLimit(frames);
    bool checked = false;
    Autoplay finger(options.levels, Platform::Seeds::For("finger"), options.autoplayVideos,
                    options.autoplaySkill);
    finger.UseOverlay(overlay);
    host->SetAfterFrame(
        [&](Platform::World& w)
        {
            if (player)
                player->UpdateSdk(*sdk, w.GetTime().unscaledDeltaTime);
            else
                sdk->Update(w.GetTime().unscaledDeltaTime);
            if (options.autoplay && !player)
                finger.AfterFrame(w);
            if (!options.headless)
                ShowcaseWhileGameIsEmpty(w, options, checked);
            if (recorder && w.GetTime().frameCount % RecordingWriteFrames == 0)
                SaveRecording(options, *recorder);
        });
    const int code =
        player && !options.headless ? RunPaced(*host, world, *player, options.replaySpeed) : host->Run(world);
    if (options.printState)
        std::printf("state: %s\n", GameContent::StateName().c_str());
    SaveSettings();
    if (recorder)
        SaveRecording(options, *recorder);
    return code;
}

} // namespace

int main(int argc, char** argv)
{
    const std::vector<std::string> args(argv + 1, argv + argc);
    ParsedOptions parsed = ParseOptions(args);
    if (!parsed.error.empty())
    {
        std::fprintf(stderr, "racer: %s\n%s", parsed.error.c_str(), UsageText().c_str());
        return 2;
    }
    if (parsed.options.help)
    {
        std::fputs(UsageText().c_str(), stdout);
        return 0;
    }
    // A bad recording stops the replay before anything is touched.
    std::optional<Platform::Session> replayed;
    if (!parsed.options.replay.empty())
    {
        if (const std::string conflict = ReplayOptions::Conflict(parsed.options); !conflict.empty())
        {
            std::fprintf(stderr, "racer: %s\n", conflict.c_str());
            return 2;
        }
        auto loaded = RecordingFile::Load(parsed.options.replay);
        if (!loaded)
        {
            std::fprintf(stderr, "racer: cannot replay %s\n", loaded.Error().c_str());
            return 2;
        }
        replayed = std::move(loaded).Value();
        parsed = ReplayOptions::WithRecordedFlags(args, *replayed);
        if (!parsed.error.empty())
        {
            std::fprintf(stderr, "racer: cannot replay %s: %s\n", parsed.options.replay.c_str(),
                         parsed.error.c_str());
            return 2;
        }
    }
    const Options& options = parsed.options;
    Platform::AppFiles::SetApplication(OrganisationName, ApplicationName);
    // The player asked for this folder: without it nothing would be saved, so say so and stop.
    if (options.dumpLevel >= 0)
        return DumpLevel(options);
    GameContent::TraceTo(options.trace);
    if (!options.dataDir.empty())
        if (const auto used = Platform::AppFiles::UseDirectory(options.dataDir); !used)
        {
            std::fprintf(stderr, "racer: %s\n", used.Error().c_str());
            return 2;
        }
    if (!options.font.empty())
        Platform::Font::SetDefaultPath(options.font);
    GameContent::Register();
    if (options.sandbox == "list")
    {
        for (const std::string& name : Platform::Templates::Names())
            std::printf("%s\n", name.c_str());
        return 0;
    }
    if (!options.sandbox.empty() && !Platform::Templates::Has(options.sandbox))
    {
        std::fprintf(stderr, "racer: no template named '%s' (--sandbox list prints them)\n",
                     options.sandbox.c_str());
        return 2;
    }
    if (options.headless && !options.screenshot.empty())
    {
        std::fprintf(stderr, "racer: --screenshot needs the window (drop --headless)\n");
        return 2;
    }
    // One game per data folder: a second one would save over the first one's files.
    const std::string folder = Platform::AppFiles::Directory();
    const auto lock = Platform::FolderLock::Take(folder);
    if (!lock)
    {
        std::fprintf(stderr, "racer: %s\n", lock.Error().c_str());
        return 2;
    }
    Platform::AtomicFile::RemoveLeftoverTemporaries(folder);
    if (replayed)
        if (auto restored = SavedFiles::Restore(replayed->files, folder); !restored)
        {
            std::fprintf(stderr, "racer: cannot restore the recorded saves: %s\n", restored.Error().c_str());
            return 2;
        }
    const uint32_t seed = options.seed ? *options.seed : std::random_device{}();
    Platform::Seeds::SetRunSeed(seed);
    RaceTrace::WriteSeed(seed);

    std::optional<Platform::SessionRecorder> recorder;
    if (!options.record.empty())
    {
        auto files = SavedFiles::Capture(folder);
        if (!files)
        {
            std::fprintf(stderr, "racer: cannot record the saves: %s\n", files.Error().c_str());
            return 2;
        }
        Platform::Session start;
        start.gameVersion = GameVersion;
        start.seed = seed;
        start.flags = options.playFlags;
        start.files = std::move(files).Value();
        recorder.emplace(std::move(start));
    }
    std::optional<Platform::SessionPlayer> player;
    if (replayed)
        player.emplace(*replayed);
    return Run(options, recorder ? &*recorder : nullptr, player ? &*player : nullptr,
               replayed ? &*replayed : nullptr);
}
