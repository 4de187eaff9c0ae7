/*
 * Runs the real racer with good and bad command lines and judges it by its exit code and printed
 * text alone. A valid run or a request for help must end with 0, and a refused flag with 2 plus a
 * message naming that flag. The refusals sit in a table, so a new case needs only its arguments
 * and the text to look for.
 */
#include "Support/RunCommand.h"
#include "Support/TempDir.h"

#include <gtest/gtest.h>

#include <string>

using AppTesting::Outcome;
using AppTesting::Racer;

TEST(RacerCommandLine, HeadlessRunsTheFramesAndExitsZero)
{
    TempDir dir;
    const Outcome run = Racer("--headless --frames 30 --data-dir " + dir.Path());
    EXPECT_EQ(run.code, 0) << run.output;
}

TEST(RacerCommandLine, HelpListsEveryFlag)
{
    const Outcome run = Racer("--help");
    EXPECT_EQ(run.code, 0);
    for (const char* flag : {"--headless", "--frames", "--data-dir", "--help"})
        EXPECT_NE(run.output.find(flag), std::string::npos) << flag;
}

TEST(RacerCommandLine, BadFlagsAreRefusedWithCodeTwo)
{
    struct Case
    {
        const char* args;
        // A fragment looked for anywhere in the output, so the wording around it is free to
        // change.
        const char* message;
    };
    // The inner single quotes are for the shell: they keep a leading space inside the argument.
    // 4294967296 is 2 to the power 32, one more than an unsigned 32-bit number can hold, and 12x
    // checks that digits followed by other text are not read as 12.
    const Case cases[] = {
        {"--bogus", "unknown flag: --bogus"},
        {"--headless --frames", "--frames needs a value"},
        {"--headless --frames ten", "bad value for --frames"},
        {"--headless --frames -1", "bad value for --frames"},
        {"--headless --sdk-video maybe", "bad value for --sdk-video"},
        {"--headless --sdk-video-load -2", "bad value for --sdk-video-load"},
        // Leading spaces, hex where decimal is meant, a flag where its value should be.
        {"--headless --frames ' 30'", "bad value for --frames"},
        {"--headless --frames 0x1e", "bad value for --frames"},
        {"--headless --sdk-video-load 0x1p1", "bad value for --sdk-video-load"},
        {"--headless --sdk-video-load ' 2'", "bad value for --sdk-video-load"},
        {"--headless --sdk-video-load 1e3", "bad value for --sdk-video-load"},
        {"--headless --sdk-video-load inf", "bad value for --sdk-video-load"},
        {"--headless --window ' 540x960'", "bad value for --window"},
        {"--headless --data-dir --headless", "bad value for --data-dir"},
        {"--headless --data-dir ' /tmp'", "bad value for --data-dir"},
        {"--headless --trace --frames 3", "bad value for --trace"},
        {"--headless --cohort --print-state", "bad value for --cohort"},
        {"--headless --seed -1", "bad value for --seed"},
        {"--headless --seed 4294967296", "bad value for --seed"},
        {"--headless --seed 12x", "bad value for --seed"},
        {"--headless --record", "--record needs a value"},
        {"--headless --replay-speed 1000", "bad value for --replay-speed"},
    };
    for (const Case& c : cases)
    {
        const Outcome run = Racer(c.args);
        // EXPECTs, so one wrong case does not hide the ones after it.
        EXPECT_EQ(run.code, 2) << c.args;
        EXPECT_NE(run.output.find(c.message), std::string::npos) << run.output;
    }
}
