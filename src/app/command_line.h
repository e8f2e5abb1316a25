// --dump-types.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace velmora::app {

struct CommandLine {
    bool headless = false;
    bool check_content = false;
    bool dump_interactions = false;
    // --dump-types: print the registry of component types as JSON and stop.
    bool dump_types = false;
    bool help = false;
    std::string scene;
    std::optional<long long> frames;
    std::optional<double> seconds;
    double fps = 60.0;
    std::optional<std::uint64_t> seed;
    std::string profile_dir;
    std::string trace_file;
    std::string content_dir;
    // --autoplay: the night to play (0..9), or every night in order when `autoplay_all`; with
    // `autoplay_last` (--autoplay 0-1) the nights from `autoplay` to it in a row, through each
    // lead-on button, up to the opening of the night after the last.
    std::optional<int> autoplay;
    bool autoplay_all = false;
    std::optional<int> autoplay_last;
    // --controls: what the autopilot plays with, "touch" (the on-screen controls) or "desktop" (the
    // keys and mouse through the window's input mapper).
    std::string controls = "touch";
    std::string language = "en";
    bool skip = false;
    // --record FILE: every input of the run, with its frame, written to FILE as the run ends.
    std::string record_file;
    // --replay FILE: a recording played again headless (app/replay/replay_runner.h).
    std::string replay_file;
    // --soak N: the reliability run of N seeds from --seed (1 unless given), see app/soak/soak.h.
    std::optional<int> soak;
    // --soak-nights 0,1,4: only these nights' routes (all route files when empty).
    std::vector<int> soak_nights;
};

// The longest run the command line asks for, in scene time (--seconds, --frames, --at): a day.
constexpr double longest_run_seconds = 24.0 * 60.0 * 60.0;

// Parses the program's arguments; on a problem returns nullopt and sets error to one clear line.
std::optional<CommandLine> parse_command_line(const std::vector<std::string>& arguments, std::string& error);

// Whole-string number parsing: "12" yes, "12x", "", " 1" and out-of-range values no.
std::optional<long long> parse_integer(const std::string& text);
std::optional<double> parse_number(const std::string& text);

// Why the autopilot's run cannot take the rest of the line, or nullopt. It plays from the splash;
// headless it plays each night to its ending, while the window's night can end at --seconds or
// --frames (a measuring run, a look at the story so far).
enum class AutoplayIn { headless, window };
std::optional<std::string> autoplay_conflict(const CommandLine& line, AutoplayIn where);

// A command-line value as an error message quotes it: 'text', control characters escaped.
std::string quoted(const std::string& text);

std::string usage();

}  // namespace velmora::app
