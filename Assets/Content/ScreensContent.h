#pragma once
// The screens of the main scene, laid out for the 1080 x 1920 reference and expanded to taller
// phones: menu, run, win, lose and reward, with the coin counter.
namespace GameContent
{
/// Builds the screens' canvas; the game master must exist already (the screens follow its state).
void BuildScreens();
} // namespace GameContent
