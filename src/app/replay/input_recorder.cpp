// Listens to the engine's input from its first frame (made before the engine has stepped.

#include "app/replay/input_recorder.h"

#include <algorithm>
#include <iostream>

#include "engine/core/engine.h"
#include "engine/prefs/prefs.h"

namespace velmora::app::replay {

// Collects the inputs of a run for a later replay. The constructor copies the starting state and
// sets an observer that tags events with the coming frame; save removes the observer and writes
// what recording() returns, and the destructor saves if nobody has. The observer holds this
// object's address, so the engine has to outlive the recorder.
InputRecorder::InputRecorder(Engine& engine, std::filesystem::path file, std::uint64_t seed, double fps,
                             std::string scene)
    : engine_(engine), file_(std::move(file)) {
    recording_.seed = seed;
    recording_.fps = fps;
    recording_.scene = std::move(scene);
    const Prefs& prefs = engine.prefs();
    recording_.stored_ints.insert(prefs.ints().begin(), prefs.ints().end());
    recording_.stored_strings.insert(prefs.strings().begin(), prefs.strings().end());
    engine.input().set_observer([this](const InputEvent& event) {
        // Handed over between frames: it acts in the next one.
        recording_.inputs.push_back({engine_.time().frame() + 1, event});
    });
}

InputRecorder::~InputRecorder() {
    if (saved_)
        return;
    if (const auto why = save())
        std::cerr << "velmora: the recording of play was not kept: " << *why << '\n';
}

InputRecording InputRecorder::recording() const {
    InputRecording recording = recording_;
    recording.frames = engine_.time().frame();
    // After 100 frames an input tagged 101 is dropped, as the reader refuses inputs past the frame
    // count.
    std::erase_if(recording.inputs,
                  [&](const RecordedInput& input) { return input.frame > recording.frames; });
    return recording;
}

std::optional<std::string> InputRecorder::save() {
    engine_.input().set_observer({});
    // Set before the outcome is known, so the destructor does not try a failed write again.
    saved_ = true;
    return save_recording(file_, recording());
}

}  // namespace velmora::app::replay
