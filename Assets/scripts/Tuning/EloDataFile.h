#pragma once
// The rating file: an EloData record in the .NET binary object-graph format, its list of
// results stored as .NET stores a List<bool> (backing array, size, version). Reading accepts
// the class by name whatever its library.
#include "Assets/scripts/Tuning/EloData.h"
#include "Platform/Storage/NrbfObject.h"
#include "Platform/Storage/Result.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

class EloDataFile
{
public:
    /// The rating file in the app files directory (Platform::AppFiles::PathOf).
    static constexpr std::string_view FileName = "/elo.dat";
    static constexpr std::string_view ClassName = "EloData";
    static constexpr std::string_view LibraryName =
        "RaceGame, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";
    static constexpr std::string_view ListClassName =
        "System.Collections.Generic.List`1[[System.Boolean, mscorlib, Version=4.0.0.0, Culture=neutral, "
        "PublicKeyToken=b77a5c561934e089]]";
    /// Larger files are unreadable (the record takes about 460 bytes).
    static constexpr size_t MaxFileBytes = 64u * 1024u;

    static Platform::Result<EloData> FromBytes(std::span<const uint8_t> bytes);
    /// A missing or null list loads empty; a rating outside [0, 1] is clamped, a non-finite
    /// one is an error.
    static Platform::Result<EloData> FromObject(const Platform::Nrbf::ClassObject& object);
    /// Fails, with the writer's reason, when the record cannot be encoded.
    static Platform::Result<std::vector<uint8_t>> ToBytes(const EloData& data);

    /// Reads the file at `path`. On failure the caller decides; the game keeps the unreadable
    /// file aside (Platform::AtomicFile::KeepAside) before writing a new one.
    static Platform::Result<EloData> Load(const std::string& path);
    /// Replaces the file at `path` atomically, the old one becoming its last good copy; a record
    /// that cannot be encoded leaves it as it is.
    static Platform::Result<void> Save(const std::string& path, const EloData& data);
};
