// What reading the progress file found.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace velmora::prefs_file {

// What reading the progress file found.
struct Contents {
    enum class Found {
        nothing,      // no file: a first launch
        text,         // `text` holds the whole file
        not_regular,  // a folder, a link, a named pipe, a device: never opened, unusable
        unreadable,   // a regular file that cannot be read (permissions, an I/O error): `error` says why
    };
    Found found = Found::nothing;
    std::string text;
    std::string error;
};

// Reads `file` without ever blocking on it or following a link at its name: anything but a regular
// file is reported as such without being opened.
Contents read(const std::filesystem::path& file);

// Removes a `<file>.tmp` left by a write that was cut short (a link there is removed, never followed).
// Returns a line for the log when there was one, empty otherwise.
std::string remove_unfinished_write(const std::filesystem::path& file);

// Moves `file` aside as `<file>.corrupt.N`, N one more than the highest kept, and keeps only the
// `kept` newest of them. Returns the new name, or nullopt with the reason in `error` (the file is
// then where it was).
std::optional<std::filesystem::path> set_aside(const std::filesystem::path& file, int kept,
                                               std::string& error);

// The copies of `file` set aside so far, oldest first.
std::vector<std::filesystem::path> set_aside_copies(const std::filesystem::path& file);

// The name of the file's unfinished write.
std::filesystem::path temporary_of(const std::filesystem::path& file);

}  // namespace velmora::prefs_file
