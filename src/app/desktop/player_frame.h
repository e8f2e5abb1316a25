// A frame of the window as a player plays it.
#pragma once

#include <filesystem>

namespace velmora {
class Engine;
}

namespace velmora::audio {
class AudioOutput;
class SoundRecording;
}  // namespace velmora::audio

namespace velmora::desktop {

class DesktopWindow;
class InputMapper;

// A frame of the window as a player plays it: the window's events into the input mapper, the
// engine's step with what the keys and sticks hold, the sound, and the picture. F12 keeps the picture
// of its frame as screenshot-N.png in the profile's folder. The player's loop runs one every frame,
// and so does the autopilot's window once it hands the window over (--hand-over).
class PlayerFrame {
public:
    PlayerFrame(Engine& engine, DesktopWindow& window, InputMapper& input)
        : engine_(engine), window_(window), input_(input) {}

    // The sound to follow the game with, and a recording to mix it into (both may be none).
    void set_sound(audio::AudioOutput* sound, audio::SoundRecording* recording) {
        sound_ = sound;
        recording_ = recording;
    }
    // The window's events; false once it has been closed.
    bool read_events();
    // Whether the last read_events() had any.
    bool had_input() const { return had_input_; }
    // The engine's step of `dt` seconds with the input of the frame, then its sound.
    void step(double dt);
    // Draws the frame (not yet shown), and keeps its picture if F12 asked for it.
    void draw();

private:
    Engine& engine_;
    DesktopWindow& window_;
    InputMapper& input_;
    audio::AudioOutput* sound_ = nullptr;
    audio::SoundRecording* recording_ = nullptr;
    int pictures_kept_ = 0;
    bool had_input_ = false;
};

}  // namespace velmora::desktop
