// The ward conversation at the grandmother's bedside: scene start, the conversation chosen by number
// and scenario, the lines in the player's language, the press guard, the skip control, the closes and
// what each hands on, and the daughter's farewell of the fifth night.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game/dialogue/ward_conversation_fixture.h"

namespace velmora::game {
namespace {

using Fixture = testing::WardConversation;
// The checks in the tables below reach the helpers through a Fixture& rather than through this
// class, so members such as n(), tag_of() and run() have to stay public in the fixture. C++ would
// refuse protected access through a reference to the base.
class BedsideConversation : public Fixture {};

TEST_F(BedsideConversation, SceneStartClearsTheBathroomNoiseHidesTheSceneObjectsAndWidensTheLastNightsNurse) {
    for (int skenario : {1, 7, 8}) {
        SCOPED_TRACE("scenario " + std::to_string(skenario));
        // The key is stored as 1 before each build, so the 0 read afterwards can only come from
        // the scene start and not from a key that was never written.
        engine_.prefs().set_int(keys::ada_suara_di_kamar_mandi, 1);
        build(skenario);
        EXPECT_EQ(engine_.prefs().get_int(keys::ada_suara_di_kamar_mandi), 0);
        for (GameObject* hidden : {n().efek_petir, n().Button_skip_dialog, n().tangan_dan_hp_suster,
                                   n().Cube_dapat_sinyal, n().Panel_abu2x, n().Cube_penutup_pintu,
                                   n().Panel_bg_dialog, n().Cube_biar_gak_keluar_jalur_lift}) {
            EXPECT_FALSE(hidden->active_self()) << hidden->name();
        }
        EXPECT_EQ(line(), "");
        EXPECT_EQ(prompt(), "");
        EXPECT_TRUE(panel->active_self());
        EXPECT_TRUE(n().sekali);
        // Scenarios 1 and 7 stand for the ordinary nurse with radius 0.3; scenario 8 alone expects
        // 0.5.
        EXPECT_FLOAT_EQ(n().cc_player->radius(), skenario == 8 ? 0.5f : 0.3f);
    }
}

// One row of the visit table. The two phone flags come last with defaults, so a row that leaves
// them out expects the phone to go away and come back.
struct BedsideCase {
    int id_dialog, skenario, bahasa;
    std::vector<int> steps;  // the steps that show a line, in order
    const char* task;        // the task caption of the close, "" for none
    // May be empty: a row that passes nullptr gets no extra checks, and the loop tests for that
    // before it calls.
    std::function<void(Fixture&)> close;
    bool phone_away = true;     // the daughter puts her phone away to talk
    // Matters only when phone_away is true. If she never puts the phone away, the last phone check
    // expects it in her hand whatever this flag says.
    bool back_to_phone = true;  // and takes it up again 2 s after the close
};

// Each row builds a fresh scene, plays one conversation to its end and compares the steps that
// showed a line, then their speakers and texts, then the state after the close. The last part
// follows the clock past the one-second and two-second marks.
TEST_F(BedsideConversation, EachVisitPlaysTheVariantOfItsNumberAndNightInTheLanguageAndHandsOnTheNextTask) {
    // Both ends are included: range(0, 4) gives the five steps 0, 1, 2, 3 and 4.
    auto range = [](int first, int last) {
        std::vector<int> out;
        for (int i = first; i <= last; ++i)
            out.push_back(i);
        return out;
    };
    // Works on its own copy of the list. without(range(0, 20), 9) leaves twenty steps, 0 to 8 and
    // 10 to 20.
    auto without = [](std::vector<int> steps, int step) {
        std::erase(steps, step);
        return steps;
    };
    // Shared by the rows whose close both opens the curtain and sets the interaction reach to 0.5.
    // Conversation 3 in scenario 1 checks the tag by itself, because there the reach must keep its
    // earlier value.
    auto curtain_task = [](Fixture& f) {
        EXPECT_EQ(f.tag_of("tirai_panjang_depan_kosong"), "benda");
        EXPECT_FLOAT_EQ(f.raycast->maxDistance, 0.5f);
    };
    auto bottle_ready = [](Fixture& f) {
        EXPECT_EQ(f.tag_of("botol_infus_dan_selangnya"), "benda");
        EXPECT_FALSE(f.n().Button_skip_dialog->active_self());
    };
    const std::vector<BedsideCase> cases = {
        {0, 0, 0, range(0, 4), "",
         [](Fixture& f) {
             EXPECT_TRUE(f.n().Cube_pemuncul_nampan_di_meja->active_self());
             EXPECT_TRUE(f.n().Cube_penutup_pintu->active_self());
             EXPECT_TRUE(f.melihat->sekali2) << "the door closer is not re-armed";
             // The tray is looked up one frame after the close, so its removal may land on the
             // next frame and need not be immediate.
             f.run(Fixture::frame);
             EXPECT_EQ(f.scene().find("nampan_obat"), nullptr);
         }},
        {1, 5, 0, range(0, 8), "Go to bed Mawar 02",
         [&](Fixture& f) {
             curtain_task(f);
             EXPECT_FALSE(f.n().tangan_dan_obat->active_self());
         }},
        {1, 6, 1, range(0, 3), "",
         [](Fixture& f) {
             EXPECT_TRUE(f.n().Cube_penutup_pintu->active_self());
             // False means the door closer is armed again, the opposite of conversation 0 in
             // scenario 0, where the flag is expected to be true after the close.
             EXPECT_FALSE(f.melihat->sekali2);
             EXPECT_FALSE(f.n().tangan_dan_obat->active_self());
         }},
        {1, 2, 0, range(0, 2), "", bottle_ready, true, false},
        {2, 5, 1, range(0, 12), "Cek data bed kosong di komputer",
         [](Fixture& f) {
             EXPECT_EQ(f.tag_of("monitor"), "benda");
             EXPECT_EQ(f.raycast->id_komputer, 1);
             EXPECT_FLOAT_EQ(f.raycast->maxDistance, 1.5f);
             EXPECT_TRUE(f.n().Cube_penutup_pintu->active_self());
             EXPECT_FALSE(f.melihat->sekali2);
         },
         false, false},
        {2, 7, 0, range(0, 2), "", bottle_ready, true, false},
        {2, 3, 0, range(0, 7), "Go to bed Mawar 02",
         [&](Fixture& f) {
             curtain_task(f);
             EXPECT_TRUE(f.n().Cube_pemuncul_nampan_di_meja->active_self());
             EXPECT_FALSE(f.melihat->nengok);
         }},
        // In English the grandmother's line 8 also asks the nurse's question, so step 9 is passed over.
        {3, 6, 0, without(range(0, 20), 9), "Go back to your desk",
         [](Fixture& f) {
             EXPECT_TRUE(f.n().Cube_penutup_pintu->active_self());
             EXPECT_FALSE(f.melihat->sekali2);
             EXPECT_FALSE(f.melihat->nengok);
             // The closes differ in these two flags: conversation 3 sets both in scenario 6 and
             // leaves ibu_bangun false in scenario 7, while conversation 111 sets ibu_bangun but
             // not biar_lama.
             EXPECT_TRUE(f.melihat->ibu_bangun);
             EXPECT_TRUE(f.melihat->biar_lama);
         }},
        {3, 6, 1, range(0, 20), "Kembali ke mejamu", nullptr},
        {3, 7, 0, range(0, 20), "Go to bed Mawar 02",
         [&](Fixture& f) {
             curtain_task(f);
             EXPECT_FALSE(f.melihat->nengok);
             EXPECT_FALSE(f.melihat->ibu_bangun);
         }},
        {3, 1, 1, range(0, 11), "",
         [](Fixture& f) {
             EXPECT_EQ(f.tag_of("tirai_panjang_depan_kosong"), "benda");
             EXPECT_FLOAT_EQ(f.raycast->maxDistance, Fixture::reach_before) << "the reach is left as it was";
         },
         false, true},
        {111, 7, 0, range(0, 5), "",
         [](Fixture& f) {
             EXPECT_EQ(f.telepon->id_dialog, 4);
             EXPECT_TRUE(f.n().Cube_penutup_pintu->active_self());
             EXPECT_FALSE(f.melihat->sekali2);
             EXPECT_TRUE(f.melihat->ibu_bangun);
             EXPECT_FALSE(f.melihat->biar_lama);
             // This bell is played as the audio source's own clip, so it must not appear among the
             // one-shots. The farewell's bell is the reverse case and is counted there as a
             // one-shot.
             EXPECT_EQ(f.one_shots("suara_bel_horor").size(), 0u);
             EXPECT_EQ(f.n().audio_suara_efek->clip(), f.n().suara_bel_horor);
         },
         false, false},
    };
    for (const BedsideCase& c : cases) {
        SCOPED_TRACE("conversation " + std::to_string(c.id_dialog) + ", scenario " +
                     std::to_string(c.skenario) + ", language " + std::to_string(c.bahasa));
        build(c.skenario, c.bahasa);
        n().id_dialog = c.id_dialog;
        // The view turn, the phone and the footsteps are all switched on before the talk, so a
        // later check that finds one of them off shows that the talk itself turned it off.
        melihat->nengok = true;
        gadis->hp->set_active(true);
        footsteps->set_enabled(true);
        talk();
        EXPECT_FALSE(CharacterControl::canMove);
        EXPECT_FALSE(footsteps->enabled()) << "her steps stop as the talk opens";
        EXPECT_EQ(n().Cube_ngobrol_sama_cewek->tag(), "Untagged");
        EXPECT_FALSE(n().crosshair->active_self());
        EXPECT_FALSE(panel->active_self());
        const std::vector<Shown> shown = play_on();

        // The step numbers are compared before the texts, so a skipped or extra step shows up as a
        // plain list of numbers. In English a step such as 9 of conversation 3 in scenario 6 must
        // be absent from this list.
        EXPECT_EQ(testing::steps_of(shown), c.steps);
        testing::expect_lines_as_written(shown, conversation(c.id_dialog, c.skenario), lines(),
                                         "br_sc_interak_nenek", c.bahasa);

        // The close: the box goes, the nurse walks again, her controls and the next task come back.
        EXPECT_FALSE(box_shown());
        EXPECT_FALSE(n().ada_dialog);
        EXPECT_TRUE(CharacterControl::canMove);
        EXPECT_TRUE(panel->active_self());
        EXPECT_EQ(line(), "");
        EXPECT_EQ(prompt(), "");
        // The close does not give the box its tag back: it stays as the opening of the talk left
        // it.
        EXPECT_EQ(n().Cube_ngobrol_sama_cewek->tag(), "Untagged");
        EXPECT_EQ(director->text_taskbar->text(), c.task);
        // The bar behind the caption shows only with a task: an empty caption has the terminating
        // zero as its first character, so the expected state is hidden.
        EXPECT_EQ(director->bg_hitam_taskbar->active_self(), c.task[0] != '\0');
        if (c.close)
            c.close(*this);
        EXPECT_EQ(gadis->hp->active_self(), !c.phone_away);
        if (c.phone_away) {
            EXPECT_EQ(gadis->anim_cc_cewek_penunggu_nenek->get_integer("aksi"), 1);
        }

        // A second later the next visit plays the next number, and the crosshair is back.
        run(0.95);
        // The waits bracket each delay. The number must still be the old one at 0.95 s and the
        // next at 1.05 s; the phone is checked the same way at 1.95 s and 2.05 s.
        EXPECT_EQ(n().id_dialog, c.id_dialog);
        EXPECT_FALSE(n().crosshair->active_self());
        run(0.1);
        // The next number is plain addition whatever the conversation, so 0 becomes 1 and 111
        // becomes 112, and the step count returns to 0 for the new talk.
        EXPECT_EQ(n().id_dialog, c.id_dialog + 1);
        EXPECT_EQ(n().dialog_ke, 0);
        EXPECT_TRUE(n().crosshair->active_self());
        run(0.9);
        EXPECT_EQ(gadis->hp->active_self(), !c.phone_away);
        run(0.1);
        EXPECT_EQ(gadis->hp->active_self(), !c.phone_away || c.back_to_phone);
    }
}

// What a talk does at one of its steps, seen on the step before and on the step itself: not earlier, not
// only by the close.
TEST_F(BedsideConversation, EachStepsEffectComesAtItsStep) {
    struct Case {
        const char* what;
        int id_dialog, skenario, step;
        // Reads the scene without changing it, because it is called twice: it must be false on the
        // step before and true on the step itself.
        std::function<bool(Fixture&)> done;
    };
    // Counts bells in the trace, where entries of other kinds or with another clip or none add
    // nothing. This also catches a bell that is not a one-shot, as in conversation 111.
    const auto bells = [this] {
        int rung = 0;
        for (const auto& e : engine_.trace().recorded())
            rung += e.kind == "sound_play" && e.detail.value("clip", "") == "suara_bel_horor" ? 1 : 0;
        return rung;
    };
    const Case cases[] = {
        {"the daughter puts her phone away", 1, 5, 1,
         [](Fixture& f) {
             return !f.gadis->hp->active_self();
         }},
        {"the hand with the medicine goes", 1, 5, 4,
         [](Fixture& f) {
             return !f.n().tangan_dan_obat->active_self();
         }},
        {"the tray's spot by the bed shows", 0, 0, 3,
         [](Fixture& f) {
             return f.n().Cube_pemuncul_nampan_di_meja->active_self();
         }},
        {"the view turns to the grandmother", 3, 6, 3,
         [](Fixture& f) {
             return f.melihat->nengok;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        build(c.skenario);
        n().id_dialog = c.id_dialog;
        // The phone and the hand are shown and the view turn is cleared, so that these effects are
        // not already done when the step before is checked.
        gadis->hp->set_active(true);
        n().tangan_dan_obat->set_active(true);
        melihat->nengok = false;
        talk();
        // Stops one step early and waits for the prompt, so the whole previous line has been typed
        // before the effect is declared absent. A single press then leads to the step under test.
        advance_to(c.step - 1);
        ASSERT_TRUE(wait_for_prompt());
        EXPECT_FALSE(c.done(*this)) << "already at step " << n().dialog_ke;
        ASSERT_TRUE(press_when_ready());
        ASSERT_EQ(n().dialog_ke, c.step);
        EXPECT_TRUE(c.done(*this)) << "at step " << c.step;
    }

    // Conversation 111's bell sounds as its fourth line finishes typing.
    build(7);
    n().id_dialog = 111;
    talk();
    advance_to(3);
    ASSERT_EQ(n().dialog_ke, 3);
    // Steps count from 0, so the fourth line is step 3. One frame is enough to begin it but not to
    // finish typing, which separates a bell at the start of the line from one at its end.
    step(1, frame);
    EXPECT_EQ(bells(), 0) << "the line has only begun";
    ASSERT_TRUE(wait_for_prompt());
    EXPECT_EQ(bells(), 1) << "typed, with its bell";
}

// The trace follows a talk step by step, its close too, and the next visit opens the next number.
TEST_F(BedsideConversation, TheTraceHasEachTalksStartAndEveryStepItRuns) {
    build(0);
    // Turns the trace entries of one kind into "conversation/step" strings, so "0/3" is step 3 of
    // conversation 0. The trace is read from its start each time, which is why the later check
    // lists the first talk again.
    const auto events = [this](const char* kind) {
        std::vector<std::string> out;
        for (const auto& e : engine_.trace().recorded()) {
            if (e.kind == kind) {
                EXPECT_EQ(e.detail["owner"], "br_sc_interak_nenek");
                out.push_back(std::to_string(e.detail["conversation"].get<int>()) + "/" +
                              std::to_string(e.detail["step"].get<int>()));
            }
        }
        return out;
    };
    talk();
    play_on();
    EXPECT_EQ(events("conversation_started"), std::vector<std::string>{"0/0"});
    // Conversation 0 shows lines on steps 0 to 4; the sixth entry, 0/5, is the close, which is
    // traced as a step although it shows no line.
    EXPECT_EQ(events("conversation_step"),
              (std::vector<std::string>{"0/0", "0/1", "0/2", "0/3", "0/4", "0/5"}));
    // The next number is set one second after the close, so a talk opened sooner would still find
    // conversation 0.
    run(1.1);
    talk();
    EXPECT_EQ(events("conversation_started"), (std::vector<std::string>{"0/0", "1/0"}));
}

TEST_F(BedsideConversation, TheGrandmothersStoriesTurnTheViewToWhoeverSpeaks) {
    struct Turn {
        int step;
        const char* target;
    };
    struct Case {
        int skenario;
        std::vector<Turn> turns;
    };
    const std::vector<Case> cases = {
        {6, {{3, "Capsule_lihat_nenek"}, {15, "cewek"}, {17, "Capsule_lihat_nenek"}}},
        {7, {{3, "Capsule_lihat_nenek"}, {14, "cewek"}, {16, "Capsule_lihat_nenek"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("scenario " + std::to_string(c.skenario));
        build(c.skenario, 1);
        n().id_dialog = 3;
        talk();
        std::vector<std::pair<int, std::string>> turned;
        GameObject* last = nullptr;
        // ada_dialog is tested first, so the loop ends at the close without waiting for a prompt
        // that will not come.
        while (n().ada_dialog && wait_for_prompt()) {
            // A turn is noted only when the target differs from the last one noted. Grandmother,
            // daughter, grandmother therefore gives three entries, while the many lines between
            // turns add none.
            if (melihat->nengok && melihat->target != last) {
                last = melihat->target;
                turned.emplace_back(n().dialog_ke, last->name());
                EXPECT_FLOAT_EQ(melihat->speed_nengok, 3.0f);
            }
            ASSERT_TRUE(press_when_ready());
        }
        std::vector<std::pair<int, std::string>> expected;
        for (const Turn& t : c.turns)
            expected.emplace_back(t.step, t.target);
        EXPECT_EQ(turned, expected);
        EXPECT_FALSE(melihat->nengok);
    }
}

TEST_F(BedsideConversation, APressCountsOnlyFromAQuarterSecondAfterThePromptAndAdvancesOneStep) {
    build(0);
    talk();
    const double started = now();
    const std::string first = text_of(0, 0, 0);
    // Typing time plus the quarter second before the prompt: 40 characters at 0.05 s each, for
    // example, would put it at 2.25 s.
    const double prompt_due = static_cast<double>(first.size()) * n().durasi1 + 0.25;

    // While the line is typing, and once it is typed but before its prompt.
    run(0.1);
    EXPECT_NE(line(), first);
    press();
    EXPECT_EQ(n().dialog_ke, 0);
    // With the 0.1 s already run, this stops 0.1 s before the prompt is due and 0.15 s after the
    // last character, so the line is complete while the prompt is still empty.
    run(prompt_due - 0.2);
    EXPECT_EQ(line(), first);
    EXPECT_EQ(prompt(), "");
    press();
    EXPECT_EQ(n().dialog_ke, 0);

    // The prompt is up, but presses wait another quarter second.
    ASSERT_TRUE(wait_for_prompt());
    // Time moves in whole frames, so the prompt may be seen slightly after its exact moment; two
    // frames of slack allow for that.
    EXPECT_NEAR(now() - started, prompt_due, 2 * frame);
    EXPECT_EQ(line(), first);
    EXPECT_TRUE(n().Button_next_dialog->active_self());
    run(0.2);
    press();
    EXPECT_EQ(n().dialog_ke, 0);
    run(0.1);
    // The press comes 0.3 s after the prompt and counts. The second one follows at once and must
    // be ignored, or the talk would stand at step 2.
    press();
    press();
    EXPECT_EQ(n().dialog_ke, 1);
    EXPECT_EQ(prompt(), "");
    EXPECT_FALSE(n().Button_next_dialog->active_self());
}

TEST_F(BedsideConversation, TheFirstNightNeverOffersTheSkipButTheLaterNightsLandTheSkipOnTheClose) {
    build(0);
    talk();
    ASSERT_TRUE(wait_for_prompt());
    run(0.5);
    EXPECT_FALSE(n().Button_skip_dialog->active_self());
    // The skip target is set even on the night that does not show the button, so the target alone
    // does not mean that a skip is on offer.
    EXPECT_EQ(n().id_dialog_skip, 4);

    build(2);
    talk();
    step(1, frame);
    EXPECT_FALSE(n().Button_skip_dialog->active_self()) << "not before the first line is typed";
    ASSERT_TRUE(wait_for_prompt());
    EXPECT_TRUE(n().Button_skip_dialog->active_self());
    // Skipped while the second line is typing: the notice, then the next press goes to the close.
    ASSERT_TRUE(press_when_ready());
    run(0.2);
    n().fungsi_tombol_skip_dialog();
    EXPECT_EQ(line(), dialogue_box::skip_notice);
    EXPECT_EQ(label(), "");
    EXPECT_EQ(n().text_dialog->color(), dialogue_box::color_skip_notice);
    EXPECT_FALSE(n().Button_skip_dialog->active_self());
    EXPECT_TRUE(n().Button_next_dialog->active_self());
    EXPECT_FALSE(panel->active_self());
    // The interrupted line had time left to type. After two more seconds the notice must still
    // stand, which shows that the typing was stopped and does not write over it.
    run(2.0);
    EXPECT_EQ(line(), dialogue_box::skip_notice);
    press();
    // The last line of conversation 0 is step 4, so step 5 is its close: the press after the
    // notice passes over all the lines between.
    EXPECT_EQ(n().dialog_ke, 5);
    EXPECT_FALSE(box_shown());
    EXPECT_FALSE(n().ada_dialog);
    EXPECT_TRUE(CharacterControl::canMove);
    EXPECT_TRUE(n().Cube_penutup_pintu->active_self());
}

TEST_F(BedsideConversation, TheSharedSkipButtonLeavesTheBedsideAloneWhileNoTalkRuns) {
    build(3);
    // The skip target differs from the current step, so a handler that acted without a running
    // talk could show itself by a changed step, a set flag or the notice.
    n().id_dialog = 1;
    n().dialog_ke = 0;
    n().id_dialog_skip = 2;
    n().fungsi_tombol_skip_dialog();
    EXPECT_EQ(n().dialog_ke, 0);
    EXPECT_FALSE(n().bisa_skip);
    EXPECT_NE(line(), dialogue_box::skip_notice);
}

TEST_F(BedsideConversation,
       TheBathroomNoiseIsStoredOnlyAfterTheFirstTalkOfTheSecondNightWithTheDoorNeverOpened) {
    struct Case {
        int skenario;
        bool bathroom_opened;
        int stored;
    };
    // One row expects 1 and each of the others changes the night or the door. The scene start
    // clears the key in every build, so the 1 from the first row cannot carry over into the
    // second.
    for (const Case& c : {Case{1, false, 1}, Case{1, true, 0}, Case{2, false, 0}, Case{0, false, 0}}) {
        SCOPED_TRACE("scenario " + std::to_string(c.skenario) + (c.bathroom_opened ? ", door opened" : ""));
        build(c.skenario);
        raycast->pintu_kamar_mandi_kebuka = c.bathroom_opened;
        talk();
        play_on();
        EXPECT_EQ(engine_.prefs().get_int(keys::ada_suara_di_kamar_mandi), c.stored);
    }
}

TEST_F(BedsideConversation, ATalkWithoutAConversationOnlyOpensTheEmptyBox) {
    build(0);
    n().id_dialog = 4;
    footsteps->set_enabled(true);
    talk();
    EXPECT_FALSE(footsteps->enabled()) << "her steps stop as the box opens, with or without a lock";
    run(3.0);
    EXPECT_TRUE(box_shown());
    EXPECT_EQ(line(), "");
    EXPECT_EQ(prompt(), "");
    EXPECT_FALSE(n().crosshair->active_self());
    EXPECT_FALSE(panel->active_self());
    EXPECT_EQ(n().Cube_ngobrol_sama_cewek->tag(), "Untagged");
    // The movement lock belongs to the conversation and not to the box: with no conversation for
    // this number the box opens and the steps stop, but the nurse can still move.
    EXPECT_TRUE(CharacterControl::canMove);
}

// The daughter waits in the lobby and leaves; the nurse stays locked until the mother's scare.
TEST_F(BedsideConversation, TheFarewellHidesTheBoxForFifteenSecondsWithMovementLockedThenTheNurseIsAlone) {
    build(5);
    n().id_dialog = 11;
    talk();
    advance_to(13);
    ASSERT_EQ(n().dialog_ke, 13);
    const double gap_started = now();
    EXPECT_FALSE(box_shown());
    // During the gap ada_dialog is false while movement stays locked, so code that needs to know
    // whether the nurse may walk has to ask canMove.
    EXPECT_FALSE(n().ada_dialog);
    EXPECT_EQ(line(), "");
    EXPECT_EQ(label(), "");
    EXPECT_FALSE(n().Button_next_dialog->active_self());
    EXPECT_FALSE(CharacterControl::canMove);
    EXPECT_EQ(melihat->target, cewek);
    EXPECT_TRUE(melihat->nengok);
    EXPECT_FLOAT_EQ(melihat->speed_nengok, 3.0f);
    EXPECT_TRUE(gadis->navMeshAgent->enabled()) << "she walks to the lift";

    // Runs to one frame before the end of the gap, then steps that frame alone. The tolerance of
    // 1e-9 covers only rounding, so step 14 must come on exactly that frame.
    run(15.0 - frame);
    EXPECT_FALSE(box_shown());
    EXPECT_EQ(n().dialog_ke, 13);
    EXPECT_FALSE(CharacterControl::canMove);
    step(1, frame);
    EXPECT_NEAR(now() - gap_started, 15.0, 1e-9);
    EXPECT_EQ(n().dialog_ke, 14);
    EXPECT_TRUE(box_shown());
    EXPECT_FALSE(panel->active_self());
    EXPECT_EQ(label(), "Me:");
    EXPECT_EQ(one_shots("suara_bel_horor").size(), 1u);
    EXPECT_EQ(director->elevator_sign->material(0), director->m_lift_sign_lantai_3);

    ASSERT_TRUE(wait_for_prompt());
    EXPECT_EQ(line(), text_of(11, 5, 14));
    ASSERT_TRUE(press_when_ready());
    EXPECT_FALSE(box_shown());
    EXPECT_FALSE(n().ada_dialog);
    EXPECT_FALSE(CharacterControl::canMove);
    // The lift sign changes twice: floor 3 when the box returns at step 14, floor 2 at the close.
    EXPECT_EQ(director->elevator_sign->material(0), director->m_lift_sign_lantai_2);
    // The mother's scare takes over at once, and takes the controls the close gave back.
    EXPECT_EQ(last_event("sequence_started", "ibu"), now());
    EXPECT_EQ(ibu->text_ending_ke_brp->text(), "Ending 6/9");
    EXPECT_FALSE(panel->active_self());
}

}  // namespace
}  // namespace velmora::game
