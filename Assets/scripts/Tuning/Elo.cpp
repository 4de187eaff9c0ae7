#include "Assets/scripts/Tuning/Elo.h"

#include "Assets/scripts/Tuning/EloDataFile.h"
#include "Assets/scripts/Tuning/RemoteConfigLoader.h"
#include "Platform/Storage/AppFiles.h"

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
    savePath = Platform::AppFiles::PathOf(EloDataFile::FileName);
    m_file = Platform::SaveSlot(savePath, "Elo");
}

void Elo::SetConstants()
{
    simpleEloRankToValue = {0.0f, 0.375f, 0.675f, 0.975f};
}

void Elo::LoadData()
{
    EloData =
        m_file.Load<::EloData>(EloDataFile::MaxFileBytes, &EloDataFile::FromBytes).value_or(::EloData());
    // A file may hold more results than are kept; the share of wins is over the newest ones.
    while (EloData.listOfWin.Count() > limitEloDataSize)
        EloData.listOfWin.RemoveAt(0);
    InitSimpleEloRank();
}

void Elo::SaveData()
{
    m_file.Save(EloDataFile::ToBytes(EloData));
}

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
    if (count > 0 && !results.Back())
        simpleEloRank = std::clamp(simpleEloRank - 1, 0, 3);
    else if (count >= 2 && results[count - 1] && results[count - 2])
        simpleEloRank = std::clamp(simpleEloRank + 1, 0, 3);
    return simpleEloRankToValue[size_t(simpleEloRank)];
}
