// The persistent key-value store behind the game's progress and settings.

#include "engine/prefs/prefs.h"

#include <climits>
#include <iostream>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <vector>

#include "engine/core/file_replace.h"
#include "engine/prefs/prefs_file.h"

namespace velmora {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// Reads the store's JSON into the two maps; returns the reason when the text is not a store.
std::optional<std::string> parse_store(const std::string& text, std::map<std::string, int, std::less<>>& ints,
                                       std::map<std::string, std::string, std::less<>>& strings) {
    if (text.empty())
        return "the file is empty";
    // JSON lets a name repeat and the parser keeps the last; a store written by the game never has
    // one twice, so a repeat is a damaged or hand-edited file whose meaning is not known.
    std::optional<std::string> repeated;
    std::vector<std::set<std::string>> names_seen;
    std::string section;
    const json::parser_callback_t find_repeats = [&](int depth, json::parse_event_t event, json& parsed) {
        if (event == json::parse_event_t::object_start) {
            names_seen.emplace_back();
        } else if (event == json::parse_event_t::object_end) {
            names_seen.pop_back();
        } else if (event == json::parse_event_t::key && !names_seen.empty()) {
            const std::string name = parsed.get<std::string>();
            if (depth == 1)
                section = name;
            if (!names_seen.back().insert(name).second && !repeated)
                repeated = depth == 1 ? "section \"" + name + "\" appears twice"
                                      : "key \"" + name + "\" appears twice in section \"" + section + "\"";
        }
        return true;
    };
    const json doc = json::parse(text, find_repeats, /*allow_exceptions=*/false);
    if (doc.is_discarded())
        return "not valid JSON";
    if (repeated)
        return repeated;
    if (!doc.is_object())
        return "not a JSON object";
    for (const auto& [section, values] : doc.items()) {
        if (section != "int" && section != "string")
            return "unknown section \"" + section + "\"";
        if (!values.is_object())
            return "section \"" + section + "\" is not an object";
    }
    if (const auto found = doc.find("int"); found != doc.end()) {
        for (const auto& [key, value] : found->items()) {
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
    if (file_.empty())
        return;               // kept in memory only
    std::error_code ignored;  // a folder that cannot be made is reported by the first write
    if (file_.has_parent_path())
        fs::create_directories(file_.parent_path(), ignored);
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
    if (const std::string removed = prefs_file::remove_unfinished_write(file_); !removed.empty())
        log(removed);  // a write that was cut short; the file it was meant to replace is still whole

    const prefs_file::Contents contents = prefs_file::read(file_);
    using Found = prefs_file::Contents::Found;
    switch (contents.found) {
        case Found::nothing:
            return;  // first launch
        case Found::unreadable:
            // It may hold good progress that this run is not allowed to see: kept as it is, never
            // overwritten with a fresh start.
            stop_saving("cannot read " + file_.string() + " (" + contents.error + ")");
            return;
        case Found::not_regular:
            keep_aside("it is " + contents.error);
            return;
        case Found::text:
            break;
    }
    std::map<std::string, int, std::less<>> ints;
    std::map<std::string, std::string, std::less<>> strings;
    if (const auto problem = parse_store(contents.text, ints, strings)) {
        keep_aside(*problem);
        return;
    }
    ints_ = std::move(ints);
    strings_ = std::move(strings);
}

void Prefs::keep_aside(const std::string& reason) {
    std::string error;
    if (const auto aside = prefs_file::set_aside(file_, copies_kept_aside, error)) {
        log("prefs: " + file_.string() + " is unusable (" + reason + "); moved it to " + aside->string() +
            " and started from defaults");
    } else {
        stop_saving(file_.string() + " is unusable (" + reason + ") and cannot be moved aside (" + error +
                    ")");
    }
}

void Prefs::stop_saving(const std::string& problem) {
    saving_ = false;
    saving_problem_ = problem;
    log("prefs: " + problem + "; it is left as it is, and this run starts from defaults and saves nothing");
}

std::optional<std::string> Prefs::unsaved() const {
    if (disk_matches_memory_)
        return std::nullopt;
    return saving_ ? last_write_error_ : saving_problem_;
}

void Prefs::save() {
    if (file_.empty())
        return;  // kept in memory only
    if (!saving_ || batch_depth_ > 0) {
        disk_matches_memory_ = false;
        return;
    }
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
        write_errors_logged_.clear();
        log("prefs: saving to " + file_.string() + " works again; every value is on disk");
    }
}

void Prefs::note_write_failure(const std::string& message) {
    disk_matches_memory_ = false;
    last_write_error_ = message;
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
