// The state model of a sound source.
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/type_registry.h"

namespace velmora {

struct AudioClip;

enum class PlayState { stopped, playing, paused };

// The state model of a sound source: what plays, from where and how loud. The front end turns it into
// real sound; the engine keeps the play state and the playing position.
class AudioSource : public Component {
public:
    static void describe(TypeBuilder<AudioSource>& type);

    AudioClip* clip() const { return clip_; }
    void set_clip(AudioClip* clip);
    bool loop() const { return loop_; }
    void set_loop(bool loop) { loop_ = loop; }
    float volume() const { return volume_; }
    void set_volume(float volume);
    float pitch() const { return pitch_; }
    void set_pitch(float pitch);
    bool spatial() const { return spatial_; }
    float min_distance() const { return min_distance_; }
    float max_distance() const { return max_distance_; }
    bool play_on_enable() const { return play_on_enable_; }

    // play() on a paused source resumes it; on a playing one restarts the clip.
    void play();
    // Holds the clip and every one-shot where they are; unpause() goes on from there.
    void pause();
    void unpause();
    void stop();
    void play_one_shot(AudioClip* clip, float volume_scale = 1.0f);

    PlayState state() const { return state_; }
    bool is_playing() const { return state_ == PlayState::playing; }
    // Anything of it heard now: its clip playing, or a one-shot not held by a pause.
    bool is_sounding() const;
    double playback_time() const { return position_; }
    // Increases whenever the clip is (re)started, so an output can tell a restart from a resume.
    unsigned play_serial() const { return play_serial_; }

    struct OneShot {
        AudioClip* clip;
        float volume;
        double position;
        unsigned serial;
        bool held = false;  // by pause(), until unpause()
    };
    const std::vector<OneShot>& one_shots() const { return one_shots_; }

    // Advances playback by real (unscaled) time.
    void advance(double seconds);

    void on_loaded() override { traced_volume_ = volume_; }
    void on_enable() override;
    void on_disable() override;

private:
    void trace(const char* what, AudioClip* clip) const;

    AudioClip* clip_ = nullptr;
    bool loop_ = false;
    float volume_ = 1.0f;
    // The volume the trace last said (the scene file's at first), and the smallest change it says.
    float traced_volume_ = 1.0f;
    static constexpr float volume_trace_step = 0.05f;
    float pitch_ = 1.0f;
    bool play_on_enable_ = false;
    bool spatial_ = true;
    float min_distance_ = 1.0f;
    float max_distance_ = 15.0f;

    PlayState state_ = PlayState::stopped;
    double position_ = 0.0;
    unsigned play_serial_ = 0;
    std::vector<OneShot> one_shots_;
};

}  // namespace velmora
