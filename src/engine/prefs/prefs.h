#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>

namespace velmora {

// The persistent key-value store behind the game's progress and settings.
//
// A key holds one value, an int or a string; a missing int reads 0 and a missing string reads "".
// Every write reaches disk before it returns: the whole store is written to `<file>.tmp` in the
// same folder, synced, renamed over `<file>`, and the folder is synced, so a killed process or a
// power cut leaves either the old file or the new one, never a torn one.
//
// Nothing here throws. A file that cannot be read is moved aside to `<file>.corrupt` and the store
// starts from defaults; a write that fails keeps the value in memory, leaves the old file as it
// was, logs the failure once and is retried with the next write.
//
// Main thread only.
class Prefs {
public:
    using LogFunction = std::function<void(const std::string& line)>;
    using WriteObserver = std::function<void(std::string_view key, const std::string& value_text)>;

    // Loads `file` (creating its folder if missing). Log lines go to `log`, or to stderr without one.
    explicit Prefs(std::filesystem::path file, LogFunction log = {});
    Prefs(const Prefs&) = delete;  // two stores on one file would overwrite each other
    Prefs& operator=(const Prefs&) = delete;

    int get_int(std::string_view key) const;
    void set_int(std::string_view key, int value);

    std::string get_string(std::string_view key) const;
    void set_string(std::string_view key, std::string_view value);

    bool has_key(std::string_view key) const;

    const std::filesystem::path& file() const { return file_; }

    // Called after every set_*, with the value as text; the trace listens here.
    void set_write_observer(WriteObserver observer) { write_observer_ = std::move(observer); }

private:
    void load();
    void keep_aside_as_corrupt(const std::string& reason);
    void save();
    void note_write_failure(const std::string& message);
    void log(const std::string& line) const;

    std::filesystem::path file_;
    LogFunction log_;
    WriteObserver write_observer_;
    std::map<std::string, int, std::less<>> ints_;
    std::map<std::string, std::string, std::less<>> strings_;
    bool disk_matches_memory_ = true;
    std::set<std::string> write_errors_logged_;  // since the last write that succeeded
};

}  // namespace velmora
