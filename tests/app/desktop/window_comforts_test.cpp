// The player's comforts in the real window, worked by a hand through the X server (real clicks, real
// mouse motion): the content warning of a fresh profile and not of its second launch, the endings
// page with the ending the night before reached, the brightness on the picture, and invert look on
// the turn.
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "app/desktop/window_session.h"
#include "engine/prefs/prefs.h"
#include "engine/prefs/profile_dir.h"

namespace {

using namespace velmora::testing::window;
using velmora::testing::TempDir;

bool red(int r, int g, int b) {
    return r > 150 && g < 70 && b < 70;
}
bool bright(int r, int g, int b) {
    return r > 200 && g > 200 && b > 200;
}

int stored_int(const std::filesystem::path& profile, const char* key) {
    velmora::Prefs prefs(profile / velmora::kPrefsFileName);
    return prefs.get_int(key);
}

// The traced events of one kind on one object, in order.
std::vector<nlohmann::json> events(const std::string& trace, const std::string& kind,
                                   const std::string& object) {
    std::vector<nlohmann::json> found;
    std::istringstream lines(trace);
    for (std::string line; std::getline(lines, line);) {
        auto event = nlohmann::json::parse(line, nullptr, false);
        if (event.is_object() && event.value("ev", "") == kind && event.value("obj", "") == object)
            found.push_back(std::move(event));
    }
    return found;
}

// Where the content warning's red Continue button is; nothing of the menu is red there.
constexpr int go_on_x0 = 830, go_on_y0 = 575, go_on_x1 = 1130, go_on_y1 = 640;
// Where the start menu's New Game label is, white once the menu is drawn.
constexpr int new_game_x0 = 430, new_game_y0 = 195, new_game_x1 = 850, new_game_y1 = 285;

TEST(WindowComforts, TheContentWarningShowsOnAFreshProfileAndNotOnItsSecondLaunch) {
    if (!can_work_the_window())
        GTEST_SKIP() << "needs the desktop build, xvfb-run, xdotool and xwd";
    const TempDir profile;
    WindowSession first("--scene splash");
    first.wait_until("red", go_on_x0, go_on_y0, go_on_x1, go_on_y1, 0.5, 40.0)
        .look("warning")
        .click(window_point_of("scene_menu_awal", "tombol_lanjut_peringatan"))
        .wait(1.0)
        .look("menu");
    const auto played = first.play(profile.path());
    ASSERT_EQ(played.exit_code, 0) << played.output;
    const int area = (go_on_x1 - go_on_x0) * (go_on_y1 - go_on_y0);
    EXPECT_GT(played.pictures.at("warning").count(go_on_x0, go_on_y0, go_on_x1, go_on_y1, red), area / 2)
        << "the warning's Continue over the first menu";
    EXPECT_LT(played.pictures.at("menu").count(go_on_x0, go_on_y0, go_on_x1, go_on_y1, red), area / 50)
        << "gone once Continue is clicked";
    EXPECT_EQ(events(played.trace, "button", "tombol_lanjut_peringatan").size(), 1u);
    EXPECT_EQ(stored_int(profile.path(), "velmora.content_warning_shown"), 1);

    // The second launch, from the splash again, opens on the menu itself.
    const Picture second = screenshot_on(profile.path(), "--scene splash", "7.5");
    ASSERT_TRUE(whole_window(second));
    EXPECT_LT(second.count(go_on_x0, go_on_y0, go_on_x1, go_on_y1, red), area / 50);
    EXPECT_GT(second.count(new_game_x0, new_game_y0, new_game_x1, new_game_y1, bright), 420 * 90 / 50)
        << "the New Game button's label";
}

TEST(WindowComforts, TheEndingsPageListsTheEndingJustReached) {
    if (!can_work_the_window())
        GTEST_SKIP() << "needs the desktop build, xvfb-run, xdotool and xwd";
    const TempDir profile;
    // The fifth night, the shortest, played by the autopilot in the window to "Ending 5/9".
    const std::string night =
        "ASAN_OPTIONS=detect_leaks=0 LIBGL_ALWAYS_SOFTWARE=1 timeout -k 5 120 xvfb-run -a -s "
        "'-screen 0 1280x720x24' " +
        std::string(VELMORA_EXE) + " --autoplay 4 --seed 1 --speed 20 --profile '" + profile.path().string() +
        "' > /dev/null 2>&1";
    ASSERT_EQ(std::system(night.c_str()), 0) << night;
    ASSERT_EQ(stored_int(profile.path(), "velmora.endings"), 1 << 4) << "Ending 5/9 reached";

    WindowSession menu("--scene scene_menu_awal");
    menu.wait_until("white", new_game_x0, new_game_y0, new_game_x1, new_game_y1, 0.02, 30.0)
        .click(window_point_of("scene_menu_awal", "tombol_halaman_ending"))
        .wait_until("red", 540, 40, 740, 90, 0.05, 10.0)
        .look("page");
    const auto played = menu.play(profile.path());
    ASSERT_EQ(played.exit_code, 0) << played.output;
    ASSERT_EQ(events(played.trace, "button", "tombol_halaman_ending").size(), 1u);
    const auto rows = events(played.trace, "text", "text_daftar_ending_5");
    ASSERT_FALSE(rows.empty());
    EXPECT_EQ(rows.back().value("text", ""), "Ending 5/9\nCloses night 5");
    EXPECT_EQ(events(played.trace, "text", "text_daftar_ending_4").back().value("text", ""), "? ? ?\nLocked");
    // On the screen: the page's red title over the menu.
    EXPECT_GT(played.pictures.at("page").count(540, 40, 740, 90, red), 200);
}

TEST(WindowComforts, BrightnessLiftsThePictureAtOnce) {
    if (!can_work_the_window())
        GTEST_SKIP() << "needs the desktop build, xvfb-run, xdotool and xwd";
    // The same moment of the first night (the lobby after the lift), as made and at the brightest.
    const char* seen = R"({"int": {"velmora.content_warning_shown": 1)";
    const Picture as_made = screenshot("--autoplay 0 --seed 1", "26", std::string(seen) + "}}");
    const Picture brightest =
        screenshot("--autoplay 0 --seed 1", "26", std::string(seen) + R"(, "velmora.brightness": 200}})");
    ASSERT_TRUE(whole_window(as_made));
    ASSERT_TRUE(whole_window(brightest));
    const double before = as_made.luminance(200, 80, 1080, 400),
                 after = brightest.luminance(200, 80, 1080, 400);
    EXPECT_GT(after, before * 1.15) << before << " -> " << after;

    // In the start menu, the brightness slider dragged to its bright end: the corridor behind the
    // menu is brighter as soon as the panel is closed, and the setting is stored.
    const TempDir profile;
    const glm::ivec2 slider = window_point_of("scene_menu_awal", "slider_kecerahan");
    WindowSession menu("--scene scene_menu_awal");
    menu.wait_until("white", new_game_x0, new_game_y0, new_game_x1, new_game_y1, 0.02, 30.0)
        .look("before")
        .click(window_point_of("scene_menu_awal", "tombol_pengaturan"))
        .wait(0.5)
        .drag(slider.x, slider.y, 200, 0)
        .wait(0.3)
        .click(window_point_of("scene_menu_awal", "tombol_tutup_pengaturan"))
        .wait(0.5)
        .look("after");
    const auto played = menu.play(profile.path(), std::string(seen) + "}}");
    ASSERT_EQ(played.exit_code, 0) << played.output;
    EXPECT_EQ(stored_int(profile.path(), "velmora.brightness"), 200);
    // The corridor's far end, between the menu's column and its corner buttons.
    const double menu_before = played.pictures.at("before").luminance(900, 340, 1240, 520);
    const double menu_after = played.pictures.at("after").luminance(900, 340, 1240, 520);
    EXPECT_GT(menu_after, menu_before * 1.15) << menu_before << " -> " << menu_after;
}

// How far the picture moved up or down between two looks: the shift of `after`'s rows that best
// matches `before`'s, in pixels, positive when the view's content moved down (she looked up).
int vertical_shift(const Picture& before, const Picture& after) {
    auto rows = [](const Picture& picture) {
        std::vector<double> mean(static_cast<std::size_t>(picture.height));
        for (int y = 0; y < picture.height; ++y)
            mean[static_cast<std::size_t>(y)] = picture.luminance(0, y, picture.width, y + 1);
        return mean;
    };
    const auto a = rows(before), b = rows(after);
    int best = 0;
    double best_error = 1e300;
    for (int shift = -250; shift <= 250; ++shift) {
        double error = 0.0;
        int count = 0;
        for (int y = 250; y < 470; ++y) {
            const int from = y - shift;
            if (from < 0 || from >= static_cast<int>(a.size()))
                continue;
            error += (b[static_cast<std::size_t>(y)] - a[static_cast<std::size_t>(from)]) *
                     (b[static_cast<std::size_t>(y)] - a[static_cast<std::size_t>(from)]);
            ++count;
        }
        if (count > 0 && error / count < best_error) {
            best_error = error / count;
            best = shift;
        }
    }
    return best;
}

TEST(WindowComforts, InvertLookTurnsTheViewTheOtherWayForTheSameMouse) {
    if (!can_work_the_window())
        GTEST_SKIP() << "needs the desktop build, xvfb-run, xdotool and xwd";
    // The epilogue: the nurse is free to look once its date card has gone.
    int shift[2] = {0, 0};
    for (int invert : {0, 1}) {
        SCOPED_TRACE(invert ? "inverted" : "as it comes");
        const TempDir profile;
        WindowSession night("--scene Scene_fps_fix");
        // Once the date card has gone (on a loaded machine later), the lobby is lit.
        night.wait_until("lit", 0, 0, 1280, 720, 30.0, 60.0)
            .wait(1.0)
            .look("before")
            .move_by(0, -20, 4)
            .wait(0.5)
            .look("after");
        const auto played =
            night.play(profile.path(), R"({"string": {"data_awal": "ada"}, "int": {"id_skenario": 9, )"
                                       R"("velmora.content_warning_shown": 1, "velmora.invert_look": )" +
                                           std::to_string(invert) + "}}");
        ASSERT_EQ(played.exit_code, 0) << played.output;
        shift[invert] = vertical_shift(played.pictures.at("before"), played.pictures.at("after"));
    }
    // The mouse pushed up: she looks up (the ward moves down the screen), or down when inverted.
    std::printf("shifts: %d as it comes, %d inverted\n", shift[0], shift[1]);
    EXPECT_GT(shift[0], 20);
    EXPECT_LT(shift[1], -20);
}

}  // namespace
