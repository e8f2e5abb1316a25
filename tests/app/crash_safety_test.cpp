// The program killed outright (SIGKILL) at random moments of its progress writes (the first launch,
// the start menu's level field, an ending), and run on a full disk: the progress file is always the
// old store or the new one, never damaged.
#include <fcntl.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <map>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/prefs/prefs_file.h"
#include "support/engine_fixture.h"
#include "support/full_disk.h"

namespace velmora::testing {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

constexpr int kKillsEach = 50;

// What a store holds: key -> value, ints and strings apart.
struct Store {
    std::map<std::string, int> ints;
    std::map<std::string, std::string> strings;
};

std::string read_text(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The store in `file`, or a message saying how it is damaged.
std::optional<Store> read_store(const fs::path& file, std::string& damage) {
    const json doc = json::parse(read_text(file), nullptr, /*allow_exceptions=*/false);
    if (doc.is_discarded() || !doc.is_object()) {
        damage = "not a JSON object: " + read_text(file);
        return std::nullopt;
    }
    Store store;
    for (const auto& [section, values] : doc.items()) {
        if ((section != "int" && section != "string") || !values.is_object()) {
            damage = "bad section " + section;
            return std::nullopt;
        }
        for (const auto& [key, value] : values.items()) {
            if (section == "int" && value.is_number_integer()) {
                store.ints[key] = value.get<int>();
            } else if (section == "string" && value.is_string()) {
                store.strings[key] = value.get<std::string>();
            } else {
                damage = "bad value of " + key;
                return std::nullopt;
            }
        }
    }
    return store;
}

void write_store(const fs::path& file, const Store& store) {
    json doc = {{"int", json::object()}, {"string", json::object()}};
    for (const auto& [key, value] : store.ints)
        doc["int"][key] = value;
    for (const auto& [key, value] : store.strings)
        doc["string"][key] = value;
    std::ofstream(file) << doc.dump(2);
}

pid_t start(const std::vector<std::string>& arguments) {
    const pid_t child = ::fork();
    if (child == 0) {
        const int null = ::open("/dev/null", O_WRONLY);
        ::dup2(null, 1);
        ::dup2(null, 2);
        std::vector<char*> argv;
        for (const auto& argument : arguments)
            argv.push_back(const_cast<char*>(argument.c_str()));
        argv.push_back(nullptr);
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    return child;
}

int wait_for(pid_t child) {
    int status = 0;
    ::waitpid(child, &status, 0);
    return status;
}

// How long one whole run takes here, so that kills fall anywhere within it.
std::chrono::microseconds whole_run_time(const std::vector<std::string>& arguments) {
    const auto began = std::chrono::steady_clock::now();
    const int status = wait_for(start(arguments));
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << arguments[0] << " did not finish";
    return std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - began);
}

// Starts the program and kills it after a random number of microseconds within `span`.
void kill_at_random(const std::vector<std::string>& arguments, std::chrono::microseconds span,
                    std::mt19937& random) {
    std::uniform_int_distribution<long long> delay(0, span.count());
    const pid_t child = start(arguments);
    std::this_thread::sleep_for(std::chrono::microseconds(delay(random)));
    ::kill(child, SIGKILL);
    wait_for(child);
}

// The store in `file` when it holds `key`; nullopt while it does not (or is not there yet).
std::optional<Store> store_with(const fs::path& file, const std::string& key) {
    std::string damage;
    auto store = fs::exists(file) ? read_store(file, damage) : std::nullopt;
    return store && store->ints.count(key) ? store : std::nullopt;
}

// Waits, reading `file` every 100 microseconds, until it holds `key` or the child ends; false if it ended.
bool await_key(pid_t child, const fs::path& file, const std::string& key) {
    while (!store_with(file, key)) {
        if (::waitpid(child, nullptr, WNOHANG) != 0)
            return false;
        std::this_thread::sleep_for(std::chrono::microseconds(100));
    }
    return true;
}

// Runs the program to its end, watching `file`: how long after the store first holds `anchor` it first
// holds `key` = `value`, and the store just before that.
std::optional<std::chrono::microseconds> time_of_store(const std::vector<std::string>& arguments,
                                                       const fs::path& file, const std::string& anchor,
                                                       const std::string& key, int value, Store& before) {
    const pid_t child = start(arguments);
    if (!await_key(child, file, anchor))
        return std::nullopt;
    const auto anchored = std::chrono::steady_clock::now();
    std::optional<std::chrono::microseconds> at;
    const auto look = [&] {
        if (const auto store = store_with(file, key)) {
            if (store->ints.at(key) != value && !at)
                before = *store;
            else if (!at)
                at = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() -
                                                                           anchored);
        }
    };
    int status = 0;
    while (::waitpid(child, &status, WNOHANG) == 0) {
        look();
        std::this_thread::sleep_for(std::chrono::microseconds(100));
    }
    // The store may come between the last look and the exit: one look after it, whose time is then
    // the latest the store can have been.
    look();
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << arguments[0] << " did not finish";
    return at;
}

std::vector<std::string> splash_run(const fs::path& profile) {
    return {VELMORA_EXE, "--headless", "--scene", "splash", "--profile", profile.string(), "--frames", "2"};
}

std::vector<std::string> level_field_run(const fs::path& profile) {
    return {VELMORA_LEVEL_FIELD_WRITER_EXE, profile.string()};
}

// The first night played by the autopilot from the splash to "Ending 1/9", which stores night 1.
std::vector<std::string> first_night_run(const fs::path& profile) {
    return {VELMORA_EXE, "--headless", "--autoplay", "0", "--seed", "1", "--profile", profile.string()};
}

// The first launch's writes, in the order the splash makes them.
const std::vector<std::pair<std::string, int>> kFirstLaunchInts = {{"id_skenario", 0},
                                                                   {"id_bahasa", 0},
                                                                   {"rate_us", 0},
                                                                   {"jumlah_iklan_inter", 0},
                                                                   {"mouse_sensitivity", 25}};

Store played_profile() {
    Store store;
    store.strings["data_awal"] = "ada";
    store.ints = {{"id_skenario", 3},        {"id_bahasa", 1},          {"rate_us", 1},
                  {"jumlah_iklan_inter", 2}, {"mouse_sensitivity", 40}, {"velmora.content_warning_shown", 1}};
    return store;
}

TEST(CrashSafetyTest, AFirstLaunchKilledAnywhereLeavesNoFileOrTheWritesSoFarInOrder) {
    std::mt19937 random(std::random_device{}());
    TempDir scratch;
    const auto span = whole_run_time(splash_run(scratch.path() / "measure"));
    int untouched = 0, partly = 0, whole = 0;
    for (int run = 0; run < kKillsEach; ++run) {
        const fs::path profile = scratch.path() / ("run" + std::to_string(run));
        fs::create_directories(profile);
        kill_at_random(splash_run(profile), span, random);
        const fs::path file = profile / "prefs.json";
        if (!fs::exists(file)) {
            ++untouched;
        } else {
            std::string damage;
            const auto store = read_store(file, damage);
            ASSERT_TRUE(store) << "run " << run << ": " << damage;
            // data_awal comes first; each int after it only once the ones before it are stored.
            ASSERT_EQ(store->strings.size(), 1u) << "run " << run;
            EXPECT_EQ(store->strings.at("data_awal"), "ada") << "run " << run;
            std::size_t stored = 0;
            while (stored < kFirstLaunchInts.size() && store->ints.count(kFirstLaunchInts[stored].first))
                ++stored;
            ASSERT_EQ(store->ints.size(), stored)
                << "run " << run << ": a write is missing before a later one";
            for (std::size_t i = 0; i < stored; ++i)
                EXPECT_EQ(store->ints.at(kFirstLaunchInts[i].first), kFirstLaunchInts[i].second)
                    << "run " << run;
            ++(stored == kFirstLaunchInts.size() ? whole : partly);
        }
        // The next launch starts from whatever was left, and leaves a whole store behind.
        ASSERT_EQ(wait_for(start(splash_run(profile))), 0) << "run " << run;
        std::string damage;
        EXPECT_TRUE(read_store(file, damage)) << "run " << run << ": " << damage;
        EXPECT_FALSE(fs::exists(profile / "prefs.json.tmp")) << "run " << run;
    }
    std::printf("first launch killed: %d before any write, %d mid-way, %d after the last\n", untouched,
                partly, whole);
}

TEST(CrashSafetyTest, ALevelStoreKilledAnywhereLeavesTheOldLevelOrTheNewOne) {
    std::mt19937 random(std::random_device{}());
    TempDir scratch;
    const Store old_store = played_profile();
    fs::create_directories(scratch.path() / "measure");
    write_store(scratch.path() / "measure" / "prefs.json", old_store);
    const auto span = whole_run_time(level_field_run(scratch.path() / "measure"));
    int old_level = 0, new_level = 0;
    for (int run = 0; run < kKillsEach; ++run) {
        const fs::path profile = scratch.path() / ("run" + std::to_string(run));
        fs::create_directories(profile);
        write_store(profile / "prefs.json", old_store);
        kill_at_random(level_field_run(profile), span, random);
        std::string damage;
        const auto store = read_store(profile / "prefs.json", damage);
        ASSERT_TRUE(store) << "run " << run << ": " << damage;
        Store expected = old_store;
        const int level = store->ints.count("id_skenario") ? store->ints.at("id_skenario") : -1;
        ASSERT_TRUE(level == 3 || level == 7) << "run " << run << ": id_skenario " << level;
        expected.ints["id_skenario"] = level;
        EXPECT_EQ(store->ints, expected.ints) << "run " << run;
        EXPECT_EQ(store->strings, expected.strings) << "run " << run;
        ++(level == 3 ? old_level : new_level);
    }
    std::printf("level store killed: %d with the old level, %d with the new one\n", old_level, new_level);
}

TEST(CrashSafetyTest, AnEndingKilledAroundItsStoreLeavesTheOldNightOrTheNewOne) {
    std::mt19937 random(std::random_device{}());
    TempDir scratch;
    // The kills are timed from the night's first write (the director's lg_pause at the ward's start):
    // the start-up and the menu before it take a different time on every launch.
    const fs::path measure = scratch.path() / "measure";
    Store before;
    const auto stored_after =
        time_of_store(first_night_run(measure), measure / "prefs.json", "lg_pause", "id_skenario", 1, before);
    ASSERT_TRUE(stored_after) << "the first night never stored night 1";
    std::string damage;
    const auto after = read_store(measure / "prefs.json", damage);
    ASSERT_TRUE(after) << damage;
    ASSERT_EQ(before.ints.at("id_skenario"), 0);
    // From the last fifth of the night before the store to a fifth after it.
    std::uniform_int_distribution<long long> delay(stored_after->count() * 4 / 5,
                                                   stored_after->count() * 6 / 5);

    int old_night = 0, new_night = 0;
    for (int run = 0; run < kKillsEach; ++run) {
        const fs::path profile = scratch.path() / ("run" + std::to_string(run));
        fs::create_directories(profile);
        const pid_t child = start(first_night_run(profile));
        if (await_key(child, profile / "prefs.json", "lg_pause")) {
            std::this_thread::sleep_for(std::chrono::microseconds(delay(random)));
            ::kill(child, SIGKILL);
        }
        wait_for(child);
        const auto store = read_store(profile / "prefs.json", damage);
        ASSERT_TRUE(store) << "run " << run << ": " << damage;
        // Every key holds what it held just before the ending or what it holds after it.
        for (const auto& [key, value] : store->ints) {
            const bool old_value = before.ints.count(key) && before.ints.at(key) == value;
            const bool new_value = after->ints.count(key) && after->ints.at(key) == value;
            EXPECT_TRUE(old_value || new_value) << "run " << run << ": " << key << " = " << value;
        }
        EXPECT_EQ(store->strings, after->strings) << "run " << run;
        const int night = store->ints.count("id_skenario") ? store->ints.at("id_skenario") : -1;
        ASSERT_TRUE(night == 0 || night == 1) << "run " << run << ": id_skenario " << night;
        ++(night == 0 ? old_night : new_night);
        // The next launch reads it and goes on from the night it holds.
        ASSERT_EQ(wait_for(start(splash_run(profile))), 0) << "run " << run;
        const auto next = read_store(profile / "prefs.json", damage);
        ASSERT_TRUE(next) << "run " << run << ": " << damage;
        EXPECT_EQ(next->ints.at("id_skenario"), night) << "run " << run;
        EXPECT_TRUE(prefs_file::set_aside_copies(profile / "prefs.json").empty()) << "run " << run;
    }
    std::printf("ending store killed: %d with the old night, %d with the new one\n", old_night, new_night);
}

TEST_F(FullDiskTest, TheGameRunsOnWithALogLineAndTheOldProgressKept) {
    const fs::path file = folder_.path() / "prefs.json";
    write_store(file, played_profile());
    const std::string before = read_text(file);
    fill_up();

    const std::string command =
        std::string(VELMORA_LEVEL_FIELD_WRITER_EXE) + " " + folder_.path().string() + " 2>&1";
    std::string output;
    std::FILE* pipe = ::popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    char buffer[4096];
    while (const std::size_t got = std::fread(buffer, 1, sizeof buffer, pipe))
        output.append(buffer, got);
    const int status = ::pclose(pipe);

    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << output;
    EXPECT_NE(output.find("running"), std::string::npos) << "the menu went on after the failed store:\n"
                                                         << output;
    EXPECT_NE(output.find("prefs: "), std::string::npos) << "no log line of the failed store:\n" << output;
    EXPECT_NE(output.find("No space left on device"), std::string::npos) << output;
    EXPECT_EQ(read_text(file), before);
    EXPECT_FALSE(fs::exists(folder_.path() / "prefs.json.tmp"));
}

}  // namespace
}  // namespace velmora::testing
