#pragma once
// The sceneries behind the tracks: two banks of four, each with its template and icon. Bank 1 is
// the improved set the cohorts choose by id; bank 0 is the plain set every cohort falls back on.
#include <string>
#include <vector>

class BackgroundManager;

namespace BackgroundsContent
{
/// Template names, in background order.
std::vector<std::string> Bank(int id);

/// Registers the eight scenery templates.
void Register();

/// Gives the manager both banks (shared assets "Banks/Backgrounds/<id>").
void Configure(BackgroundManager& manager);
} // namespace BackgroundsContent
