#pragma once

// A recording of play: where the game started and every input it was handed, by frame. See
// docs/input-recording.md for the file.

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/input.h"

namespace velmora::app::replay {

struct RecordedInput {
    // The frame the input acts in (the engine's frame number, 1 for the first frame).
    std::int64_t frame = 1;
    InputEvent event;
};

struct InputRecording {
    static constexpr int version = 1;
    std::uint64_t seed = 1;
    double fps = 60.0;
    std::string scene = "splash";
    // The profile's stored values when play started.
    std::map<std::string, int> stored_ints;
    std::map<std::string, std::string> stored_strings;
    // How many frames were played; every input acts in one of them, in order.
    std::int64_t frames = 0;
    std::vector<RecordedInput> inputs;
};

// The largest recording read: about a day of busy play.
constexpr std::uintmax_t largest_recording_bytes = 512u * 1024u * 1024u;

std::string recording_text(const InputRecording& recording);
// Reads a recording's text; a damaged one is refused with "line N: why".
std::optional<InputRecording> parse_recording(std::string_view text, std::string& error);

// The file's forms: saved durably (or into a pipe), read with its size checked first. A file
// refused names itself: "FILE: line N: why".
std::optional<std::string> save_recording(const std::filesystem::path& file, const InputRecording& recording);
std::optional<InputRecording> load_recording(const std::filesystem::path& file, std::string& error);

}  // namespace velmora::app::replay
