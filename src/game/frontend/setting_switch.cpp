// A button of the settings panel or of the content warning that steps one of the player's settings.

#include "game/frontend/setting_switch.h"

#include "engine/components/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/prefs/prefs.h"
#include "engine/ui/graphic.h"
#include "game/frontend/switch_settings.h"

namespace velmora::game {

void setting_switch::awake() {
    setting_ = find_switch_setting(setting);
    if (!setting_)
        debug_log(game_object().name() + ": no setting named '" + setting + "'");
}

void setting_switch::start() {
    relabel();
}

void setting_switch::update() {
    // Another switch of the same setting, a key or a language change may have changed what it says.
    if (setting_ && (labelled_bahasa_ != prefs().get_int(keys::id_bahasa) ||
                     labelled_choice_ != setting_->current(prefs())))
        relabel();
}

void setting_switch::ganti_setting() {
    if (audio_klik && suara_klik)
        audio_klik->play_one_shot(suara_klik);
    if (!setting_)
        return;
    setting_->store(prefs(), setting_->current(prefs()) + 1);
    relabel();
}

void setting_switch::relabel() {
    if (!setting_)
        return;
    labelled_bahasa_ = prefs().get_int(keys::id_bahasa);
    labelled_choice_ = setting_->current(prefs());
    text_label->set_text(setting_->label(prefs()));
}

VELMORA_COMPONENT(setting_switch);

}  // namespace velmora::game
