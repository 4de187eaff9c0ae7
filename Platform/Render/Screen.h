#pragma once
// Size of the window's drawing area in pixels, as the render system last saw it.
// Screen points have their origin at the bottom-left corner, y up.
namespace Platform
{
class Screen
{
public:
    static int Width();
    static int Height();
    static void SetSize(int width, int height);
};
} // namespace Platform
