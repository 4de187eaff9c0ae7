#pragma once
// The player's saved progress and switches for the whole run of the app: loaded once when the
// first instance is created, written back whole to "/kezc9de32XC2.dat" on every Save().
// Survives scene loads; a second instance removes itself.
#include "Assets/scripts/Race/PlayerData.h"
#include "Platform/Core/Component.h"
#include "Platform/Core/Object.h"

#include <cstdint>
#include <string>

class PlayDataSP : public Platform::Component
{
public:
    static constexpr const char* kFileName = "/kezc9de32XC2.dat";
    static constexpr int kTargetFrameRate = 60;

    /// The single live instance; none before the first one is created or after it is destroyed.
    static inline Platform::Handle<PlayDataSP> control;

    std::string basePath;
    std::string savePath;
    int32_t level = 1;
    int32_t coins = 0;
    bool hapticsOn = false;
    bool soundOn = false;

    /// Zero-based level.
    int32_t LevelIndex() const { return level - 1; }

    void Awake() override;

    void SetPath();
    /// Reads the file when there is one, else first start. A file that cannot be read is kept
    /// aside (renamed beside it) and the first-start values are set and saved instead.
    void Load();
    /// False (logged) when the file could not be read.
    bool LoadFromFile();
    void SetInitialValues();
    /// Replaces the file atomically; a failure is logged and the values stay in memory.
    void Save();

    PlayerData ToRecord() const;
};
