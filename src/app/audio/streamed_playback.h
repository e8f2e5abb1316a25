// A long clip playing on one OpenAL source through a few short buffers queued one after another.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "app/audio/clip_stream.h"
#include "app/audio/openal_device.h"

namespace velmora::audio {

// A long clip playing on one OpenAL source through a few short buffers queued one after another:
// each buffer the source has finished is filled with what comes next and queued again, so only a
// second or so of the clip is ever decoded. A looping clip runs on from its start.
class StreamedPlayback {
public:
    explicit StreamedPlayback(std::unique_ptr<ClipStream> stream);
    ~StreamedPlayback();
    StreamedPlayback(const StreamedPlayback&) = delete;
    StreamedPlayback& operator=(const StreamedPlayback&) = delete;

    // Takes the source (emptied of whatever it had), fills its queue from `seconds` into the clip and,
    // unless it is `held`, plays it.
    void start(ALuint source, double seconds, bool loop, bool held);
    // Once a frame: refills and queues again what the source has played. A source that ran dry while
    // it should play goes on (a frame came late); one at the clip's end stops there.
    void pump(ALuint source, bool should_play);
    // Stops the source and takes the buffers back from it.
    void stop(ALuint source);

private:
    bool fill(ALuint buffer);

    std::unique_ptr<ClipStream> stream_;
    std::vector<ALuint> buffers_;
    std::vector<ALuint> free_;
    std::vector<std::int16_t> piece_;
    bool loop_ = false;
    bool ended_ = false;
};

}  // namespace velmora::audio
