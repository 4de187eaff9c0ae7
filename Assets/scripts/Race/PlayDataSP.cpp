#include "Assets/scripts/Race/PlayDataSP.h"

#include "Assets/scripts/Race/PlayerDataFile.h"
#include "Assets/scripts/Tuning/RemoteConfigLoader.h"
#include "Platform/Core/GameObject.h"
#include "Platform/Core/Log.h"
#include "Platform/Core/Time.h"
#include "Platform/Core/World.h"
#include "Platform/Storage/AppFiles.h"
#include "Platform/Storage/AtomicFile.h"

void PlayDataSP::Awake()
{
    if (control)
    {
        GetGameObject().GetWorld().Destroy(&GetGameObject());
        return;
    }
    Platform::Time::SetTargetFrameRate(kTargetFrameRate);
    GetGameObject().GetWorld().KeepAcrossSceneLoads(GetGameObject());
    control = Platform::Handle<PlayDataSP>(this);
    SetPath();
    Load();
}

void PlayDataSP::SetPath()
{
    basePath = Platform::AppFiles::Directory();
    savePath = basePath + kFileName;
}

void PlayDataSP::Load()
{
    if (!Platform::AtomicFile::Exists(savePath))
    {
        SetInitialValues();
        return;
    }
    if (LoadFromFile())
        return;
    const Platform::Result<std::string> kept = Platform::AtomicFile::KeepAside(savePath);
    if (!kept)
    {
        // Saving now would overwrite the only copy; the values stay in memory until a later save.
        Platform::Log::Error("PlayDataSP: cannot keep the unreadable save aside: " + kept.Error());
        level = 1;
        coins = 0;
        hapticsOn = false;
        soundOn = RemoteConfigLoader::ABTestingConfig.soundOn;
        return;
    }
    Platform::Log::Warning("PlayDataSP: the unreadable save was kept as " + kept.Value());
    SetInitialValues();
}

bool PlayDataSP::LoadFromFile()
{
    const Platform::Result<PlayerData> loaded = PlayerDataFile::Load(savePath);
    if (!loaded)
    {
        Platform::Log::Error("PlayDataSP: cannot read " + savePath + ": " + loaded.Error());
        return false;
    }
    const PlayerData& data = loaded.Value();
    level = data.level;
    if (level < 1)
    {
        // Levels count from 1; a smaller one would index nothing.
        Platform::Log::Warning("PlayDataSP: the saved level " + std::to_string(level) + " is taken as 1");
        level = 1;
    }
    coins = data.coins;
    hapticsOn = data.hapticsOn;
    soundOn = data.soundOn;
    return true;
}

void PlayDataSP::SetInitialValues()
{
    level = 1;
    coins = 0;
    hapticsOn = false;
    soundOn = RemoteConfigLoader::ABTestingConfig.soundOn;
    Save();
}

void PlayDataSP::Save()
{
    const Platform::Result<void> saved = PlayerDataFile::Save(savePath, ToRecord());
    if (!saved)
        Platform::Log::Error("PlayDataSP: cannot save " + savePath + ": " + saved.Error());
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
