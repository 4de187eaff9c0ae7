#pragma once
// The player save file: a PlayerData record in the .NET binary object-graph format, as the
// game has always written it. Reading accepts the class by name whatever its library, and a
// record written before hapticsOn and soundOn existed (they load as true).
#include "Assets/scripts/Race/PlayerData.h"
#include "Platform/Storage/NrbfObject.h"
#include "Platform/Storage/Result.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

class PlayerDataFile
{
public:
    /// The save file in the app files directory (Platform::AppFiles::PathOf).
    static constexpr std::string_view FileName = "/kezc9de32XC2.dat";
    static constexpr std::string_view ClassName = "PlayerData";
    static constexpr std::string_view LibraryName =
        "RaceGame, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";
    /// Larger files are unreadable (the record takes about 160 bytes).
    static constexpr size_t MaxFileBytes = 64u * 1024u;

    static Platform::Result<PlayerData> FromBytes(std::span<const uint8_t> bytes);
    static Platform::Result<PlayerData> FromObject(const Platform::Nrbf::ClassObject& object);
    /// Fails, with the writer's reason, when the record cannot be encoded.
    static Platform::Result<std::vector<uint8_t>> ToBytes(const PlayerData& data);

    /// Reads the file at `path`. On failure the caller decides; the game keeps the unreadable
    /// file aside (Platform::AtomicFile::KeepAside) before writing a new one.
    static Platform::Result<PlayerData> Load(const std::string& path);
    /// Replaces the file at `path` atomically, the old one becoming its last good copy; a record
    /// that cannot be encoded leaves it as it is.
    static Platform::Result<void> Save(const std::string& path, const PlayerData& data);
};
