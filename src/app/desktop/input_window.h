// What the input mapper needs of the window it reads.
#pragma once

#include <SDL.h>
#include <glm/glm.hpp>

namespace velmora::desktop {

// What the input mapper needs of the window it reads: its sizes, holding the mouse for looking and
// full screen. The desktop's is the SDL window; a test gives its own.
class InputWindow {
public:
    virtual ~InputWindow() = default;
    // In the window coordinates of SDL's mouse events (points).
    virtual glm::ivec2 size() const = 0;
    // In pixels, as the engine's screen is measured.
    virtual glm::ivec2 drawable() const = 0;
    // Holds the mouse (hidden, its motion relative) or lets it go; returns whether it is held now.
    virtual bool hold_mouse(bool hold) = 0;
    virtual void toggle_fullscreen() = 0;
};

// A window of a fixed size with no screen behind it, which always holds the mouse it is asked to:
// the autopilot's desktop controls played headless.
class VirtualInputWindow : public InputWindow {
public:
    glm::ivec2 size() const override { return {1280, 720}; }
    glm::ivec2 drawable() const override { return {1280, 720}; }
    bool hold_mouse(bool hold) override { return hold; }
    void toggle_fullscreen() override {}
};

class SdlInputWindow : public InputWindow {
public:
    explicit SdlInputWindow(SDL_Window* window) : window_(window) {}
    glm::ivec2 size() const override;
    glm::ivec2 drawable() const override;
    bool hold_mouse(bool hold) override;
    void toggle_fullscreen() override;

private:
    SDL_Window* window_;
};

}  // namespace velmora::desktop
