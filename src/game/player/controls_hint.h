// The short hint of the keys when the first ride of a profile ends, once.
#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/sequence.h"
#include "engine/core/type_registry.h"

namespace velmora {
class GameObject;
class Text;
}  // namespace velmora

namespace velmora::game {

// The short hint of the keys when the first ride of a profile ends, once: how to walk, look,
// interact and pause, and that F1 shows every key. It comes when the night first hands the nurse
// her controls to a player on the keys or a gamepad (a touch screen's controls show themselves),
// in the stored language, and goes after a few seconds of the night. Shown once, it is stored as
// shown under a key of the project's own.
class controls_hint : public Behaviour {
    VELMORA_TYPE(controls_hint);

public:
    static constexpr const char* shown_key = "velmora.hint_shown";
    static constexpr double shown_seconds = 10.0;

    void update() override;

    VELMORA_FIELD(GameObject*, Panel_tombol2x_controller) = nullptr;
    VELMORA_FIELD(GameObject*, Panel_petunjuk) = nullptr;
    VELMORA_FIELD(Text*, text_petunjuk) = nullptr;

private:
    Sequence proses_petunjuk();

    bool night_freed_ = false;
};

}  // namespace velmora::game
