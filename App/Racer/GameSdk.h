#pragma once
// The publisher SDK the racer runs with: the embedded local SDK, logging every call to
// "sdk-events.jsonl" in the app files directory.
#include "App/Racer/Options.h"
#include "Platform/Sdk/LocalSdk.h"

#include <memory>

/// The settings-store key holding the player's cohort when --cohort is not given.
inline constexpr const char* CohortSettingKey = "SdkCohort";

/// Call after the app files directory is set. The cohort is --cohort, else the settings store's
/// CohortSettingKey (none: no cohort, the game's fallback configuration).
std::unique_ptr<Platform::Sdk::LocalSdk> MakeGameSdk(const Options& options);
