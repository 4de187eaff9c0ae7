#include "App/Racer/MakeHost.h"

#include "Platform/Host/HeadlessHost.h"
#include "Platform/Host/WindowHost.h"

#include <cstdio>

// The window, or the null backends without one.
std::unique_ptr<Platform::Host> MakeHost(const Options& options, const char* title)
{
    if (options.headless)
        return std::make_unique<Platform::HeadlessHost>();
    Platform::WindowHostSettings settings;
    settings.title = title;
    settings.width = options.windowWidth;
    settings.height = options.windowHeight;
    settings.screenshotPath = options.screenshot;
    settings.screenshotAt = options.at;
    auto window = std::make_unique<Platform::WindowHost>(settings);
    if (!window->Open())
    {
        std::fprintf(stderr, "racer: cannot open the window (no display?); use --headless\n");
        return nullptr;
    }
    return window;
}
