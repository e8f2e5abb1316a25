// An OpenAL Soft device and its context, made current while it lives.

#include "app/audio/openal_device.h"

#if __has_include(<AL/alext.h>)
#include <AL/alext.h>
#endif

namespace velmora::audio {

std::unique_ptr<OpenAlDevice> OpenAlDevice::open_default(std::string& error) {
    std::unique_ptr<OpenAlDevice> device(new OpenAlDevice());
    device->device_ = alcOpenDevice(nullptr);
    if (!device->device_) {
        error = "no sound device could be opened";
        return nullptr;
    }
    if (!device->make_context(nullptr, error))
        return nullptr;
    // The context was made without attributes, leaving the rate to OpenAL, so the rate in use is
    // read back.
    ALCint rate = 0;
    alcGetIntegerv(device->device_, ALC_FREQUENCY, 1, &rate);
    device->sample_rate_ = rate;
    return device;
}

std::unique_ptr<OpenAlDevice> OpenAlDevice::open_loopback(int sample_rate, std::string& error) {
#ifndef ALC_SOFT_loopback
    // The browser's OpenAL (on Web Audio) has no loopback device; only the checks use one.
    (void)sample_rate;
    error = "this OpenAL has no loopback device";
    return nullptr;
#else
    if (!alcIsExtensionPresent(nullptr, "ALC_SOFT_loopback")) {
        error = "this OpenAL has no loopback device";
        return nullptr;
    }
    auto open = reinterpret_cast<LPALCLOOPBACKOPENDEVICESOFT>(
        alcGetProcAddress(nullptr, "alcLoopbackOpenDeviceSOFT"));
    auto render =
        reinterpret_cast<LPALCRENDERSAMPLESSOFT>(alcGetProcAddress(nullptr, "alcRenderSamplesSOFT"));
    if (!open || !render) {
        error = "this OpenAL has no loopback device";
        return nullptr;
    }
    std::unique_ptr<OpenAlDevice> device(new OpenAlDevice());
    device->device_ = open(nullptr);
    if (!device->device_) {
        error = "the loopback sound device could not be opened";
        return nullptr;
    }
    const ALCint attributes[] = {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT,
                                 ALC_FLOAT_SOFT,           ALC_FREQUENCY,   sample_rate,
                                 ALC_OUTPUT_LIMITER_SOFT,  ALC_TRUE,        0};
    if (!device->make_context(attributes, error))
        return nullptr;
    device->render_ = render;
    device->sample_rate_ = sample_rate;
    return device;
#endif
}

bool OpenAlDevice::make_context(const ALCint* attributes, std::string& error) {
    // The master bus goes through the library's limiter, so sounds that pile up (a scream over the
    // music and a heartbeat) are held under full scale instead of clipping.
#ifdef ALC_OUTPUT_LIMITER_SOFT
    static const ALCint limited[] = {ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, 0};
#else
    // The browser's OpenAL mixes through Web Audio, which has no such switch.
    static const ALCint* const limited = nullptr;
#endif
    context_ = alcCreateContext(device_, attributes ? attributes : limited);
    if (!context_ || !alcMakeContextCurrent(context_)) {
        error = "no sound context could be made on the sound device";
        return false;
    }
    return true;
}

void OpenAlDevice::render(std::size_t frames, std::vector<float>& out) {
    if (!render_ || frames == 0)
        return;
    const std::size_t start = out.size();
    // Two floats a frame: 480 frames append 960 values after what `out` already holds.
    out.resize(start + frames * 2);
    render_(device_, out.data() + start, static_cast<ALCsizei>(frames));
}

OpenAlDevice::~OpenAlDevice() {
    if (context_) {
        // A context must stop being current before it is destroyed, and must be destroyed before
        // its device closes.
        if (alcGetCurrentContext() == context_)
            alcMakeContextCurrent(nullptr);
        alcDestroyContext(context_);
    }
    if (device_)
        alcCloseDevice(device_);
}

}  // namespace velmora::audio
