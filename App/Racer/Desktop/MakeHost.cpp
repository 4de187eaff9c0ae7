#include "App/Racer/MakeHost.h"

#include "Platform/Host/HeadlessHost.h"
#include "Platform/Host/Session.h"
#include "Platform/Host/WindowHost.h"

#include <cstdio>

// The window, or the null backends without one.
std::unique_ptr<Platform::Host> MakeHost(const Options& options, const char* title,
                                         const Platform::Session* replayed)
{
    // Headless nothing looks at the picture: no draws are collected.
    if (options.headless)
        return replayed
                   ? std::make_unique<Platform::HeadlessHost>(replayed->screenWidth, replayed->screenHeight,
                                                              Platform::HeadlessHost::Drawing::None)
                   : std::make_unique<Platform::HeadlessHost>(540, 960,
                                                              Platform::HeadlessHost::Drawing::None);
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
    // A screenshot is the full-size picture unless a scale is asked for.
    const double scale = options.renderScale > 0.0    ? options.renderScale
                         : options.screenshot.empty() ? 0.0
                                                      : 1.0;
    window->SetSceneScale(static_cast<float>(scale));
    return window;
}
