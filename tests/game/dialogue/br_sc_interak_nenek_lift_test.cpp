// The ward conversation's scenes in the broken lift of the last night and the dead nurse's evening:
// who may move when, what each scene sets going, the button's burst and the fall, the delayed lines.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/dialogue/ward_conversation_fixture.h"

namespace velmora::game {
namespace {

using Fixture = testing::WardConversation;
// Adds a reader for the pose of doors and bodies in the lift, which are looked up by their scene
// name.
class LiftScenes : public Fixture {
protected:
    // The name has to belong to an object in the scene that carries an Animator, as both pointers
    // are used unchecked.
    int aksi_of(const char* name) {
        return scene().find(name)->get_component<Animator>()->get_integer("aksi");
    }
};

// before is the state the test sets up, after_first_step is read as soon as the scene has opened,
// and after_close when its last line has been pressed away.
struct LockCase {
    int id_dialog;
    bool before, after_first_step, after_close;
    double next_number_after;  // when dialog_selesai moves id_dialog on
};

TEST_F(LiftScenes, EachSceneLocksOrFreesTheNurseAsItsTableSays) {
    // Conversation 136 appears twice because it leaves movement as it finds it, which takes a
    // locked and a free start to show. 135 and 137 free the nurse at their opening, 138 and 139
    // lock her until the close, and 140 keeps her locked beyond it.
    const std::vector<LockCase> cases = {
        {135, false, true, true, 1.0},  {136, false, false, false, 0.15}, {136, true, true, true, 0.15},
        {137, false, true, true, 0.15}, {138, true, false, true, 1.0},    {139, true, false, true, 1.0},
        {140, true, false, false, 1.0},
    };
    for (const LockCase& c : cases) {
        SCOPED_TRACE("conversation " + std::to_string(c.id_dialog) + (c.before ? " (free before)" : ""));
        build(8);
        control->bisa_gerak(c.before);
        start_scene(c.id_dialog);
        EXPECT_TRUE(box_shown());
        EXPECT_EQ(CharacterControl::canMove, c.after_first_step);
        play_on();
        EXPECT_FALSE(n().ada_dialog);
        EXPECT_FALSE(box_shown());
        EXPECT_EQ(prompt(), "");
        EXPECT_TRUE(panel->active_self());
        EXPECT_EQ(CharacterControl::canMove, c.after_close);
        // The number must hold until one frame before its time and have moved one frame after it,
        // so a close that takes 0.15 s cannot pass for one that takes a full second.
        run(c.next_number_after - frame);
        EXPECT_EQ(n().id_dialog, c.id_dialog);
        run(2 * frame);
        EXPECT_EQ(n().id_dialog, c.id_dialog + 1);
    }
}

TEST_F(LiftScenes,
       TheStoppedLiftFlickersShowsTheErrorHandsTheNurseHerPhoneAndOffersTheSignalTenSecondsLater) {
    build(8);
    control->bisa_gerak(false);
    start_scene(135, false);
    std::vector<Shown> shown;
    // Played by hand and not with play_on(), because the effects have to be checked at the step
    // they belong to.
    while (n().ada_dialog) {
        ASSERT_TRUE(wait_for_prompt());
        // Recorded once the prompt is up, when the line is completely typed and can be compared
        // with the stored text.
        shown.push_back({n().dialog_ke, line(), label(), n().text_dialog->color()});
        if (n().dialog_ke == 3) {
            EXPECT_EQ(line(), "?");
            EXPECT_EQ(n().anim_cc_efek_lampu_lift->get_integer("aksi"), 1);
            EXPECT_EQ(director->tombol_lift_dalam->material(0), director->m_lift_tombol_error);
            EXPECT_EQ(one_shots("suara_kelip_lampu").size(), 1u);
        }
        if (n().dialog_ke == 6) {
            EXPECT_TRUE(n().tangan_dan_hp_suster->active_self());
        }
        if (n().dialog_ke == 7) {
            EXPECT_EQ(n().anim_cc_efek_lampu_lift->get_integer("aksi"), 2);
        }
        ASSERT_TRUE(press_when_ready());
        // After the press dialog_ke is already the new step, so the second is counted from the
        // press that reaches step 6. The check further up sees the same step later, with the phone
        // in her hand.
        if (n().dialog_ke == 6) {
            run(1.0 - frame);
            EXPECT_FALSE(n().tangan_dan_hp_suster->active_self());
            run(frame);
            EXPECT_TRUE(n().tangan_dan_hp_suster->active_self());
        }
    }
    ASSERT_EQ(shown.size(), 9u);
    for (const Shown& s : shown) {
        EXPECT_EQ(s.label, "Me:");
        EXPECT_EQ(s.color, dialogue_box::color_player);
        EXPECT_EQ(s.text, text_of(135, 8, s.step));
    }
    EXPECT_EQ(one_shots("suara_minta_tolong_di_lift").size(), 2u);

    const double closed_at = now();
    // The signal is counted from the close of the scene and needs nothing from the player.
    EXPECT_NEAR(run_until([&] { return n().Cube_dapat_sinyal->active_self(); }, 12.0), 10.0, frame);
    EXPECT_NEAR(now() - closed_at, 10.0, frame);
}

TEST_F(LiftScenes, TheSignalTheCrackAndTheHeldFeetSetReachAndSpeedsAsTheNurseGoes) {
    build(8);
    start_scene(136);
    EXPECT_TRUE(n().Cube_biar_gak_keluar_jalur_lift->active_self());
    play_on();
    EXPECT_FLOAT_EQ(control->lookSpeed, 0.25f);
    EXPECT_FLOAT_EQ(raycast->maxDistance, 2.0f);
    EXPECT_TRUE(melihat->audio_s_hp->is_playing()) << "the call to her colleague rings";

    // Speeds and reach are set to values the scene does not use, so that each one found right
    // afterwards must have been written by conversation 137.
    control->walkingSpeed = 1.0f;
    control->runningSpeed = 1.0f;
    control->lookSpeed = 2.0f;
    raycast->maxDistance = 3.0f;
    start_scene(137);
    advance_to(1);
    // The "!" is delayed: the press clears the box first, and the text is there only by the time
    // the prompt appears.
    EXPECT_EQ(line(), "");
    ASSERT_TRUE(wait_for_prompt());
    EXPECT_EQ(line(), "!");
    EXPECT_EQ(aksi_of("pintu_lift"), 3);
    EXPECT_EQ(pintu_lift_sound->one_shots().size(), 1u);
    advance_to(2);
    // The reach changes twice in this scene, to 2.0 at step 2 and to 1.5 by its end.
    EXPECT_FLOAT_EQ(raycast->maxDistance, 2.0f);
    EXPECT_EQ(melihat->audio_s_hp->clip(), melihat->suara_putus_telepon) << "the call drops";
    EXPECT_TRUE(melihat->Cube_penghalang_jalan_di_lift->active_self());
    play_on();
    EXPECT_FLOAT_EQ(control->walkingSpeed, 4.0f);
    EXPECT_FLOAT_EQ(control->runningSpeed, 6.0f);
    EXPECT_FLOAT_EQ(control->lookSpeed, 0.25f);
    EXPECT_FLOAT_EQ(raycast->maxDistance, 1.5f);

    raycast->maxDistance = 2.0f;
    control->lookSpeed = 2.0f;
    start_scene(138);
    // Read before any press, so the reach is set by the opening; the looking speed is checked only
    // after the scene has been played out.
    EXPECT_FLOAT_EQ(raycast->maxDistance, 1.5f);
    play_on();
    EXPECT_FLOAT_EQ(control->lookSpeed, 0.25f);
}

TEST_F(LiftScenes, TheGhostsShutTheDoorsTheMotherSpeaksAndTheButtonBurstsBeforeTheFall) {
    build(8);
    // Conversations 139, 140 and 141 run on one ward without a rebuild, since each starts from
    // what the last one left: the father's body, the shut doors, the tagged button.
    start_scene(139);
    EXPECT_TRUE(n().audio_suara_musik->is_playing());
    EXPECT_EQ(ibu->mesh_ibu->material(0), ibu->m_ibu_mulut_kebuka) << "the mother's mouth falls open";
    play_on();
    EXPECT_EQ(tag_of("Cube_badan_bapak_1"), "benda");
    EXPECT_TRUE(telepon->bapak_1->active_self());
    EXPECT_FLOAT_EQ(telepon->bapak_1->local_position().x,
                    telepon->lokasi_bapak_nutup_lift->local_position().x);

    // The father's body: the nurse goes on speaking in her own colours.
    start_scene(140);
    EXPECT_FALSE(CharacterControl::canMove);
    EXPECT_EQ(label(), "Me:");
    EXPECT_EQ(n().text_nama_orang->color(), dialogue_box::color_player);
    advance_to(3);
    EXPECT_EQ(aksi_of("pintu_lift"), 4);
    EXPECT_EQ(aksi_of("bapak_1"), 2);
    advance_to(4);
    EXPECT_EQ(label(), "Mother:");
    EXPECT_EQ(n().text_dialog->color(), dialogue_box::color_other);
    EXPECT_EQ(aksi_of("bapak_1"), 0);
    EXPECT_EQ(one_shots("suara_bel_horor_2").size(), 1u);
    EXPECT_EQ(tag_of("tombol_lift_dalam"), "benda");
    EXPECT_EQ(melihat->target, telepon->ibu);
    EXPECT_FLOAT_EQ(melihat->speed_nengok, 3.0f);
    // This press closes conversation 140. The nurse's look passes from the mother to the button
    // and the reach grows to 2.0, but she cannot walk.
    ASSERT_TRUE(press_when_ready());
    EXPECT_EQ(melihat->target, scene().find("tombol_lift_dalam"));
    EXPECT_FALSE(CharacterControl::canMove);
    EXPECT_FLOAT_EQ(raycast->maxDistance, 2.0f);
    EXPECT_EQ(one_shots("suara_awal_tombol_lift_rusak").size(), 1u);

    // The button inside the car.
    start_scene(141);
    // The recorded sounds add up across scenes: one from the close of 140 and one from the opening
    // of 141.
    EXPECT_EQ(one_shots("suara_awal_tombol_lift_rusak").size(), 2u);
    ASSERT_TRUE(press_when_ready());
    const double burst_at = now();
    EXPECT_EQ(one_shots("suara_ledakan_tombol_lift"), std::vector<double>{burst_at});
    EXPECT_TRUE(n().Spark_tombol_lift->is_playing());
    EXPECT_TRUE(n().Smoke_tombol_lift->is_playing());

    // Line 2 follows the first press it accepts and runs on by itself into the fall.
    ASSERT_TRUE(press_when_ready());
    const double line_2_at = now();
    EXPECT_EQ(n().dialog_ke, 2);
    EXPECT_FALSE(n().audio_suara_musik->is_playing());
    run_until([&] { return n().dialog_ke == 3; }, 2.0);
    // A single character at 0.035 s and the 0.25 s pause make 0.285 s. Where other lines would
    // offer a prompt now, this one moves to step 3 unasked.
    EXPECT_NEAR(now() - line_2_at, 0.035 + 0.25, frame);
    EXPECT_FALSE(n().ada_dialog);
    EXPECT_FALSE(box_shown());
    EXPECT_FALSE(panel->active_self());
    EXPECT_FALSE(n().Button_next_dialog->active_self());
    EXPECT_FALSE(CharacterControl::canMove);
    // The fall's sequence starts on the same frame as step 3, with no gap in which the nurse could
    // act.
    EXPECT_EQ(last_event("sequence_started", "Skenario"), now());

    // The lightning shows for exactly one second, from 0.25 s after the burst.
    EXPECT_EQ(last_event("activated", "efek_petir") - burst_at, 0.25);
    run_until([&] { return !n().efek_petir->active_self(); }, 3.0);
    EXPECT_EQ(last_event("deactivated", "efek_petir") - last_event("activated", "efek_petir"), 1.0);
    EXPECT_FALSE(CharacterControl::canMove);
}

TEST_F(LiftScenes, ASceneStartedBeforeTheLastClosesBookkeepingKeepsItsOwnNumber) {
    build(8);
    start_scene(140);
    play_on();
    // The nurse turns to the button and uses it at once, before the close's second is up.
    run(0.5);
    start_scene(141);
    // Goes past the second that the close of 140 was still waiting for. Had it raised the number
    // regardless, 141 would have become 142 under the running scene.
    run(1.0);
    EXPECT_EQ(n().id_dialog, 141);
    EXPECT_EQ(n().dialog_ke, 0);
    advance_to(2);
    run_until([&] { return n().dialog_ke == 3; }, 2.0);
    EXPECT_EQ(last_event("sequence_started", "Skenario"), now());

    // A visit that relies on the counter plays the next number.
    build(0);
    n().id_dialog = 0;
    talk();
    play_on();
    // Half a second into the close the counter still reads 0, so talk() has to move on to 1 by
    // itself to avoid playing the same conversation again.
    run(0.5);
    talk();
    EXPECT_EQ(n().id_dialog, 1);
    // The rest of the first close's second runs out here and must not add a further step to the
    // number.
    run(1.0);
    EXPECT_EQ(n().id_dialog, 1);
    ASSERT_TRUE(wait_for_prompt());
    EXPECT_EQ(line(), text_of(1, 0, 0));
}

TEST_F(LiftScenes, TheDeadNursesEveningShowsItsDelayedLinesAndEndsOnAPleaNoPressAdvances) {
    build(9);
    start_scene(145);
    EXPECT_FALSE(CharacterControl::canMove);
    // The parent is checked together with the position, since local coordinates mean a place in
    // the ward only relative to that parent.
    EXPECT_EQ(n().Cube_lok_bapak_tendang->parent(), n().Skenario);
    EXPECT_EQ(n().Cube_lok_bapak_tendang->local_position(), glm::vec3(-5.0f, 0.2f, -2.0f));
    advance_to(2);
    EXPECT_TRUE(telepon->cewek_2->active_self());
    EXPECT_EQ(telepon->ibu->local_position(), telepon->lokasi_ibu_mau_balas_dendam->local_position());
    advance_to(4);
    EXPECT_EQ(label(), "Unknown:");

    // Step 5: the nurse's "!" comes 1.5 s after the press, in her colours, and waits for a press.
    ASSERT_TRUE(press_when_ready());
    const double pressed_at = now();
    EXPECT_EQ(line(), "");
    EXPECT_EQ(label(), "");
    // The colour changes with the press although name and line stay empty until the "!" arrives,
    // so the late text does not show in the previous speaker's colour.
    EXPECT_EQ(n().text_dialog->color(), dialogue_box::color_player);
    EXPECT_EQ(one_shots("suara_bel_horor_2"), std::vector<double>{pressed_at});
    EXPECT_EQ(melihat->target, n().ibu);
    EXPECT_FLOAT_EQ(melihat->speed_nengok, 2.0f);
    run_until([&] { return label() == "Me:"; }, 3.0);
    EXPECT_NEAR(now() - pressed_at, 1.5, frame);
    ASSERT_TRUE(wait_for_prompt());
    EXPECT_EQ(line(), "!");
    ASSERT_TRUE(press_when_ready());
    EXPECT_EQ(n().dialog_ke, 6);
    EXPECT_EQ(label(), "Mother:");

    // Step 13: the plea 4 s later; its prompt and button come, but nothing advances it.
    advance_to(13);
    const double beaten_at = now();
    EXPECT_EQ(last_event("sequence_started", "bapak_1"), beaten_at) << "the father's beating";
    EXPECT_EQ(line(), "");
    // While the plea is pending there is no button either, so the player has nothing to press
    // during the beating.
    EXPECT_FALSE(n().Button_next_dialog->active_self());
    run_until([&] { return label() == "Me:"; }, 5.0);
    EXPECT_NEAR(now() - beaten_at, 4.0, frame);
    EXPECT_EQ(n().text_dialog->color(), dialogue_box::color_player);
    ASSERT_TRUE(wait_for_prompt());
    EXPECT_EQ(line(), text_of(145, 9, 13));
    EXPECT_TRUE(n().Button_next_dialog->active_self());
    // The extra second makes sure that the press is not refused for coming too early; step 13 is
    // the end, and the box stays up.
    run(1.0);
    press();
    EXPECT_EQ(n().dialog_ke, 13);
    EXPECT_TRUE(box_shown());
}

}  // namespace
}  // namespace velmora::game
