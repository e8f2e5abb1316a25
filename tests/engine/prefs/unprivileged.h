// Runs `body` as a user the file permissions apply to, and returns what it returns.
#pragma once

#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>

namespace velmora::testing_support {

// Runs `body` as a user the file permissions apply to, and returns what it returns (empty when all
// went well, else what went wrong). Run as root (where permission bits are not enforced), `body`
// runs in a child process as the user "nobody", after `folder` and everything in it is handed to
// that user; otherwise it runs here.
inline std::string as_unprivileged_user(const std::filesystem::path& folder,
                                        const std::function<std::string()>& body) {
    if (::geteuid() != 0)
        return body();
    constexpr uid_t nobody = 65534;
    std::error_code ec;
    if (::chown(folder.c_str(), nobody, nobody) != 0)
        return "cannot hand " + folder.string() + " to nobody";
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder, ec)) {
        if (::lchown(entry.path().c_str(), nobody, nobody) != 0)
            return "cannot hand " + entry.path().string() + " to nobody";
    }
    int pipe_ends[2];
    if (::pipe(pipe_ends) != 0)
        return "no pipe";
    const pid_t child = ::fork();
    if (child < 0)
        return "cannot fork";
    if (child == 0) {
        ::close(pipe_ends[0]);
        std::string result;
        if (::setgroups(0, nullptr) != 0 || ::setgid(nobody) != 0 || ::setuid(nobody) != 0) {
            result = "cannot become nobody";
        } else {
            result = body();
        }
        const char* data = result.data();
        for (std::size_t left = result.size(); left > 0;) {
            const ssize_t put = ::write(pipe_ends[1], data, left);
            if (put <= 0)
                break;
            data += put;
            left -= static_cast<std::size_t>(put);
        }
        ::_exit(0);
    }
    ::close(pipe_ends[1]);
    std::string result;
    char buffer[512];
    for (ssize_t got; (got = ::read(pipe_ends[0], buffer, sizeof buffer)) > 0;)
        result.append(buffer, static_cast<std::size_t>(got));
    ::close(pipe_ends[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        result += "the unprivileged child did not finish";
    return result;
}

}  // namespace velmora::testing_support
