/*
 * Holds the player's progress in one component that outlives scenes, and copies it to a save slot.
 * Awake claims control, then calls SetPath before Load, because SetPath is what binds m_file to
 * its file. Values corrected while loading change in memory only, whereas first-start values are
 * saved at once; later changes to the fields reach the file only through Save.
 */
#include "Assets/scripts/Race/PlayDataSP.h"

#include "Assets/scripts/Race/PlayerDataFile.h"
#include "Assets/scripts/Tuning/RemoteConfigLoader.h"
#include "Platform/Core/GameObject.h"
#include "Platform/Core/Log.h"
#include "Platform/Core/Time.h"
#include "Platform/Core/World.h"
#include "Platform/Storage/AppFiles.h"

#include <limits>

void PlayDataSP::Awake()
{
    if (control)
    {
        // A duplicate leaves before SetPath and Load, so it neither reads the file nor replaces
        // control.
        GetGameObject().GetWorld().Destroy(&GetGameObject());
        return;
    }
    Platform::Time::SetTargetFrameRate(TargetFrameRate);
    GetGameObject().GetWorld().KeepAcrossSceneLoads(GetGameObject());
    control = Platform::Handle<PlayDataSP>(this);
    SetPath();
    Load();
}

void PlayDataSP::SetPath()
{
    basePath = Platform::AppFiles::Directory();
    savePath = Platform::AppFiles::PathOf(PlayerDataFile::FileName);
    m_file = Platform::SaveSlot(savePath, "PlayDataSP");
}

void PlayDataSP::Load()
{
    if (!LoadFromFile())
        SetInitialValues();
}

bool PlayDataSP::LoadFromFile()
{
    const std::optional<PlayerData> loaded =
        m_file.Load<PlayerData>(PlayerDataFile::MaxFileBytes, &PlayerDataFile::FromBytes);
    if (!loaded)
        return false;
    const PlayerData& data = *loaded;
    level = data.level;
    if (level < 1)
    {
        // Levels count from 1; a smaller one would index nothing.
        Platform::Log::Warning("PlayDataSP: the saved level " + std::to_string(level) + " is taken as 1");
        level = 1;
    }
    coins = data.coins;
    if (coins < 0)
    {
        // Taken over by the currency later, a negative count would take coins away.
        Platform::Log::Warning("PlayDataSP: the saved legacy coins " + std::to_string(coins) +
                               " are taken as 0");
        coins = 0;
    }
    hapticsOn = data.hapticsOn;
    soundOn = data.soundOn;
    return true;
}

void PlayDataSP::AdvanceLevel()
{
    // At the int32_t maximum the level stays put, since incrementing it would be signed overflow,
    // which is undefined.
    if (level < std::numeric_limits<int32_t>::max())
        ++level;
}

void PlayDataSP::SetInitialValues()
{
    level = 1;
    coins = 0;
    // Haptics start off here, unlike in an old file without the switch, which loads with it on.
    hapticsOn = false;
    soundOn = RemoteConfigLoader::ABTestingConfig.soundOn;
    Save();
}

void PlayDataSP::Save()
{
    m_file.Save(PlayerDataFile::ToBytes(ToRecord()));
}

PlayerData PlayDataSP::ToRecord() const
{
    PlayerData data;
    data.level = level;
    data.coins = coins;
    data.hapticsOn = hapticsOn;
    data.soundOn = soundOn;
    return data;
}
