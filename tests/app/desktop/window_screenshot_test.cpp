// The desktop program in a virtual display with the software renderer: what it draws is where the
// scene puts it, and without a display it still runs, headless.
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "app/desktop/window_pictures.h"
#include "support/full_disk.h"

namespace {

using namespace velmora::testing::window;

bool red(int r, int g, int b) {
    return r > 150 && g < 80 && b < 80;
}
bool bright(int r, int g, int b) {
    return r > 200 && g > 200 && b > 200;
}

bool dark(int r, int g, int b) {
    return r < 40 && g < 40 && b < 40;
}
bool title_red(int r, int g, int b) {
    return r > 150 && g < 60 && b < 60;
}

struct Shot {
    const char* run;
    const char* at;
    // Where the scene puts a piece of UI, and what it looks like there, on a 1280x720 window.
    int x0, y0, x1, y1;
    bool (*looks)(int, int, int);
    const char* what;
    const char* name;
    // Where "beside" begins: text on a panel is looked for only on the panel, since the lit world
    // left of it may be as bright as the text.
    int beside_x0 = 0;
    // The profile's store before the run; empty for a fresh profile.
    const char* prefs_json = "";
};

// A profile that has read the content warning, so the menu shows its buttons.
constexpr const char* warning_read = R"({"int": {"velmora.content_warning_shown": 1}})";

class WindowScreenshot : public ::testing::TestWithParam<Shot> {};

TEST_P(WindowScreenshot, ShowsTheUiWhereTheSceneHasIt) {
    if (!window_build() || !virtual_display())
        GTEST_SKIP() << "needs the desktop build and xvfb-run";
    const Shot& shot = GetParam();
    const Picture picture = screenshot(shot.run, shot.at, shot.prefs_json);
    ASSERT_EQ(picture.width, 1280);
    ASSERT_EQ(picture.height, 720);
    const int area = (shot.x1 - shot.x0) * (shot.y1 - shot.y0);
    EXPECT_GT(picture.count(shot.x0, shot.y0, shot.x1, shot.y1, shot.looks), area / 50) << shot.what;
    // Beside it, on the same rows, the frame is empty of it: it is where the scene says, not everywhere.
    const int beside = (shot.x0 - shot.beside_x0) * (shot.y1 - shot.y0);
    EXPECT_LT(picture.count(shot.beside_x0, shot.y0, shot.x0, shot.y1, shot.looks), beside / 200)
        << shot.what << " beside its place";
}

INSTANTIATE_TEST_SUITE_P(
    Scenes, WindowScreenshot,
    ::testing::Values(Shot{"--scene splash", "1.0", 360, 270, 920, 370, red, "the red title of the splash",
                           "splash"},
                      Shot{"--scene scene_menu_awal", "2.0", 430, 195, 850, 285, bright,
                           "the New Game button's label", "start_menu", 0, warning_read},
                      // A fresh profile's first menu is covered by the content warning's red title.
                      Shot{"--scene scene_menu_awal", "2.0", 450, 72, 830, 118, title_red,
                           "the content warning's title", "content_warning", 100},
                      // The autopilot at the desk answers the first call.
                      Shot{"--autoplay 0", "44", 52, 500, 400, 530, bright,
                           "the caller's name in the dialogue box", "telephone_call", 24},
                      // The crosshair the ward's canvas puts in the middle.
                      Shot{"--autoplay 0", "26", 636, 356, 644, 364, bright, "the crosshair", "crosshair"}),
    [](const auto& info) { return std::string(info.param.name); });

// Out of the lift the nurse sees the lobby: a lit frame, and none of the panels that wait hidden on
// the ward's canvas for their moment (the game-over panel with its red title, ending 7's black
// screen) drawn over it.
TEST(WindowLobby, AfterTheLiftTheLobbyShowsWithNoEndingPanelOverIt) {
    if (!window_build() || !virtual_display())
        GTEST_SKIP() << "needs the desktop build and xvfb-run";
    const Picture picture = screenshot("--autoplay 0", "26");
    ASSERT_EQ(picture.width, 1280);
    const int all = picture.width * picture.height;
    EXPECT_LT(picture.count(0, 0, 1280, 720, dark), all / 3) << "the lobby is lit";
    EXPECT_LT(picture.count(360, 230, 920, 330, title_red), 560 * 100 / 200) << "the game-over title";
}

// With the world drawn at half the window's width and height, the interface over it stays at the
// window's own resolution: the pause button's bars keep their hard edges, while the edges of the
// lobby's desk and screen are stretched soft.
TEST(WindowRenderScale, TheWorldIsStretchedAndTheInterfaceStaysSharp) {
    if (!window_build() || !virtual_display())
        GTEST_SKIP() << "needs the desktop build and xvfb-run";
    // The camera's colour shift splits every edge of the world into softer steps at any scale, so
    // the sharpness of the stretch is measured without it.
    const Picture full = screenshot("--autoplay 0 --render-scale 1 --no-screen-effects", "26");
    const Picture half = screenshot("--autoplay 0 --render-scale 0.5 --no-screen-effects", "26");
    ASSERT_EQ(full.width, 1280);
    ASSERT_EQ(half.width, 1280);
    ASSERT_EQ(half.height, 720);
    // The pause button in the top right corner.
    const int ui_full = full.sharp_steps(1160, 20, 1260, 120, 100);
    const int ui_half = half.sharp_steps(1160, 20, 1260, 120, 100);
    EXPECT_GT(ui_full, 40);
    // The button's square holds some of the lobby's wall too, whose own edges soften at half scale;
    // a stretched interface would lose nearly all of its edges, as the world below does.
    EXPECT_GE(ui_half, ui_full * 3 / 4) << "the interface is drawn at the window's resolution: " << ui_half
                                        << " hard edges, " << ui_full << " at full scale";
    // The desk, its screen and the wall behind, clear of any interface.
    const int world_full = full.sharp_steps(0, 100, 960, 340, 80);
    const int world_half = half.sharp_steps(0, 100, 960, 340, 80);
    EXPECT_GT(world_full, 200);
    EXPECT_LT(world_half, world_full / 3) << "the world is drawn smaller and stretched: " << world_half
                                          << " hard edges, " << world_full << " at full scale";
    EXPECT_LT(half.count(0, 0, 1280, 720, dark), 1280 * 720 / 3) << "the stretched lobby is lit";
}

// The store's render scale is the one a run uses unless --render-scale says otherwise; a value it
// cannot read is said and leaves the scale automatic.
TEST(WindowRenderScale, TheStoresSettingChoosesTheScale) {
    if (!window_build() || !virtual_display())
        GTEST_SKIP() << "needs the desktop build and xvfb-run";
    const struct {
        const char* stored;
        const char* arguments;
        const char* reported;
    } cases[] = {
        {"0.5", "", "world at 0.50 of the window (fixed)"},
        {"0.5", "--render-scale 0.75", "world at 0.75 of the window (fixed)"},
        {"auto", "", "(automatic)"},
        {"much", "", "velmora.render_scale takes \"auto\" or a number from 0.25 to 1, not 'much'"},
    };
    for (const auto& c : cases) {
        velmora::testing::TempDir dir;
        std::ofstream(dir.path() / "prefs.json")
            << R"({"string": {"velmora.render_scale": ")" << c.stored << R"("}})";
        const std::string out = output_of(
            "ASAN_OPTIONS=detect_leaks=0 LIBGL_ALWAYS_SOFTWARE=1 xvfb-run -a -s '-screen 0 1280x720x24' " +
            std::string(VELMORA_EXE) + " --scene splash --frame-times 0 --frames 3 " + c.arguments +
            " --profile '" + dir.path().string() + "' 2>&1");
        EXPECT_NE(out.find(c.reported), std::string::npos) << c.stored << " " << c.arguments << ": " << out;
    }
}

// The autopilot's first night played in the window, many times faster than its own pace, reaches
// its ending as it does headless.
TEST(WindowAutopilot, TheFirstNightPlayedInTheWindowReachesItsEnding) {
    if (!window_build() || !virtual_display())
        GTEST_SKIP() << "needs the desktop build and xvfb-run";
    velmora::testing::TempDir dir;
    const std::string command =
        "ASAN_OPTIONS=detect_leaks=0 LIBGL_ALWAYS_SOFTWARE=1 xvfb-run -a -s "
        "'-screen 0 1280x720x24' " +
        std::string(VELMORA_EXE) + " --autoplay 0 --speed 1000 --profile '" + dir.path().string() + "' 2>&1";
    const std::string out = output_of(command + "; echo exit=$?");
    EXPECT_NE(out.find("night 0 ends: Ending 1/9"), std::string::npos) << out;
    EXPECT_NE(out.find("exit=0"), std::string::npos) << out;
}

struct Fallback {
    const char* run;
    const char* shows;  // a line of the headless run's output
    const char* name;
    // The video drivers SDL may try: x11 alone, or all it has (it falls back to one that shows
    // nothing, which the game must not take for a display).
    const char* drivers = "SDL_VIDEODRIVER=x11";
};

class WindowFallback : public ::testing::TestWithParam<Fallback> {};

TEST_P(WindowFallback, WithoutADisplayTheGameRunsHeadless) {
    if (!window_build())
        GTEST_SKIP() << "needs the desktop build";
    velmora::testing::TempDir dir;
    const std::string command = "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER " +
                                std::string(GetParam().drivers) + " " + std::string(VELMORA_EXE) + " " +
                                GetParam().run + " --profile '" + dir.path().string() + "' 2>&1";
    const std::string out = output_of(command + "; echo exit=$?");
    EXPECT_NE(out.find("running headless"), std::string::npos) << out;
    EXPECT_NE(out.find(GetParam().shows), std::string::npos) << out;
    EXPECT_NE(out.find("exit=0"), std::string::npos) << out;
}

INSTANTIATE_TEST_SUITE_P(
    Runs, WindowFallback,
    ::testing::Values(Fallback{"--scene splash --frames 30", "running headless", "scene"},
                      // The window's autopilot plays its night as --headless does.
                      Fallback{"--autoplay 0", "night 0 ends: Ending 1/9", "autopilot"},
                      Fallback{"--scene splash --frames 30", "no display (only SDL's", "every_driver", ""}),
    [](const auto& info) { return std::string(info.param.name); });

// SDL's driver that shows nothing is a window all the same when it is asked for by name.
TEST(WindowDrivers, TheOffscreenDriverAskedForByNameOpensTheWindow) {
    if (!window_build())
        GTEST_SKIP() << "needs the desktop build";
    velmora::testing::TempDir dir;
    const std::string out = output_of(
        "env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=offscreen ASAN_OPTIONS=detect_leaks=0 "
        "LIBGL_ALWAYS_SOFTWARE=1 " +
        std::string(VELMORA_EXE) + " --scene splash --frames 30 --profile '" + dir.path().string() +
        "' 2>&1; echo exit=$?");
    EXPECT_EQ(out.find("running headless"), std::string::npos) << out;
    EXPECT_NE(out.find("first frame drawn"), std::string::npos) << out;
    EXPECT_NE(out.find("exit=0"), std::string::npos) << out;
}

// A window grown past what the driver can draw (32767 pixels a side crashed the software renderer)
// is not drawn, is said once and shrinks back; the game runs on. VELMORA_MAX_DRAWABLE keeps the
// limit small here, and the window grows to a size the renderer could still draw, so that the test
// draws no gigabytes of pixels and does not hang on the moment between the growth and the game
// hearing of it.
TEST(WindowSize, AWindowGrownPastTheDriversLimitIsNotDrawnAndShrinksBack) {
    if (!can_take_pictures() || std::system("command -v xdotool xwininfo >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "needs the desktop build, xvfb-run, xdotool and xwininfo";
    velmora::testing::TempDir dir;
    const std::string script = (dir.path() / "grow.sh").string();
    std::ofstream(script)
        << "VELMORA_MAX_DRAWABLE=1000 LIBGL_ALWAYS_SOFTWARE=1 ASAN_OPTIONS=detect_leaks=0 " << VELMORA_EXE
        << " --window 800x600 --scene scene_menu_awal --seconds 12 --profile '" << dir.path().string()
        << "' > '" << (dir.path() / "out.txt").string() << "' 2>&1 &\n"
        << "game=$!\n"
        << "for i in $(seq 300); do xwininfo -name Velmora >/dev/null 2>&1 && break; sleep 0.1; done\n"
        << "sleep 1\n"
        << "xdotool search --name Velmora windowsize 2000 2000\n"
        << "sleep 2\n"
        << "xwininfo -name Velmora | grep -E 'Width|Height'\n"
        << "wait $game; echo exit=$?\n";
    const std::string out = output_of("xvfb-run -a -s '-screen 0 1280x720x24' sh '" + script + "' 2>&1");
    const std::string game = output_of("cat '" + (dir.path() / "out.txt").string() + "'");
    EXPECT_NE(out.find("exit=0"), std::string::npos) << out << game;
    EXPECT_NE(out.find("Width: 1000"), std::string::npos) << out;
    EXPECT_NE(out.find("Height: 1000"), std::string::npos) << out;
    const std::string said = "more than the graphics driver can draw (1000 at most on a side)";
    const auto first = game.find(said);
    EXPECT_NE(first, std::string::npos) << game;
    EXPECT_EQ(game.find(said, first + 1), std::string::npos) << "said once:\n" << game;
}

// What a command run in a virtual display writes, ending with "exit=" and its own exit status (not
// the display's, which can fail on its own while it cleans up).
std::string exit_in_virtual_display(const std::string& command) {
    return output_of("LIBGL_ALWAYS_SOFTWARE=1 xvfb-run -a -s '-screen 0 1280x720x24' sh -c \"" + command +
                     " 2>&1; echo exit=\\$?\" 2>&1");
}

// A picture that cannot be written is said and fails the run (a full disk left a cut-off picture and
// exit 0), and an older picture at the name is left whole.
TEST(WindowScreenshot, APictureThatCannotBeWrittenFailsTheRun) {
    if (!can_take_pictures())
        GTEST_SKIP() << "needs the desktop build and xvfb-run";
    velmora::testing::TempDir dir;
    const std::string out = exit_in_virtual_display(std::string(VELMORA_EXE) +
                                                    " --window 320x180 --scene splash --screenshot /dev/full "
                                                    "--at 0.1 --profile '" +
                                                    dir.path().string() + "'");
    EXPECT_NE(out.find("cannot write the picture"), std::string::npos) << out;
    EXPECT_NE(out.find("No space left on device"), std::string::npos) << out;
    EXPECT_NE(out.find("exit=1"), std::string::npos) << out;
}

class FullDiskScreenshot : public velmora::testing::FullDiskTest {};

TEST_F(FullDiskScreenshot, OnAFullDiskThePictureFailsAndTheOlderOneIsKept) {
    if (!can_take_pictures())
        GTEST_SKIP() << "needs the desktop build and xvfb-run";
    const std::string older = "an older picture";
    const auto picture = folder_.path() / "shot.png";
    std::ofstream(picture) << older;
    fill_up();
    velmora::testing::TempDir profile;
    const std::string out =
        exit_in_virtual_display(std::string(VELMORA_EXE) + " --window 320x180 --scene splash --screenshot '" +
                                picture.string() + "' --at 0.1 --profile '" + profile.path().string() + "'");
    EXPECT_NE(out.find("No space left on device"), std::string::npos) << out;
    EXPECT_NE(out.find("exit=1"), std::string::npos) << out;
    EXPECT_EQ(output_of("cat '" + picture.string() + "'"), older);
    EXPECT_FALSE(std::filesystem::exists(picture.string() + ".tmp"));
}

// The window's own arguments refuse what they cannot take, with one line naming the argument, before
// any window opens.
TEST(WindowArguments, RefuseWhatTheyCannotTake) {
    if (!window_build())
        GTEST_SKIP() << "needs the desktop build";
    const struct {
        const char* arguments;
        const char* message;
    } cases[] = {
        {"--speed 0", "--speed takes a number from 0.1 to 1000, not '0'"},
        {"--speed fast", "--speed takes a number from 0.1 to 1000, not 'fast'"},
        {"--frame-times -1", "--frame-times takes a number of seconds from 0 to 86400 (a day), not '-1'"},
        {"--autoplay 0 --frame-times", "--frame-times needs a value"},
        {"--autoplay 11", "--autoplay takes all, a night from 0 to 9 or nights in a row (0-1), not '11'"},
        {"--render-scale 0.1", "--render-scale takes auto or a number from 0.25 to 1, not '0.1'"},
        {"--render-scale", "--render-scale needs a value"},
    };
    for (const auto& c : cases) {
        const std::string out =
            output_of("env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=x11 " + std::string(VELMORA_EXE) +
                      " " + c.arguments + " 2>&1; echo exit=$?");
        EXPECT_NE(out.find(c.message), std::string::npos) << c.arguments << ": " << out;
        EXPECT_NE(out.find("exit=2"), std::string::npos) << c.arguments << ": " << out;
    }
}

}  // namespace
