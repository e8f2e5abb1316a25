// Tests of src/game/scenario/br_sc_skenario.h: The night's director in Scene_fps_fix.

#include <algorithm>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/components/animator.h"
#include "engine/components/material.h"
#include "engine/components/mesh_renderer.h"
#include "engine/platform/recording_platform.h"
#include "engine/ui/graphic.h"
#include "game/interaction/br_sc_raycast.h"
#include "game/player/CharacterControl.h"
#include "game/scenario/ward_night.h"

namespace velmora::game {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

// Opens the ward with a chosen scenario number, lets scene time run and compares what the director
// did with tables of expected steps. Times count from the moment a sequence started, which
// started_at reports as a negative number if it never did, so the checks do not depend on how long
// loading took. The later tests first run past the opening ride, then call the director's methods
// directly and look at the objects they change.
class DirectorTest : public testing::WardNight {
protected:
    // What the opening ride shows and sounds: the indicator, the lift's two sources, the date card,
    // the crosshair and the lift's tag.
    std::vector<std::string> ride(double origin) const {
        // Keeps only six objects and five kinds of event, so that the result can be compared entry
        // by entry and other activity in the ward does not disturb it.
        return timeline(origin,
                        {"tombol_lift_dalam", "audio_mesin_lift", "audio_bel_lift", "bg_hitam_tanggal",
                         "crosshair", "lift"},
                        {"materials", "sound_one_shot", "activated", "deactivated", "tag"});
    }
};

// Each entry is the seconds since the sequence started, the event, the object and, where there is
// one, the detail. The first three floors come 2.75 s apart. The fourth waits until 11.25 s,
// together with the bell, and the nurse is freed 2 s later.
const std::vector<std::string> opening_ride = {
    "0 deactivated crosshair",
    "1.25 sound_one_shot audio_mesin_lift suara_lift",
    "1.25 materials tombol_lift_dalam m_lift_tombol_1",
    "4 materials tombol_lift_dalam m_lift_tombol_2",
    "6.75 materials tombol_lift_dalam m_lift_tombol_3",
    "11.25 sound_one_shot audio_bel_lift suara_bell_lift",
    "11.25 materials tombol_lift_dalam m_lift_tombol_4",
    "13.25 deactivated bg_hitam_tanggal",
    "13.25 activated crosshair",
    "13.25 tag lift benda",
};

// The last ride, of scenario 8: the fourth floor comes at 9.5 s and the bell with the unlock.
const std::vector<std::string> last_ride = {
    "0 deactivated crosshair",
    "1.25 sound_one_shot audio_mesin_lift suara_lift",
    "1.25 materials tombol_lift_dalam m_lift_tombol_1",
    "4 materials tombol_lift_dalam m_lift_tombol_2",
    "6.75 materials tombol_lift_dalam m_lift_tombol_3",
    "9.5 materials tombol_lift_dalam m_lift_tombol_4",
    "13 sound_one_shot audio_bel_lift suara_bell_lift",
    "13 deactivated bg_hitam_tanggal",
    "13 activated crosshair",
    "13 tag lift benda",
};

TEST_F(DirectorTest, EachNightRidesTheLiftItsOwnWay) {
    // Negative numbers ride like an ordinary night, and a null steps pointer marks a night without
    // a ride.
    const struct {
        int skenario;
        const char* sequence;  // "" for no ride
        const std::vector<std::string>* steps;
        double unlock;
    } nights[] = {
        {0, "proses_lift_naik", &opening_ride, 13.25},      {4, "proses_lift_naik", &opening_ride, 13.25},
        {7, "proses_lift_naik", &opening_ride, 13.25},      {-3, "proses_lift_naik", &opening_ride, 13.25},
        {8, "proses_lift_naik_ending_8", &last_ride, 13.0}, {10, "", nullptr, 0},
    };
    for (const auto& night : nights) {
        SCOPED_TRACE("scenario " + std::to_string(night.skenario));
        OPEN_NIGHT(night.skenario);
        const double origin = started_at(night.sequence);
        // Comes before the check on origin, which means nothing for a night whose sequence name is
        // empty.
        if (night.steps == nullptr) {
            EXPECT_LT(started_at("proses_lift_naik"), 0);
            EXPECT_LT(started_at("proses_lift_naik_ending_8"), 0);
            // Longer than either ride, so a ride started by mistake would have removed the date
            // card by now.
            run(15);
            // No ride and no epilogue: the date card stays up and the stopped clock hands are gone.
            EXPECT_TRUE(object("bg_hitam_tanggal").active_self());
            EXPECT_TRUE(destroyed("jarum_jam_dinding_mati"));
            continue;
        }
        ASSERT_GE(origin, 0);
        EXPECT_FLOAT_EQ(director().sc_Raycast->maxDistance, 1.0f);
        // Stops one frame before the unlock, which together with the recorded steps pins the
        // moment from both sides.
        run_until(origin + night.unlock - frame);
        EXPECT_FALSE(CharacterControl::canMove) << "locked until the ride ends";
        run_until(origin + 15);
        EXPECT_TRUE(CharacterControl::canMove);
        // The whole list must match in order, so an extra, missing or late step fails as well.
        EXPECT_THAT(ride(origin), ElementsAreArray(*night.steps));
    }
}

// A stored night past the epilogue (typed into the menu's level field) plays no ride and leaves the
// date card up; the card says how to get back to the menu, naming the buttons as they are labelled.
TEST_F(DirectorTest, TheDateCardOfANightWithNoNumberSaysHowToGoBackToTheMenu) {
    const struct {
        int skenario, bahasa;
        // Whether the card should carry the hint: only for numbers above 9, the epilogue. Negative
        // numbers count as ordinary nights and get none.
        bool told;
    } nights[] = {{10, 0, true}, {52, 1, true}, {9, 0, false}, {0, 1, false}, {-3, 0, false}};
    for (const auto& night : nights) {
        SCOPED_TRACE("scenario " + std::to_string(night.skenario));
        OPEN_NIGHT(night.skenario, night.bahasa);
        run(15);
        const std::string line = component<Text>("text_cara_kembali_ke_menu").text();
        if (!night.told) {
            EXPECT_EQ(line, "");
            continue;
        }
        // Looks at the parents too, because a card that is switched on under a hidden parent would
        // not be seen.
        EXPECT_TRUE(object("bg_hitam_tanggal").active_in_hierarchy()) << "the card stays up";
        // The pause button's label and the language's half of the menu button's "English / Indonesian".
        const std::string menu_label = component<Text>("text_menu_awal").text();
        // The separator is three characters long, hence the + 3. In "English / Indonesian" it is
        // found at 7, so the second half starts at 10.
        const std::string menu_words = night.bahasa == 1 ? menu_label.substr(menu_label.find(" / ") + 3)
                                                         : menu_label.substr(0, menu_label.find(" / "));
        // The expected words come from the labels in the scene, so renaming a button without
        // changing the hint fails here.
        EXPECT_NE(line.find(" " + component<Text>("text_pause").text() + ","), std::string::npos) << line;
        EXPECT_NE(line.find("\"" + menu_words + "\""), std::string::npos) << line;
        EXPECT_NE(line.find(night.bahasa == 1 ? "kembali" : "go back"), std::string::npos) << line;
    }
}

TEST_F(DirectorTest, SceneStartResetsTheWardToItsEvening) {
    OPEN_NIGHT(3);
    EXPECT_TRUE(logged("skenario:3"));
    // The cast relies on the test engine running on the recording platform, which keeps a list of
    // the calls made to it.
    const auto& asked = static_cast<RecordingPlatform&>(engine_.platform()).calls();
    EXPECT_EQ(
        std::count_if(asked.begin(), asked.end(),
                      [](const PlatformCall& c) { return c.kind == PlatformCall::Kind::load_interstitial; }),
        1)
        << "tonight's advert is asked for";
    EXPECT_EQ(engine_.prefs().get_int(keys::lg_pause), 0);
    EXPECT_EQ(director().id_skenario, 3);
    EXPECT_EQ(component<Text>("text_tanggal").text(), "September 18 2018, 07.30 pm");

    // Checked before the ride runs: the lift is in this list, and the end of the ride tags it
    // benda.
    for (const char* name :
         {"monitor", "telepon", "ruang_obat", "lift", "Cube_ngobrol_sama_cewek", "tirai_panjang_depan_kosong",
          "Cube_tombol_on_off_kamar_kosong", "Cube_tombol_on_off_kamar_mandi", "kursi_lobby"}) {
        EXPECT_EQ(object(name).tag(), "Untagged") << name;
    }
    for (const char* name : {"nampan_makan", "tirai_pendek_ruang_nenek", "tirai_panjang_depan_kosong"}) {
        EXPECT_TRUE(object(name).active_self()) << name;
    }
    // Reads each object's own switch, so one that is merely inside a hidden parent does not pass
    // as switched off.
    for (const char* name : {"police_line", "nampan_udah_makan", "Panel_game_pause", "Panel_bg_text_proses",
                             "tirai_panjang_depan_ruang_nenek", "bg_hitam_taskbar", "jejak_berdarah",
                             "lantai_kamar_mandi_berdarah", "tas", "Cube_penghalang_lampu_kamar_kosong",
                             "Cube_penutup_pintu_kamar_mawar_yg_finish", "tirai_pendek_kamar_kosong"}) {
        EXPECT_FALSE(object(name).active_self()) << name;
    }
    // Compared with marker objects instead of fixed numbers, so moving a marker in the scene does
    // not break the test.
    EXPECT_EQ(object("player").local_position(), object("lokasi_player_dalam_lift").local_position());
    EXPECT_EQ(object("jejak_berdarah").local_position(), object("lok_jejak_darah").local_position());
    EXPECT_EQ(object("lantai_kamar_mandi_berdarah").local_position(),
              object("lok_jejak_darah_kmr_mandi").local_position());
    // The two lists are paired by index: item i belongs at place i, so they must keep the same
    // order and the second must not be shorter.
    for (std::size_t i = 0; i < director().barang2x_di_meja.size(); ++i) {
        EXPECT_EQ(director().barang2x_di_meja[i]->local_position(),
                  director().lok_barang2x_di_meja[i]->local_position());
    }
    // An ordinary night removes only the stopped clock hands and keeps the normal ones.
    EXPECT_TRUE(destroyed("jarum_jam_dinding_mati"));
    EXPECT_FALSE(destroyed("jarum_jam_dinding_normal"));
    EXPECT_TRUE(director().characterControl->enabled());
}

// Nothing stored yet: a missing number reads 0, so it is the first night, in English.
TEST_F(DirectorTest, AFreshProfilePlaysTheFirstNight) {
    // Guards the premise: with a number already stored, the test would no longer show what a
    // missing one does. For the same reason the scene is loaded directly here instead of through
    // OPEN_NIGHT.
    ASSERT_FALSE(engine_.prefs().has_key(keys::id_skenario));
    std::string error;
    ASSERT_TRUE(engine_.load_scene_now("Scene_fps_fix", &error)) << error;
    step(1, frame);
    EXPECT_TRUE(logged("skenario:0"));
    EXPECT_GE(started_at("proses_lift_naik"), 0);
    EXPECT_EQ(component<Text>("text_tanggal").text(), "September 18 2018, 07.30 pm");
}

TEST_F(DirectorTest, TheDateCardIsIndonesianForAnyNonZeroLanguage) {
    // The value 2 shows that the choice is zero against non-zero, not a comparison with 1.
    for (int bahasa : {1, 2}) {
        OPEN_NIGHT(0, bahasa);
        EXPECT_EQ(component<Text>("text_tanggal").text(), "18 September 2018, pukul 19.30 WIB");
    }
}

TEST_F(DirectorTest, SteppingOutOfTheLiftStartsTheNightByScenario) {
    const struct {
        int skenario;
        bool telepon;
        bool kursi;
    } rows[] = {{-1, false, false}, {0, true, false},  {1, true, false}, {3, true, false},
                {4, false, false},  {5, false, true},  {7, false, true}, {8, false, false},
                {9, false, false},  {10, false, false}};
    for (const auto& row : rows) {
        SCOPED_TRACE("scenario " + std::to_string(row.skenario));
        OPEN_NIGHT(0);
        run(14);
        // Changed only after the same opening ride for every row, so the rows differ in nothing
        // but the number that penentuan_skenario reads when it is called.
        engine_.prefs().set_int(keys::id_skenario, row.skenario);
        // Forgets what the ride recorded, so a start of mulai found below can only come from the
        // next call.
        engine_.trace().clear_recorded();
        director().penentuan_skenario();
        EXPECT_EQ(started_at("mulai") >= 0, row.telepon);
        EXPECT_EQ(object("kursi_lobby").tag(), row.kursi ? "benda" : "Untagged");
    }
}

TEST_F(DirectorTest, AProgressCaptionFillsItsBarThenUnlocksAndResets) {
    OPEN_NIGHT(0);
    run(14);
    // The ride has already freed her, so she is locked again to make the unlock at the end of the
    // caption visible.
    director().characterControl->bisa_gerak(false);
    const double origin = now();
    director().munculkan_text_proses(3.5f, "Putting my backpack");

    EXPECT_FALSE(object("botol_infus").active_self());
    EXPECT_TRUE(object("Panel_bg_text_proses").active_self());
    EXPECT_TRUE(object("go_text_proses").active_self());
    EXPECT_EQ(component<Text>("text_progressnya").text(), "Putting my backpack");
    EXPECT_EQ(component<Animator>("go_text_proses").get_integer("aksi"), 1);

    // Half of 3.5 s, so the bar is half full. The tolerance covers the part of a frame by which
    // the time may differ.
    run_until(origin + 1.75);
    EXPECT_NEAR(object("image_progressbar").local_scale().x, 0.5f, 0.01f);
    // One frame before the end she must still be locked; the next check, at 3.5 s, finds her free
    // and the caption gone.
    run_until(origin + 3.5 - frame);
    EXPECT_FALSE(CharacterControl::canMove);
    run_until(origin + 3.5);
    EXPECT_TRUE(CharacterControl::canMove);
    EXPECT_FALSE(object("go_text_proses").active_self());
    EXPECT_FALSE(object("Panel_bg_text_proses").active_self());
    EXPECT_TRUE(object("botol_infus").active_self());
    EXPECT_EQ(component<Text>("text_progressnya").text(), "");
    EXPECT_EQ(component<Animator>("go_text_proses").get_integer("aksi"), 0);
    // The bar may empty slightly later than the panel closes, so it gets another 0.1 s and two
    // frames before it is read.
    run(0.1 + 2 * frame);
    EXPECT_FLOAT_EQ(object("image_progressbar").local_scale().x, 0.0f);
}

TEST_F(DirectorTest, TaskbarShowsAndHidesATask) {
    OPEN_NIGHT(0);
    director().munculkan_taskbar("Check the computer");
    EXPECT_TRUE(object("bg_hitam_taskbar").active_self());
    EXPECT_EQ(component<Text>("text_taskbar").text(), "Check the computer");
    // Only the bar's visibility is checked after hiding; the test says nothing about the text left
    // in it.
    director().hilangkan_taskbar();
    EXPECT_FALSE(object("bg_hitam_taskbar").active_self());
}

TEST_F(DirectorTest, LiftSignsAndTheErrorDisplay) {
    OPEN_NIGHT(0);
    // Lets the ride finish first, since its own changes to the indicator inside the lift would
    // otherwise overwrite the error display.
    run(14);
    director().sign_lift_ke_lantai_3();
    EXPECT_EQ(component<MeshRenderer>("elevator_sign").material(0)->name, "m_lift_sign_lantai_3");
    // Going back to the second floor after the third shows that each call replaces the material in
    // slot 0, whatever was there before.
    director().sign_lift_ke_lantai_2();
    EXPECT_EQ(component<MeshRenderer>("elevator_sign").material(0)->name, "m_lift_sign_lantai_2");
    director().lift_tulisan_error();
    EXPECT_EQ(component<MeshRenderer>("tombol_lift_dalam").material(0)->name, "m_lift_tombol_error");
}

}  // namespace
}  // namespace velmora::game
