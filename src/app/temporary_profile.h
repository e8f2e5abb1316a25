#pragma once

// A profile folder of a run's own.

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

namespace velmora::app {

// A fresh, empty folder in the system's temporary folder, named from `prefix`, removed when it goes;
// an empty path when none could be made.
struct TemporaryProfile {
    std::filesystem::path path;
    explicit TemporaryProfile(const std::string& prefix) {
        std::string pattern = (std::filesystem::temp_directory_path() / (prefix + "-XXXXXX")).string();
        if (mkdtemp(pattern.data()))
            path = pattern;
    }
    ~TemporaryProfile() {
        std::error_code ignored;
        if (!path.empty())
            std::filesystem::remove_all(path, ignored);
    }
    TemporaryProfile(const TemporaryProfile&) = delete;
    TemporaryProfile& operator=(const TemporaryProfile&) = delete;
};

}  // namespace velmora::app
