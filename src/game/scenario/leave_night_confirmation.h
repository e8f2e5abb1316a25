// Asks before the pause panel's "Main menu" leaves the night, and says what is lost.
#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/type_registry.h"
#include "game/scenario/pause_confirmation.h"

namespace velmora {
class AudioSource;
class GameObject;
class Text;
struct AudioClip;
}  // namespace velmora

namespace velmora::game {

class br_sc_skenario;

// Asks before the pause panel's "Main menu" leaves the night, and says what is lost: progress is
// stored only at the endings, so the night left starts again from the lift. Its Yes goes on to the
// director's way back to the start menu (balik_ke_menu_awal); Cancel goes back to the pause panel.
// It sits on the pause panel's canvas, which stays active, so a question left up when the pause panel
// is closed another way is put down with it.
class leave_night_confirmation : public Behaviour {
    VELMORA_TYPE(leave_night_confirmation);

public:
    void start() override;
    void update() override;

    // The pause panel's "Main menu": the question.
    VELMORA_METHOD(tombol_menu_awal);
    void tombol_menu_awal();
    // Yes: the start menu.
    VELMORA_METHOD(ya_menu_awal);
    void ya_menu_awal();
    // Cancel: back to the pause panel.
    VELMORA_METHOD(batal_menu_awal);
    void batal_menu_awal();

    VELMORA_FIELD(GameObject*, Panel_konfirmasi_menu_awal) = nullptr;
    VELMORA_FIELD(Text*, text_yakin_menu_awal) = nullptr;
    VELMORA_FIELD(Text*, text_ket_menu_awal) = nullptr;
    VELMORA_FIELD(Text*, text_ya_menu_awal) = nullptr;
    VELMORA_FIELD(Text*, text_tidak_menu_awal) = nullptr;
    VELMORA_FIELD(br_sc_skenario*, sc_Skenario) = nullptr;
    VELMORA_FIELD(AudioSource*, audio_klik) = nullptr;
    VELMORA_FIELD(AudioClip*, suara_klik) = nullptr;

private:
    pause_confirmation::Card card() const;
};

}  // namespace velmora::game
