#pragma once
// The settings pop-up: a fading panel, reached through PopUpSettings::Instance().
#include "Assets/QuenloPackages/Tech/View.h"

namespace QuenloPackages::Tech::SettingsMenu
{
class PopUpSettings : public QuenloPackages::Tech::View<PopUpSettings>
{
};
} // namespace QuenloPackages::Tech::SettingsMenu
