#pragma once
// Raised with a screen's name each time a screen starts to show: the race trace writes it down.
#include "Platform/Core/Delegate.h"

#include <string>

struct ScreenShows
{
    static inline Platform::Delegate<const std::string&> OnAnyScreenShow;
};
