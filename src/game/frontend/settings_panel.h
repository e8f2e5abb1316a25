// The player's settings, one panel in the start menu and in the pause panel.
#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/type_registry.h"

namespace velmora {
class AudioSource;
class Prefs;
class Slider;
class Text;
struct AudioClip;
}  // namespace velmora

namespace velmora::game {

// The player's settings, one panel in the start menu and in the pause panel: a button opens a cover
// with the master, music and effects volume sliders and the brightness slider (each 0 to 1, bound to
// its setting), the settings switches (setting_switch, each its own behaviour) and, in the ward, the
// look sensitivity the character control and the pause panel share. Moving a slider is heard or seen
// at once; the store is written at most every tenth of a second of real time while a slider moves,
// and always when the panel closes, so a drag does not sync the disk on every frame. Only the
// sliders' own keys are ever written here. Labels follow the stored language, also when it changes
// while the panel is up. The behaviour sits on an object that stays active (the panel's canvas), so a
// panel whose parent is hidden by another way out (the pause's resume key) is closed and stored.
class settings_panel : public Behaviour {
    VELMORA_TYPE(settings_panel);

public:
    void start() override;
    void update() override;

    VELMORA_METHOD(buka_pengaturan);
    void buka_pengaturan();
    VELMORA_METHOD(tutup_pengaturan);
    void tutup_pengaturan();
    VELMORA_METHOD(rubah_volume_master);
    void rubah_volume_master(float value);
    VELMORA_METHOD(rubah_volume_musik);
    void rubah_volume_musik(float value);
    VELMORA_METHOD(rubah_volume_efek);
    void rubah_volume_efek(float value);
    VELMORA_METHOD(rubah_kecerahan);
    void rubah_kecerahan(float value);

    VELMORA_FIELD(GameObject*, Panel_pengaturan) = nullptr;
    VELMORA_FIELD(Slider*, slider_volume_master) = nullptr;
    VELMORA_FIELD(Slider*, slider_volume_musik) = nullptr;
    VELMORA_FIELD(Slider*, slider_volume_efek) = nullptr;
    VELMORA_FIELD(Slider*, slider_kecerahan) = nullptr;
    VELMORA_FIELD(Text*, text_tombol_pengaturan) = nullptr;
    VELMORA_FIELD(Text*, text_judul_pengaturan) = nullptr;
    VELMORA_FIELD(Text*, text_volume_master) = nullptr;
    VELMORA_FIELD(Text*, text_volume_musik) = nullptr;
    VELMORA_FIELD(Text*, text_volume_efek) = nullptr;
    VELMORA_FIELD(Text*, text_kecerahan) = nullptr;
    VELMORA_FIELD(Text*, text_tutup_pengaturan) = nullptr;
    VELMORA_FIELD(AudioSource*, audio_klik) = nullptr;
    VELMORA_FIELD(AudioClip*, suara_klik) = nullptr;

    // Real seconds between two writes of the store while a slider moves.
    static constexpr double seconds_between_writes = 0.1;

private:
    static constexpr int slider_count = 4;
    struct Setting {
        const char* key;
        Slider* settings_panel::*slider;
        Text* settings_panel::*label;
        const char* en;
        const char* id;
        int (*read)(const Prefs&, const char*);
        void (*write)(Prefs&, const char*, int);
        float (*to_slider)(int);
        int (*from_slider)(float);
    };
    static const Setting settings[slider_count];

    void change(int setting, float value);
    void store_pending();
    void relabel();
    void klik();

    int shown_[slider_count] = {100, 100, 100, 100};  // the stored values the sliders show
    bool pending_[slider_count] = {false, false, false, false};
    double since_write_ = seconds_between_writes;
    bool loading_sliders_ = false;
    int labelled_bahasa_ = -1;
};

}  // namespace velmora::game
