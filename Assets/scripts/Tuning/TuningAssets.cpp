/*
 * Turns the authored tuning files into named shared assets. LoadAll fixes which file feeds which
 * asset name; LoadOne handles a file holding one record and LoadBehaviours one holding a list.
 * They all append to one error list, which LoadAll logs and returns once everything has been
 * registered, so a bad file does not stop the files after it.
 */
#include "Assets/scripts/Tuning/TuningAssets.h"

#include "Assets/scripts/Tuning/BotBehaviourData.h"
#include "Assets/scripts/Tuning/InputData.h"
#include "Assets/scripts/Tuning/MovementData.h"
#include "Assets/scripts/Tuning/RecordReader.h"
#include "Platform/Core/AssetRegistry.h"
#include "Platform/Core/DataFiles.h"
#include "Platform/Core/Log.h"

#include <cstdio>
#include <memory>

namespace Game::Data
{
namespace
{
// An empty view tells the caller there is nothing to parse; the missing file is already reported
// here, so callers skip the reader and avoid a second error for it.
std::string_view TextOf(const char* file, std::vector<std::string>& errors)
{
    auto text = Platform::DataFiles::Find(file);
    if (!text)
    {
        errors.push_back(std::string(file) + ": file missing from the build");
        return {};
    }
    return *text;
}

template <class R> void LoadOne(const char* file, const char* assetName, std::vector<std::string>& errors)
{
    // Starts from the constructor defaults and is registered below whether or not reading
    // succeeded, so the asset name resolves even when the file is missing.
    auto record = std::make_shared<R>();
    const std::string_view text = TextOf(file, errors);
    if (!text.empty())
        for (auto& e : RecordReader::Read(file, text, *record))
            errors.push_back(std::move(e));
    Platform::AssetRegistry::Set<R>(assetName, record);
}

void LoadBehaviours(const char* file, const char* folder, std::vector<std::string>& errors)
{
    std::vector<BotBehaviourData> list;
    const std::string_view text = TextOf(file, errors);
    if (!text.empty())
        for (auto& e : RecordReader::ReadList(file, text, list))
            errors.push_back(std::move(e));
    // The bot always needs one behaviour to pick from.
    if (list.empty())
    {
        errors.push_back(std::string(file) + ": no behaviour; the default one is used");
        list.emplace_back();
    }
    for (size_t i = 0; i < list.size(); ++i)
    {
        char index[16];
        // Two digits keep name order equal to file order for the first hundred entries: index 7
        // becomes "/07" and sorts before "/12". The longest 32-bit index needs 12 bytes with its
        // terminator, so 16 suffice.
        std::snprintf(index, sizeof index, "/%02u", static_cast<unsigned>(i));
        Platform::AssetRegistry::Set<BotBehaviourData>(std::string(folder) + index,
                                                       std::make_shared<BotBehaviourData>(list[i]));
    }
}
} // namespace

std::vector<std::string> TuningAssets::LoadAll()
{
    std::vector<std::string> errors;
    LoadOne<MovementData>("Data/Tuning/MovementData_Player_FixedObstacles.json", PlayerFixedObstacleMoveData, errors);
    LoadOne<MovementData>("Data/Tuning/MovementData_Player_NewObstacles.json", PlayerNewObstacleMoveData, errors);
    LoadOne<MovementData>("Data/Tuning/MovementData_Player_AB.json", PlayerABMoveData, errors);
    LoadOne<MovementData>("Data/Tuning/MovementData_Bot_FixedObstacles.json", BotFixedObstacleMoveData, errors);
    LoadOne<MovementData>("Data/Tuning/MovementData_Bot_NewObstacles.json", BotNewObstacleMoveData, errors);
    LoadOne<MovementData>("Data/Tuning/MovementData_Bot_AB.json", BotABMoveData, errors);
    LoadOne<InputData>("Data/Tuning/InputData.json", PlayerInputData, errors);
    LoadBehaviours("Data/Tuning/BotBehaviours.json", BotBehaviours, errors);
    LoadBehaviours("Data/Tuning/BotBehaviours_ReactionTime.json", BotBehavioursAbReactionTime, errors);
    for (const auto& e : errors)
        Platform::Log::Error(e);
    return errors;
}
} // namespace Game::Data
