#pragma once
// The marker of the step progress bars: a rounded pill whose animator shows its look, grey to do,
// gold and pulsing when active, green when done. A bar lays its copies out in a row.
namespace ProgressUnitTemplate
{
inline constexpr const char* Name = "ProgressUnit";

void Register();
} // namespace ProgressUnitTemplate
