// The typewriter of the dialogue box: pace, the one-character-a-frame cap, the timer that carries over
// between lines, lengths in 16-bit code units, and the skip.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/graphic.h"
#include "game/dialogue/br_sc_anim_text_dialog.h"
#include "support/engine_fixture.h"

namespace velmora::game {
namespace {

class Typewriter : public testing::EngineTest {
protected:
    void SetUp() override {
        Scene& scene = new_scene();
        GameObject& box = scene.create_object("text_dialog");
        text_ = &box.add_component<Text>();
        writer_ = &box.add_component<br_sc_anim_text_dialog>();
        writer_->text_dialog = text_;
        start();
    }

    void type(const std::string& line, float delay) {
        writer_->ketik_per_kata(line, delay);
        writer_->ada_dialog = true;
    }

    // The text shown after each of `frames` frames of `dt`.
    std::vector<std::string> shown_per_frame(int frames, double dt) {
        std::vector<std::string> out;
        for (int i = 0; i < frames; ++i) {
            step(1, dt);
            out.push_back(text_->text());
        }
        return out;
    }

    Text* text_ = nullptr;
    br_sc_anim_text_dialog* writer_ = nullptr;
};

TEST_F(Typewriter, TypesOneCharacterPerDelayAndCarriesTheTimerIntoTheNextLine) {
    // Quarter-second frames and one-second characters: exact in binary, so the steps are exact too.
    type("ab", 1.0f);
    EXPECT_EQ(shown_per_frame(4, 0.25), (std::vector<std::string>{"a", "a", "a", "ab"}));
    EXPECT_EQ(writer_->jumlah_kata, 2);

    // The last character left a full second on the timer; a new line waits it out instead of starting
    // at once.
    type("cd", 1.0f);
    EXPECT_EQ(text_->text(), "");
    EXPECT_EQ(shown_per_frame(8, 0.25), (std::vector<std::string>{"", "", "", "c", "c", "c", "c", "cd"}));
}

TEST_F(Typewriter, AddsAtMostOneCharacterPerFrameHoweverLongTheFrame) {
    type("abc\nd", 0.035f);
    // A two-second frame is worth dozens of characters; each frame still adds one, the line break too.
    EXPECT_EQ(shown_per_frame(6, 2.0),
              (std::vector<std::string>{"a", "ab", "abc", "abc\n", "abc\nd", "abc\nd"}));
}

TEST_F(Typewriter, TypesNothingUntilEnabledAndFreezesWhileTimeIsStopped) {
    writer_->ketik_per_kata("Halo", 0.035f);
    step(30);
    EXPECT_EQ(text_->text(), "");
    EXPECT_EQ(writer_->jumlah_kata, 0);

    writer_->ada_dialog = true;
    step(1);
    EXPECT_EQ(text_->text(), "H");
    engine_.set_time_scale(0.0);
    step(30);
    EXPECT_EQ(text_->text(), "H");
    engine_.set_time_scale(1.0);
    run_seconds(1.0);
    EXPECT_EQ(text_->text(), "Halo");
}

TEST_F(Typewriter, SkipShowsTheNoticeAndStopsTyping) {
    type("Hello, how may I help you ?", 0.035f);
    step(3);
    writer_->skip_animasi_text();
    EXPECT_EQ(text_->text(), "*Dialogue skipped");
    EXPECT_EQ(writer_->jumlah_kata, br_sc_anim_text_dialog::panjang_teks(writer_->textToWrite));
    run_seconds(2.0);
    EXPECT_EQ(text_->text(), "*Dialogue skipped");
}

TEST_F(Typewriter, CountsSixteenBitUnitsAndNeverShowsHalfAPair) {
    // "é" is one unit (two bytes), "😱" two units (four bytes), a stray continuation byte one.
    const std::string line = "S\xC3\xA9!\xF0\x9F\x98\xB1?";
    EXPECT_EQ(br_sc_anim_text_dialog::panjang_teks(line), 6);
    EXPECT_EQ(br_sc_anim_text_dialog::panjang_teks(""), 0);
    EXPECT_EQ(br_sc_anim_text_dialog::panjang_teks("a\x80"
                                                   "b"),
              3);

    type(line, 0.035f);
    const std::vector<std::string> expected = {
        "S", "S\xC3\xA9", "S\xC3\xA9!", "S\xC3\xA9!", "S\xC3\xA9!\xF0\x9F\x98\xB1", line, line};
    EXPECT_EQ(shown_per_frame(7, 0.05), expected);
}

}  // namespace
}  // namespace velmora::game
