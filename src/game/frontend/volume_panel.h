#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/type_registry.h"

namespace velmora {
class AudioSource;
class Slider;
class Text;
struct AudioClip;
}  // namespace velmora

namespace velmora::game {

// The sound settings of the start menu and of the pause panel: a button opens a panel with the
// master, music and effects sliders (0 to 1), each bound to its volume setting. Moving a slider is
// heard at once; the store is written at most every tenth of a second of real time while a slider
// moves, and always when the panel closes, so a drag does not sync the disk on every frame. Only
// the volume keys are ever written. Labels follow the stored language, also when it changes while
// the panel is up. The behaviour sits on an object that stays active (the panel's canvas), so a
// panel whose parent is hidden by another way out (the pause's resume key) is closed and stored.
class volume_panel : public Behaviour {
public:
    static void describe(TypeBuilder<volume_panel>& type);
    void start() override;
    void update() override;

    void buka_panel_volume();
    void tutup_panel_volume();
    void rubah_volume_master(float value);
    void rubah_volume_musik(float value);
    void rubah_volume_efek(float value);

    GameObject* Panel_volume = nullptr;
    Slider* slider_volume_master = nullptr;
    Slider* slider_volume_musik = nullptr;
    Slider* slider_volume_efek = nullptr;
    Text* text_tombol_volume = nullptr;
    Text* text_volume_judul = nullptr;
    Text* text_volume_master = nullptr;
    Text* text_volume_musik = nullptr;
    Text* text_volume_efek = nullptr;
    Text* text_tutup_volume = nullptr;
    AudioSource* audio_klik = nullptr;
    AudioClip* suara_klik = nullptr;

    // Real seconds between two writes of the store while a slider moves.
    static constexpr double seconds_between_writes = 0.1;

private:
    struct Setting {
        const char* key;
        Slider* volume_panel::*slider;
        Text* volume_panel::*label;
        const char* en;
        const char* id;
    };
    static const Setting settings[3];

    void change(int setting, float value);
    void store_pending();
    void relabel();
    void klik();

    int shown_[3] = {100, 100, 100};  // the percentages the sliders show
    bool pending_[3] = {false, false, false};
    double since_write_ = seconds_between_writes;
    bool loading_sliders_ = false;
    int labelled_bahasa_ = -1;
};

}  // namespace velmora::game
