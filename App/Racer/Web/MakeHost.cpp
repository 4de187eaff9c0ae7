#include "App/Racer/MakeHost.h"

#include "Platform/Host/Web/WebHost.h"

#include <cstdio>

// The page's canvas; the window flags mean nothing in a browser, and a replay plays on it as drawn.
std::unique_ptr<Platform::Host> MakeHost(const Options& options, const char*, const Platform::Session*)
{
    auto page = std::make_unique<Platform::WebHost>();
    if (!page->Open())
    {
        std::fprintf(stderr, "racer: this browser has no WebGL2\n");
        return nullptr;
    }
    // As in the window: the scene's scale follows the frame time unless one is asked for.
    page->SetSceneScale(static_cast<float>(options.renderScale > 0.0 ? options.renderScale : 0.0));
    return page;
}
