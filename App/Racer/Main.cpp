// The racer executable: parses the flags, builds the game in a World and drives its frames.
#include "App/Racer/Options.h"
#include "Assets/Content/GameContent.h"
#include "Platform/Core/Clock.h"
#include "Platform/Core/World.h"
#include "Platform/Storage/AppFiles.h"

#include <cstdio>
#include <memory>

namespace
{
int RunHeadless(const Options& options)
{
    Platform::World world(std::make_unique<Platform::VirtualClock>(1.0 / 60.0));
    GameContent::Install(world);
    for (long frame = 0; options.frames < 0 || frame < options.frames; ++frame)
    {
        world.Tick();
        if (world.IsQuitting())
            break;
    }
    world.ApplicationQuit();
    return 0;
}
} // namespace

int main(int argc, char** argv)
{
    const ParsedOptions parsed = ParseOptions(std::vector<std::string>(argv + 1, argv + argc));
    if (!parsed.error.empty())
    {
        std::fprintf(stderr, "racer: %s\n%s", parsed.error.c_str(), UsageText().c_str());
        return 2;
    }
    const Options& options = parsed.options;
    if (options.help)
    {
        std::fputs(UsageText().c_str(), stdout);
        return 0;
    }
    if (!options.dataDir.empty())
        Platform::AppFiles::SetDirectory(options.dataDir);
    if (!options.headless)
    {
        std::fprintf(stderr, "racer: the window is not available in this build yet; use --headless\n");
        return 2;
    }
    return RunHeadless(options);
}
