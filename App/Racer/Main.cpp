// The racer executable: parses the flags, builds the game in a World and lets the host they choose
// drive its frames.
#include "App/Racer/Autoplay.h"
#include "App/Racer/GameSdk.h"
#include "App/Racer/LevelDump.h"
#include "App/Racer/MakeHost.h"
#include "App/Racer/Options.h"
#include "App/Racer/SaveSoak.h"
#include "App/Racer/VideoOverlay.h"
#include "Assets/Content/GameContent.h"
#include "Assets/Content/Showcase.h"
#include "Platform/Core/Clock.h"
#include "Platform/Core/Log.h"
#include "Platform/Core/Templates.h"
#include "Platform/Core/World.h"
#include "Platform/Render/Camera.h"
#include "Platform/Render/Font.h"
#include "Platform/Sdk/SdkLocator.h"
#include "Platform/Storage/AppFiles.h"
#include "Platform/Storage/SettingsStore.h"

#include <cstdio>
#include <memory>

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

int Run(const Options& options)
{
    // The SDK outlives the World and its scenes.
    const std::unique_ptr<Platform::Sdk::LocalSdk> sdk = MakeGameSdk(options);
    const Platform::Sdk::SdkLocator::Scope installed(*sdk);
    Platform::World world(MakeClock(options));
    const std::unique_ptr<Platform::Host> host = MakeHost(options, ApplicationName);
    if (!host)
        return 1;
    host->Attach(world);
    InstallContent(world, options);
    const VideoOverlay& overlay = VideoOverlay::Create(world, *sdk);
    host->SetFrameLimit(options.frames);
    bool checked = false;
    Autoplay finger(options.levels, 7, options.autoplayVideos);
    finger.UseOverlay(overlay);
    host->SetAfterFrame(
        [&](Platform::World& w)
        {
            sdk->Update(w.GetTime().unscaledDeltaTime);
            if (options.autoplay)
                finger.AfterFrame(w);
            if (!options.headless)
                ShowcaseWhileGameIsEmpty(w, options, checked);
        });
    const int code = host->Run(world);
    if (options.printState)
        std::printf("state: %s\n", GameContent::StateName().c_str());
    SaveSettings();
    return code;
}
} // namespace

int main(int argc, char** argv)
{
    const ParsedOptions parsed = ParseOptions(std::vector<std::string>(argv + 1, argv + argc));
    if (!parsed.error.empty())
    {
        std::fprintf(stderr, "racer: %s\n%s", parsed.error.c_str(), UsageText().c_str());
        return 2;
    }
    const Options& options = parsed.options;
    if (options.help)
    {
        std::fputs(UsageText().c_str(), stdout);
        return 0;
    }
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
    return Run(options);
}
