/*
 * Keeps the player's rating between runs: Awake loads the stored record, OnGameOver adds a result,
 * recalculates and saves, and GetElo hands out either that rating or a stepped rank. The order in
 * Awake matters, since LoadData needs the path built by SetPath. The rank itself is not saved; it
 * is derived from elo on each load.
 */
#include "Assets/scripts/Tuning/Elo.h"

#include "Assets/scripts/Tuning/EloDataFile.h"
#include "Assets/scripts/Tuning/RemoteConfigLoader.h"
#include "Platform/Core/Log.h"
#include "Platform/Storage/AppFiles.h"
#include "Platform/Storage/AtomicFile.h"

#include <algorithm>

void Elo::Awake()
{
    Instance = Platform::Handle<Elo>(this);
    SetPath();
    SetConstants();
    LoadData();
}

void Elo::SetPath()
{
    basePath = Platform::AppFiles::Directory();
    savePath = basePath + kFileName;
}

void Elo::SetConstants() { simpleEloRankToValue = {0.0f, 0.375f, 0.675f, 0.975f}; }

void Elo::LoadData()
{
    EloData = ::EloData();
    if (Platform::AtomicFile::Exists(savePath))
    {
        Platform::Result<::EloData> loaded = EloDataFile::Load(savePath);
        if (loaded)
            EloData = std::move(loaded).Value();
        else
        {
            Platform::Log::Error("Elo: cannot read " + savePath + ": " + loaded.Error());
            const Platform::Result<std::string> kept = Platform::AtomicFile::KeepAside(savePath);
            if (kept)
                Platform::Log::Warning("Elo: the unreadable rating was kept as " + kept.Value());
            else
                Platform::Log::Error("Elo: cannot keep the unreadable rating aside: " + kept.Error());
        }
    }
    InitSimpleEloRank();
}

void Elo::SaveData()
{
    const Platform::Result<void> saved = EloDataFile::Save(savePath, EloData);
    if (!saved)
        Platform::Log::Error("Elo: cannot save " + savePath + ": " + saved.Error());
}

// Counts the thresholds the rating exceeds: 0.5 passes only 0.375 and gives rank 1, while exactly
// 0.375 still gives 0. Must run after EloData has its final value.
void Elo::InitSimpleEloRank()
{
    simpleEloRank = 0;
    for (float threshold : {0.375f, 0.675f, 0.975f})
        if (EloData.elo > threshold)
            ++simpleEloRank;
}

void Elo::OnGameOver(bool isWin)
{
    EloData.listOfWin.Add(isWin);
    // The sixth result pushes out the oldest. Trimming before CalculateElo keeps the dropped race
    // out of the win ratio.
    if (EloData.listOfWin.Count() > limitEloDataSize)
        EloData.listOfWin.RemoveAt(0);
    EloData.CalculateElo();
    SaveData();
}

float Elo::GetElo()
{
    if (RemoteConfigLoader::ABTestingConfig.simpleElo && !EloData.listOfWin.Empty())
        return GetSimpleElo();
    return EloData.elo;
}

float Elo::GetSimpleElo()
{
    const GenericList<bool>& results = EloData.listOfWin;
    const int32_t count = results.Count();
    // A newest loss steps down, two newest wins step up, and a win after a loss changes nothing.
    // Calls without a new result step too: from rank 1 after two wins they return 0.675, then
    // 0.975, where the clamp holds. The clamp also keeps the index within the four values.
    if (count > 0 && !results.Back())
        simpleEloRank = std::clamp(simpleEloRank - 1, 0, 3);
    else if (count >= 2 && results[count - 1] && results[count - 2])
        simpleEloRank = std::clamp(simpleEloRank + 1, 0, 3);
    return simpleEloRankToValue[size_t(simpleEloRank)];
}
