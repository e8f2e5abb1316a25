#pragma once

// Running the game's program from a test: its exit code and everything it wrote.

#include <sys/wait.h>

#include <cstdio>
#include <string>

namespace velmora::testing {

struct ProgramRun {
    int exit_code = -1;  // 124 when it ran out of time
    std::string output;  // standard output and standard error together
};

// Runs `velmora ARGUMENTS` through the shell (so arguments are written as a shell would take them),
// for at most `seconds`.
inline ProgramRun run_velmora(const std::string& arguments, int seconds = 120,
                              const std::string& environment = "") {
    const std::string command = environment + " timeout -k 5 " + std::to_string(seconds) + " " +
                                std::string(VELMORA_EXE) + " " + arguments + " 2>&1";
    ProgramRun run;
    std::FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe)
        return run;
    char buffer[4096];
    while (const std::size_t got = std::fread(buffer, 1, sizeof buffer, pipe))
        run.output.append(buffer, got);
    const int status = ::pclose(pipe);
    run.exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

// How many times `part` appears in `text`.
inline int occurrences(const std::string& text, const std::string& part) {
    int count = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size()))
        ++count;
    return count;
}

}  // namespace velmora::testing
