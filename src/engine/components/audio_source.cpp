// The state model of a sound source.

#include "engine/components/audio_source.h"

#include <algorithm>
#include <cmath>

#include "engine/components/audio_clip.h"
#include "engine/components/audio_system.h"
#include "engine/core/engine.h"
#include "engine/core/scene.h"

namespace velmora {

// Tracks what a sound source is doing, as a play state, a position in its clip and a list of
// one-shots, without making any samples. Play, pause, resume and stop change that state, and
// advance moves the positions on and ends whatever has run out. The main clip and the one-shots
// are paused, resumed and stopped together, but only the main clip can loop. Starts of both kinds
// draw on one serial counter. A source belongs to the AudioSystem from on_enable until on_disable.
void AudioSource::describe(TypeBuilder<AudioSource>& type) {
    type.field("clip", &AudioSource::clip_, optional_field)
        .field("loop", &AudioSource::loop_)
        .field("volume", &AudioSource::volume_)
        .field("pitch", &AudioSource::pitch_)
        .field("play_on_enable", &AudioSource::play_on_enable_)
        .field("spatial", &AudioSource::spatial_)
        .field("min_distance", &AudioSource::min_distance_)
        .field("max_distance", &AudioSource::max_distance_)
        .method("Play", &AudioSource::play)
        .method("Stop", &AudioSource::stop);
}

void AudioSource::trace(const char* what, AudioClip* clip) const {
    auto& trace = scene().engine().trace();
    if (trace.enabled())
        trace.emit(what, &game_object(), {{"clip", clip ? clip->name : ""}});
}

// Setting the same clip again leaves it playing. A different one stops playback, even when paused,
// and play must be called to hear it; one-shots already started carry on.
void AudioSource::set_clip(AudioClip* clip) {
    if (clip == clip_)
        return;
    clip_ = clip;
    if (state_ != PlayState::stopped) {
        state_ = PlayState::stopped;
        position_ = 0.0;
    }
}

void AudioSource::set_volume(float volume) {
    // std::clamp would let a NaN through.
    if (!std::isfinite(volume))
        return;
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    // A fade changes the volume every frame: the trace keeps its course in steps, and where it ends.
    const bool at_an_end = (volume_ == 0.0f || volume_ == 1.0f) && volume_ != traced_volume_;
    // The comparison is with the last traced volume, not the previous one, so the small steps of a
    // slow fade add up until one is reported. Resting at 0 or 1 is reported once.
    if (!at_an_end && std::abs(volume_ - traced_volume_) < volume_trace_step)
        return;
    traced_volume_ = volume_;
    auto& trace = scene().engine().trace();
    if (trace.enabled())
        trace.emit("sound_volume", &game_object(), {{"volume", volume_}});
}

void AudioSource::set_pitch(float pitch) {
    if (std::isfinite(pitch))
        pitch_ = pitch;
}

// On a paused source this resumes, keeping the position and serial. On a playing one it starts
// again from zero.
void AudioSource::play() {
    if (!is_active_and_enabled()) {
        scene().engine().log().write("cannot play a disabled sound source on '" + game_object().name() + "'");
        return;
    }
    if (state_ == PlayState::paused) {
        unpause();
        return;
    }
    state_ = clip_ ? PlayState::playing : PlayState::stopped;
    position_ = 0.0;
    // A restart leaves the state at playing, so the new serial is what sets it apart from the run
    // before.
    ++play_serial_;
    trace("sound_play", clip_);
}

bool AudioSource::is_sounding() const {
    return is_playing() ||
           std::any_of(one_shots_.begin(), one_shots_.end(), [](const OneShot& shot) { return !shot.held; });
}

// Holds only the one-shots present now. One started while the source is paused is not held and
// plays, and a second pause then holds it too.
void AudioSource::pause() {
    if (!is_sounding())
        return;
    if (state_ == PlayState::playing)
        state_ = PlayState::paused;
    for (auto& shot : one_shots_)
        shot.held = true;
    trace("sound_pause", clip_);
}

// Held one-shots are enough to resume; a main clip that was stopped stays stopped.
void AudioSource::unpause() {
    const bool shots_held =
        std::any_of(one_shots_.begin(), one_shots_.end(), [](const OneShot& shot) { return shot.held; });
    if (state_ != PlayState::paused && !shots_held)
        return;
    if (state_ == PlayState::paused)
        state_ = PlayState::playing;
    for (auto& shot : one_shots_)
        shot.held = false;
    trace("sound_resume", clip_);
}

void AudioSource::stop() {
    if (state_ == PlayState::stopped && one_shots_.empty())
        return;
    state_ = PlayState::stopped;
    position_ = 0.0;
    one_shots_.clear();
    trace("sound_stop", clip_);
}

void AudioSource::play_one_shot(AudioClip* clip, float volume_scale) {
    if (!clip || !is_active_and_enabled())
        return;
    // The clip is kept by pointer and read again in advance, so it must outlive the shot.
    one_shots_.push_back({clip, volume_scale, 0.0, ++play_serial_, false});
    trace("sound_one_shot", clip);
}

void AudioSource::advance(double seconds) {
    // Pitch acts as speed and its sign is ignored: 2 and -2 both move twice as fast, and 0 stands
    // still.
    const double step = seconds * std::abs(pitch_);
    if (state_ == PlayState::playing && clip_) {
        position_ += step;
        if (position_ >= clip_->length) {
            if (loop_) {
                // Keeps the overshoot so the loop stays in time: 3.1 s into a 3 s clip becomes 0.1
                // s, and a step longer than several rounds still lands inside the clip.
                position_ = std::fmod(position_, clip_->length);
            } else {
                state_ = PlayState::stopped;
                position_ = 0.0;
            }
        }
    }
    for (auto& shot : one_shots_) {
        if (!shot.held)
            shot.position += step;
    }
    // One-shots end here even when loop_ is set. Removal waits until the loop above has finished
    // with the list.
    std::erase_if(one_shots_, [](const OneShot& shot) { return shot.position >= shot.clip->length; });
}

void AudioSource::on_enable() {
    scene().system<AudioSystem>().add(*this);
    if (play_on_enable_)
        play();
}

void AudioSource::on_disable() {
    // A disabled source falls silent, as a paused one would not.
    if (state_ != PlayState::stopped || !one_shots_.empty()) {
        // Nothing is kept for later: enabling the source again starts the clip from zero if
        // play_on_enable_ is set, and otherwise leaves it silent.
        state_ = PlayState::stopped;
        position_ = 0.0;
        one_shots_.clear();
        trace("sound_stop", clip_);
    }
    scene().system<AudioSystem>().remove(*this);
}

VELMORA_COMPONENT(AudioSource);

}  // namespace velmora
