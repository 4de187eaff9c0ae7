#pragma once
// A bank of backgrounds, used by the background manager.
#include "Assets/scripts/Presentation/BackgroundData.h"
#include "Assets/scripts/Presentation/Bank.h"

#include <memory>

class BackgroundBank : public Bank<std::shared_ptr<BackgroundData>>
{
};
