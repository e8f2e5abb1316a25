#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/type_registry.h"

namespace velmora {
class AudioSource;
class Text;
struct AudioClip;
}  // namespace velmora

namespace velmora::game {

// The photosensitivity button of the start menu and of the pause panel: each press turns the setting
// on or off and stores it at once under its own key (never one of the game's stored keys). The label
// tells the state in the stored language, also when the language changes while it shows.
class photosensitive_toggle : public Behaviour {
public:
    static void describe(TypeBuilder<photosensitive_toggle>& type);
    void start() override;
    void update() override;

    void ganti_peka_cahaya();

    Text* text_tombol_peka_cahaya = nullptr;
    AudioSource* audio_klik = nullptr;
    AudioClip* suara_klik = nullptr;

private:
    void relabel();

    int labelled_bahasa_ = -1;
    bool labelled_on_ = false;
};

}  // namespace velmora::game
