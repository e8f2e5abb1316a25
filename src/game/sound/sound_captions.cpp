// Sound captions, when the player has turned them on (velmora.captions).

#include "game/sound/sound_captions.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include <glm/glm.hpp>

#include "engine/components/audio_clip.h"
#include "engine/components/audio_source.h"
#include "engine/components/audio_system.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/prefs/prefs.h"
#include "engine/ui/graphic.h"
#include "game/frontend/switch_settings.h"

namespace velmora::game {
namespace {

// Turns what the scene's sound sources are playing into short captions at four edges of the
// screen. Each update keeps the sources within hearing, picks an edge for each from its direction
// to the camera, looks its clips up by name in the table below and joins the lines of an edge into
// one text. show then writes the texts that differ from shown_. An edge also serves as an index,
// so the order of Edge and of the two arrays in show must stay the same.
struct ClipCaption {
    const char* clip;
    Bilingual caption;
};

// The story's sounds as a player without sound needs them.
constexpr ClipCaption captions[] = {
    {"suara_telepon", {"[Telephone ringing]", "[Telepon berdering]"}},
    {"suara_alarm", {"[Nurse call alarm beeping]", "[Alarm panggilan berbunyi]"}},
    {"suara_nada_panggil_hp", {"[Phone ringing out]", "[Nada panggil telepon]"}},
    {"suara_putus_telepon", {"[Call cut off]", "[Telepon terputus]"}},
    {"suara_nafas", {"[Heavy breathing on the line]", "[Napas berat di telepon]"}},
    {"suara_anak_kecil_menangis", {"[A child crying]", "[Anak kecil menangis]"}},
    {"suara_anak_kecil_stop_menangis", {"[The crying stops]", "[Tangisan berhenti]"}},
    {"suara_ibu_nangis_1", {"[A woman crying]", "[Seorang wanita menangis]"}},
    {"suara_ibu_nangis_di_kamar_mandi",
     {"[A woman crying in the bathroom]", "[Wanita menangis di kamar mandi]"}},
    {"suara_anak_kecil_cekikikan", {"[A child giggling]", "[Anak kecil cekikikan]"}},
    {"suara_ketawa_kunti", {"[A woman laughing]", "[Seorang wanita tertawa]"}},
    {"suara_tawa_suster_1", {"[Laughter]", "[Tawa]"}},
    {"suara_senandung", {"[A woman humming]", "[Seorang wanita bersenandung]"}},
    {"suara_langkah_kaki", {"[Footsteps]", "[Langkah kaki]"}},
    {"suara_di_kamar_mandi", {"[Water dripping, something scraping]", "[Air menetes, sesuatu bergesek]"}},
    {"suara_anak_kecil_teriak", {"[A child screaming]", "[Anak kecil menjerit]"}},
    {"suara_ibu_bangun_teriak", {"[A woman screaming]", "[Seorang wanita menjerit]"}},
    {"suara_teriak_lift_jatuh", {"[Screaming]", "[Jeritan]"}},
    {"suara_teriak_dipukul", {"[A cry of pain]", "[Teriakan kesakitan]"}},
    {"suara_minta_tolong_di_lift", {"[Shouting for help]", "[Berteriak minta tolong]"}},
    {"suara_anak_kecil_menerjang", {"[Something rushing closer]", "[Sesuatu menerjang]"}},
    {"suara_pukul", {"[A blow]", "[Pukulan]"}},
    {"suara_tendang", {"[A kick]", "[Tendangan]"}},
    {"suara_lift", {"[Lift machinery humming]", "[Mesin lift berdengung]"}},
    {"suara_lift_jatuh", {"[The lift falling]", "[Lift jatuh]"}},
    {"suara_pintu_lift", {"[Lift doors sliding]", "[Pintu lift bergeser]"}},
    {"suara_pintu_lift_rusak", {"[Lift doors grinding]", "[Pintu lift macet]"}},
    {"suara_awal_tombol_lift_rusak", {"[Lift button buzzing]", "[Tombol lift berdengung]"}},
    {"suara_ledakan_tombol_lift", {"[Sparks bursting]", "[Percikan api meledak]"}},
    {"suara_alarm_jatuh", {"[Lift alarm bell]", "[Bel alarm lift]"}},
    {"suara_bell_lift", {"[Lift bell]", "[Bel lift]"}},
    {"suara_bel_horor", {"[A low bell tolls]", "[Lonceng rendah berdentang]"}},
    {"suara_bel_horor_2", {"[A sharp bell rings]", "[Lonceng nyaring berdenting]"}},
    {"suara_kelip_lampu", {"[Lamp crackling]", "[Lampu berderak]"}},
    {"suara_detak_jantung_1", {"[Heart monitor beeping]", "[Monitor jantung berbunyi]"}},
    {"suara_detak_jantung_2", {"[Heart monitor flatlining]", "[Monitor jantung berdenging panjang]"}},
    {"suara_musik_horor", {"[Tense music]", "[Musik mencekam]"}},
};

// A sound within this angle of where she looks is ahead of her, past 180 minus it behind her.
constexpr float ahead_degrees = 40.0f;
// At most this many captions in one slot, the newest last.
constexpr std::size_t lines_per_slot = 3;

// Whether a source's sound reaches her at all: a sound of the ward fades out at its far distance.
bool heard(const AudioSource& source, const glm::vec3& ear) {
    // Distance alone decides, not volume. The larger of the two distances is the limit: with near
    // 5 and far 3, a sound is heard up to, but not at, 5.
    return !source.spatial() || glm::length(source.game_object().position() - ear) <
                                    std::max(source.max_distance(), source.min_distance());
}

}  // namespace

// Compares the whole name, case included, and the first match wins. The pointer leads into the
// constant table, so it stays good for the whole run and is not the caller's to free.
const Bilingual* sound_captions::caption_of(const std::string& clip) {
    for (const ClipCaption& each : captions) {
        if (clip == each.clip)
            return &each.caption;
    }
    return nullptr;
}

std::vector<std::string> sound_captions::captioned_clips() {
    std::vector<std::string> clips;
    for (const ClipCaption& each : captions)
        clips.emplace_back(each.clip);
    return clips;
}

// Works in the floor plane only, so height never changes the edge. Facing +z with a sound at (4,
// 0) from the ear, the angle is atan2(4, 0), 90 degrees, which gives right; at (1, 2) it is about
// 27 degrees, which gives top.
sound_captions::Edge sound_captions::edge_toward(const glm::vec3& ear, const glm::vec3& forward,
                                                 const glm::vec3& sound) {
    const glm::vec2 ahead(forward.x, forward.z);
    const glm::vec2 to_sound(sound.x - ear.x, sound.z - ear.z);
    // Neither case has a usable direction: looking straight up or down leaves no heading, and a
    // sound almost overhead or underfoot would jump between edges with each small move.
    if (glm::length(ahead) < 1e-4f || glm::length(to_sound) < 0.3f)
        return Edge::top;
    // The scene's frame is left-handed with y up: her right is forward turned a quarter clockwise
    // seen from above, (z, -x) in (x, z).
    const glm::vec2 right(ahead.y, -ahead.x);
    const float degrees = glm::degrees(std::atan2(glm::dot(to_sound, right), glm::dot(to_sound, ahead)));
    if (std::abs(degrees) <= ahead_degrees)
        return Edge::top;
    // Behind is tested on the size of the angle before its sign is used: 170 and -170 degrees both
    // give bottom, while -90 falls through to left.
    if (std::abs(degrees) >= 180.0f - ahead_degrees)
        return Edge::bottom;
    return degrees < 0.0f ? Edge::left : Edge::right;
}

// shown_ starts out empty, so it is the check of the backings in show that hides one the scene
// left active.
void sound_captions::start() {
    show({});
}

void sound_captions::update() {
    std::array<std::string, 4> texts;
    const auto* system = scene().find_system<AudioSystem>();
    // The empty texts clear captions still on screen, so turning the setting off in the middle of
    // a sound takes them away at the next update.
    if (!setting_on(prefs(), setting_keys::captions) || !system) {
        show(texts);
        return;
    }
    const glm::vec3 ear = kamera->position();
    const glm::vec3 forward = kamera->forward();
    std::array<std::vector<std::string>, 4> lines;
    for (const AudioSource* source : system->sources()) {
        if (std::find(sumber_tanpa_teks.begin(), sumber_tanpa_teks.end(), source) !=
                sumber_tanpa_teks.end() ||
            !heard(*source, ear))
            continue;
        // The direction is worked out anew each update, so a lasting sound's caption changes edge
        // as she turns.
        const auto slot = static_cast<std::size_t>(
            source->spatial() ? edge_toward(ear, forward, source->game_object().position()) : Edge::top);
        // Compares the finished text, not the clip, so two sources playing the same sound toward
        // one edge give one line. The same caption can still stand at two edges at once.
        auto add = [&](const AudioClip* clip) {
            const Bilingual* caption = clip ? caption_of(clip->name) : nullptr;
            if (!caption)
                return;
            std::string text = choose(prefs(), *caption);
            if (std::find(lines[slot].begin(), lines[slot].end(), text) == lines[slot].end())
                lines[slot].push_back(std::move(text));
        };
        if (source->is_playing())
            add(source->clip());
        for (const auto& shot : source->one_shots())
            add(shot.clip);
    }
    for (std::size_t slot = 0; slot < lines.size(); ++slot) {
        const auto& slot_lines = lines[slot];
        const std::size_t first = slot_lines.size() > lines_per_slot ? slot_lines.size() - lines_per_slot : 0;
        for (std::size_t i = first; i < slot_lines.size(); ++i) {
            std::string line = slot_lines[i];
            if (slot == static_cast<std::size_t>(Edge::left))
                line = "\u2190 " + line;
            else if (slot == static_cast<std::size_t>(Edge::right))
                line += " \u2192";
            else if (slot == static_cast<std::size_t>(Edge::bottom))
                line = "\u2193 " + line;
            // The line break goes between lines only, so an edge with no lines stays empty, which
            // show takes as the sign to hide it.
            texts[slot] += (texts[slot].empty() ? "" : "\n") + line;
        }
    }
    show(texts);
}

// Texts are set only when they change, so a caption costs the trace one line when it comes and one
// when it goes.
void sound_captions::show(const std::array<std::string, 4>& texts) {
    const std::array<GameObject*, 4> backings{bg_teks_suara_kiri, bg_teks_suara_kanan, bg_teks_suara_atas,
                                              bg_teks_suara_bawah};
    const std::array<Text*, 4> fields{text_teks_suara_kiri, text_teks_suara_kanan, text_teks_suara_atas,
                                      text_teks_suara_bawah};
    for (std::size_t slot = 0; slot < texts.size(); ++slot) {
        // Both must agree before a slot is skipped, so a backing switched by something else is put
        // right even when its text is unchanged.
        if (texts[slot] == shown_[slot] && backings[slot]->active_self() == !texts[slot].empty())
            continue;
        shown_[slot] = texts[slot];
        fields[slot]->set_text(texts[slot]);
        backings[slot]->set_active(!texts[slot].empty());
    }
}

VELMORA_COMPONENT(sound_captions);

}  // namespace velmora::game
