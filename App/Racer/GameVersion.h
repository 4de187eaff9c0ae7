#pragma once
// The game's version, kept in every recording: a replay refuses a recording of another version.
inline constexpr const char* GameVersion = "0.1.0";
