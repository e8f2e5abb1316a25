// What the desktop loop hands the scene's sound to once a frame, after the frame has run.
#pragma once

namespace velmora {
class Scene;
}

namespace velmora::desktop {

// What the desktop loop hands the scene's sound to once a frame, after the frame has run: an
// output plays the scene's audio sources at their objects' positions.
class AudioOutput {
public:
    virtual ~AudioOutput() = default;
    virtual void update(const Scene& scene, double unscaled_delta) = 0;
};

}  // namespace velmora::desktop
