// The name of the prefs file inside a profile folder.

#include "engine/prefs/profile_dir.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <vector>

#ifdef __ANDROID__
#include <fstream>
#endif

namespace velmora {
namespace {

constexpr const char* kAppFolder = "velmora";

// A variable set to the empty string counts as unset, so callers need to test for null only.
const char* non_empty_env(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr && value[0] != '\0' ? value : nullptr;
}

#ifndef __ANDROID__
std::filesystem::path home_dir() {
    if (const char* home = non_empty_env("HOME"))
        return home;
    // getpwuid_r puts the entry's strings into this buffer, so pw_dir has to be copied into the
    // returned path before the buffer is destroyed.
    std::vector<char> buffer(16384);
    passwd entry{};
    passwd* found = nullptr;
    if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found != nullptr &&
        found->pw_dir != nullptr && found->pw_dir[0] != '\0') {
        return found->pw_dir;
    }
    return {};
}
#endif

#ifdef __ANDROID__
std::filesystem::path& android_files_dir() {
    // Built on first use, and empty until set_android_files_dir is called.
    static std::filesystem::path dir;
    return dir;
}

// Without the front end's answer: the files folder of the package this process runs.
std::filesystem::path android_files_dir_of_this_process() {
    std::ifstream cmdline("/proc/self/cmdline", std::ios::binary);
    std::string package;
    std::getline(cmdline, package, '\0');
    // A process name can carry a suffix: "com.example.game:remote" is cut to "com.example.game",
    // the package that owns the folder.
    if (const auto colon = package.find(':'); colon != std::string::npos)
        package.erase(colon);
    return std::filesystem::path("/data/data") / package / "files";
}
#endif

}  // namespace

#ifdef __ANDROID__
void set_android_files_dir(std::filesystem::path dir) {
    android_files_dir() = std::move(dir);
}

std::filesystem::path default_profile_dir() {
    if (!android_files_dir().empty())
        return android_files_dir();
    return android_files_dir_of_this_process();
}
#else
std::filesystem::path default_profile_dir() {
    // The XDG rules say a relative XDG_DATA_HOME is to be ignored.
    if (const char* data_home = non_empty_env("XDG_DATA_HOME"); data_home != nullptr && data_home[0] == '/') {
        return std::filesystem::path(data_home) / kAppFolder;
    }
    const std::filesystem::path home = home_dir();
    if (home.empty())
        return std::filesystem::path("velmora-profile");  // no home at all: the working folder
    return home / ".local" / "share" / kAppFolder;
}
#endif

}  // namespace velmora
