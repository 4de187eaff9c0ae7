#pragma once
// The player's skill rating in [0, 1], moved by the last five scored races and kept in
// "/elo.dat"; with the A/B flag simpleElo, a four-step rank built from it instead.
#include "Assets/scripts/Tuning/EloData.h"
#include "Platform/Core/Component.h"
#include "Platform/Core/Object.h"
#include "Platform/Storage/SaveSlot.h"

#include <array>
#include <cstdint>
#include <string>

class Elo : public Platform::Component
{
public:
    static constexpr int32_t limitEloDataSize = 5;

    /// The live instance, set when one is created; none once it is destroyed.
    static inline Platform::Handle<Elo> Instance;

    ::EloData EloData;
    std::string basePath;
    std::string savePath;
    int32_t simpleEloRank = 0;
    std::array<float, 4> simpleEloRankToValue{};

    void Awake() override;

    void SetPath();
    void SetConstants();
    /// Reads the file when there is one; otherwise starts a new record in memory, first written
    /// by the first result. A garbled file is kept aside first; one that cannot be read at all,
    /// or not be kept aside, is left untouched and this run saves no rating.
    void LoadData();
    void SaveData();
    void InitSimpleEloRank();

    /// Records a scored race: true when the player completed the finish mode.
    void OnGameOver(bool isWin);
    /// The rating for the next level's bot; with simpleElo and at least one result, each call
    /// steps the simple rank from the newest results first.
    float GetElo();
    float GetSimpleElo();

private:
    Platform::SaveSlot m_file;
};
