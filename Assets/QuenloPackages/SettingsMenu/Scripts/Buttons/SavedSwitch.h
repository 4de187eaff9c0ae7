#pragma once
// What the switches of the saved player settings share: showing a saved value and saving a new one.
#include "Assets/scripts/Race/PlayDataSP.h"
#include "Platform/UI/Toggle.h"

namespace QuenloPackages::Tech::SettingsMenu::SavedSwitch
{
using Setting = bool PlayDataSP::*;

/// Sets the switch to the saved value (its change handler runs when the state differs).
void Show(Platform::Toggle* toggle, Setting setting);
/// Writes the value and saves the player data at once.
void Write(Setting setting, bool value);
} // namespace QuenloPackages::Tech::SettingsMenu::SavedSwitch
