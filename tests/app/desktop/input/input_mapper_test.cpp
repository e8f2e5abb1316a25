// The desktop's keys, mouse, gamepad and window focus, sent as SDL's own event structures into the
// input mapper a player's window uses, on the real ward: the mouse held for the night and freed for
// every panel with buttons, which then answer the mouse, Enter, Space and the gamepad's A; the left
// click that interacts; a pause that holds under a second pause; keys that do nothing under the pause
// panel; Space that advances a line and leaves its button; footsteps whenever she walks.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "app/desktop/input_mapper.h"
#include "engine/components/audio_source.h"
#include "engine/ui/rect_transform.h"
#include "game/dialogue/br_sc_dialog_depan_tirai.h"
#include "game/dialogue/br_sc_interak_nenek.h"
#include "game/scenario/ward_story.h"

namespace velmora::desktop {
namespace {

class FakeWindow : public InputWindow {
public:
    glm::ivec2 size() const override { return {1280, 720}; }
    glm::ivec2 drawable() const override { return {1280, 720}; }
    bool hold_mouse(bool hold) override {
        held = hold;
        return hold;
    }
    void toggle_fullscreen() override { ++fullscreen_toggles; }

    bool held = false;
    int fullscreen_toggles = 0;
};

SDL_Event key_event(SDL_Keycode sym, SDL_Scancode code, bool down) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.key.keysym.sym = sym;
    e.key.keysym.scancode = code;
    return e;
}

SDL_Event mouse_button(glm::ivec2 at, bool down) {
    SDL_Event e{};
    e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.button.x = at.x;
    e.button.y = at.y;
    return e;
}

SDL_Event mouse_motion(int dx, int dy) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = 640;
    e.motion.y = 360;
    e.motion.xrel = dx;
    e.motion.yrel = dy;
    return e;
}

SDL_Event pad_button(Uint8 button, bool down) {
    SDL_Event e{};
    e.type = down ? SDL_CONTROLLERBUTTONDOWN : SDL_CONTROLLERBUTTONUP;
    e.cbutton.button = button;
    e.cbutton.state = down ? SDL_PRESSED : SDL_RELEASED;
    return e;
}

SDL_Event window_event(SDL_WindowEventID what) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = what;
    return e;
}

struct KeyPress {
    const char* name;
    std::function<std::vector<SDL_Event>(glm::ivec2 button_centre)> events;
};

std::vector<SDL_Event> tapped(SDL_Keycode sym, SDL_Scancode code) {
    return {key_event(sym, code, true), key_event(sym, code, false)};
}

const KeyPress enter{"Enter", [](glm::ivec2) {
                         return tapped(SDLK_RETURN, SDL_SCANCODE_RETURN);
                     }};
const KeyPress space{"Space", [](glm::ivec2) {
                         return tapped(SDLK_SPACE, SDL_SCANCODE_SPACE);
                     }};
const KeyPress escape{"Esc", [](glm::ivec2) {
                          return tapped(SDLK_ESCAPE, SDL_SCANCODE_ESCAPE);
                      }};
const KeyPress tab{"Tab", [](glm::ivec2) {
                       return tapped(SDLK_TAB, SDL_SCANCODE_TAB);
                   }};
const KeyPress key_e{"E", [](glm::ivec2) {
                         return tapped(SDLK_e, SDL_SCANCODE_E);
                     }};
const KeyPress pad_a{"gamepad A", [](glm::ivec2) {
                         return std::vector{pad_button(SDL_CONTROLLER_BUTTON_A, true),
                                            pad_button(SDL_CONTROLLER_BUTTON_A, false)};
                     }};
const KeyPress pad_b{"gamepad B", [](glm::ivec2) {
                         return std::vector{pad_button(SDL_CONTROLLER_BUTTON_B, true),
                                            pad_button(SDL_CONTROLLER_BUTTON_B, false)};
                     }};
const KeyPress pad_start{"gamepad Start", [](glm::ivec2) {
                             return std::vector{pad_button(SDL_CONTROLLER_BUTTON_START, true),
                                                pad_button(SDL_CONTROLLER_BUTTON_START, false)};
                         }};
const KeyPress click{"a click on the button", [](glm::ivec2 at) {
                         return std::vector{mouse_button(at, true), mouse_button(at, false)};
                     }};
// With the mouse held for looking, where it points does not matter: the view's middle.
const KeyPress held_click{
    "a left click", [](glm::ivec2) {
        return std::vector{mouse_button({640, 360}, true), mouse_button({640, 360}, false)};
    }};

class DesktopControls : public game::testing::WardStory {
protected:
    void SetUp() override {
        WardStory::SetUp();
        mapper_ = std::make_unique<InputMapper>(engine_, window_, help_);
    }
    void TearDown() override {
        mapper_.reset();
        WardStory::TearDown();
    }

    // One frame of the window's loop.
    void play(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            mapper_->before_frame();
            step(1, frame);
            mapper_->after_frame();
        }
    }
    void send(const SDL_Event& event) { mapper_->handle(event); }
    // Each event in a frame of its own, as a player's presses come.
    void press(const KeyPress& how, const std::string& button = "") {
        for (const SDL_Event& event : how.events(button.empty() ? glm::ivec2(0) : window_point_of(button))) {
            send(event);
            play();
        }
    }
    // A UI element's middle in the window's coordinates (top left, y down).
    glm::ivec2 window_point_of(const std::string& name) {
        const glm::vec2 centre = component<RectTransform>(name).screen_rect().center();
        return {static_cast<int>(centre.x), 720 - static_cast<int>(centre.y)};
    }

    bool paused() { return shown("Panel_game_pause"); }
    int presses_of(const std::string& button) const {
        int count = 0;
        for (const auto& e : engine_.trace().recorded())
            count += e.kind == "button" && e.object == button ? 1 : 0;
        return count;
    }
    bool ride_over() {
        return wait_for([] { return game::CharacterControl::canMove; }, 20, "the lift ride to end");
    }

    // The bedside conversation's first line, as the talk box starts it, played until its prompt takes
    // a press.
    game::br_sc_interak_nenek& bedside_conversation_waiting() {
        auto& nenek = *engine_.scene()->find_component<game::br_sc_interak_nenek>();
        ray().jenis_dialog = "cewek";
        nenek.id_dialog = 0;
        nenek.dialog_ke = 0;
        nenek.dialognya_muncul();
        EXPECT_TRUE(wait_for([&] { return shown("Button_next_dialog"); }, 10, "the first line's prompt"));
        play(20);
        return nenek;
    }

    FakeWindow window_;
    HelpOverlay help_;
    std::unique_ptr<InputMapper> mapper_;
};

TEST_F(DesktopControls, ASecondPauseFromTheWindowLosingFocusLeavesTheNightToResumeWhole) {
    OPEN_NIGHT(0);
    play();
    EXPECT_TRUE(window_.held) << "the mouse is held for looking as the night starts in a focused window";
    ASSERT_TRUE(ride_over());
    play();
    std::vector<AudioSource*> sounding;
    for (auto* source : engine_.scene()->find_components<AudioSource>()) {
        if (source->is_playing())
            sounding.push_back(source);
    }

    press(escape);
    ASSERT_TRUE(paused());
    EXPECT_FALSE(window_.held) << "the pause panel frees the mouse";
    send(window_event(SDL_WINDOWEVENT_FOCUS_LOST));
    play(3);
    send(window_event(SDL_WINDOWEVENT_FOCUS_GAINED));
    play();
    EXPECT_EQ(presses_of("Button_pause"), 1) << "the focus loss does not pause the paused night again";

    press(escape);
    EXPECT_FALSE(paused());
    EXPECT_EQ(engine_.prefs().get_int(game::keys::lg_pause), 0);
    EXPECT_TRUE(shown("Panel_tombol2x_controller")) << "the controls come back";
    EXPECT_TRUE(window_.held) << "play takes the mouse again without a click";
    for (AudioSource* source : sounding)
        EXPECT_TRUE(source->is_playing()) << source->game_object().name() << " plays on";

    // She walks on, and the W key sounds her footsteps.
    const glm::vec3 from = nurse().position();
    send(key_event(SDLK_w, SDL_SCANCODE_W, true));
    play(30);
    EXPECT_GT(glm::distance(nurse().position(), from), 1.0f);
    EXPECT_TRUE(component<AudioSource>("audio_langkah_kaki").is_playing());
    send(key_event(SDLK_w, SDL_SCANCODE_W, false));
    play(2);
    EXPECT_FALSE(component<AudioSource>("audio_langkah_kaki").is_playing());
}

// Looking away from the game pauses the night, however the window goes out of sight: it loses the
// focus, it is hidden (in the browser: another tab, the phone's screen off) or minimised. Back in
// sight (in the browser often with no focus event at all) and resumed, the next look away pauses
// it again.
TEST_F(DesktopControls, AWindowThatLosesTheFocusIsHiddenOrMinimisedPausesTheNightEachTime) {
    const struct {
        SDL_WindowEventID away, back;
    } ways[] = {{SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_FOCUS_GAINED},
                {SDL_WINDOWEVENT_HIDDEN, SDL_WINDOWEVENT_SHOWN},
                {SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_RESTORED}};
    OPEN_NIGHT(0);
    play();
    ASSERT_TRUE(ride_over());
    play();
    for (const auto& way : ways) {
        SCOPED_TRACE(way.away);
        for (int time = 0; time < 2; ++time) {
            send(window_event(way.away));
            play(3);
            EXPECT_TRUE(paused()) << "looked away, time " << time + 1;
            send(window_event(way.back));
            play();
            press(escape);
            EXPECT_FALSE(paused()) << "resumed";
        }
    }
}

TEST_F(DesktopControls, TheEndingsButtonTakesTheMouseEnterSpaceAndTheGamepadsA) {
    for (const KeyPress& how : {click, enter, space, pad_a}) {
        SCOPED_TRACE(how.name);
        OPEN_NIGHT(0);
        play();
        EXPECT_TRUE(window_.held);
        // Where an ending leaves the night: the next one stored, the lead-on button up.
        engine_.prefs().set_int(game::keys::id_skenario, 1);
        object("text_to_back_menu").set_active(true);
        play();
        EXPECT_FALSE(window_.held) << "a panel with buttons frees the mouse";
        engine_.trace().clear_recorded();
        press(how, "text_to_back_menu");
        play();
        EXPECT_EQ(presses_of("text_to_back_menu"), 1);
        EXPECT_TRUE(logged("skenario:1")) << "the next night opens";
        EXPECT_TRUE(window_.held) << "and its ride holds the mouse again";
    }
}

TEST_F(DesktopControls, ThePausePanelsResumeTakesEveryKeyOfAMainButtonAndTheMouseComesBack) {
    OPEN_NIGHT(1);
    ASSERT_TRUE(ride_over());
    // Paused by Esc, and by the gamepad's Start for a resume from the gamepad.
    for (const KeyPress& how : {click, enter, space, pad_a, escape, pad_b}) {
        SCOPED_TRACE(how.name);
        const bool from_the_pad = std::string(how.name).rfind("gamepad", 0) == 0;
        press(from_the_pad ? pad_start : escape);
        ASSERT_TRUE(paused());
        EXPECT_FALSE(window_.held);
        press(how, "Button_lanjut");
        EXPECT_FALSE(paused());
        EXPECT_TRUE(window_.held);
    }
}

TEST_F(DesktopControls, ALeftClickWithTheMouseHeldInteractsAsEAndTheGamepadsADo) {
    for (const KeyPress& how : {held_click, key_e, pad_a}) {
        SCOPED_TRACE(how.name);
        OPEN_NIGHT(0);
        ASSERT_TRUE(ride_over());
        ASSERT_TRUE(walk_to(4.4f, -4.7f));
        ASSERT_TRUE(wait_for(
            [&] {
                face(aim_point("lift"));
                return ray().nama_interact == "lift" && component<Button>("Button_interak").interactable();
            },
            2, "the lift button's prompt"));
        play();
        ASSERT_TRUE(window_.held);
        press(how);
        EXPECT_EQ(presses_of("Button_interak"), 1);
        EXPECT_TRUE(object("lift").compare_tag("Untagged")) << "the lift button was used";
    }
}

TEST_F(DesktopControls, UnderThePausePanelKeysAnswerOnlyItsButtonsNeverTheConversationBehind) {
    OPEN_NIGHT(1);
    ASSERT_TRUE(ride_over());
    auto& nenek = bedside_conversation_waiting();
    object("Button_skip_dialog").set_active(true);
    const KeyPress empty_of_the_panel{
        "a click beside the panel's buttons", [](glm::ivec2) {
            return std::vector{mouse_button({100, 650}, true), mouse_button({100, 650}, false)};
        }};
    struct Case {
        KeyPress how;
        bool resumes;  // the panel's main button or its way back
    };
    for (const Case& c : {Case{space, true}, Case{enter, true}, Case{pad_b, true}, Case{tab, false},
                          Case{key_e, false}, Case{empty_of_the_panel, false}}) {
        SCOPED_TRACE(c.how.name);
        if (!paused())
            press(escape);
        ASSERT_TRUE(paused());
        press(c.how);
        EXPECT_EQ(nenek.dialog_ke, 0) << "the line behind the panel stays";
        EXPECT_EQ(paused(), !c.resumes);
    }
    EXPECT_EQ(presses_of("Button_skip_dialog"), 0);
    if (paused())
        press(escape);
    ASSERT_FALSE(paused());
    play(20);
    press(space);
    EXPECT_EQ(nenek.dialog_ke, 1) << "Space advances once the night is resumed";
}

TEST_F(DesktopControls, SpaceEnterAndBAdvanceALineAndLeaveTheNextButtonShown) {
    for (const KeyPress& how : {space, enter, pad_b, held_click}) {
        SCOPED_TRACE(how.name);
        OPEN_NIGHT(0);
        ASSERT_TRUE(ride_over());
        auto& nenek = bedside_conversation_waiting();
        play();
        press(how);
        EXPECT_EQ(nenek.dialog_ke, 1);
        EXPECT_TRUE(shown("Button_next_dialog")) << "a key's press leaves the next button";
    }
}

SDL_Event stick(SDL_GameControllerAxis axis, Sint16 value) {
    SDL_Event e{};
    e.type = SDL_CONTROLLERAXISMOTION;
    e.caxis.axis = static_cast<Uint8>(axis);
    e.caxis.value = value;
    return e;
}

// Walking straight ahead from the keyboard or the gamepad sounds her footsteps, though the walking
// direction has no sideways part (a stick's within its dead zone): the touch joystick's rule, both
// parts non-zero, is a thumb's on glass.
TEST_F(DesktopControls, WalkingStraightFromTheKeysOrTheStickSoundsHerFootsteps) {
    struct Way {
        const char* name;
        std::vector<SDL_Event> start, stop;
    };
    const std::vector<Way> ways = {
        {"W", {key_event(SDLK_w, SDL_SCANCODE_W, true)}, {key_event(SDLK_w, SDL_SCANCODE_W, false)}},
        {"the up arrow",
         {key_event(SDLK_UP, SDL_SCANCODE_UP, true)},
         {key_event(SDLK_UP, SDL_SCANCODE_UP, false)}},
        {"the left stick forward, a little aside within its dead zone",
         {stick(SDL_CONTROLLER_AXIS_LEFTX, 3000), stick(SDL_CONTROLLER_AXIS_LEFTY, -32767)},
         {stick(SDL_CONTROLLER_AXIS_LEFTX, 0), stick(SDL_CONTROLLER_AXIS_LEFTY, 0)}},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        OPEN_NIGHT(0);
        ASSERT_TRUE(ride_over());
        play();
        const glm::vec3 from = nurse().position();
        for (const SDL_Event& event : way.start)
            send(event);
        play(30);
        EXPECT_GT(glm::distance(nurse().position(), from), 1.0f) << "she walks";
        EXPECT_TRUE(component<AudioSource>("audio_langkah_kaki").is_playing()) << "her footsteps sound";
        for (const SDL_Event& event : way.stop)
            send(event);
        play(2);
        EXPECT_FALSE(component<AudioSource>("audio_langkah_kaki").is_playing()) << "and stop with her";
    }
}

TEST_F(DesktopControls, TheHeldMousesTravelTurnsTheNurseAndEscLetsItGo) {
    OPEN_NIGHT(0);
    ASSERT_TRUE(ride_over());
    play();
    ASSERT_TRUE(window_.held);
    const auto yaw_of = [&] {
        const glm::vec3 f = nurse().forward();
        return glm::degrees(std::atan2(f.x, f.z));
    };
    const float yaw = yaw_of();
    send(mouse_motion(100, 0));
    play(4);
    // 100 pixels at the stored sensitivity of 25 turn her 25 degrees to the right.
    EXPECT_NEAR(yaw_of() - yaw, 25.0f, 0.5f);

    press(escape);
    EXPECT_FALSE(window_.held);
    press(escape);  // resumes: play takes the mouse again
    EXPECT_TRUE(window_.held);
    // A finger on the screen: touch is in use, and the mouse is let go.
    SDL_Event finger{};
    finger.type = SDL_FINGERDOWN;
    finger.tfinger.x = 0.9f;
    finger.tfinger.y = 0.5f;
    send(finger);
    play();
    EXPECT_FALSE(window_.held);
    EXPECT_EQ(engine_.input().device(), InputDevice::touch);
}

}  // namespace
}  // namespace velmora::desktop

namespace velmora::desktop {
namespace {

TEST_F(DesktopControls, TheFirstRideEndsWithTheKeysHintOncePerProfileInThePlayersLanguage) {
    OPEN_NIGHT(0, 1);
    play();
    ASSERT_TRUE(ride_over());
    play();
    ASSERT_TRUE(shown("Panel_petunjuk"));
    EXPECT_NE(component<Text>("text_petunjuk").text().find("E atau klik kiri"), std::string::npos);
    EXPECT_EQ(engine_.prefs().get_int("velmora.hint_shown"), 1);
    run(10.1);
    EXPECT_FALSE(shown("Panel_petunjuk")) << "it goes after a few seconds";

    OPEN_NIGHT(1);
    ASSERT_TRUE(ride_over());
    play(2);
    EXPECT_FALSE(shown("Panel_petunjuk")) << "once per profile";
}

TEST_F(DesktopControls, OnTouchTheHintWaitsAndTheFrontEndsOwnKeysAreF1F3AndF11) {
    engine_.input().set_device(InputDevice::touch);
    OPEN_NIGHT(0);
    ASSERT_TRUE(ride_over());
    play(2);
    EXPECT_FALSE(shown("Panel_petunjuk")) << "a touch screen's controls show themselves";
    EXPECT_EQ(engine_.prefs().get_int("velmora.hint_shown"), 0);

    press(KeyPress{"F3", [](glm::ivec2) {
                       return tapped(SDLK_F3, SDL_SCANCODE_F3);
                   }});
    EXPECT_EQ(engine_.prefs().get_int("velmora.diagnostics"), 1);
    press(KeyPress{"F3", [](glm::ivec2) {
                       return tapped(SDLK_F3, SDL_SCANCODE_F3);
                   }});
    EXPECT_EQ(engine_.prefs().get_int("velmora.diagnostics"), 0);
    press(KeyPress{"F1", [](glm::ivec2) {
                       return tapped(SDLK_F1, SDL_SCANCODE_F1);
                   }});
    EXPECT_TRUE(help_.visible());
    press(KeyPress{"F11", [](glm::ivec2) {
                       return tapped(SDLK_F11, SDL_SCANCODE_F11);
                   }});
    EXPECT_EQ(window_.fullscreen_toggles, 1);
}

}  // namespace
}  // namespace velmora::desktop
