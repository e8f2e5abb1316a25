// Plays a scene's sound sources through OpenAL.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>

#include "app/audio/clip_stream.h"
#include "app/audio/openal_device.h"
#include "app/audio/streamed_playback.h"

namespace velmora {
class AudioSource;
class Scene;
}  // namespace velmora

namespace velmora::audio {

// Plays a scene's sound sources through OpenAL: each enabled source is an OpenAL source at its
// object's position (or fixed on the listener when it is not spatial), the listener sits at the
// active camera. The engine's sources own the play state; this output follows it once a frame:
// it starts a clip when the source's play serial moves on, at the source's own playing position,
// pauses and resumes with it, stops with it, and gives every one-shot a voice of its own until it
// leaves the source's list, held while the source's pause holds it. The master, music and effects volumes
// come from the prefs each frame.
//
// A short clip (an effect) is decoded once into a 16-bit buffer of its own. A clip of
// `streamed_seconds` or more (the music, the rooms' tone, the voices, the lift) is held as it is
// stored, its recipe or its OGG Vorbis file, and made a quarter of a second at a time while it plays.
class AudioOutput {
public:
    static constexpr double streamed_seconds = 3.0;

    // Readies every clip of content/sounds.json on `device`, one at a time; a clip that cannot be
    // made is an error here, with its name.
    static std::unique_ptr<AudioOutput> create(std::unique_ptr<OpenAlDevice> device,
                                               const std::filesystem::path& content_dir, std::string& error);
    ~AudioOutput();
    AudioOutput(const AudioOutput&) = delete;
    AudioOutput& operator=(const AudioOutput&) = delete;

    // Once a frame, after the engine's step.
    void update(const Scene& scene, double unscaled_delta);

    OpenAlDevice& device() { return *device_; }

private:
    // An OpenAL source, and while it plays a long clip, what streams it.
    struct Channel {
        ALuint source = 0;
        std::unique_ptr<StreamedPlayback> stream;
    };
    struct Voice {
        Channel main;
        unsigned serial = 0;
        std::string clip;
        std::map<unsigned, Channel> one_shots;  // by the one-shot's serial
    };

    explicit AudioOutput(std::unique_ptr<OpenAlDevice> device) : device_(std::move(device)) {}
    void place_listener(const Scene& scene);
    void follow(const AudioSource& source, Voice& voice, float group_gain);
    ALuint buffer_for(const std::string& clip, const Scene& scene);
    // Starts a clip on a channel `seconds` in: from its own buffer, or streamed.
    void start(Channel& channel, const std::string& clip, const Scene& scene, double seconds, bool loop,
               bool held);
    void release(Channel& channel);
    void release(Voice& voice);
    void release_all();

    std::unique_ptr<OpenAlDevice> device_;
    std::map<std::string, ALuint, std::less<>> buffers_;
    std::map<std::string, std::unique_ptr<EncodedClip>, std::less<>> streamed_;
    std::map<std::string, bool, std::less<>> music_clips_;
    std::unordered_map<const AudioSource*, Voice> voices_;
    const Scene* scene_ = nullptr;
};

}  // namespace velmora::audio
