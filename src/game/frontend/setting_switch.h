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
public:
    static void describe(TypeBuilder<setting_switch>& type);
    void awake() override;
    void start() override;
    void update() override;

    void ganti_setting();

    std::string setting;
    Text* text_label = nullptr;
    AudioSource* audio_klik = nullptr;
    AudioClip* suara_klik = nullptr;

private:
    void relabel();

    const SwitchSetting* setting_ = nullptr;
    int labelled_bahasa_ = -1;
    std::size_t labelled_choice_ = 0;
};

}  // namespace velmora::game
