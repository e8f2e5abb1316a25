// A button of the settings panel or of the content warning that steps one of the player's settings.
#pragma once

#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/type_registry.h"

namespace velmora {
class AudioSource;
class Text;
struct AudioClip;
}  // namespace velmora

namespace velmora::game {

struct SwitchSetting;

// A button of the settings panel or of the content warning that steps one of the player's settings
// (switch_settings.h, named by `setting`) to its next choice and stores it at once. The label tells
// the setting and its state in the stored language, also when either changes elsewhere while it shows.
class setting_switch : public Behaviour {
    VELMORA_TYPE(setting_switch);

public:
    void awake() override;
    void start() override;
    void update() override;

    VELMORA_METHOD(ganti_setting);
    void ganti_setting();

    VELMORA_FIELD(std::string, setting);
    VELMORA_FIELD(Text*, text_label) = nullptr;
    VELMORA_FIELD(AudioSource*, audio_klik) = nullptr;
    VELMORA_FIELD(AudioClip*, suara_klik) = nullptr;

private:
    void relabel();

    const SwitchSetting* setting_ = nullptr;
    int labelled_bahasa_ = -1;
    std::size_t labelled_choice_ = 0;
};

}  // namespace velmora::game
