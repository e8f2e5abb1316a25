// A player on the start menu: taps the level field, erases what it shows, types 7 and presses enter,
// then lets the menu run on for a second. The crash-safety test kills this program in the middle of
// that store and fills the disk under it.
//
//   velmora_level_field_writer <profile folder>
//
// Prints "typed" once enter has been handled and "running" after the second that follows; the
// engine's log lines go to stderr. Exits 0 when the menu ran to the end.
#include <cstdio>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/input.h"
#include "engine/core/scene.h"
#include "engine/ui/input_field.h"
#include "engine/ui/rect_transform.h"

namespace {

constexpr double frame = 1.0 / 60.0;

bool tap(velmora::Engine& engine, const std::string& name) {
    velmora::GameObject* object = engine.scene()->find(name);
    const velmora::RectTransform* rect = object ? object->get_component<velmora::RectTransform>() : nullptr;
    if (!rect)
        return false;
    const glm::vec2 centre = rect->screen_rect().center();
    engine.input().queue_pointer({velmora::PointerPhase::down, 1, centre});
    engine.input().queue_pointer({velmora::PointerPhase::up, 1, centre});
    engine.step(frame);
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <profile folder>\n", argv[0]);
        return 2;
    }
    velmora::EngineOptions options;
    options.profile_dir = argv[1];
    options.seed = 1;
    options.echo_log = true;
    velmora::Engine engine(options);
    std::string error;
    if (!engine.load_scene_now("scene_menu_awal", &error)) {
        std::fprintf(stderr, "level_field_writer: %s\n", error.c_str());
        return 1;
    }
    engine.step(frame);
    if (!tap(engine, "inputField")) {
        std::fprintf(stderr, "level_field_writer: the menu shows no level field\n");
        return 1;
    }
    const auto* field = engine.scene()->find("inputField")->get_component<velmora::InputField>();
    for (std::size_t i = field->text().size(); i > 0; --i) {
        engine.input().queue_key(velmora::Key::backspace, true);
        engine.step(frame);
        engine.input().queue_key(velmora::Key::backspace, false);
        engine.step(frame);
    }
    engine.input().queue_text("7");
    engine.input().queue_key(velmora::Key::enter, true);
    engine.step(frame);
    std::printf("typed\n");
    std::fflush(stdout);
    engine.run_for(1.0, frame);
    std::printf("running\n");
    return 0;
}
