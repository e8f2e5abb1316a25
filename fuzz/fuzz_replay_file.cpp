// A recording of play as handed to --replay: whatever the file holds, the reader refuses it with the
// line that is wrong, or reads a recording whose inputs all act in its frames, in order, and which
// writes back to a text that reads again to the same recording.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "app/replay/input_recording.h"
#include "fuzz_check.h"

namespace replay = velmora::app::replay;

namespace {

// "line N: why", N a line of the file (1 for the first).
bool names_its_line(const std::string& error) {
    constexpr std::string_view prefix = "line ";
    std::size_t at = prefix.size();
    if (error.compare(0, prefix.size(), prefix) != 0 || at >= error.size() || error[at] < '1' ||
        error[at] > '9')
        return false;
    while (at < error.size() && error[at] >= '0' && error[at] <= '9')
        ++at;
    return error.compare(at, 2, ": ") == 0 && error.size() > at + 2;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::string error;
    const std::optional<replay::InputRecording> recording = replay::parse_recording(text, error);
    if (!recording) {
        fuzz_check(names_its_line(error), "a recording refused says which line and why");
        return 0;
    }
    fuzz_check(recording->fps >= 1.0 && recording->fps <= 1000.0, "the frame rate read is 1 to 1000");
    fuzz_check(recording->frames >= 0, "the count of frames read is not negative");
    std::int64_t last_frame = 1;
    for (const auto& input : recording->inputs) {
        fuzz_check(input.frame >= last_frame && input.frame <= recording->frames,
                   "every input acts in one of the recording's frames, in order");
        last_frame = input.frame;
    }

    const std::string written = replay::recording_text(*recording);
    std::string again_error;
    const auto again = replay::parse_recording(written, again_error);
    fuzz_check(again.has_value(), "a recording read writes back to a text the reader takes");
    fuzz_check(again->inputs.size() == recording->inputs.size(), "every input read is written back");
    fuzz_check(replay::recording_text(*again) == written, "a recording written back reads as itself");
    return 0;
}
