/*
 * Reads the program's arguments from left to right into a CommandLine, then checks the
 * combinations that no single flag can judge. A flag with a value takes the next argument through
 * a small lambda that also moves the loop past it, and numbers go through two whole-string parsers
 * that other code can use as well. The first problem ends the parse with nullopt and one line in
 * error, so a half-filled result never reaches the caller.
 */
#include "app/command_line.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace velmora::app {

// A minus sign is accepted, so callers that want no negative numbers check for them; a plus sign
// is not.
std::optional<long long> parse_integer(const std::string& text) {
    long long value = 0;
    const char* end = text.data() + text.size();
    // For "12x" from_chars succeeds with 12 and stops at the x, so only the comparison of stop
    // with end refuses it. A number too large for long long comes back as an error.
    auto [stop, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc() || stop != end)
        return std::nullopt;
    return value;
}

// from_chars also reads "inf" and "nan" as numbers. They are refused here because a NaN would pass
// the callers' range checks: every comparison with it is false.
std::optional<double> parse_number(const std::string& text) {
    double value = 0;
    const char* end = text.data() + text.size();
    auto [stop, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc() || stop != end || !std::isfinite(value))
        return std::nullopt;
    return value;
}

std::string usage() {
    return "usage: velmora [--headless] [--scene NAME] [--frames N | --seconds S] [--fps F] [--seed N]\n"
           "               [--profile DIR] [--trace FILE] [--content DIR]\n"
           "       velmora --headless --autoplay all|N [--lang en|id] [--skip] [--seed S] [--fps F]\n"
           "       velmora --headless --soak SEEDS [--seed FIRST] [--soak-nights N,N,...]\n"
           "       velmora --check-content\n";
}

// The list must not hold the program's own name, which would be refused as an unknown argument. On
// success error is left as it was.
std::optional<CommandLine> parse_command_line(const std::vector<std::string>& arguments, std::string& error) {
    CommandLine line;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& flag = arguments[i];
        // Moving i here keeps the loop from reading the value as the next flag. The value is taken
        // as it stands, even when it begins with dashes.
        auto value = [&](std::string& out) {
            if (i + 1 >= arguments.size()) {
                error = flag + " needs a value";
                return false;
            }
            out = arguments[++i];
            return true;
        };
        std::string text;
        if (flag == "--headless") {
            line.headless = true;
        } else if (flag == "--check-content") {
            line.check_content = true;
        } else if (flag == "--help" || flag == "-h") {
            line.help = true;
        } else if (flag == "--scene") {
            if (!value(line.scene))
                return std::nullopt;
        } else if (flag == "--frames") {
            if (!value(text))
                return std::nullopt;
            line.frames = parse_integer(text);
            if (!line.frames || *line.frames < 0) {
                error = "--frames takes a whole number of frames, not '" + text + "'";
                return std::nullopt;
            }
        } else if (flag == "--seconds") {
            if (!value(text))
                return std::nullopt;
            line.seconds = parse_number(text);
            if (!line.seconds || *line.seconds < 0) {
                error = "--seconds takes a number of seconds, not '" + text + "'";
                return std::nullopt;
            }
        } else if (flag == "--fps") {
            if (!value(text))
                return std::nullopt;
            const auto fps = parse_number(text);
            // The lower bound keeps the step of 1 / fps at one second or less, the upper one at a
            // millisecond or more.
            if (!fps || *fps < 1 || *fps > 1000) {
                error = "--fps takes a frame rate from 1 to 1000, not '" + text + "'";
                return std::nullopt;
            }
            line.fps = *fps;
        } else if (flag == "--seed") {
            if (!value(text))
                return std::nullopt;
            const auto seed = parse_integer(text);
            // The seed is read as a signed number, so the largest one accepted is
            // 9223372036854775807 and the cast below cannot change it.
            if (!seed || *seed < 0) {
                error = "--seed takes a whole number, not '" + text + "'";
                return std::nullopt;
            }
            line.seed = static_cast<std::uint64_t>(*seed);
        } else if (flag == "--profile") {
            if (!value(line.profile_dir))
                return std::nullopt;
        } else if (flag == "--trace") {
            if (!value(line.trace_file))
                return std::nullopt;
        } else if (flag == "--content") {
            if (!value(line.content_dir))
                return std::nullopt;
        } else if (flag == "--autoplay") {
            if (!value(text))
                return std::nullopt;
            const auto night = parse_integer(text);
            if (text == "all") {
                line.autoplay_all = true;
                // Night 0 is set along with the flag so that the checks after the loop, which ask
                // whether autoplay holds a value, also see "all".
                line.autoplay = 0;
            } else if (night && *night >= 0 && *night <= 9) {
                line.autoplay = static_cast<int>(*night);
            } else {
                error = "--autoplay takes all or a night from 0 to 9, not '" + text + "'";
                return std::nullopt;
            }
        } else if (flag == "--lang") {
            if (!value(line.language))
                return std::nullopt;
            if (line.language != "en" && line.language != "id") {
                error = "--lang takes en or id, not '" + line.language + "'";
                return std::nullopt;
            }
        } else if (flag == "--skip") {
            line.skip = true;
        } else if (flag == "--soak") {
            if (!value(text))
                return std::nullopt;
            const auto seeds = parse_integer(text);
            if (!seeds || *seeds < 1 || *seeds > 10000) {
                error = "--soak takes a number of seeds from 1 to 10000, not '" + text + "'";
                return std::nullopt;
            }
            line.soak = static_cast<int>(*seeds);
        } else if (flag == "--soak-nights") {
            if (!value(text))
                return std::nullopt;
            // A second --soak-nights replaces the first list instead of adding to it.
            line.soak_nights.clear();
            // "0,1,4" is cut at 1, 3 and its end, 5, and start goes 0, 2, 4, 6. The <= lets an
            // empty text or a trailing comma, as in "1,", give one last empty piece, which
            // parse_integer refuses.
            for (std::size_t start = 0; start <= text.size();) {
                const std::size_t comma = std::min(text.find(',', start), text.size());
                const auto night = parse_integer(text.substr(start, comma - start));
                if (!night || *night < 0 || *night > 9) {
                    error = "--soak-nights takes nights from 0 to 9 apart by commas, not '" + text + "'";
                    return std::nullopt;
                }
                line.soak_nights.push_back(static_cast<int>(*night));
                start = comma + 1;
            }
        } else {
            error = "unknown argument '" + flag + "'";
            return std::nullopt;
        }
    }
    // These checks wait for the whole list, so the flags can come in any order. They test whether
    // an optional holds a value, not the value itself, so --autoplay 0 counts as given.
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
    // When take_desktop_options has run first, an --autoplay meant for the window is already out
    // of the list.
    if (line.autoplay && !line.headless) {
        error = "--autoplay runs headless: add --headless";
        return std::nullopt;
    }
    if (line.frames && line.seconds) {
        error = "give --frames or --seconds, not both";
        return std::nullopt;
    }
    return line;
}

}  // namespace velmora::app
