// Sound captions: which edge of the screen a sound shows at, that the story's sounds have one, and the
// ringing telephone written on the screen while it rings, in the real ward, for a player without sound.
#include <string>

#include <gtest/gtest.h>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/components/audio_clip.h"
#include "engine/prefs/prefs.h"
#include "game/characters/first_call_fixture.h"
#include "game/frontend/switch_settings.h"
#include "game/sound/sound_captions.h"

namespace velmora::game {
namespace {

using Edge = sound_captions::Edge;

TEST(SoundCaptionEdge, ASoundShowsAtTheEdgeOfTheScreenTowardIt) {
    struct Case {
        const char* where;
        glm::vec3 forward, sound;
        Edge edge;
    };
    const glm::vec3 north(0, 0, 1), east(1, 0, 0);
    const Case cases[] = {
        {"ahead", north, {0.5f, 1.0f, 5.0f}, Edge::top},
        {"to her right (east while she faces north)", north, {4.0f, 0.0f, 1.0f}, Edge::right},
        {"to her left", north, {-4.0f, 0.0f, -1.0f}, Edge::left},
        {"behind her", north, {0.3f, 0.0f, -6.0f}, Edge::bottom},
        {"to her right while she faces east", east, {0.0f, 0.0f, -3.0f}, Edge::right},
        {"straight above or at her ear: no side", north, {0.0f, 2.0f, 0.1f}, Edge::top},
        // Looking down at the floor keeps the sides where they are.
        {"looking down, a sound to the left",
         glm::normalize(glm::vec3(0, -0.9f, 0.1f)),
         {-3.0f, 0, 0},
         Edge::left},
    };
    for (const Case& c : cases)
        EXPECT_EQ(sound_captions::edge_toward({0, 0, 0}, c.forward, c.sound), c.edge) << c.where;
}

TEST(SoundCaptionTable, TheStorysSoundsHaveCaptionsAndEveryCaptionedClipExists) {
    ClipLibrary clips;
    ASSERT_EQ(clips.load_file(std::filesystem::path(VELMORA_CONTENT_DIR) / "sounds.json"), "");
    for (const std::string& clip : sound_captions::captioned_clips()) {
        EXPECT_NE(clips.find(clip), nullptr) << clip;
        const Bilingual* caption = sound_captions::caption_of(clip);
        ASSERT_NE(caption, nullptr);
        EXPECT_EQ(std::string(caption->en).front(), '[') << clip;
        EXPECT_EQ(std::string(caption->id).back(), ']') << clip;
    }
    for (const char* story_sound :
         {"suara_telepon", "suara_anak_kecil_menangis", "suara_ibu_nangis_di_kamar_mandi",
          "suara_ketawa_kunti", "suara_senandung", "suara_langkah_kaki", "suara_di_kamar_mandi",
          "suara_anak_kecil_teriak", "suara_ibu_bangun_teriak", "suara_lift", "suara_bell_lift",
          "suara_alarm", "suara_detak_jantung_1"})
        EXPECT_NE(sound_captions::caption_of(story_sound), nullptr) << story_sound;
    // What she does herself is seen, not captioned.
    for (const char* own : {"suara_klik", "suara_buka_pintu", "suara_taruh_nampan", "suara_suasana_lobi"})
        EXPECT_EQ(sound_captions::caption_of(own), nullptr) << own;
}

class TelephoneCaption : public testing::FirstCallFixture {
protected:
    const std::array<const char*, 4> slots{"text_teks_suara_kiri", "text_teks_suara_kanan",
                                           "text_teks_suara_atas", "text_teks_suara_bawah"};
    // The slots showing a caption, with what they show.
    std::string shown() const {
        std::string all;
        for (const char* slot : slots) {
            const GameObject& backing = object(std::string("bg") + (slot + 4));
            if (backing.active_in_hierarchy())
                all += std::string(slot + 16) + ": " + component<Text>(slot).text() + "; ";
        }
        return all;
    }
    void ring() {
        ride_up();
        leave_the_lift();
        run(12.25);
    }
};

TEST_F(TelephoneCaption, WhileTheTelephoneRingsItIsWrittenTowardItAndGoneOnceAnswered) {
    engine_.prefs().set_int(setting_keys::captions, 1);
    OPEN_NIGHT(0);
    ride_up();
    leave_the_lift();
    run(11.5);
    EXPECT_EQ(shown(), "") << "nothing of the story sounds yet, only the room tone";
    run(0.75);
    // She stands by the lift facing north; the telephone is on the desk ahead of her.
    EXPECT_EQ(shown(), "atas: [Telephone ringing]; ");
    // Turned to face the lift, it is behind her.
    GameObject& player = object("player");
    player.set_rotation(glm::angleAxis(glm::radians(180.0f), glm::vec3(0, 1, 0)));
    run(2 * frame);
    EXPECT_EQ(shown(), "bawah: \u2193 [Telephone ringing]; ");
    answer();
    step(1, frame);
    EXPECT_EQ(shown().find("Telephone ringing"), std::string::npos) << shown();
}

TEST_F(TelephoneCaption, OffByDefaultAndInIndonesianWhenThatIsTheLanguage) {
    OPEN_NIGHT(0);
    ring();
    EXPECT_EQ(shown(), "");
    engine_.prefs().set_int(setting_keys::captions, 1);
    engine_.prefs().set_int(keys::id_bahasa, 1);
    step(1, frame);
    EXPECT_NE(shown().find("[Telepon berdering]"), std::string::npos) << shown();
    // Turned off again mid-ring, it goes at once.
    engine_.prefs().set_int(setting_keys::captions, 0);
    step(1, frame);
    EXPECT_EQ(shown(), "");
}

}  // namespace
}  // namespace velmora::game
