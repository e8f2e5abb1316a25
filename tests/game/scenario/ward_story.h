// A night of the real ward played as a player would.
#pragma once

#include <algorithm>
#include <cmath>
#include <functional>
#include <sstream>
#include <string>

#include <glm/glm.hpp>

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/capsule_collider.h"
#include "engine/prefs/prefs.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "game/common/stored_keys.h"
#include "game/interaction/br_sc_raycast.h"
#include "game/player/CharacterControl.h"
#include "game/player/sc_JoyStick.h"
#include "game/scenario/ward_night.h"

namespace velmora::game::testing {

// A night of the real ward played as a player would: the nurse walks with the joystick, turns to
// what she means to use, presses the interact button while its prompt shows and taps the next button
// through every conversation. Failures name what was awaited and where the nurse stood.
class WardStory : public WardNight {
protected:
    void TearDown() override { CharacterControl::canMove = true; }

    GameObject& nurse() { return object("player"); }
    br_sc_raycast& ray() { return component<br_sc_raycast>("MainCamera_player"); }
    bool shown(const std::string& name) { return object(name).active_in_hierarchy(); }
    std::string where() {
        const glm::vec3 p = nurse().position();
        std::ostringstream text;
        text << "at " << now() << " s the nurse stands at (" << p.x << ", " << p.z << ")";
        return text.str();
    }

    // Runs until `done` holds; false (and a failure naming `what`) after `seconds`.
    bool wait_for(const std::function<bool()>& done, double seconds, const std::string& what) {
        const double until = now() + seconds;
        while (!done()) {
            if (now() > until) {
                ADD_FAILURE() << "waited " << seconds << " s for " << what << "; " << where();
                return false;
            }
            step(1, frame);
        }
        return true;
    }

    // The middle of what the look ray should meet: its collider's centre.
    glm::vec3 aim_point(const std::string& name) {
        GameObject& o = object(name);
        if (auto* box = o.get_component<BoxCollider>())
            return o.transform_point(box->center());
        if (auto* capsule = o.get_component<CapsuleCollider>())
            return o.transform_point(capsule->center());
        return o.position();
    }

    // Turns the body to face `point` on the level and tips the view up or down onto it, as the look
    // field would.
    void face(const glm::vec3& point) {
        const glm::vec3 flat = point - nurse().position();
        nurse().set_euler({0.0f, glm::degrees(std::atan2(flat.x, flat.z)), 0.0f});
        GameObject& camera = object("MainCamera_player");
        const glm::vec3 d = point - camera.position();
        auto& controls = component<CharacterControl>("player");
        controls.rotationX = std::clamp(-glm::degrees(std::atan2(d.y, std::hypot(d.x, d.z))),
                                        -controls.lookXLimit, controls.lookXLimit);
        camera.set_local_rotation(glm::angleAxis(glm::radians(controls.rotationX), glm::vec3(1, 0, 0)));
    }

    // Walks with the joystick pushed forward, steering straight at (x, z); stops early, as a player
    // lets go of the stick, once `stop_when` holds (a walk-in box that halts the nurse on the way).
    bool walk_to(float x, float z, const std::function<bool()>& stop_when = {}) {
        if (!wait_for([] { return CharacterControl::canMove; }, 30, "the nurse to be free to walk"))
            return false;
        auto& stick = component<sc_JoyStick>("jsContainer");
        const glm::vec2 goal{x, z};
        glm::vec2 last{nurse().position().x, nurse().position().z};
        double last_progress = now();
        while (true) {
            const glm::vec2 at{nurse().position().x, nurse().position().z};
            if (glm::distance(at, goal) < 0.08f || (stop_when && stop_when()))
                break;
            if (glm::distance(at, last) > 0.05f) {
                last = at;
                last_progress = now();
            } else if (now() - last_progress > 1.0) {
                stick.set_keyboard_direction({0.0f, 0.0f});
                ADD_FAILURE() << "stuck on the way to (" << x << ", " << z << "); " << where();
                return false;
            }
            face({x, nurse().position().y + 1.6f, z});
            stick.set_keyboard_direction({0.0f, 1.0f});
            step(1, frame);
        }
        stick.set_keyboard_direction({0.0f, 0.0f});
        step(2, frame);
        return true;
    }

    // Looks at the object until its prompt shows, then presses the interact button. `aim_offset` moves
    // the look from the middle of its collider, to look over someone standing in front of it.
    bool use(const std::string& name, const glm::vec3& aim_offset = glm::vec3(0.0f)) {
        if (!wait_for(
                [&] { return !object(name).compare_tag("Untagged") && object(name).active_in_hierarchy(); },
                60, name + " to be offered"))
            return false;
        const bool offered = wait_for(
            [&] {
                face(aim_point(name) + aim_offset);
                // The ray can name what it meets in a frame that offers no prompt (the bell at a first
                // sight); the press counts only once the button is live.
                return ray().nama_interact == name && component<Button>("Button_interak").interactable();
            },
            2, "the prompt of " + name);
        if (!offered)
            return false;
        component<Button>("Button_interak").click();
        return true;
    }

    // Keeps looking at what fires by sight alone (a look box, a ghost) until `done` holds.
    bool look_until(const std::string& name, const std::function<bool()>& done, double seconds,
                    const std::string& what) {
        return wait_for(
            [&] {
                face(aim_point(name));
                return done();
            },
            seconds, what);
    }

    // Taps the next button whenever it shows until the dialogue box closes, then, as a player would,
    // waits for the crosshair to come back before moving on.
    bool talk_through(const std::string& what, bool crosshair_back = true) {
        if (!wait_for([&] { return shown("Panel_bg_dialog"); }, 5, what + " to open"))
            return false;
        const bool closed = wait_for(
            [&] {
                if (shown("Button_next_dialog"))
                    component<Button>("Button_next_dialog").click();
                return !shown("Panel_bg_dialog");
            },
            90, what + " to close");
        if (!closed || !crosshair_back)
            return closed;
        return wait_for([&] { return shown("crosshair"); }, 5, "the crosshair after " + what);
    }

    bool answer_the_telephone(const std::string& what) {
        return walk_to(4.3f, 0.45f) && use("telepon") && talk_through(what);
    }

    bool use_the_computer() {
        return walk_to(5.6f, 0.45f) && use("monitor") &&
               wait_for([] { return CharacterControl::canMove; }, 10, "the computer work to end");
    }

    // From the desk along the corridor to the medicine-room hatch; takes the tray it slides out.
    bool fetch_tray(const std::string& tray) {
        return walk_to(1.0f, 0.45f) && walk_to(0.5f, 2.2f) && walk_to(-1.5f, 2.35f) &&
               use("Cube_deteksi_ruangan_obat") && use(tray);
    }

    // Through the Mawar room's door to the daughter's side of the bed.
    bool to_the_bedside() {
        return walk_to(-4.1f, 2.2f) && open_mawar_door() && walk_to(-4.1f, 0.2f) && walk_to(-6.0f, -0.9f);
    }

    // The opening's pharmacy round, from the desk: the medication order, the computer, the pharmacist's
    // call, the medicine tray from the hatch and the talk about it at the bedside.
    bool bring_the_medicines() {
        return answer_the_telephone("the medication order") && use_the_computer() &&
               answer_the_telephone("the pharmacist's call") && fetch_tray("nampan_obat") &&
               to_the_bedside() && use("Cube_ngobrol_sama_cewek") && talk_through("the medicines");
    }

    // The infusion round, from the desk: the empty bottle's call, the computer, the pharmacist's second
    // call, the infusion tray and the talk about the nearly empty bottle at the bedside.
    bool bring_the_new_infusion_bottle() {
        return answer_the_telephone("the empty infusion bottle") && use_the_computer() &&
               answer_the_telephone("the pharmacist's second call") && fetch_tray("nampan_infus") &&
               to_the_bedside() && use("Cube_ngobrol_sama_cewek") && talk_through("the nearly empty bottle");
    }

    bool open_mawar_door() {
        if (!use("pintu_kamar_mawar"))
            return false;
        return wait_for([&] { return !object("pintu_kamar_mawar").compare_tag("Untagged"); }, 3,
                        "the Mawar door to finish its swing");
    }

    bool out_of_the_mawar_room() { return walk_to(-4.1f, 0.2f) && walk_to(-4.1f, 2.2f); }

    // From the Mawar room west along the corridor to the empty room's long curtain, within the half
    // metre the curtain task leaves, and pulls it.
    bool pull_the_empty_rooms_curtain() {
        return out_of_the_mawar_room() && walk_to(-10.1f, 2.2f) && walk_to(-10.1f, 1.55f) &&
               use("tirai_panjang_depan_kosong");
    }

    // Waits out the lift ride, presses the door button and walks out through the lift closer.
    bool out_of_the_lift() {
        return wait_for([] { return CharacterControl::canMove; }, 20, "the lift ride to end") &&
               walk_to(4.4f, -4.7f) && use("lift") && walk_to(4.0f, -4.3f) && walk_to(4.0f, -1.8f);
    }

    // Out of the Mawar room and along the corridor, through its door closer, to the telephone.
    bool back_to_the_desk() { return out_of_the_mawar_room() && walk_to(0.5f, 2.2f) && walk_to(1.0f, 0.45f); }

    // Puts the bag down on the lobby chair, or takes something out of it, and waits out the caption.
    bool use_the_lobby_chair() {
        return walk_to(6.95f, -2.3f) && use("kursi_lobby") &&
               wait_for([] { return CharacterControl::canMove; }, 10, "the bag's caption to end");
    }

    // From the daughter's side of the bed round the meal table to the infusion stand; hangs the new
    // bottle and goes back to her.
    bool hang_the_new_bottle() {
        return walk_to(-4.0f, -1.2f) && walk_to(-4.0f, -2.75f) && walk_to(-4.4f, -2.75f) &&
               use("botol_infus_dan_selangnya") && walk_to(-4.0f, -2.75f) && walk_to(-4.0f, -1.2f) &&
               walk_to(-6.0f, -0.9f);
    }

    // Waits for the ending screen's caption.
    bool ending_shown(const std::string& caption, double seconds) {
        return wait_for([&] { return component<Text>("text_ending_ke_brp").text() == caption; }, seconds,
                        "\"" + caption + "\"");
    }

    // The lead-on button of the ending screen loads the next night.
    void lead_on_to(int next_night) {
        ASSERT_TRUE(wait_for([&] { return shown("text_to_back_menu"); }, 60, "the lead-on button"));
        EXPECT_EQ(engine_.prefs().get_int(keys::id_skenario), next_night);
        engine_.trace().clear_recorded();
        component<Button>("text_to_back_menu").click();
        step(2, frame);
        EXPECT_TRUE(logged("skenario:" + std::to_string(next_night)));
        // The eighth night has the shorter last ride.
        const char* ride = next_night == 8 ? "proses_lift_naik_ending_8" : "proses_lift_naik";
        EXPECT_GE(started_at(ride), 0.0) << "the next night opens with its lift ride";
        EXPECT_FALSE(object("text_to_back_menu").active_self());
    }
};

}  // namespace velmora::game::testing
