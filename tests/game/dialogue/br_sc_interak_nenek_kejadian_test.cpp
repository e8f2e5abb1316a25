// The seventh night's turn in the ward conversation: the flashback, the mother's lament and the nurse's
// confession with its silence and laugh, the ghosts at the grandmother's door, her death, and the volume
// fades the scenes share.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/dialogue/ward_conversation_fixture.h"

namespace velmora::game {
namespace {

using Fixture = testing::WardConversation;
// Adds to the ward conversation fixture a count of finished sequences, which the fade test needs
// because it starts fades of the same name several times and has to tell one ending from the next.
class SeventhNight : public Fixture {
protected:
    // Counts over the whole recorded trace, so the number only grows and a caller waits for the
    // next value. Events without a name fall back to an empty string and do not match.
    int sequences_ended(const std::string& name) const {
        int count = 0;
        for (const auto& e : engine_.trace().recorded())
            count += e.kind == "sequence_ended" && e.detail.value("name", "") == name ? 1 : 0;
        return count;
    }
};

TEST_F(SeventhNight, FadesKeepTheirOwnRules) {
    build(7);
    AudioSource& source = *n().audio_s_suster_ketawa_1;
    source.set_clip(n().suara_tawa_suster_1);

    // A fade-out of a silent source ends at once and leaves the source as it is.
    source.set_volume(0.0f);
    source.play();
    n().start_sequence("FadeOut", br_sc_interak_nenek::FadeOut(&source, 2.0f));
    // No frame runs between the start and this check, so the sequence has to finish inside the
    // call that starts it.
    EXPECT_EQ(sequences_ended("FadeOut"), 1);
    EXPECT_TRUE(source.is_playing());

    // From full volume it lasts its time less the last twentieth, then pauses the source at 0.
    source.set_volume(1.0f);
    n().start_sequence("FadeOut", br_sc_interak_nenek::FadeOut(&source, 2.0f));
    // Waits for the second ending, as the silent fade above already counted as the first.
    const double fade_out = run_until([&] { return sequences_ended("FadeOut") == 2; }, 5.0);
    EXPECT_NEAR(fade_out, 1.9, 2 * frame);
    EXPECT_EQ(source.state(), PlayState::paused);
    EXPECT_EQ(source.volume(), 0.0f);

    // A fade-in climbs a tenth of full volume per FadeTime from silence and ends at exactly 1, also
    // when it stops short at a lower max_vol.
    struct Case {
        float fade_time, max_vol;
        double lasts;
    };
    int fades_in = 0;
    for (const Case& c : {Case{1.5f, 1.0f, 15.0}, Case{3.0f, 0.5f, 15.0}}) {
        SCOPED_TRACE("fade time " + std::to_string(c.fade_time));
        // Starting at 0.7 shows that a fade-in drops the source to silence first and does not
        // climb from the volume it finds.
        source.set_volume(0.7f);
        n().start_sequence("FadeIn", br_sc_interak_nenek::FadeIn(&source, c.fade_time, c.max_vol));
        // The first increment is already applied in the starting call. The comparison is exact, so
        // the expression keeps to float arithmetic, with the same order of operations as the fade.
        EXPECT_EQ(source.volume(), 0.0f + 0.1f * static_cast<float>(engine_.time().delta()) / c.fade_time);
        EXPECT_TRUE(source.is_playing());
        ++fades_in;
        const double took = run_until([&] { return sequences_ended("FadeIn") == fades_in; }, 40.0);
        EXPECT_NEAR(took, c.lasts, 3 * frame);
        EXPECT_EQ(source.volume(), 1.0f);
    }
}

TEST_F(SeventhNight,
       TheFlashbackHasTwentySevenLinesPassesOverStepFourAndHandsOverToTheMotherEightSecondsLater) {
    // Both languages are played through in full, each on a newly built ward, because typing times
    // depend on the length of the translated line.
    for (int bahasa : {0, 1}) {
        SCOPED_TRACE("language " + std::to_string(bahasa));
        build(7, bahasa);
        control->bisa_gerak(false);
        start_scene(17);
        EXPECT_TRUE(n().audio_suara_musik->is_playing());

        std::vector<int> steps;
        // Indexed by visit, not by step. Since step 4 is passed over, index 8 belongs to step 9
        // and index 9 to step 10; index 0 is measured from the start of the scene, not from a
        // press.
        std::vector<double> prompt_after_press;
        double pressed_at = now();
        // The limit of 40 visits ends the loop if the conversation keeps repeating a step, and the
        // comparison of the visited steps then fails.
        while (n().ada_dialog && steps.size() < 40) {
            ASSERT_TRUE(wait_for_prompt(30.0));
            prompt_after_press.push_back(now() - pressed_at);
            steps.push_back(n().dialog_ke);
            const Conversation& c = conversation(17, 7);
            // Step 1 shows no line of its own: the opening line stays.
            const int shown_line = n().dialog_ke == 1 ? 0 : n().dialog_ke;
            EXPECT_EQ(line(), DialogueLibrary::text(c.lines[static_cast<std::size_t>(shown_line)], bahasa))
                << "step " << n().dialog_ke;
            EXPECT_EQ(n().text_dialog->color(), dialogue_box::color_player);
            EXPECT_FALSE(CharacterControl::canMove);
            if (n().dialog_ke == 1) {
                EXPECT_TRUE(n().Panel_abu2x->active_self());
                EXPECT_TRUE(telepon->anak_kecil->active_self()) << "the mother and her son fade in";
                EXPECT_TRUE(ibu->fade_in);
            }
            if (n().dialog_ke == 2) {
                EXPECT_EQ(n().audio_s_ibu_nangis_1->clip(), n().suara_ibu_nangis_1);
                EXPECT_GE(last_event("sound_play", "audio_tangis_ibu"), 0.0);
            }
            ASSERT_TRUE(press_when_ready());
            pressed_at = now();
            if (n().dialog_ke == 9) {
                // The laugh is there at once, with the bell.
                EXPECT_EQ(line(), DialogueLibrary::text(c.lines[9], bahasa));
                // Comparing with a list of one time checks two things at once: the bell has rung a
                // single time so far, and it rang on the frame of this press.
                EXPECT_EQ(one_shots("suara_bel_horor"), std::vector<double>{now()});
            }
        }
        std::vector<int> expected = {0, 1, 2, 3};
        for (int s = 5; s <= 28; ++s)
            expected.push_back(s);
        EXPECT_EQ(steps, expected);
        // 28 steps are visited, 0 to 3 and 5 to 28; without step 1, which keeps the opening line
        // on screen, 27 lines remain.
        EXPECT_EQ(std::count_if(steps.begin(), steps.end(), [](int s) { return s != 1; }), 27)
            << "lines, the opening one and 26 after it";

        // The prompt of the steps without typing comes 2.5 s after the press; line 10 types slowly.
        EXPECT_NEAR(prompt_after_press[1], 2.5, 2 * frame);
        EXPECT_NEAR(prompt_after_press[8], 2.5, 2 * frame);  // step 9
        const std::string line_10 = text_of(17, 7, 10, bahasa);
        // The length comes from the typing component's own count, multiplied by the slow pace
        // durasi2, with the usual 0.25 s before the prompt.
        EXPECT_NEAR(prompt_after_press[9], br_sc_anim_text_dialog::panjang_teks(line_10) * n().durasi2 + 0.25,
                    2 * frame);

        // The close keeps the nurse locked and the box hidden; the mother speaks 8 s later.
        const double closed_at = now();
        EXPECT_FALSE(box_shown());
        EXPECT_FALSE(CharacterControl::canMove);
        EXPECT_FALSE(n().crosshair->active_self());
        EXPECT_FALSE(panel->active_self());
        EXPECT_FALSE(n().Button_next_dialog->active_self());
        EXPECT_FLOAT_EQ(n().audio_s_ibu_nangis_1->volume(), 0.35f);
        EXPECT_EQ(n().Cube_ngobrol_sama_cewek->tag(), "orang");
        // The close's bookkeeping takes one second to move 17 on to 18, well before the mother
        // starts to speak on that number.
        run(1.0 + frame);
        EXPECT_EQ(n().id_dialog, 18);
        EXPECT_EQ(n().dialog_ke, 0);
        run_until([&] { return ibu->anim_cc_ibu->get_integer("aksi") == 4; }, 10.0);
        EXPECT_NEAR(now() - closed_at, 5.0, 2 * frame) << "she rises";
        // Nobody presses or talks here: conversation 18 opens its box by itself, three seconds
        // after she has risen.
        run_until([&] { return box_shown(); }, 10.0);
        EXPECT_NEAR(now() - closed_at, 8.0, 2 * frame);
        EXPECT_EQ(label(), bahasa == 1 ? "Ibu:" : "Mother:");
        EXPECT_EQ(n().text_dialog->color(), dialogue_box::color_other);
        EXPECT_FALSE(CharacterControl::canMove);
    }
}

TEST_F(SeventhNight, TheLamentEndsInTwentyAndAHalfSecondsOfSilenceThenTheLaughAndTheConfession) {
    build(7);
    control->bisa_gerak(false);
    // This test enters at conversation 18, so it sets up the crying that conversation 17 would
    // have left running: looped and lowered to 0.35.
    AudioSource& crying = *n().audio_s_ibu_nangis_1;
    crying.set_clip(n().suara_ibu_nangis_1);
    crying.set_loop(true);
    crying.set_volume(0.35f);
    crying.play();
    start_scene(18);

    // The eight dots are typed at 0.4 s each.
    advance_to(2);
    const double dots_from = now();
    ASSERT_TRUE(wait_for_prompt());
    EXPECT_NEAR(now() - dots_from, 8 * 0.4 + 0.25, 2 * frame);

    // Line 4: the crying fades out over 3 s.
    advance_to(4);
    EXPECT_TRUE(melihat->biar_lama);
    EXPECT_EQ(ibu->anim_cc_ibu->get_integer("aksi"), 4);
    const double risen_at = now();
    run_until([&] { return crying.state() == PlayState::paused; }, 5.0);
    // The fade stops once the volume reaches 0.05, so the time saved depends on where it started:
    // from 0.35 it lasts 3 * (1 - 0.05 / 0.35), about 2.57 s, not the 2.85 s it would take from
    // full volume.
    EXPECT_NEAR(now() - risen_at, 3.0 * (1.0 - 0.05 / 0.35), 3 * frame);

    // Step 5 shows nothing; presses are ignored until the laugh appears 20.5 s later.
    ASSERT_TRUE(press_when_ready());
    ASSERT_EQ(n().dialog_ke, 5);
    EXPECT_EQ(ibu->anim_cc_ibu->get_integer("aksi"), 6);
    const double silence_from = now();
    EXPECT_EQ(line(), "");
    EXPECT_EQ(label(), "");
    // ada_dialog is down during the silence, so the loop below can press on every frame without
    // moving the step.
    EXPECT_FALSE(n().ada_dialog);
    // Half a frame is taken off so that rounding in the summed time cannot make the loop run one
    // frame past the laugh.
    while (now() - silence_from < 20.5 - frame / 2) {
        press();
        EXPECT_EQ(n().dialog_ke, 5);
        EXPECT_EQ(label(), "");
        run(frame);
    }
    EXPECT_EQ(label(), "Me:");
    EXPECT_EQ(n().text_nama_orang->color(), dialogue_box::color_player);
    EXPECT_EQ(n().text_dialog->color(), dialogue_box::color_player);
    // text_dialognya holds the complete text as soon as the line starts, while the text on screen
    // is still being typed; that one is compared after the prompt has come.
    EXPECT_EQ(n().text_dialognya, text_of(18, 7, 5));
    EXPECT_TRUE(n().ada_dialog);
    // The laugh glitch's sound began fading in 12 s into the silence, looping.
    AudioSource& laugh = *n().audio_s_suster_ketawa_1;
    EXPECT_EQ(laugh.clip(), n().suara_tawa_suster_1);
    EXPECT_TRUE(laugh.loop());
    EXPECT_TRUE(laugh.is_playing());
    // The fade-in has run from second 12 to second 20.5 with a FadeTime of 3, so it stands at 0.1
    // * 8.5 / 3, about 0.283.
    EXPECT_NEAR(laugh.volume(), 0.1 * 8.5 / 3.0, 0.01);
    EXPECT_TRUE(melihat->canvas_glitch->active_self());

    ASSERT_TRUE(wait_for_prompt());
    EXPECT_EQ(line(), text_of(18, 7, 5));
    ASSERT_TRUE(press_when_ready());
    EXPECT_EQ(n().dialog_ke, 6);
    EXPECT_FALSE(crying.is_playing());
    EXPECT_EQ(n().Cube_ngobrol_sama_cewek->tag(), "orang");

    // Line 8 is typed slowly and the bell sounds as it finishes.
    advance_to(8);
    const double line_8_from = now();
    const double typed = br_sc_anim_text_dialog::panjang_teks(text_of(18, 7, 8)) * n().durasi2;
    run_until([&] { return n().audio_suara_efek->is_playing(); }, 10.0);
    // The bell follows the last character by 0.1 s and so comes before the prompt, which waits
    // 0.25 s.
    EXPECT_NEAR(now() - line_8_from, typed + 0.1, 2 * frame);
    EXPECT_EQ(n().audio_suara_efek->clip(), n().suara_bel_horor);

    advance_to(10);
    EXPECT_FLOAT_EQ(raycast->maxDistance, 1.5f);
    EXPECT_EQ(cewek->local_position(), gadis->lokasi_cewek_depan_kamar_nenek->local_position())
        << "the daughter looks out of her room";
    ASSERT_TRUE(press_when_ready());

    // The end: the ward comes back and the daughter's question is next, without dialog_selesai.
    EXPECT_EQ(n().dialog_ke, 11);
    EXPECT_FALSE(box_shown());
    EXPECT_TRUE(CharacterControl::canMove);
    EXPECT_TRUE(panel->active_self());
    EXPECT_TRUE(n().crosshair->active_self());
    EXPECT_FALSE(n().Panel_abu2x->active_self());
    EXPECT_FALSE(melihat->canvas_glitch->active_self());
    EXPECT_TRUE(ibu->fade_out);
    EXPECT_FLOAT_EQ(control->walkingSpeed, 4.0f);
    EXPECT_FLOAT_EQ(control->runningSpeed, 6.0f);
    EXPECT_FLOAT_EQ(control->lookSpeed, 0.25f);
    EXPECT_FALSE(laugh.is_playing());
    EXPECT_FALSE(n().audio_suara_musik->is_playing());
    EXPECT_EQ(n().Cube_ngobrol_sama_cewek->tag(), "orang");
    // An ordinary close moves the number on after one second. Still finding 18 at 1.25 s shows
    // that it does not run here, where it would have led to 19 and not to 111.
    run(1.25);
    EXPECT_EQ(n().id_dialog, 18);
    run(0.25 + frame);
    EXPECT_EQ(n().id_dialog, 111);
    EXPECT_EQ(n().dialog_ke, 0);
}

TEST_F(SeventhNight, TheGhostsAtTheDoorRingTheBellSlowTheNurseAndLeaveTheBoxAsTheNightsLastUse) {
    build(7);
    control->bisa_gerak(false);
    raycast->maxDistance = 2.0f;
    start_scene(115);
    // The bell is tied to the opening of the scene and needs no press.
    EXPECT_NEAR(run_until([&] { return n().audio_suara_efek->is_playing(); }, 2.0), 0.15, frame);
    EXPECT_EQ(n().audio_suara_efek->clip(), n().suara_bel_horor);
    EXPECT_FALSE(n().audio_suara_efek->loop());

    const std::vector<Shown> shown = play_on();
    // Asserted and not merely expected, since the next check reads the third entry.
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown[2].text, text_of(115, 7, 2));
    EXPECT_FALSE(box_shown());
    EXPECT_TRUE(CharacterControl::canMove);
    EXPECT_FLOAT_EQ(control->walkingSpeed, 1.0f);
    EXPECT_FLOAT_EQ(control->runningSpeed, 1.0f);
    EXPECT_EQ(label(), "");
    // This tag is what sends the next use of the box to the grandmother's death, the scene the
    // following test sets up by hand.
    EXPECT_EQ(n().Cube_ngobrol_sama_cewek->tag(), "Finish");
}

TEST_F(SeventhNight, TheGrandmothersDeathTypesTheDaughtersCriesWithoutAPromptThenGoesBlack) {
    build(7);
    // The looping heartbeat has to run beforehand, so that the death can be seen to replace it
    // with a clip that plays once.
    n().menyalakan_monitor_detak_jantung();
    EXPECT_TRUE(n().audio_s_detak_jantung_1->loop());
    // Starts the laugh so that the death has something to fade out; the end of the test finds it
    // paused.
    n().mengfadeinkan_suara_tawa();
    n().id_dialog = 116;
    n().sekali = true;
    // As the interaction does with the box tagged "Finish" on the seventh night.
    control->bisa_gerak(false);
    n().nenek_dead_skenario_7();
    n().ada_dialog = true;
    n().dialognya_muncul();
    const double died_at = now();

    AudioSource& monitor = *n().audio_s_detak_jantung_1;
    EXPECT_EQ(monitor.clip(), n().suara_detak_jantung_2);
    EXPECT_FALSE(monitor.loop());
    EXPECT_TRUE(monitor.is_playing());

    // The daughter's cries are stored under number 700 of the seventh night, apart from the 116
    // that id_dialog holds at this point.
    const Conversation& cries = conversation(700, 7);
    const Speaker& daughter = *lines().speaker("br_sc_interak_nenek", cries.lines[0].speaker);
    // What the box has to show at a given number of seconds after the death; an empty line and
    // label stand for the pause between the two cries.
    struct Moment {
        double at;
        std::string line, label;
    };
    const std::vector<Moment> moments = {
        {8.5, cries.lines[0].en, daughter.en},
        {9.5, "", ""},
        {21.5, cries.lines[1].en, daughter.en},
    };
    for (const Moment& m : moments) {
        SCOPED_TRACE("at " + std::to_string(m.at));
        // Presses on every frame up to the next moment: none may bring up a prompt or the button,
        // or hurry the cries along.
        while (now() - died_at < m.at) {
            press();
            EXPECT_EQ(prompt(), "");
            EXPECT_FALSE(n().Button_next_dialog->active_self());
            run(frame);
        }
        EXPECT_TRUE(box_shown());
        EXPECT_EQ(line(), m.line);
        EXPECT_EQ(label(), m.label);
        EXPECT_EQ(n().text_dialog->color(), dialogue_box::color_other);
        EXPECT_FALSE(CharacterControl::canMove);
    }

    Animator& black = *n().Panel_bg_hitam_ending_7->get_component<Animator>();
    EXPECT_EQ(black.get_integer("aksi"), 0);
    run_until([&] { return black.get_integer("aksi") == 1; }, 5.0);
    // From here the timing no longer depends on the box: black at 22.25 s, the bell two seconds
    // later and the ending's text six seconds after the bell.
    EXPECT_NEAR(now() - died_at, 22.25, frame);
    EXPECT_TRUE(one_shots("suara_bel_horor").empty());
    run_until([&] { return !one_shots("suara_bel_horor").empty(); }, 5.0);
    EXPECT_NEAR(now() - died_at, 24.25, frame);
    EXPECT_EQ(prompt(), "");
    // The laugh that ran while she died has faded out.
    EXPECT_EQ(n().audio_s_suster_ketawa_1->state(), PlayState::paused);
    run_until([&] { return !ibu->text_ending_ke_brp->text().empty(); }, 8.0);
    EXPECT_NEAR(now() - died_at, 30.25, frame);
    EXPECT_EQ(ibu->text_ending_ke_brp->text(), "Ending 8/9");
}

}  // namespace
}  // namespace velmora::game
