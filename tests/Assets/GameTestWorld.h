#pragma once
// A World on the virtual clock with a scripted SDK, a temporary app files directory (and settings
// store), fresh configuration and the game's content registered, for tests of the race flow. Frame() ticks
// the World and then gives the SDK the same real time, as the app's loop does.
#include "Assets/Content/GameContent.h"
#include "Assets/scripts/Presentation/HapticManager.h"
#include "Assets/scripts/Race/RaceTrace.h"
#include "Assets/scripts/Tuning/RemoteConfigLoader.h"
#include "Platform/Core/AssetRegistry.h"
#include "Platform/Core/Clock.h"
#include "Platform/Core/World.h"
#include "Platform/Sdk/SdkLocator.h"
#include "Platform/Storage/AppFiles.h"
#include "Platform/Storage/SettingsStore.h"
#include "Support/ScriptedSdk.h"
#include "Support/TempDir.h"

#include <memory>
#include <string>
#include <vector>

class GameTestWorld
{
public:
    explicit GameTestWorld(double frameSeconds = 1.0 / 60.0)
    {
        GameContent::Register();
        Platform::AppFiles::SetDirectory(dir.Path());
        Platform::SettingsStore::ReloadGlobal();
        RemoteConfigLoader::RestoreDefaults();
        Platform::AssetRegistry::Clear();
        HapticManager::SetOutput([this](HapticKind kind) { haptics.push_back(kind); });
        world = std::make_unique<Platform::World>(std::make_unique<Platform::VirtualClock>(frameSeconds));
    }
    ~GameTestWorld()
    {
        world.reset();
        RaceTrace::Path.clear();
        HapticManager::SetOutput({});
        Platform::AssetRegistry::Clear();
        RemoteConfigLoader::RestoreDefaults();
        Platform::AppFiles::SetDirectory("");
        Platform::SettingsStore::ReloadGlobal();
    }

    void Frame()
    {
        world->Tick();
        sdk.Update(world->GetTime().unscaledDeltaTime);
    }
    void Frames(int count)
    {
        for (int i = 0; i < count; ++i)
            Frame();
    }
    /// Traces the game's events to a file in the test's folder from the next main scene on;
    /// returns its path.
    std::string TraceToFile()
    {
        RaceTrace::Path = dir.File("trace.jsonl");
        return RaceTrace::Path;
    }
    /// Installs the game, lets the SDK finish and runs until the main scene waits in GameInit;
    /// false when it never gets there.
    bool StartGame()
    {
        GameContent::Install(*world);
        sdk.FinishInit();
        for (int i = 0; i < 10 && GameContent::StateName() != "GameInit"; ++i)
            Frame();
        return GameContent::StateName() == "GameInit";
    }
    /// Runs frames until `seconds` of game time have passed since now.
    void Run(double seconds)
    {
        const double end = world->GetTime().time + seconds - 1e-9;
        while (world->GetTime().time < end)
            Frame();
    }

    TempDir dir;
    Platform::Sdk::ScriptedSdk sdk;
    Platform::Sdk::SdkLocator::Scope scope{sdk};
    std::vector<HapticKind> haptics;
    std::unique_ptr<Platform::World> world;
};
