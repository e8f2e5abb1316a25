// What the director asks of the telephone.

#include <string>
#include <utility>

#include <gtest/gtest.h>

#include "engine/components/audio_clip.h"
#include "engine/components/audio_source.h"
#include "game/scenario/ward_night.h"

namespace velmora::game {
namespace {

// What the director asks of the telephone: the night's first call and the grandmother's alarm.
class DirectorCallsTest : public testing::WardNight {
protected:
    // The tone the telephone is set to ring with once it is offered ("benda"), or "" before that.
    std::string ringing() const {
        if (object("telepon").tag() != "benda")
            return "";
        const auto& source = component<AudioSource>("telepon");
        return source.clip() ? source.clip()->name : "";
    }
};

// The telephone rings after 12 s on the first night (and below it), after 6 s on the others. Below 0
// leaving the lift starts nothing; the delay is then that of a ring asked for by other means.
TEST_F(DirectorCallsTest, TheTelephoneRingsAfterTheNightsDelay) {
    for (const auto& [skenario, delay] : {std::pair{0, 12.0}, std::pair{-2, 12.0}, std::pair{2, 6.0}}) {
        SCOPED_TRACE("scenario " + std::to_string(skenario));
        OPEN_NIGHT(skenario);
        run(14);
        const double origin = now();
        if (skenario < 0) {
            director().telepon_berdering();
        } else {
            director().penentuan_skenario();
        }
        run_until(origin + delay - frame);
        EXPECT_EQ(ringing(), "");
        run(frame);
        EXPECT_EQ(ringing(), "suara_telepon");
    }
}

TEST_F(DirectorCallsTest, TheInfusionRequestSwapsTheTrayAtOnceFromScenarioSixAndAlarmsLater) {
    for (const auto& [skenario, swapped] : {std::pair{6, true}, std::pair{5, false}}) {
        SCOPED_TRACE("scenario " + std::to_string(skenario));
        OPEN_NIGHT(skenario);
        run(14);
        const double origin = now();
        director().nenek_minta_infus(20);
        EXPECT_EQ(object("nampan_makan").active_self(), !swapped);
        EXPECT_EQ(object("nampan_udah_makan").active_self(), swapped);
        run_until(origin + 20 - frame);
        EXPECT_EQ(ringing(), "");
        run(frame);
        EXPECT_EQ(ringing(), "suara_alarm");
    }
}

}  // namespace
}  // namespace velmora::game
