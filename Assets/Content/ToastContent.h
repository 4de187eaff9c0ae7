#pragma once
// The look of the game's toasts: a dark rounded box with white text, up for half a second.
namespace GameContent::ToastContent
{
/// Puts the "ToastData" asset in the registry.
void RegisterAssets();
} // namespace GameContent::ToastContent
