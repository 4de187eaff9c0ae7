#pragma once
// The real main scene with the shipped content and the embedded SDK, ready to step, in a
// temporary app files directory: the ground of the benchmarks that measure the game itself.
// Given a host, the host attaches its systems first and Frame() is its step, as in the racer.
#include "Assets/Content/GameContent.h"
#include "Assets/scripts/Race/Master.h"
#include "Assets/scripts/Tuning/RemoteConfigLoader.h"
#include "Platform/Core/Clock.h"
#include "Platform/Core/World.h"
#include "Platform/Host/Host.h"
#include "Platform/Sdk/LocalSdk.h"
#include "Platform/Sdk/SdkLocator.h"
#include "Platform/Storage/AppFiles.h"
#include "Platform/Storage/SettingsStore.h"

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace BenchScene
{
inline Platform::Sdk::LocalSdkConfig ReadyAtOnce()
{
    Platform::Sdk::LocalSdkConfig config;
    config.initDelaySeconds = 0.0;
    return config;
}

struct MainScene
{
    explicit MainScene(Platform::Host* attached = nullptr) : host(attached)
    {
        std::string dir = (std::filesystem::temp_directory_path() / "racer-bench-XXXXXX").string();
        if (mkdtemp(dir.data()))
            path = dir;
        Platform::AppFiles::SetDirectory(path);
        // The settings store follows the folder: a repetition must not write into the last one's.
        Platform::SettingsStore::ReloadGlobal();
        RemoteConfigLoader::RestoreDefaults();
        world = std::make_unique<Platform::World>(std::make_unique<Platform::VirtualClock>(1.0 / 60.0));
        if (host)
        {
            host->Attach(*world);
            host->SetAfterFrame(
                [this](Platform::World& w)
                {
                    sdk.Update(w.GetTime().unscaledDeltaTime);
                    if (afterFrame)
                        afterFrame(w);
                });
        }
        GameContent::Install(*world);
        for (int i = 0; i < 10 && !Master::Instance(); ++i)
            Frame();
        Frame();
    }
    // As the app's loop does: the SDK hears of the frame's time after it.
    void Frame()
    {
        if (host)
        {
            host->Step(*world);
            return;
        }
        world->Tick();
        sdk.Update(world->GetTime().unscaledDeltaTime);
    }
    ~MainScene()
    {
        world.reset();
        Platform::AppFiles::SetDirectory("");
        Platform::SettingsStore::ReloadGlobal();
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }

    Platform::Host* host;
    /// With a host: runs after each frame, after the SDK hears of it (the racer's finger).
    std::function<void(Platform::World&)> afterFrame;
    std::string path;
    // The embedded SDK, ready at its first update.
    Platform::Sdk::LocalSdk sdk{ReadyAtOnce()};
    Platform::Sdk::SdkLocator::Scope scope{sdk};
    std::unique_ptr<Platform::World> world;
};

} // namespace BenchScene
