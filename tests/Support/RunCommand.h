#pragma once
// Runs a shell command for the end-to-end tests and collects what it printed.
#include <array>
#include <cstdio>
#include <string>
#include <sys/wait.h>

namespace AppTesting
{
struct Outcome
{
    int code = -1; // the exit code; -1 when it did not exit normally
    std::string output;
};

/// Standard output of `command` (append "2>&1" to collect standard error too).
inline Outcome Run(const std::string& command)
{
    Outcome run;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe)
        return run;
    std::array<char, 512> buffer{};
    while (fgets(buffer.data(), buffer.size(), pipe))
        run.output += buffer.data();
    const int status = pclose(pipe);
    run.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

/// Whether `tool` is on the PATH.
inline bool Installed(const std::string& tool)
{
    return Run("command -v " + tool + " > /dev/null 2>&1").code == 0;
}

/// The built racer with `args`, standard error included.
inline Outcome Racer(const std::string& args)
{
    return Run(std::string(RACER_BIN_DIR) + "/App/racer " + args + " 2>&1");
}
} // namespace AppTesting
