// The real ward, opened on a stored night.
#pragma once

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/prefs/prefs.h"
#include "game/common/stored_keys.h"
#include "game/scenario/br_sc_skenario.h"
#include "support/engine_fixture.h"

namespace velmora::game::testing {

// Opens a night and ends the test there if the ward cannot be loaded.
#define OPEN_NIGHT(...) ASSERT_NO_FATAL_FAILURE(open_night(__VA_ARGS__))

// The real ward, opened on a stored night. Time runs in steps of 1/64 s, a power of two, so every
// wait of the director (multiples of 0.25 s) ends exactly on a frame and the trace shows the steps
// at their exact times.
class WardNight : public velmora::testing::EngineTest {
protected:
    static constexpr double frame = 1.0 / 64.0;

    // Stores the night (and the language), loads Scene_fps_fix and runs its first frame, in which the
    // director's scene start runs. Scene time is then one frame.
    void open_night(int skenario, int bahasa = 0) {
        engine_.prefs().set_int(keys::id_skenario, skenario);
        engine_.prefs().set_int(keys::id_bahasa, bahasa);
        std::string error;
        ASSERT_TRUE(engine_.load_scene_now("Scene_fps_fix", &error)) << error;
        engine_.trace().clear_recorded();
        step(1, frame);
        director_ = engine_.scene()->find_component<br_sc_skenario>();
        ASSERT_NE(director_, nullptr);
    }

    void run(double seconds) { run_seconds(seconds, frame); }
    // Runs until the scene clock reads `scene_time`.
    void run_until(double scene_time) {
        while (now() + frame / 2 < scene_time)
            step(1, frame);
    }
    double now() const { return engine_.time().time(); }

    br_sc_skenario& director() { return *director_; }

    // The first object of that name, active or not.
    GameObject& object(const std::string& name) const {
        for (auto* o : engine_.scene()->objects()) {
            if (o->name() == name)
                return *o;
        }
        ADD_FAILURE() << "no object named " << name;
        return *engine_.scene()->objects().front();
    }
    template <class T>
    T& component(const std::string& name) const {
        T* found = object(name).get_component<T>();
        EXPECT_NE(found, nullptr) << name;
        return *found;
    }

    // Scene time of the start of a timed sequence of the director (the last one of that name).
    double started_at(const std::string& sequence) const {
        double at = -1;
        for (const auto& e : engine_.trace().recorded()) {
            if (e.kind == "sequence_started" && e.detail.value("name", "") == sequence)
                at = e.time;
        }
        return at;
    }

    // A readable line per traced event on the named objects, with its time from `origin`:
    // "1.25 materials tombol_lift_dalam m_lift_tombol_1".
    std::vector<std::string> timeline(double origin, const std::vector<std::string>& objects,
                                      const std::vector<std::string>& kinds) const {
        std::vector<std::string> lines;
        for (const auto& e : engine_.trace().recorded()) {
            if (e.time + 1e-9 < origin)
                continue;
            if (std::find(objects.begin(), objects.end(), e.object) == objects.end())
                continue;
            if (std::find(kinds.begin(), kinds.end(), e.kind) == kinds.end())
                continue;
            lines.push_back(at(e.time - origin) + " " + e.kind + " " + e.object + describe(e.detail));
        }
        return lines;
    }

    static std::string at(double seconds) {
        std::ostringstream text;
        text << std::round(seconds * 1000.0) / 1000.0;
        return text.str();
    }

    static std::string describe(const nlohmann::json& detail) {
        std::string text;
        for (const char* key : {"clip", "tag", "param", "value", "text", "name"}) {
            if (!detail.contains(key))
                continue;
            const auto& v = detail[key];
            text += " " + (v.is_string() ? v.get<std::string>() : v.dump());
        }
        if (detail.contains("materials")) {
            for (const auto& m : detail["materials"])
                text += " " + m.get<std::string>();
        }
        return text;
    }

    // Destroyed objects leave the scene at the end of their frame; the trace remembers them.
    bool destroyed(const std::string& name) const {
        for (const auto& e : engine_.trace().recorded()) {
            if (e.kind == "destroyed" && e.object == name)
                return true;
        }
        return false;
    }

    bool logged(const std::string& line) const {
        for (const auto& e : engine_.trace().recorded()) {
            if (e.kind == "log" && e.detail.value("text", "") == line)
                return true;
        }
        return false;
    }

    br_sc_skenario* director_ = nullptr;
};

}  // namespace velmora::game::testing
