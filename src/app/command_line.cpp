// --dump-types.

#include "app/command_line.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <sstream>
#include <utility>

#include "engine/core/printable.h"

namespace velmora::app {

// from_chars neither skips leading spaces nor takes a plus sign, and it needs no terminator, so
// the end pointer decides what counts as the whole text. A minus sign does parse: "-5" gives -5,
// which is why callers check the lower bound themselves.
std::optional<long long> parse_integer(const std::string& text) {
    long long value = 0;
    const char* end = text.data() + text.size();
    auto [stop, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc() || stop != end)
        return std::nullopt;
    return value;
}

// Takes exponents as well: "8.64e4" is 86400 and passes as --seconds.
std::optional<double> parse_number(const std::string& text) {
    double value = 0;
    const char* end = text.data() + text.size();
    auto [stop, error] = std::from_chars(text.data(), end, value);
    // from_chars reads "inf" and "nan" as valid doubles. They must stop here, because NaN compares
    // false with everything and would slip through range tests such as `*fps < 1 || *fps > 1000`.
    if (text.empty() || error != std::errc() || stop != end || !std::isfinite(value))
        return std::nullopt;
    return value;
}

std::string quoted(const std::string& text) {
    return "'" + printable(text) + "'";
}

std::optional<std::string> autoplay_conflict(const CommandLine& line, AutoplayIn where) {
    // The test is for presence, not value, so even --seconds 0 conflicts.
    if (where == AutoplayIn::headless && (line.seconds || line.frames))
        return "--autoplay plays each night to its ending: leave out --seconds and --frames";
    // An empty scene can stand for "not given" because the parser refuses an empty --scene.
    if (!line.scene.empty())
        return "--autoplay starts from the splash: leave out --scene";
    return std::nullopt;
}

namespace {

// "2-5": nights 2 to 5 in a row; the first before the last, both from 0 to 9.
std::optional<std::pair<int, int>> night_range(const std::string& text) {
    // The search starts at 1 so that a leading minus is not taken for the separator: "-1-3" splits
    // into "-1" and "3", and the negative first night is then refused.
    const auto dash = text.find('-', 1);
    if (dash == std::string::npos)
        return std::nullopt;
    // A part that is no number becomes -1, so the range test below refuses it too: "2-x" gives 2
    // and -1, and 2 >= -1 fails.
    const auto first = parse_integer(text.substr(0, dash)).value_or(-1);
    const auto last = parse_integer(text.substr(dash + 1)).value_or(-1);
    // Equal ends are refused, so "3-3" is no range; a single night is written "3". Both values are
    // within 0 to 9 after this, so the casts to int lose nothing.
    if (first < 0 || first >= last || last > 9)
        return std::nullopt;
    return std::pair{static_cast<int>(first), static_cast<int>(last)};
}

}  // namespace

// Written by hand, apart from the parser's branches: a flag added to parse_command_line or a
// changed range needs its line here as well.
std::string usage() {
    return "usage: velmora [--headless] [--scene NAME] [--frames N | --seconds S] [--fps F] [--seed N]\n"
           "               [--profile DIR] [--trace FILE] [--content DIR]\n"
           "       velmora --headless --autoplay all|N|A-B [--controls touch|desktop] [--lang en|id]\n"
           "               [--skip] [--seed S] [--fps F]\n"
           "       velmora [--headless --autoplay ...] --record FILE\n"
           "       velmora --headless --replay FILE [--trace FILE] [--content DIR]\n"
           "       velmora --headless --soak SEEDS [--seed FIRST] [--soak-nights N,N,...]\n"
           "       velmora --check-content [--content DIR]\n"
           "       velmora --dump-interactions\n"
           "       velmora --dump-types\n";
}

// Works in two passes: the loop reads each flag and checks its value alone, then the tests after
// it compare flags with each other. This lets flags come in any order. The first problem ends the
// parse, and the half-filled line is dropped with it.
std::optional<CommandLine> parse_command_line(const std::vector<std::string>& arguments, std::string& error) {
    CommandLine line;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        // A reference to the element, not to the index, so it still names the flag in messages
        // after `value` has moved i on.
        const std::string& flag = arguments[i];
        // Takes the next argument whatever it looks like and moves the loop's own index past it,
        // so the value is not read again as a flag. Call it at most once for a flag that has one
        // value.
        auto value = [&](std::string& out) {
            if (i + 1 >= arguments.size()) {
                error = flag + " needs a value";
                return false;
            }
            out = arguments[++i];
            return true;
        };
        // An empty name would quietly mean the default (for --profile, the player's own progress).
        auto name = [&](std::string& out, const char* what) {
            if (!value(out))
                return false;
            if (out.empty()) {
                error = flag + " takes " + what + ", not an empty value";
                return false;
            }
            return true;
        };
        std::string text;
        if (flag == "--headless") {
            line.headless = true;
        } else if (flag == "--check-content") {
            line.check_content = true;
        } else if (flag == "--dump-interactions") {
            line.dump_interactions = true;
        } else if (flag == "--dump-types") {
            line.dump_types = true;
        } else if (flag == "--help" || flag == "-h") {
            // Parsing goes on after this, so "--help --bogus" still ends with the error for the
            // unknown argument.
            line.help = true;
        } else if (flag == "--scene") {
            if (!name(line.scene, "a scene's name"))
                return std::nullopt;
        } else if (flag == "--frames") {
            if (!value(text))
                return std::nullopt;
            // Stored before it is checked; a refused value never reaches the caller, since the
            // whole line is given up. The upper limit depends on --fps, which may come later, and
            // is tested after the loop.
            line.frames = parse_integer(text);
            if (!line.frames || *line.frames < 0) {
                error = "--frames takes a whole number of frames, not " + quoted(text);
                return std::nullopt;
            }
        } else if (flag == "--seconds") {
            if (!value(text))
                return std::nullopt;
            line.seconds = parse_number(text);
            // The limit comes from longest_run_seconds but the message spells out 86400, so the
            // two must be changed together.
            if (!line.seconds || *line.seconds < 0 || *line.seconds > longest_run_seconds) {
                error = "--seconds takes a number of seconds from 0 to 86400 (a day), not " + quoted(text);
                return std::nullopt;
            }
        } else if (flag == "--fps") {
            if (!value(text))
                return std::nullopt;
            const auto fps = parse_number(text);
            if (!fps || *fps < 1 || *fps > 1000) {
                error = "--fps takes a frame rate from 1 to 1000, not " + quoted(text);
                return std::nullopt;
            }
            line.fps = *fps;
        } else if (flag == "--seed") {
            if (!value(text))
                return std::nullopt;
            const auto seed = parse_integer(text);
            if (!seed || *seed < 0) {
                error = "--seed takes a whole number, not " + quoted(text);
                return std::nullopt;
            }
            // Parsed as a signed number, so the largest seed is 9223372036854775807 and the cast
            // keeps its value.
            line.seed = static_cast<std::uint64_t>(*seed);
        } else if (flag == "--profile") {
            if (!name(line.profile_dir, "a folder"))
                return std::nullopt;
        } else if (flag == "--trace") {
            if (!name(line.trace_file, "a file"))
                return std::nullopt;
        } else if (flag == "--record") {
            if (!name(line.record_file, "a file"))
                return std::nullopt;
        } else if (flag == "--replay") {
            if (!name(line.replay_file, "a file"))
                return std::nullopt;
        } else if (flag == "--content") {
            if (!name(line.content_dir, "a folder"))
                return std::nullopt;
        } else if (flag == "--autoplay") {
            if (!value(text))
                return std::nullopt;
            const auto night = parse_integer(text);
            const auto nights = night_range(text);
            // Neither number parse accepts "all", and neither accepts the other's form: for "2-5"
            // parse_integer stops at the dash and gives nothing, while night_range gives 2 and 5.
            if (text == "all") {
                line.autoplay_all = true;
                // Set so that `if (line.autoplay)` below holds for "all" too. Those tests ask
                // whether a night is present; night 0 counts as given.
                line.autoplay = 0;
            } else if (night && *night >= 0 && *night <= 9) {
                line.autoplay = static_cast<int>(*night);
            } else if (nights) {
                line.autoplay = nights->first;
                line.autoplay_last = nights->second;
            } else {
                error =
                    "--autoplay takes all, a night from 0 to 9 or nights in a row (0-1), not " + quoted(text);
                return std::nullopt;
            }
        } else if (flag == "--controls") {
            if (!value(line.controls))
                return std::nullopt;
            if (line.controls != "touch" && line.controls != "desktop") {
                error = "--controls takes touch or desktop, not " + quoted(line.controls);
                return std::nullopt;
            }
        } else if (flag == "--lang") {
            if (!value(line.language))
                return std::nullopt;
            if (line.language != "en" && line.language != "id") {
                error = "--lang takes en or id, not " + quoted(line.language);
                return std::nullopt;
            }
        } else if (flag == "--skip") {
            line.skip = true;
        } else if (flag == "--soak") {
            if (!value(text))
                return std::nullopt;
            const auto seeds = parse_integer(text);
            if (!seeds || *seeds < 1 || *seeds > 10000) {
                error = "--soak takes a number of seeds from 1 to 10000, not " + quoted(text);
                return std::nullopt;
            }
            line.soak = static_cast<int>(*seeds);
        } else if (flag == "--soak-nights") {
            if (!value(text))
                return std::nullopt;
            // A repeated flag replaces the earlier list instead of adding to it.
            line.soak_nights.clear();
            // The bound is `<=` so that an empty last piece is still read and refused. For "0,4"
            // the pieces start at 0 and 2, then start becomes 4, past the size of 3, and the loop
            // ends. For "0," the second piece starts at 2, equal to the size, is empty and gives
            // the error.
            for (std::size_t start = 0; start <= text.size();) {
                // Without a further comma, find gives npos; the minimum turns that into the end of
                // the text.
                const std::size_t comma = std::min(text.find(',', start), text.size());
                const auto night = parse_integer(text.substr(start, comma - start));
                if (!night || *night < 0 || *night > 9) {
                    error = "--soak-nights takes nights from 0 to 9 apart by commas, not " + quoted(text);
                    return std::nullopt;
                }
                line.soak_nights.push_back(static_cast<int>(*night));
                start = comma + 1;
            }
        } else {
            error = "unknown argument " + quoted(flag);
            return std::nullopt;
        }
    }
    if (line.soak && !line.headless) {
        error = "--soak runs headless: add --headless";
        return std::nullopt;
    }
    if (!line.soak_nights.empty() && !line.soak) {
        error = "--soak-nights goes with --soak";
        return std::nullopt;
    }
    if (line.soak && line.autoplay) {
        error = "give --soak or --autoplay, not both";
        return std::nullopt;
    }
    // Compares with the default, so an explicit "--controls touch" passes without --autoplay.
    if (line.headless && !line.autoplay && line.controls != "touch") {
        error = "--controls is what --autoplay plays with: add --autoplay";
        return std::nullopt;
    }
    if (line.autoplay && !line.headless) {
        error = "--autoplay runs headless: add --headless";
        return std::nullopt;
    }
    if (!line.replay_file.empty()) {
        // A recording says where play started and at what rate; a replay takes nothing else of that.
        if (!line.headless) {
            error = "--replay plays a recording headless: add --headless";
            return std::nullopt;
        }
        // Optionals show that a flag was given, whatever its value. The frame rate has no such
        // mark, so it is compared with its default of 60 and "--fps 60" passes.
        if (line.autoplay || line.soak || !line.record_file.empty() || !line.scene.empty() || line.frames ||
            line.seconds || line.seed || line.fps != 60.0 || !line.profile_dir.empty()) {
            error =
                "--replay plays the recording as it was made: leave out --autoplay, --soak, --record, "
                "--scene, --frames, --seconds, --seed, --fps and --profile";
            return std::nullopt;
        }
    }
    // Two kinds of run pass: one in the window, and a headless one that --autoplay plays.
    if (!line.record_file.empty() && (line.soak || (line.headless && !line.autoplay))) {
        error = "--record keeps the input of play: play in the window, or add --autoplay";
        return std::nullopt;
    }
    if (line.frames && line.seconds) {
        error = "give --frames or --seconds, not both";
        return std::nullopt;
    }
    // A frame count beyond a day of frames would also overflow the runner's count of frames.
    if (line.frames && static_cast<double>(*line.frames) / line.fps > longest_run_seconds) {
        std::ostringstream most;
        most << "--frames takes at most a day of frames (" << std::llround(longest_run_seconds * line.fps)
             << " at " << line.fps << " fps), not " << *line.frames;
        error = most.str();
        return std::nullopt;
    }
    if (line.autoplay) {
        if (const auto conflict = autoplay_conflict(line, AutoplayIn::headless)) {
            error = *conflict;
            return std::nullopt;
        }
    }
    if (line.soak && (line.seconds || line.frames || !line.scene.empty())) {
        error = "--soak plays the routes' nights to their endings: leave out --seconds, --frames and --scene";
        return std::nullopt;
    }
    return line;
}

}  // namespace velmora::app
