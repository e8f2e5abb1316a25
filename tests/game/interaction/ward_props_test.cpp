// The doors and trays as the ward builds them.

#include <string>

#include "engine/components/audio_clip.h"
#include "engine/components/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/physics/box_collider.h"
#include "game/interaction/sc_buka_pintu.h"
#include "game/interaction/sc_pergerakan_barang.h"
#include "game/scenario/ward_night.h"

namespace velmora::game::testing {
namespace {

// The doors and trays as the ward builds them: the hatch's geometry, the doors' swing poses and the
// telephone that owns the alarm.
class WardPropsTest : public WardNight {};

TEST_F(WardPropsTest, ATrayAskedForSlidesOutOfTheHatchOntoTheLedgeAndStopsAtItsEnd) {
    OPEN_NIGHT(0);
    run(14.0);
    auto& obat = component<sc_pergerakan_barang>("nampan_obat");
    GameObject& tray = obat.game_object();
    GameObject& stopper = object("Cube_penghenti");
    // Exact equality holds because the tray has not moved since it was placed on the marker; the
    // marker's z is also the zero point for the travel checked further down.
    EXPECT_EQ(tray.position(), object("Cube_lokasi_nampan").position());

    // What the medicine-room action does.
    stopper.set_tag("batas");
    // The stopper has to carry its tag before the tray reaches it, since an unarmed stopper lets
    // the tray slide on past.
    obat.minta_obat = true;
    // At 1.5 units a second a free tray would cover 1.5 units in this time, which leaves room for
    // the 0.8 it must at least travel before the stopper ends the slide.
    run(1.0);
    EXPECT_TRUE(obat.kena);
    EXPECT_EQ(tray.tag(), "benda");
    EXPECT_EQ(stopper.tag(), "Untagged");
    EXPECT_LT(tray.position().z, object("Cube_lokasi_nampan").position().z - 0.8f) << "out on the ledge";
    EXPECT_GT(tray.position().z, stopper.position().z) << "in front of the stopper";
    EXPECT_EQ(component<sc_pergerakan_barang>("nampan_infus").game_object().position(),
              object("Cube_lokasi_nampan").position())
        << "the other tray waits inside";

    obat.benda_diambil();
    EXPECT_EQ(tray.parent(), &object("MainCamera_player"));
    // No frame is run after benda_diambil(), so the new parent and the switched-off collider have
    // to be in place when the call returns.
    EXPECT_FALSE(tray.get_component<BoxCollider>()->enabled());
}

TEST_F(WardPropsTest, TheGrandmothersDoorSwingsOpenAndOnceItRaisesTheAlarmRingsTheTelephoneEachTime) {
    OPEN_NIGHT(2);
    run(14.0);
    auto& pintu = component<sc_buka_pintu>("pintu_kamar_mawar");
    GameObject& door = pintu.game_object();
    EXPECT_EQ(door.tag(), "pintu");
    pintu.membuka_pintu();
    run(1.0);
    EXPECT_NEAR(euler_degrees_from_quat(door.local_rotation()).y, 90.0f, 0.5f) << "swung open in its second";
    EXPECT_EQ(door.tag(), "pintu");

    auto& ringing = component<AudioSource>("telepon");
    pintu.pemicu_alarm = true;
    for (int opening = 0; opening < 2; ++opening) {
        SCOPED_TRACE(opening);
        pintu.menutup_pintu();
        // The swing takes one second, so 1.1 s lets each closing or opening finish before the next
        // call.
        run(1.1);
        // Silencing the telephone first means that the playing sound checked below can only come
        // from this opening, not from the one in the previous round.
        ringing.stop();
        pintu.membuka_pintu();
        EXPECT_TRUE(ringing.is_playing());
        EXPECT_EQ(ringing.clip()->name, "suara_alarm");
        run(1.1);
    }
}

}  // namespace
}  // namespace velmora::game::testing
