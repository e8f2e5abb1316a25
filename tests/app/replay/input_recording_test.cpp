// A recording of play as a file: every kind of input reads back as it was written, to the bit, and a
// damaged or foreign file is refused with the line and the reason, never read in part.
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/replay/input_recording.h"
#include "support/engine_fixture.h"

namespace velmora::app::replay {
namespace {

// Builds one sample recording and puts it through writing, parsing, saving and loading, then
// damages its text to check how it is refused. The round-trip test turns the sample into text and
// back and compares the two. The refusal test swaps single lines of that same text through
// with_line() and looks for the line number and reason in the error. The file test repeats both
// ideas on disk, where the message also names the path. The tests depend on the sample's exact
// layout, so adding, removing or reordering an entry here shifts the line numbers and input
// indices used below.
InputRecording every_kind_of_input() {
    InputRecording recording;
    // The largest 64-bit unsigned value; the refusal test uses the number one higher to check the
    // overflow.
    recording.seed = 18446744073709551615ull;
    recording.fps = 59.94;
    recording.scene = "scene_menu_awal";
    // The lowest 32-bit int is written as a subtraction because 2147483648 does not itself fit an
    // int.
    recording.stored_ints = {{"id_skenario", 7}, {"rate_us", -2147483647 - 1}};
    // The space, newline, control byte and 0xff would break or blur a line of plain text, and the
    // empty string checks that a key with no text is kept.
    recording.stored_strings = {{"velmora.film_grain", "off"}, {"empty", ""}, {"odd", "a b\nc\x01\xff"}};
    recording.frames = 40;
    // Frames never go down along the list, and several inputs may share one. The first is in frame
    // 1 and the last in frame 40, the count of frames itself, so both ends of the permitted range
    // are used.
    recording.inputs = {
        {1, ScreenSizeInput{{1280.0f, 720.0f}}},
        {1, DeviceInput{InputDevice::keyboard_mouse}},
        {2, KeyInput{Key::w, true, InputDevice::keyboard_mouse}},
        {2, LookInput{{0.1f, -3.4e5f}, InputDevice::gamepad}},
        {2, LookInput{{1e-7f, 1.0f / 3.0f}, InputDevice::keyboard_mouse}},
        {3, MoveInput{{-1.0f, 0.70710677f}, InputDevice::gamepad}},
        {3, PointerEvent{PointerPhase::down, 3, {640.25f, 12.0f}, false}},
        {3, PointerEvent{PointerPhase::move, 3, {641.0f, 13.5f}, false}},
        {3, PointerEvent{PointerPhase::up, 0, {10.0f, 20.0f}, true}},
        {9, TextInput{"2 \xc3\xa9\n"}},
        {9, KeyInput{Key::pad_start, false, InputDevice::gamepad}},
        {10, FocusInput{false}},
        {11, FocusInput{true}},
        {12, KeyboardPresentInput{false}},
        {40, KeyInput{Key::mouse_left, true, InputDevice::keyboard_mouse}},
    };
    return recording;
}

TEST(InputRecording, EveryKindOfInputReadsBackToTheBit) {
    const InputRecording written = every_kind_of_input();
    std::string error;
    const auto read = parse_recording(recording_text(written), error);
    ASSERT_TRUE(read) << error;
    EXPECT_EQ(read->seed, written.seed);
    EXPECT_EQ(read->fps, written.fps);
    EXPECT_EQ(read->scene, written.scene);
    EXPECT_EQ(read->stored_ints, written.stored_ints);
    EXPECT_EQ(read->stored_strings, written.stored_strings);
    EXPECT_EQ(read->frames, written.frames);
    // This must stop the test on a mismatch, because the loop indexes both lists with the same i.
    ASSERT_EQ(read->inputs.size(), written.inputs.size());
    for (std::size_t i = 0; i < written.inputs.size(); ++i) {
        EXPECT_EQ(read->inputs[i].frame, written.inputs[i].frame) << i;
        // The same text again is the same input: every field, floats to the bit.
        InputRecording one;
        // Covers the highest frame in the sample, so the input of frame 40 also lies within its
        // one-input recording.
        one.frames = 40;
        one.inputs = {written.inputs[i]};
        InputRecording again = one;
        again.inputs = {read->inputs[i]};
        EXPECT_EQ(recording_text(again), recording_text(one)) << i;
        // Checks that the event came back as the same alternative of the variant, apart from what
        // its text says.
        EXPECT_EQ(read->inputs[i].event.index(), written.inputs[i].event.index()) << i;
    }
    // Comparing texts alone would miss a writer that rounds, since 1/3 cut to a few digits gives
    // the same text both times. These exact comparisons with the values put in at index 4 catch
    // that.
    const auto& look = std::get<LookInput>(read->inputs[4].event);
    EXPECT_EQ(look.pixels.x, 1e-7f);
    EXPECT_EQ(look.pixels.y, 1.0f / 3.0f);
    EXPECT_EQ(std::get<TextInput>(read->inputs[9].event).text, "2 \xc3\xa9\n");
}

// The recording of every_kind_of_input() with one line replaced (or removed, or added).
std::string with_line(int number, const std::string& replacement) {
    const std::string text = recording_text(every_kind_of_input());
    std::vector<std::string> lines;
    // Splits on newlines and drops them. Each line has to end in one, the last included, because
    // the next search starts just past the newline found.
    for (std::size_t at = 0; at < text.size();) {
        const auto newline = text.find('\n', at);
        lines.push_back(text.substr(at, newline - at));
        at = newline + 1;
    }
    // Line numbers count from 1 as in the error messages, and at() throws if the number lies past
    // the last line.
    lines.at(static_cast<std::size_t>(number - 1)) = replacement;
    std::string out;
    for (const auto& line : lines) {
        if (!line.empty() || &line != &lines.back())
            out += line + '\n';
    }
    return out;
}

TEST(InputRecording, ADamagedRecordingIsRefusedWithItsLineAndWhy) {
    // Lines of every_kind_of_input(): 1 the version, 2 seed, 3 fps, 4 scene, 5-6 ints, 7-9 strings,
    // 10 frames, 11-25 the inputs, 26 end.
    ASSERT_EQ(with_line(26, "end"), recording_text(every_kind_of_input()));
    // The refusal is a fragment looked for anywhere in the error, so a case may give just the
    // start of the message.
    struct Case {
        std::string text;
        std::string refusal;
    };
    const std::string good = recording_text(every_kind_of_input());
    const std::vector<Case> cases = {
        {"", "line 1: the recording ends early"},
        {"{\"string\": {}}\n", "line 1: not a recording of play"},
        {with_line(1, "velmora input recording 2"),
         "line 1: a recording of version 2; this game reads version 1"},
        {with_line(1, "velmora input recording x"), "line 1: a version that is not a number"},
        {with_line(2, "seed -1"), "line 2: a seed that is not a whole number"},
        {with_line(2, "seed 18446744073709551616"), "line 2: a seed"},
        {with_line(3, "fps 0"), "line 3: a frame rate outside 1 to 1000"},
        {with_line(3, "fps nan"), "line 3: a frame rate"},
        {with_line(4, "scene ../../etc/passwd"), "line 4: a scene name that is not letters"},
        {with_line(4, "scene"), "line 4: expected the 'scene' line"},
        {with_line(6, "int id_skenario 3"), "line 6: the stored key 'id_skenario' twice"},
        {with_line(6, "int rate_us 2147483648"),
         "line 6: the stored value of 'rate_us' is not a whole number"},
        {with_line(7, "string empty 6"), "line 7: the stored text of 'empty' is not hexadecimal"},
        {with_line(7, "string e\x1b[2J 00"), "line 7: a stored key that is not letters"},
        {with_line(10, "frames -1"), "line 10: a count of frames outside"},
        {with_line(10, "frames 99999999999"), "line 10: a count of frames outside"},
        {with_line(11, "0 screen 1280 720"), "line 11: an input in frame 0, outside frames 1 to 40"},
        {with_line(25, "41 key w up keyboard_mouse"),
         "line 25: an input in frame 41, outside frames 12 to 40"},
        {with_line(14, "1 look 1 1 gamepad"), "line 14: an input in frame 1, outside frames 2 to 40"},
        {with_line(12, "1 explode 1"), "line 12: unknown input 'explode'"},
        {with_line(13, "2 key f13 down keyboard_mouse"), "line 13: a key input it cannot read"},
        {with_line(14, "2 look nan 0 gamepad"), "line 14: a look input it cannot read"},
        {with_line(14, "2 look inf 0 gamepad"), "line 14: a look input"},
        {with_line(14, "2 look 1e30 0 gamepad"), "line 14: a look input"},
        {with_line(14, "2 look 1  0 gamepad"), "line 14: a look input"},
        {with_line(16, "3 move 0 1"), "line 16: a move input it cannot read"},
        {with_line(17, "3 pointer down 3 640 12"), "line 17: a pointer input it cannot read"},
        {with_line(17, "3 pointer down 99999999999 640 12 finger"), "line 17: a pointer input"},
        {with_line(17, "3 pointer down 1000001 640 12 finger"), "line 17: a pointer input"},
        {with_line(17, "3 pointer down -1000001 640 12 finger"), "line 17: a pointer input"},
        {with_line(17, "3 pointer down -2147483648 640 12 finger"), "line 17: a pointer input"},
        {with_line(20, "9 text 2"), "line 20: a text input it cannot read"},
        {with_line(20, "9 text zz"), "line 20: a text input"},
        {with_line(20, "9 text " + std::string(600, 'a')), "line 20: a text input"},
        {with_line(21, "9 key w sideways keyboard_mouse"), "line 21: a key input"},
        {with_line(22, "10 focus maybe"), "line 22: a focus input"},
        {with_line(11, "1 screen 0 720"), "line 11: a screen input"},
        {with_line(11, "1 " + std::string(5000, 'x')), "line 11: a line longer than 4096 characters"},
        {with_line(26, "end\nmore"), "line 27: more after the 'end' line"},
        {with_line(26, ""), "line 26: the recording ends early: it was cut short"},
        {good.substr(0, good.size() - 1), "line 26: the last line has no end: the recording was cut short"},
        {good.substr(0, good.size() / 2), "the recording was cut short"},
        {with_line(24, "12 keyboard present\r"), "line 24: a keyboard input"},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(parse_recording(c.text, error)) << c.refusal;
        // Prints the wanted and the actual message, as the loop gives no other sign of which case
        // failed.
        EXPECT_NE(error.find(c.refusal), std::string::npos) << "wanted: " << c.refusal << "\ngot: " << error;
    }
}

TEST(InputRecording, AFileIsSavedWholeAndOneThatIsNoRecordingIsRefusedByName) {
    velmora::testing::TempDir dir;
    const auto file = dir.path() / "night.rec";
    // A false result means the recording was saved; a true one stops the test here.
    ASSERT_FALSE(save_recording(file, every_kind_of_input()));
    std::string error;
    const auto read = load_recording(file, error);
    ASSERT_TRUE(read) << error;
    EXPECT_EQ(recording_text(*read), recording_text(every_kind_of_input()));

    // Loads a path that must be refused, checks that the message starts with the quoted path, and
    // returns it so that the caller can look for the reason. Calling rfind with position 0 matches
    // only at the very start.
    const auto named = [&](const std::filesystem::path& path) {
        std::string why;
        EXPECT_FALSE(load_recording(path, why)) << path;
        EXPECT_EQ(why.rfind("'" + path.string() + "': ", 0), 0u) << why;
        return why;
    };
    EXPECT_NE(named(dir.path() / "missing.rec").find("not a file"), std::string::npos);
    EXPECT_NE(named(dir.path()).find("not a file"), std::string::npos);
    // A huge file is refused by its size before a byte of it is read (a sparse file: no disk used).
    const auto huge = dir.path() / "huge.rec";
    // The temporary stream closes at the end of the statement, so the file exists and is closed
    // before it is resized. One byte over the limit is the smallest size that must be refused.
    std::ofstream(huge).put('v');
    std::filesystem::resize_file(huge, largest_recording_bytes + 1);
    EXPECT_NE(named(huge).find("more than a recording of play holds"), std::string::npos);
    // The file can be read but its seed is no number, so the parser's line and reason must follow
    // the file name in the message.
    std::ofstream(dir.path() / "bad.rec") << "velmora input recording 1\nseed x\n";
    EXPECT_NE(named(dir.path() / "bad.rec").find("line 2: a seed"), std::string::npos);
}

}  // namespace
}  // namespace velmora::app::replay
