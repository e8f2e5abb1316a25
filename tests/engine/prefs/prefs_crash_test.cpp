// Its length changes with the number, so a torn file cannot pass for a whole one.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <fstream>
#include <nlohmann/json.hpp>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "engine/prefs/prefs.h"
#include "engine/prefs/prefs_file.h"
#include "engine/prefs/temp_folder.h"

namespace velmora {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// Its length changes with the number, so a torn file cannot pass for a whole one.
std::string payload_for(int number) {
    return std::string(static_cast<size_t>(number % 97) * 13 + 1, 'a' + number % 26);
}

// The child: writes round after round, each round the payload then the counter, and reports each
// finished round through the pipe, until it is killed.
[[noreturn]] void run_writer(const fs::path& file, int report_fd) {
    Prefs prefs(file);
    for (int round = prefs.get_int("counter") + 1;; ++round) {
        prefs.set_string("payload", payload_for(round));
        prefs.set_int("counter", round);
        const std::int32_t report = round;
        if (::write(report_fd, &report, sizeof report) != static_cast<ssize_t>(sizeof report))
            ::_exit(1);
    }
}

bool read_report(int fd, std::int32_t& report) {
    size_t got = 0;
    while (got < sizeof report) {
        const ssize_t n = ::read(fd, reinterpret_cast<char*>(&report) + got, sizeof report - got);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        got += static_cast<size_t>(n);
    }
    return true;
}

std::string read_text(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(PrefsCrashTest, AWriterKilledAtAnyMomentLeavesAWholeFileWithTheOldOrTheNewValues) {
    testing_support::TempFolder folder;
    const fs::path file = folder.path() / "prefs.json";
    const auto seed = std::random_device{}();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 chance(seed);

    int kills_mid_write = 0;
    for (int kill = 0; kill < 50; ++kill) {
        int pipe_fds[2];
        ASSERT_EQ(::pipe(pipe_fds), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(pipe_fds[0]);
            run_writer(file, pipe_fds[1]);
        }
        ::close(pipe_fds[1]);

        // Let the child finish a few rounds, timing them, then kill it a random part of a round
        // later, so that the kills land at every step of a write.
        const int rounds_before_kill = std::uniform_int_distribution<int>(1, 6)(chance);
        std::int32_t last_reported = 0;
        auto round_started = Clock::now();
        Clock::duration round_time{};
        for (int round = 0; round < rounds_before_kill; ++round) {
            ASSERT_TRUE(read_report(pipe_fds[0], last_reported)) << "the writer died by itself";
            const auto now = Clock::now();
            round_time = now - round_started;
            round_started = now;
        }
        const auto kill_at =
            Clock::now() + std::chrono::duration_cast<Clock::duration>(
                               round_time * std::uniform_real_distribution<double>(0.0, 1.0)(chance));
        while (Clock::now() < kill_at) {
        }
        ASSERT_EQ(::kill(child, SIGKILL), 0);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status));
        for (std::int32_t report = 0; read_report(pipe_fds[0], report);)
            last_reported = report;
        ::close(pipe_fds[0]);

        if (fs::exists(file.string() + ".tmp"))
            ++kills_mid_write;
        const std::string text = read_text(file);
        ASSERT_TRUE(nlohmann::json::accept(text)) << "after kill " << kill << ":\n" << text;

        std::vector<std::string> log;
        Prefs prefs(file, [&](const std::string& line) { log.push_back(line); });
        ASSERT_TRUE(prefs_file::set_aside_copies(file).empty()) << "after kill " << kill;
        const int counter = prefs.get_int("counter");
        const std::string payload = prefs.get_string("payload");
        // The round after the last one reported may have landed in part (its payload) or whole.
        ASSERT_TRUE(counter == last_reported || counter == last_reported + 1)
            << "after kill " << kill << ": counter " << counter << ", last reported " << last_reported;
        const bool payload_matches = payload == payload_for(counter) ||
                                     (counter == last_reported && payload == payload_for(counter + 1));
        ASSERT_TRUE(payload_matches) << "after kill " << kill << ": counter " << counter
                                     << ", payload of length " << payload.size();
    }
    RecordProperty("kills_mid_write", kills_mid_write);
}

}  // namespace
}  // namespace velmora
