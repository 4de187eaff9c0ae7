#pragma once
// racer --dump-level N: lays out level N in the real main scene, headless, in a scratch data
// directory (the player's saves are not touched), and prints its layout as one JSON object.
#include "App/Racer/Options.h"

/// 0 after printing the layout; 2 with a message on standard error for a level out of range;
/// 1 when the main scene never laid the level out.
int DumpLevel(const Options& options);
