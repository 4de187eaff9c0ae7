// The racer executable: parses the flags, builds the game in a World and drives its frames.
#include "App/Racer/GameSdk.h"
#include "App/Racer/LevelDump.h"
#include "App/Racer/Options.h"
#include "Assets/Content/RacerModel.h"
#include "Assets/Content/GameContent.h"
#include "Assets/Content/Showcase.h"
#include "Platform/Core/Clock.h"
#include "Platform/Core/Log.h"
#include "Platform/Core/Templates.h"
#include "Platform/Core/World.h"
#include "Platform/Input/Input.h"
#include "Platform/Render/Camera.h"
#include "Platform/Render/Font.h"
#include "Platform/Render/NullRenderBackend.h"
#include "Platform/Render/RenderSystem.h"
#include "Platform/Render/WindowHost.h"
#include "Platform/UI/EventSystem.h"
#include "Platform/Sdk/SdkLocator.h"
#include "Platform/Storage/AppFiles.h"
#include "Platform/Storage/SettingsStore.h"

#include <cstdio>
#include <memory>

namespace
{
void SaveSettings()
{
    if (auto saved = Platform::SettingsStore::Global().Save(); !saved)
        Platform::Log::Error("racer: settings not saved: " + saved.Error());
}

// The game, or the showcase / a sandbox template when asked.
void InstallContent(Platform::World& world, const Options& options)
{
    GameContent::Install(world);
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

int RunHeadless(const Options& options)
{
    // The SDK outlives the World and its scenes.
    const std::unique_ptr<Platform::Sdk::LocalSdk> sdk = MakeGameSdk(options);
    const Platform::Sdk::SdkLocator::Scope installed(*sdk);
    Platform::World world(std::make_unique<Platform::VirtualClock>(1.0 / 60.0));
    // The same portrait screen as the window's, so touches and the camera agree on pixels.
    constexpr int width = 540, height = 960;
    world.AddSystem<Platform::Input>().SetScreenSize(width, height);
    world.AddSystem<Platform::EventSystem>();
    world.AddSystem<Platform::RenderSystem>(std::make_unique<Platform::NullRenderBackend>(width, height));
    InstallContent(world, options);
    for (long frame = 0; options.frames < 0 || frame < options.frames; ++frame)
    {
        world.Tick();
        sdk->Update(world.GetTime().unscaledDeltaTime);
        if (world.IsQuitting())
            break;
    }
    if (options.printState)
        std::printf("state: %s\n", GameContent::StateName().c_str());
    world.ApplicationQuit();
    SaveSettings();
    return 0;
}

int RunWindow(const Options& options)
{
    // A screenshot is taken at a game time: a fixed step makes it the same picture every run.
    std::unique_ptr<Platform::Clock> clock;
    if (options.screenshot.empty())
        clock = std::make_unique<Platform::RealClock>();
    else
        clock = std::make_unique<Platform::VirtualClock>(1.0 / 60.0);
    const std::unique_ptr<Platform::Sdk::LocalSdk> sdk = MakeGameSdk(options);
    const Platform::Sdk::SdkLocator::Scope installed(*sdk);
    Platform::World world(std::move(clock));
    Platform::WindowHostSettings settings;
    settings.title = "Racer";
    settings.frames = options.frames;
    settings.screenshotPath = options.screenshot;
    settings.screenshotAt = options.at;
    Platform::WindowHost host(settings);
    if (!host.Open())
    {
        std::fprintf(stderr, "racer: cannot open the window (no display?); use --headless\n");
        return 1;
    }
    host.Attach(world);
    InstallContent(world, options);
    bool checked = false;
    const int code = host.Run(world, [&](Platform::World& w) {
        sdk->Update(w.GetTime().unscaledDeltaTime);
        ShowcaseWhileGameIsEmpty(w, options, checked);
    });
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
    if (options.dumpLevel >= 0)
        return DumpLevel(options);
    GameContent::TraceTo(options.trace);
    if (!options.dataDir.empty())
        Platform::AppFiles::SetDirectory(options.dataDir);
    if (!options.font.empty())
        Platform::Font::SetDefaultPath(options.font);
    GameContent::RegisterTemplates();
    RacerModel::Register();
    if (options.sandbox == "list")
    {
        for (const std::string& name : Platform::Templates::Names())
            std::printf("%s\n", name.c_str());
        return 0;
    }
    if (!options.sandbox.empty() && !Platform::Templates::Has(options.sandbox))
    {
        std::fprintf(stderr, "racer: no template named '%s' (--sandbox list prints them)\n", options.sandbox.c_str());
        return 2;
    }
    if (options.headless)
    {
        if (!options.screenshot.empty())
        {
            std::fprintf(stderr, "racer: --screenshot needs the window (drop --headless)\n");
            return 2;
        }
        return RunHeadless(options);
    }
    return RunWindow(options);
}
