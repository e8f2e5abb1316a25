#pragma once

// Keeps every input the engine is handed, with its frame, from the start of play.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "app/replay/input_recording.h"

namespace velmora {
class Engine;
}

namespace velmora::app::replay {

// Listens to the engine's input from its first frame (made before the engine has stepped, with the
// profile's values as they were loaded) and writes the recording to `file` when it is saved, or when
// it goes without (a run that stopped early, a closed window: a run that went wrong is the one worth
// replaying). `seed` is the engine's seed and `scene` the one play starts in.
class InputRecorder {
public:
    InputRecorder(Engine& engine, std::filesystem::path file, std::uint64_t seed, double fps,
                  std::string scene);
    ~InputRecorder();
    InputRecorder(const InputRecorder&) = delete;
    InputRecorder& operator=(const InputRecorder&) = delete;

    // Writes the recording of the frames played so far (input handed over for a frame not yet played
    // is left out) and stops listening; the reason, when it cannot be written.
    std::optional<std::string> save();
    InputRecording recording() const;

private:
    Engine& engine_;
    std::filesystem::path file_;
    InputRecording recording_;
    bool saved_ = false;
};

}  // namespace velmora::app::replay
