#pragma once
// The pictures of the settings controls, toasts and shop, drawn here from shapes: the rounded
// panel, the gear, the vibration icon on and off, the sliders, the two faces of an on/off switch
// and the padlock.
// Icons are white, to be tinted by their image's colour; the switch faces carry their colours.
// Each picture is drawn once and shared while in use.
#include "Platform/Render/Sprite.h"

#include <memory>

namespace GameContent::PanelArt
{
/// A rounded square with nine-slice borders of its corner radius.
std::shared_ptr<Platform::Sprite> Rounded();
std::shared_ptr<Platform::Sprite> Gear();
std::shared_ptr<Platform::Sprite> Vibration(bool on);
std::shared_ptr<Platform::Sprite> Sliders();
/// A switch track with its knob: green with the knob right when on, grey with it left when off.
std::shared_ptr<Platform::Sprite> Switch(bool on);
/// A padlock, for what is not owned yet.
std::shared_ptr<Platform::Sprite> Lock();
} // namespace GameContent::PanelArt
