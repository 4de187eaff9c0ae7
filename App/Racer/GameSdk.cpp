/*
 * Turns the command-line options into a local SDK configuration and builds the SDK from it.
 */
#include "App/Racer/GameSdk.h"

#include "Platform/Storage/AppFiles.h"
#include "Platform/Storage/SettingsStore.h"

std::unique_ptr<Platform::Sdk::LocalSdk> MakeGameSdk(const Options& options)
{
    Platform::Sdk::LocalSdkConfig config;
    config.cohortName = options.cohort.empty() ? Platform::SettingsStore::Global().GetString(CohortSettingKey)
                                               : options.cohort;
    // A negative load time means none was given, and the configuration keeps its own default.
    if (options.videoLoadSeconds >= 0.0)
        config.rewardedVideoLoadSeconds = options.videoLoadSeconds;
    config.rewardedVideoOutcome = options.videoOutcome;
    config.eventsLogPath = Platform::AppFiles::PathOf("/sdk-events.jsonl");
    return std::make_unique<Platform::Sdk::LocalSdk>(config);
}
