#pragma once

// The nurse in the real ward as a player moves her through the first call of a night: the ride up,
// leaving the lift, standing and looking where a player would, the interact and next-line buttons.

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "game/dialogue/dialogue_box.h"
#include "game/dialogue/dialogue_library.h"
#include "game/player/CharacterControl.h"
#include "game/scenario/ward_night.h"

namespace velmora::game::testing {

class FirstCallFixture : public WardNight {
protected:
    void TearDown() override { CharacterControl::canMove = true; }

    // Scene time of the first traced event of that kind on that object (with that detail), or -1.
    double first(const std::string& kind, const std::string& on, const std::string& key = "",
                 const nlohmann::json& value = {}) const {
        for (const auto& e : engine_.trace().recorded()) {
            if (e.kind != kind || e.object != on)
                continue;
            if (!key.empty() && (!e.detail.contains(key) || e.detail[key] != value))
                continue;
            return e.time;
        }
        return -1;
    }

    // The ride is over and the nurse may walk.
    void ride_up() {
        run(13.5);
        ASSERT_TRUE(CharacterControl::canMove);
    }

    // Stands the nurse on the floor at (x, z) and lets her settle.
    void stand_at(float x, float z) {
        GameObject& player = object("player");
        player.set_position({x, player.position().y, z});
        run(0.25);
    }

    // Leaves the lift through the box that closes it; returns the time the doors were told to close.
    double leave_the_lift() {
        const glm::vec3 closer = object("Cube_penutup_lift").position();
        stand_at(closer.x, closer.z);
        return first("animator", "pintu_lift", "value", 2);
    }

    // Turns the nurse and tilts her view so the look ray runs through the middle of `target`.
    void look_at(const std::string& target) {
        GameObject& player = object("player");
        GameObject& camera = object("MainCamera_player");
        const glm::vec3 eye = camera.position();
        const glm::vec3 aim = object(target).transform_point({0.0f, 0.06f, 0.0f});
        const glm::vec3 to = aim - eye;
        const float yaw = std::atan2(to.x, to.z);
        player.set_rotation(glm::angleAxis(yaw, glm::vec3(0.0f, 1.0f, 0.0f)));
        component<CharacterControl>("player").rotationX =
            glm::degrees(std::atan2(-to.y, std::sqrt(to.x * to.x + to.z * to.z)));
        run(2 * frame);
    }

    bool offered() const { return component<Button>("Button_interak").interactable(); }
    std::string prompt() const { return component<Text>("text_enter_next").text(); }
    bool in_call() const { return object("Panel_bg_dialog").active_self(); }

    bool wait_for_prompt() {
        for (double waited = 0; waited < 10 && prompt() != dialogue_box::prompt_next; waited += frame)
            step(1, frame);
        return prompt() == dialogue_box::prompt_next;
    }

    // Answers the ringing telephone with the interact button; returns the frame the press came after.
    std::int64_t answer() {
        stand_at(4.3f, 0.3f);
        look_at("telepon");
        EXPECT_TRUE(offered());
        EXPECT_EQ(component<Text>("text_e_to_intract").text(), "Interact");
        const std::int64_t pressed_after = engine_.time().frame();
        component<Button>("Button_interak").click();
        return pressed_after;
    }

    // The lines shown, one per prompt, pressing the next-line button at each until the call ends.
    std::vector<std::string> talk_through() {
        std::vector<std::string> shown;
        while (in_call() && shown.size() < 20 && wait_for_prompt()) {
            shown.push_back(component<Text>("text_dialog").text());
            component<Button>("Button_next_dialog").click();
        }
        return shown;
    }

    const Conversation& call(int id, int skenario) {
        const Conversation* c = dialogue_box::lines_of(*engine_.scene()).find("br_sc_telepon", id, skenario);
        EXPECT_NE(c, nullptr);
        return *c;
    }
};

}  // namespace velmora::game::testing
