// The persistent key-value store behind the game's progress and settings.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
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
// Nothing here throws. A file that is not a store (malformed, a name given twice, or anything but a
// regular file, which is never opened) is moved aside to `<file>.corrupt.N` (the newest few are
// kept) and the store starts from defaults. A file that cannot be read (permissions), or a bad one
// that cannot be moved aside, is left as it is: the store starts from defaults and saves nothing
// for the rest of the run, so good progress it may hold is never overwritten. A write that fails
// keeps the value in memory, leaves the old file as it was, logs the failure once and is retried
// with the next write.
//
// Main thread only.
class Prefs {
public:
    using LogFunction = std::function<void(const std::string& line)>;
    using WriteObserver = std::function<void(std::string_view key, const std::string& value_text)>;

    // Loads `file` (creating its folder if missing). Log lines go to `log`, or to stderr without one.
    // With an empty path the store lives in memory only and touches no file.
    explicit Prefs(std::filesystem::path file, LogFunction log = {});
    Prefs(const Prefs&) = delete;  // two stores on one file would overwrite each other
    Prefs& operator=(const Prefs&) = delete;

    int get_int(std::string_view key) const;
    void set_int(std::string_view key, int value);

    std::string get_string(std::string_view key) const;
    void set_string(std::string_view key, std::string_view value);

    bool has_key(std::string_view key) const;
    // Every value held, by key (a recording of play starts from them).
    const std::map<std::string, int, std::less<>>& ints() const { return ints_; }
    const std::map<std::string, std::string, std::less<>>& strings() const { return strings_; }

    const std::filesystem::path& file() const { return file_; }
    // Why the values last written are not all on disk (a write failed, or the file found at start
    // could not be read or moved aside, so nothing is written); nullopt when they are.
    std::optional<std::string> unsaved() const;

    // While one lives, the store's writes are held and then saved in one write when it ends: values
    // that belong together (the first start's defaults) reach the file all at once or not at all, for
    // one wait on the disk instead of one each. Batches may nest; the outermost one saves.
    class [[nodiscard]] Batch {
    public:
        explicit Batch(Prefs& prefs) : prefs_(prefs) { ++prefs_.batch_depth_; }
        ~Batch() {
            if (--prefs_.batch_depth_ == 0 && !prefs_.disk_matches_memory_)
                prefs_.save();
        }
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;

    private:
        Prefs& prefs_;
    };

    // Called after every set_*, with the value as text; the trace listens here.
    void set_write_observer(WriteObserver observer) { write_observer_ = std::move(observer); }

private:
    void load();
    void keep_aside(const std::string& reason);
    void stop_saving(const std::string& problem);
    void save();
    void note_write_failure(const std::string& message);
    void log(const std::string& line) const;

    std::filesystem::path file_;
    LogFunction log_;
    WriteObserver write_observer_;
    std::map<std::string, int, std::less<>> ints_;
    std::map<std::string, std::string, std::less<>> strings_;
    // How many set-aside copies of bad files are kept.
    static constexpr int copies_kept_aside = 5;
    bool saving_ = true;
    std::string saving_problem_;  // why saving_ is off
    bool disk_matches_memory_ = true;
    int batch_depth_ = 0;
    std::string last_write_error_;
    std::set<std::string> write_errors_logged_;  // since the last write that succeeded
};

}  // namespace velmora
