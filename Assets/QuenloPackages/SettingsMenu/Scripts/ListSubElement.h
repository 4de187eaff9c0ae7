#pragma once
// Marks the part of a settings row that one control shows or hides.
#include "Platform/Core/Component.h"

namespace QuenloPackages::Tech::SettingsMenu
{
class ListSubElement : public Platform::Component
{
};
} // namespace QuenloPackages::Tech::SettingsMenu
