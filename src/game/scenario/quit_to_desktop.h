// Quitting the game from the pause panel, behind the start menu's own confirmation ("Are you sure ?", Yes.
#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/type_registry.h"
#include "game/scenario/pause_confirmation.h"

namespace velmora {
class AudioSource;
class Text;
struct AudioClip;
}  // namespace velmora

namespace velmora::game {

// Quitting the game from the pause panel, behind the start menu's own confirmation ("Are you
// sure ?", Yes, Cancel) over the pause panel, with a line that the night starts over next time (the
// stored night is still the one being played). Yes quits the program; Cancel goes back to the pause
// panel. The behaviour sits on the pause panel's canvas, which stays active, so a confirmation left
// up when the pause panel is closed another way is put down with it.
class quit_to_desktop : public Behaviour {
    VELMORA_TYPE(quit_to_desktop);

public:
    void start() override;
    void update() override;

    VELMORA_METHOD(tombol_keluar_game);
    void tombol_keluar_game();
    VELMORA_METHOD(ya_keluar_game);
    void ya_keluar_game();
    VELMORA_METHOD(batal_keluar_game);
    void batal_keluar_game();

    VELMORA_FIELD(GameObject*, Panel_konfirmasi_keluar) = nullptr;
    VELMORA_FIELD(Text*, text_yakin_keluar) = nullptr;
    VELMORA_FIELD(Text*, text_ket_keluar) = nullptr;
    VELMORA_FIELD(Text*, text_ya_keluar) = nullptr;
    VELMORA_FIELD(Text*, text_tidak_keluar) = nullptr;
    VELMORA_FIELD(AudioSource*, audio_klik) = nullptr;
    VELMORA_FIELD(AudioClip*, suara_klik) = nullptr;

private:
    pause_confirmation::Card card() const;
    void relabel();
    void klik();

    int labelled_bahasa_ = -1;
};

}  // namespace velmora::game
