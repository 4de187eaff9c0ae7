#pragma once
// A bank of templates (obstacles of one track, middle walls), by template name.
#include "Assets/scripts/Presentation/Bank.h"

#include <string>

class GameObjectBank : public Bank<std::string>
{
};
