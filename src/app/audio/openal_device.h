// An OpenAL Soft device and its context, made current while it lives.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <AL/al.h>
#include <AL/alc.h>

#ifndef ALC_APIENTRY  // the browser's OpenAL headers have no calling convention to name
#define ALC_APIENTRY
#endif

namespace velmora::audio {

// An OpenAL Soft device and its context, made current while it lives. Either the system's default
// output, or a loopback device that mixes only when asked, so a check can step the game and the
// mix in lockstep and read exactly what would have been heard. Both mix through the library's output
// limiter, so the sum of the sounds never clips.
class OpenAlDevice {
public:
    static std::unique_ptr<OpenAlDevice> open_default(std::string& error);
    static std::unique_ptr<OpenAlDevice> open_loopback(int sample_rate, std::string& error);
    ~OpenAlDevice();
    OpenAlDevice(const OpenAlDevice&) = delete;
    OpenAlDevice& operator=(const OpenAlDevice&) = delete;

    int sample_rate() const { return sample_rate_; }
    bool is_loopback() const { return render_ != nullptr; }
    // Loopback only: mixes `frames` stereo frames of float samples onto the end of `out`.
    void render(std::size_t frames, std::vector<float>& out);

private:
    using RenderFunction = void(ALC_APIENTRY*)(ALCdevice*, ALCvoid*, ALCsizei);
    OpenAlDevice() = default;
    bool make_context(const ALCint* attributes, std::string& error);

    ALCdevice* device_ = nullptr;
    ALCcontext* context_ = nullptr;
    RenderFunction render_ = nullptr;
    int sample_rate_ = 0;
};

}  // namespace velmora::audio
