#pragma once
// The level inspector's form of a laid-out level: one JSON object, members in the order
// designers read them (level, cohort, threshold, seed rule, both tracks, middle walls, finish,
// bonus stretch).
#include <string>

class LevelLayout;

namespace LevelLayoutJson
{
/// `bonus` is null on level 1; the bonus walls carry their z and multiplier text.
std::string Write(const LevelLayout& layout, const std::string& cohort);
} // namespace LevelLayoutJson
