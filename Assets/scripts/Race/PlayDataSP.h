#pragma once
// The player's saved progress and switches for the whole run of the app: loaded once when the
// first instance is created, written back whole to "/kezc9de32XC2.dat" on every Save().
// Survives scene loads; a second instance removes itself.
#include "Assets/scripts/Race/PlayerData.h"
#include "Platform/Core/Component.h"
#include "Platform/Core/Object.h"
#include "Platform/Storage/SaveSlot.h"

#include <cstdint>
#include <string>

class PlayDataSP : public Platform::Component
{
public:
    static constexpr int TargetFrameRate = 60;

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
    /// Reads the file when there is one, else first start. A garbled file is kept aside (renamed
    /// beside it) and the first-start values are set and saved instead; a file that cannot be
    /// read at all, or not be kept aside, is left untouched and this run saves nothing.
    void Load();
    /// False (logged) when there is no file or it could not be read.
    bool LoadFromFile();
    void SetInitialValues();
    /// level + 1, held at the largest level there is.
    void AdvanceLevel();
    /// Replaces the file atomically; a failure (or a run that saves nothing) keeps the values in
    /// memory only.
    void Save();

    PlayerData ToRecord() const;

private:
    Platform::SaveSlot m_file;
};
