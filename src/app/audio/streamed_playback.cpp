// A long clip playing on one OpenAL source through a few short buffers queued one after another.

#include "app/audio/streamed_playback.h"

#include <algorithm>
#include <cmath>

namespace velmora::audio {
namespace {

// Four buffers of a quarter of a second: a second queued, so a frame up to three quarters of a
// second late is not heard.
constexpr int buffer_count = 4;
constexpr double buffer_seconds = 0.25;

}  // namespace

StreamedPlayback::StreamedPlayback(std::unique_ptr<ClipStream> stream) : stream_(std::move(stream)) {
    buffers_.resize(buffer_count);
    alGenBuffers(buffer_count, buffers_.data());
    piece_.resize(static_cast<std::size_t>(std::lround(buffer_seconds * stream_->sample_rate())));
}

StreamedPlayback::~StreamedPlayback() {
    alDeleteBuffers(static_cast<ALsizei>(buffers_.size()), buffers_.data());
}

bool StreamedPlayback::fill(ALuint buffer) {
    std::size_t made = 0;
    while (made < piece_.size()) {
        const std::size_t got = stream_->read(piece_.data() + made, piece_.size() - made);
        made += got;
        if (made < piece_.size() && got == 0) {
            if (!loop_ || stream_->frames() == 0)
                break;
            stream_->seek(0);
        }
    }
    if (made == 0) {
        ended_ = true;
        return false;
    }
    alBufferData(buffer, AL_FORMAT_MONO16, piece_.data(), static_cast<ALsizei>(made * sizeof(std::int16_t)),
                 stream_->sample_rate());
    return true;
}

void StreamedPlayback::stop(ALuint source) {
    alSourceStop(source);
    // A stopped source gives every queued buffer back when its buffer is set to none.
    alSourcei(source, AL_BUFFER, 0);
    free_ = buffers_;
}

void StreamedPlayback::start(ALuint source, double seconds, bool loop, bool held) {
    stop(source);
    alSourcei(source, AL_LOOPING, AL_FALSE);
    loop_ = loop;
    ended_ = false;
    const auto frame = static_cast<std::size_t>(std::max(0.0, seconds) * stream_->sample_rate());
    stream_->seek(loop && stream_->frames() > 0 ? frame % stream_->frames() : frame);
    pump(source, false);
    if (!held)
        alSourcePlay(source);
}

void StreamedPlayback::pump(ALuint source, bool should_play) {
    ALint processed = 0;
    alGetSourcei(source, AL_BUFFERS_PROCESSED, &processed);
    for (ALint i = 0; i < processed; ++i) {
        ALuint done = 0;
        alSourceUnqueueBuffers(source, 1, &done);
        free_.push_back(done);
    }
    bool queued = false;
    while (!free_.empty() && !ended_ && fill(free_.back())) {
        alSourceQueueBuffers(source, 1, &free_.back());
        free_.pop_back();
        queued = true;
    }
    ALint state = AL_INITIAL;
    alGetSourcei(source, AL_SOURCE_STATE, &state);
    if (should_play && queued && state == AL_STOPPED)
        alSourcePlay(source);
}

}  // namespace velmora::audio
