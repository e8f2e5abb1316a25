// Plays a scene's sound sources through OpenAL.

#include "app/audio/audio_output.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <set>

#include <nlohmann/json.hpp>

#include "engine/audio_synth/clip_sound.h"
#include "engine/components/audio_clip.h"
#include "engine/components/audio_source.h"
#include "engine/components/audio_system.h"
#include "engine/components/camera.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "game/frontend/volume_settings.h"

namespace velmora::audio {
namespace {

using game::VolumeSettings;

// The scene's frame is left-handed (z forward); OpenAL's is right-handed (-z forward).
void to_openal(const glm::vec3& v, ALfloat out[3]) {
    // Flipping z alone changes the handedness, for positions and directions alike: (1, 2, 3)
    // becomes (1, 2, -3).
    out[0] = v.x;
    out[1] = v.y;
    out[2] = -v.z;
}

// The master bus stays this far under full scale, so the loudest moments of the story (a scream over
// the music and the heart monitor) reach the output limiter's ceiling rarely, and never clip.
constexpr float master_headroom = 0.84f;  // -1.5 dB

// An entry without a "group" counts as an effect and follows the effects volume.
bool is_music(const nlohmann::json& entry) {
    return entry.is_object() && entry.value("group", std::string()) == "music";
}

}  // namespace

// Prepares every clip in sounds.json up front: long ones are kept encoded and opened at each
// start, the rest are uploaded whole into OpenAL buffers. On failure it returns null with the
// reason in error, and the half-built output's destructor frees the buffers already recorded.
std::unique_ptr<AudioOutput> AudioOutput::create(std::unique_ptr<OpenAlDevice> device,
                                                 const std::filesystem::path& content_dir,
                                                 std::string& error) {
    std::unique_ptr<AudioOutput> output(new AudioOutput(std::move(device)));
    const int rate = output->device_->sample_rate();
    ClipLibrary clips;
    if (error = clips.load_file(content_dir / "sounds.json"); !error.empty())
        return nullptr;
    // The file is read twice: the library checks it and builds the clips, while this pass supplies
    // the names and the music group. Parsing without exceptions is enough because load_file has
    // already accepted the text.
    std::ifstream in(content_dir / "sounds.json");
    const auto entries = nlohmann::json::parse(in, nullptr, false);
    for (auto it = entries.begin(); it != entries.end(); ++it) {
        const std::string& name = it.key();
        const AudioClip& clip = *clips.find(name);
        // Recorded before the split below, so streamed and buffered clips alike find their volume
        // group.
        output->music_clips_[name] = is_music(it.value());
        if (clip.length >= streamed_seconds) {
            auto encoded = EncodedClip::make(clip, content_dir, rate, error);
            if (!encoded)
                return nullptr;
            output->streamed_[name] = std::move(encoded);
            continue;
        }
        // One clip at a time: its samples go as soon as they are in OpenAL's buffer.
        ClipSamples sound;
        if (error = make_clip_sound(clip, content_dir, rate, sound); !error.empty())
            return nullptr;
        std::vector<ALshort> pcm(sound.samples.size());
        // Clamping comes before scaling, because a sample beyond full scale would not fit in 16
        // bits: 1.5 becomes 32767, 0.5 becomes 16384.
        std::transform(sound.samples.begin(), sound.samples.end(), pcm.begin(), [](float value) {
            return static_cast<ALshort>(std::lround(std::clamp(value, -1.0f, 1.0f) * 32767.0f));
        });
        ALuint buffer = 0;
        alGenBuffers(1, &buffer);
        alBufferData(buffer, AL_FORMAT_MONO16, pcm.data(), static_cast<ALsizei>(pcm.size() * sizeof(ALshort)),
                     sound.sample_rate);
        if (alGetError() != AL_NO_ERROR) {
            error = "sound '" + name + "': OpenAL refused its samples";
            return nullptr;
        }
        output->buffers_[name] = buffer;
    }
    // Gain falls in a straight line from the minimum distance to silence at the maximum: with 2
    // and 10, a source 6 away plays at half gain. Closer than the minimum it gets no louder.
    alDistanceModel(AL_LINEAR_DISTANCE_CLAMPED);
    return output;
}

// Sources go first, since OpenAL refuses to delete a buffer that a source still holds. The device
// member is destroyed only after this body, so these calls still have it.
AudioOutput::~AudioOutput() {
    release_all();
    for (auto& [name, buffer] : buffers_)
        alDeleteBuffers(1, &buffer);
}

// Called repeatedly to bring OpenAL in line with the scene: listener and master volume first, then
// each listed source, then the voices nobody claimed. Volumes are read afresh each time, so a
// changed setting is heard at the next call.
void AudioOutput::update(const Scene& scene, double) {
    if (&scene != scene_) {
        // A new scene: none of the old sources survive it.
        release_all();
        // Voices are keyed by pointers into the old scene, so the map has to be emptied before the
        // new one is followed. Releasing uses only the OpenAL handles and never touches the old
        // sources.
        scene_ = &scene;
    }
    place_listener(scene);
    const VolumeSettings volume = VolumeSettings::read(scene.engine().prefs());
    alListenerf(AL_GAIN, volume.master * master_headroom);

    std::set<const AudioSource*> seen;
    if (const auto* system = scene.find_system<AudioSystem>()) {
        for (const AudioSource* source : system->sources()) {
            seen.insert(source);
            // A source with no clip, or a clip missing from sounds.json, falls under the effects
            // volume.
            const bool music = source->clip() && music_clips_.contains(source->clip()->name) &&
                               music_clips_.at(source->clip()->name);
            follow(*source, voices_[source], music ? volume.music : volume.effects);
        }
    }
    // A source that left the system (disabled or destroyed) falls silent.
    for (auto it = voices_.begin(); it != voices_.end();) {
        if (seen.contains(it->first)) {
            ++it;
        } else {
            release(it->second);
            it = voices_.erase(it);
        }
    }
}

// The first active camera is the ear. With none active the listener stays where it was last put.
void AudioOutput::place_listener(const Scene& scene) {
    for (const Camera* camera : scene.find_components<Camera>()) {
        if (!camera->is_active_and_enabled())
            continue;
        const GameObject& eye = camera->game_object();
        ALfloat position[3], orientation[6];
        to_openal(eye.position(), position);
        to_openal(eye.forward(), orientation);
        // OpenAL takes six numbers, the forward direction and then the up direction.
        to_openal(eye.up(), orientation + 3);
        alListenerfv(AL_POSITION, position);
        alListenerfv(AL_ORIENTATION, orientation);
        return;
    }
}

// A missing name is stored as buffer 0, so it is logged once and later starts find it quietly.
// Buffer 0 is OpenAL's empty buffer: the source plays nothing, and deleting it at the end does no
// harm.
ALuint AudioOutput::buffer_for(const std::string& clip, const Scene& scene) {
    auto found = buffers_.find(clip);
    if (found != buffers_.end())
        return found->second;
    scene.engine().log().write("sound '" + clip + "' is not in sounds.json; it stays silent");
    buffers_[clip] = 0;
    return 0;
}

// Compares what the source wants with what its OpenAL voice is doing and issues only the calls
// that close the gap. group_gain is the music or effects volume; the master volume sits on the
// listener.
void AudioOutput::follow(const AudioSource& source, Voice& voice, float group_gain) {
    if (!voice.main.source)
        alGenSources(1, &voice.main.source);
    const ALuint al = voice.main.source;
    // OpenAL accepts only a pitch above zero, so a negative one loses its sign and zero becomes
    // 0.01.
    const float pitch = std::max(std::abs(source.pitch()), 0.01f);
    ALfloat position[3] = {0, 0, 0};
    if (source.spatial())
        to_openal(source.game_object().position(), position);
    // Shared by the main voice and the one-shots, which differ only in gain. A non-spatial source
    // is placed at zero relative to the listener, so it is heard the same wherever the camera
    // goes.
    const auto place = [&](ALuint target, float gain) {
        alSourcei(target, AL_SOURCE_RELATIVE, source.spatial() ? AL_FALSE : AL_TRUE);
        alSourcefv(target, AL_POSITION, position);
        alSourcef(target, AL_REFERENCE_DISTANCE, source.min_distance());
        alSourcef(target, AL_MAX_DISTANCE, std::max(source.max_distance(), source.min_distance()));
        alSourcef(target, AL_PITCH, pitch);
        alSourcef(target, AL_GAIN, gain);
    };
    place(al, source.volume() * group_gain);
    // A streamed clip loops by its stream, never by OpenAL's queue.
    if (!voice.main.stream)
        alSourcei(al, AL_LOOPING, source.loop() ? AL_TRUE : AL_FALSE);

    // The play serial moves on for every start of the clip and for every one-shot; whatever the new
    // one-shots do not account for was a (re)start of the clip.
    const unsigned serial = source.play_serial();
    const auto new_shots = static_cast<unsigned>(
        std::count_if(source.one_shots().begin(), source.one_shots().end(),
                      [&](const AudioSource::OneShot& shot) { return shot.serial > voice.serial; }));
    // With the last seen serial 4, the current one 7 and new one-shots 5 and 6, three steps
    // against two shots mean the clip itself was started once.
    const bool restarted = serial - voice.serial > new_shots;
    voice.serial = serial;

    ALint al_state = AL_INITIAL;
    alGetSourcei(al, AL_SOURCE_STATE, &al_state);
    const std::string clip = source.clip() ? source.clip()->name : std::string();
    switch (source.state()) {
        case PlayState::playing:
            // A clip that ran out by itself is not replayed here: only a new start, a different
            // clip or a paused voice leads to a play call.
            if (restarted || clip != voice.clip) {
                start(voice.main, clip, source.scene(), source.playback_time(), source.loop(), false);
                voice.clip = clip;
            } else if (al_state == AL_PAUSED) {
                alSourcePlay(al);
            }
            break;
        case PlayState::paused:
            if (al_state == AL_PLAYING)
                alSourcePause(al);
            break;
        case PlayState::stopped:
            if (al_state == AL_PLAYING || al_state == AL_PAUSED)
                alSourceStop(al);
            voice.main.stream.reset();
            // Forgetting the name makes the next playing state differ from it, so the clip is
            // started afresh and not taken as already running.
            voice.clip.clear();
            break;
    }
    if (voice.main.stream)
        voice.main.stream->pump(al, source.state() == PlayState::playing);

    // One-shots: a voice each while the source lists them.
    std::set<unsigned> listed;
    for (const auto& shot : source.one_shots()) {
        listed.insert(shot.serial);
        // The serial is the key, so the same clip fired twice gets two channels that overlap
        // without cutting each other off.
        auto [it, fresh] = voice.one_shots.try_emplace(shot.serial);
        Channel& channel = it->second;
        const float gain = source.volume() * shot.volume * group_gain;
        if (fresh) {
            alGenSources(1, &channel.source);
            // Placed before it starts, so its first samples already have the right gain and
            // position. The gain multiplies three volumes: 0.8, 0.5 and 0.5 give 0.2.
            place(channel.source, gain);
            start(channel, shot.clip->name, source.scene(), shot.position, false, shot.held);
        } else {
            place(channel.source, gain);
            // A pause holds a one-shot where it is; it goes on from there.
            ALint shot_state = AL_INITIAL;
            alGetSourcei(channel.source, AL_SOURCE_STATE, &shot_state);
            if (shot.held && shot_state == AL_PLAYING)
                alSourcePause(channel.source);
            else if (!shot.held && shot_state == AL_PAUSED)
                alSourcePlay(channel.source);
        }
        if (channel.stream)
            channel.stream->pump(channel.source, !shot.held);
    }
    // One-shots the source no longer lists give their OpenAL source back here.
    for (auto it = voice.one_shots.begin(); it != voice.one_shots.end();) {
        if (listed.contains(it->first)) {
            ++it;
        } else {
            release(it->second);
            it = voice.one_shots.erase(it);
        }
    }
}

// Starts a clip on a channel from the given second. Streamed clips get a playback of their own for
// each start; others use the shared buffer for that name.
void AudioOutput::start(Channel& channel, const std::string& clip, const Scene& scene, double seconds,
                        bool loop, bool held) {
    if (const auto streamed = streamed_.find(clip); streamed != streamed_.end()) {
        channel.stream = std::make_unique<StreamedPlayback>(streamed->second->open());
        channel.stream->start(channel.source, seconds, loop, held);
        return;
    }
    if (channel.stream) {
        channel.stream->stop(channel.source);
        channel.stream.reset();
    }
    // The order matters: OpenAL will not change the buffer of a playing source, and the offset
    // applies to the buffer attached at that moment.
    alSourceStop(channel.source);
    alSourcei(channel.source, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
    alSourcei(channel.source, AL_BUFFER, static_cast<ALint>(buffer_for(clip, scene)));
    alSourcef(channel.source, AL_SEC_OFFSET, static_cast<float>(seconds));
    if (!held)
        alSourcePlay(channel.source);
}

// The handle is zeroed afterwards, so a second release does nothing and follow can tell that the
// main channel needs a new source.
void AudioOutput::release(Channel& channel) {
    if (channel.source) {
        // Buffers are taken off the source before either goes.
        alSourceStop(channel.source);
        alSourcei(channel.source, AL_BUFFER, 0);
        alDeleteSources(1, &channel.source);
    }
    channel.source = 0;
    channel.stream.reset();
}

void AudioOutput::release(Voice& voice) {
    for (auto& [serial, channel] : voice.one_shots)
        release(channel);
    voice.one_shots.clear();
    release(voice.main);
}

void AudioOutput::release_all() {
    for (auto& [source, voice] : voices_)
        release(voice);
    voices_.clear();
}

}  // namespace velmora::audio
