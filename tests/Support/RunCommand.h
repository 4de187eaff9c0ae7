#pragma once
// Runs a shell command for the end-to-end tests and collects what it printed.
#include <array>
#include <cstdio>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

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

/// The end of a shell script that started a racer in the background as $pid and defined run()
/// (the steps) and $rc (a file): runs the steps, then ends the racer with SIGTERM (SDL makes it a
/// window close), up to 30 s, SIGKILL after that; writes the racer's exit code to $rc and exits
/// with the steps' status.
inline constexpr const char* CloseRacerScript = R"(run; status=$?
kill -TERM $pid 2> /dev/null
i=0
while kill -0 $pid 2> /dev/null && [ $i -lt 300 ]; do sleep 0.1; i=$((i + 1)); done
kill -KILL $pid 2> /dev/null
wait $pid; echo $? > "$rc"
exit $status
)";

/// Whether `tool` is on the PATH.
inline bool Installed(const std::string& tool)
{
    return Run("command -v " + tool + " > /dev/null 2>&1").code == 0;
}

/// The built racer started in the background with `args`, its output dropped; its pid, to kill
/// and wait for (or -1).
inline pid_t StartRacer(const std::vector<std::string>& args)
{
    const std::string racer = std::string(RACER_BIN_DIR) + "/App/racer";
    std::vector<char*> argv{const_cast<char*>(racer.c_str())};
    for (const std::string& arg : args)
        argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    const pid_t pid = ::fork();
    if (pid == 0)
    {
        const int quiet = ::open("/dev/null", O_WRONLY);
        ::dup2(quiet, 1);
        ::dup2(quiet, 2);
        ::execv(racer.c_str(), argv.data());
        ::_exit(127);
    }
    return pid;
}

/// The built racer with `args`, standard error included.
inline Outcome Racer(const std::string& args)
{
    return Run(std::string(RACER_BIN_DIR) + "/App/racer " + args + " 2>&1");
}
} // namespace AppTesting
