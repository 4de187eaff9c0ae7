#pragma once
// Tests that read the authored data (Assets/Data) without building a game world include this:
// the program's built-in content is registered once, before the first test runs.
#include "Assets/Content/GameContent.h"

inline const bool BuiltInContentRegistered = (GameContent::Register(), true);
