/*
 * Keeps the drawing size for the whole process, 540 by 960 until first set.
 */
#include "Platform/Render/Screen.h"

#include <algorithm>

namespace Platform
{
namespace
{
int g_width = 540;
int g_height = 960;
} // namespace

int Screen::Width() { return g_width; }
int Screen::Height() { return g_height; }
void Screen::SetSize(int width, int height)
{
    // At least 1, so dividing by either size stays defined.
    g_width = std::max(1, width);
    g_height = std::max(1, height);
}
} // namespace Platform
