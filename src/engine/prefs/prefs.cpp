/*
 * Keeps int and string settings in two maps and mirrors them to one JSON file. The constructor
 * loads that file; the setters change the maps and rewrite the whole file when a value changed or
 * the last save failed. Saving goes through a ".tmp" neighbour that is renamed over the real file,
 * and a file that cannot be used is moved to a ".corrupt" neighbour. A key lives in at most one of
 * the maps, which both parse_store() and assign() uphold.
 */
#include "engine/prefs/prefs.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <iostream>
#include <nlohmann/json.hpp>
#include <optional>
#include <system_error>

namespace velmora {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

std::string errno_message(int error) {
    return std::generic_category().message(error);
}

// The suffix goes after the full name, so "prefs.json" gives "prefs.json.tmp" in the same folder.
// The rename in replace_file_durably() relies on that, since it cannot cross file systems.
fs::path with_suffix(const fs::path& file, const char* suffix) {
    fs::path result = file;
    result += suffix;
    return result;
}

fs::path folder_of(const fs::path& file) {
    // A bare file name has an empty parent path, which could be neither created nor opened for
    // syncing; "." names the same place.
    return file.has_parent_path() ? file.parent_path() : fs::path(".");
}

// The text of a file, or the reason it cannot be had.
struct FileText {
    std::optional<std::string> text;
    std::string error;
};

FileText read_whole_file(const fs::path& file) {
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return {std::nullopt, errno_message(errno)};
    struct stat info {};
    // A folder can also be opened read-only, so the type is checked, and on the open descriptor,
    // which is sure to be the file read below.
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return {std::nullopt, "not a regular file"};
    }
    std::string text;
    char buffer[8192];
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got == 0)
            break;
        if (got < 0) {
            // A signal interrupted the read before any bytes arrived; trying again loses nothing.
            if (errno == EINTR)
                continue;
            // Saved first, because close() may overwrite errno.
            const int error = errno;
            ::close(fd);
            return {std::nullopt, errno_message(error)};
        }
        text.append(buffer, static_cast<size_t>(got));
    }
    ::close(fd);
    return {std::move(text), {}};
}

bool write_all(int fd, const std::string& text) {
    size_t done = 0;
    while (done < text.size()) {
        // write() may take fewer bytes than offered. If 4096 of 10000 go through, the next round
        // starts at offset 4096 with 5904 left.
        const ssize_t put = ::write(fd, text.data() + done, text.size() - done);
        if (put < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        done += static_cast<size_t>(put);
    }
    return true;
}

// Replaces `file` by a file holding `text` so that, whatever moment the process dies, `file` holds
// either its old contents or all of `text`. Returns the reason on failure; `file` is then untouched.
std::optional<std::string> replace_file_durably(const fs::path& file, const std::string& text) {
    const fs::path folder = folder_of(file);
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (ec)
        return "cannot create folder " + folder.string() + ": " + ec.message();

    const fs::path tmp = with_suffix(file, ".tmp");
    const int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
        return "cannot create " + tmp.string() + ": " + errno_message(errno);

    // The error code is passed by value, so it is read before close() and unlink() can change
    // errno.
    const auto give_up = [&](const char* step, int error, bool still_open) {
        if (still_open)
            ::close(fd);
        ::unlink(tmp.c_str());
        return std::string(step) + " " + tmp.string() + ": " + errno_message(error);
    };
    if (!write_all(fd, text))
        return give_up("cannot write", errno, true);
    // The data must reach the disk before the rename; otherwise a power cut could leave the real
    // name pointing at incomplete contents.
    if (::fsync(fd) != 0)
        return give_up("cannot sync", errno, true);
    // On Linux the descriptor is gone even when close() fails, and closing it again could hit a
    // file opened since, hence `false` for still_open.
    if (::close(fd) != 0)
        return give_up("cannot close", errno, false);
    if (::rename(tmp.c_str(), file.c_str()) != 0) {
        const int error = errno;
        ::unlink(tmp.c_str());
        return "cannot rename " + tmp.string() + " to " + file.string() + ": " + errno_message(error);
    }

    // Syncing the folder makes the rename itself durable. Some file systems cannot sync a folder
    // (EINVAL); the file is in place all the same there.
    const int folder_fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder_fd < 0)
        return "cannot open folder " + folder.string() + ": " + errno_message(errno);
    const int synced = ::fsync(folder_fd);
    const int sync_error = errno;
    ::close(folder_fd);
    if (synced != 0 && sync_error != EINVAL) {
        return "cannot sync folder " + folder.string() + ": " + errno_message(sync_error);
    }
    return std::nullopt;
}

// Reads the store's JSON into the two maps; returns the reason when the text is not a store.
std::optional<std::string> parse_store(const std::string& text, std::map<std::string, int, std::less<>>& ints,
                                       std::map<std::string, std::string, std::less<>>& strings) {
    if (text.empty())
        return "the file is empty";
    // With exceptions off, bad text yields a discarded value instead of a throw.
    const json doc = json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (doc.is_discarded())
        return "not valid JSON";
    if (!doc.is_object())
        return "not a JSON object";
    // Both sections are checked before either is read, so the loops below can rely on objects. A
    // section may be absent: "{}" is a valid, empty store.
    for (const auto& [section, values] : doc.items()) {
        if (section != "int" && section != "string")
            return "unknown section \"" + section + "\"";
        if (!values.is_object())
            return "section \"" + section + "\" is not an object";
    }
    if (const auto found = doc.find("int"); found != doc.end()) {
        for (const auto& [key, value] : found->items()) {
            // The parser holds non-negative integers as unsigned, so they are compared as such
            // before any conversion. 3000000000 exceeds INT_MAX (2147483647) and is refused, -5
            // takes the signed branch, and 1.0 is a float and fails both.
            const bool fits = value.is_number_unsigned()
                                  ? value.get<std::uint64_t>() <= static_cast<std::uint64_t>(INT_MAX)
                                  : value.is_number_integer() && value.get<std::int64_t>() >= INT_MIN &&
                                        value.get<std::int64_t>() <= INT_MAX;
            if (!fits)
                return "int value of \"" + key + "\" is not a 32-bit integer";
            ints.emplace(key, value.get<int>());
        }
    }
    if (const auto found = doc.find("string"); found != doc.end()) {
        for (const auto& [key, value] : found->items()) {
            if (!value.is_string())
                return "string value of \"" + key + "\" is not a string";
            // The getters look in one map each, so a key under both types would have two values at
            // once; the whole file is rejected instead.
            if (ints.count(key) != 0)
                return "key \"" + key + "\" is both an int and a string";
            strings.emplace(key, value.get<std::string>());
        }
    }
    return std::nullopt;
}

// The file is JSON, which holds UTF-8 only; a string is kept in memory exactly as it will read back.
std::string as_stored_text(std::string_view value) {
    // Invalid bytes become the Unicode replacement character. Without this round trip, setting the
    // same malformed string again would differ from the value read back and cause a needless save.
    const std::string dumped = json(std::string(value)).dump(-1, ' ', false, json::error_handler_t::replace);
    return json::parse(dumped).get<std::string>();
}

// Sets `key` in `values`, dropping a value of the other type under the same key. Returns whether
// anything changed.
template <typename Value, typename Other>
bool assign(std::map<std::string, Value, std::less<>>& values,
            std::map<std::string, Other, std::less<>>& others, std::string_view key, const Value& value) {
    bool changed = false;
    // Setting an int under a key that held a string removes the string, and this counts as a
    // change even though `values` is examined separately.
    if (const auto other = others.find(key); other != others.end()) {
        others.erase(other);
        changed = true;
    }
    if (const auto found = values.find(key); found == values.end()) {
        values.emplace(std::string(key), value);
        changed = true;
    } else if (found->second != value) {
        found->second = value;
        changed = true;
    }
    return changed;
}

}  // namespace

Prefs::Prefs(std::filesystem::path file, LogFunction log) : file_(std::move(file)), log_(std::move(log)) {
    std::error_code ignored;  // a folder that cannot be made is reported by the first write
    fs::create_directories(folder_of(file_), ignored);
    // Runs last because loading can already log and needs file_.
    load();
}

int Prefs::get_int(std::string_view key) const {
    const auto found = ints_.find(key);
    // A missing key and a key holding a string both give 0; has_key() tells a missing key from a
    // stored 0.
    return found == ints_.end() ? 0 : found->second;
}

std::string Prefs::get_string(std::string_view key) const {
    const auto found = strings_.find(key);
    return found == strings_.end() ? std::string() : found->second;
}

bool Prefs::has_key(std::string_view key) const {
    return ints_.find(key) != ints_.end() || strings_.find(key) != strings_.end();
}

void Prefs::set_int(std::string_view key, int value) {
    // assign() comes first so that it runs in either case. After a failed save even an unchanged
    // value triggers a new attempt, which writes all the values still waiting in memory.
    if (assign(ints_, strings_, key, value) || !disk_matches_memory_)
        save();
    // The observer hears of every set, changed or not, and after the save attempt, whether or not
    // that succeeded.
    if (write_observer_)
        write_observer_(key, std::to_string(value));
}

void Prefs::set_string(std::string_view key, std::string_view value) {
    std::string stored = as_stored_text(value);
    if (assign(strings_, ints_, key, stored) || !disk_matches_memory_)
        save();
    // It is given the text as stored, which can differ from `value` where bytes were replaced.
    if (write_observer_)
        write_observer_(key, stored);
}

void Prefs::load() {
    std::error_code ec;
    const fs::path tmp = with_suffix(file_, ".tmp");
    if (fs::exists(tmp, ec)) {
        // A write that was cut short; the file it was meant to replace is still whole.
        if (fs::remove(tmp, ec)) {
            log("prefs: removed the unfinished write " + tmp.string());
        } else {
            log("prefs: cannot remove the unfinished write " + tmp.string() + ": " + ec.message());
        }
    }

    // Only a definite "not there" counts as a first launch. If the lookup itself fails, `ec` is
    // set and the read below supplies the reason.
    if (!fs::exists(file_, ec) && !ec)
        return;  // first launch
    const FileText contents = read_whole_file(file_);
    if (!contents.text) {
        keep_aside_as_corrupt("cannot read it: " + contents.error);
        return;
    }
    // Parsing fills local maps, so a file that turns out bad halfway leaves the members empty
    // rather than partly loaded.
    std::map<std::string, int, std::less<>> ints;
    std::map<std::string, std::string, std::less<>> strings;
    if (const auto problem = parse_store(*contents.text, ints, strings)) {
        keep_aside_as_corrupt(*problem);
        return;
    }
    ints_ = std::move(ints);
    strings_ = std::move(strings);
}

void Prefs::keep_aside_as_corrupt(const std::string& reason) {
    const fs::path aside = with_suffix(file_, ".corrupt");
    // rename() replaces an earlier ".corrupt" file, so only the latest one is kept.
    if (::rename(file_.c_str(), aside.c_str()) == 0) {
        log("prefs: " + file_.string() + " is unusable (" + reason + "); moved it to " + aside.string() +
            " and started from defaults");
    } else {
        log("prefs: " + file_.string() + " is unusable (" + reason + ") and cannot be moved to " +
            aside.string() + " (" + errno_message(errno) + "); started from defaults");
    }
}

void Prefs::save() {
    // Both sections are written even when empty.
    json doc = {{"int", json::object()}, {"string", json::object()}};
    for (const auto& [key, value] : ints_)
        doc["int"][key] = value;
    for (const auto& [key, value] : strings_)
        doc["string"][key] = value;
    // Keys come out sorted: the JSON object is an ordered map. Strings are valid UTF-8 already
    // (as_stored_text); replacing bad bytes here only keeps an odd key from throwing.
    const std::string text = doc.dump(2, ' ', false, json::error_handler_t::replace) + "\n";

    if (const auto failure = replace_file_durably(file_, text)) {
        note_write_failure(*failure);
        return;
    }
    disk_matches_memory_ = true;
    if (!write_errors_logged_.empty()) {
        // Forgetting the logged messages lets the same failure be reported again if it returns
        // after this recovery.
        write_errors_logged_.clear();
        log("prefs: saving to " + file_.string() + " works again; every value is on disk");
    }
}

void Prefs::note_write_failure(const std::string& message) {
    disk_matches_memory_ = false;
    // Each distinct message is logged once per run of failures, so a full disk does not add a line
    // for every setting changed.
    if (!write_errors_logged_.insert(message).second)
        return;
    log("prefs: cannot save " + file_.string() + " (" + message +
        "); the old file is kept and the new values stay in memory until a later write succeeds");
}

void Prefs::log(const std::string& line) const {
    if (log_) {
        log_(line);
    } else {
        std::cerr << line << '\n';
    }
}

}  // namespace velmora
