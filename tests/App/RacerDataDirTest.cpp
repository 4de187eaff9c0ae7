#include "Support/RunCommand.h"
#include "Support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

using AppTesting::Outcome;
using AppTesting::Racer;

TEST(RacerDataDir, AFolderThatCannotBeMadeStopsTheStartWithCodeTwo)
{
    TempDir dir;
    const std::string file = dir.File("a-file");
    TempDir::WriteText(file, "not a folder");
    // Without --headless too: the folder is checked before any window is opened (which would
    // fail with another code where there is no display).
    for (const std::string mode : {"--headless --frames 5", "--frames 5"})
        for (const std::string& bad : {file, file + "/below"})
        {
            SCOPED_TRACE(mode + " " + bad);
            const Outcome run = Racer(mode + " --data-dir " + bad);
            EXPECT_EQ(run.code, 2) << run.output;
            EXPECT_NE(run.output.find("racer: cannot use the data directory " + bad), std::string::npos)
                << run.output;
        }
    EXPECT_EQ(TempDir::ReadText(file), "not a folder");
    EXPECT_EQ(dir.Names(), std::vector<std::string>{"a-file"});
}
