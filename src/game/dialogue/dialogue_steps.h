#pragma once

// The steps of the dialogue box's protocol that the conversation behaviours (ward, curtain, telephone)
// play alike, written once over the fields they all carry under the same names: text_enter_next,
// sc_Raycast, Button_next_dialog, ada_dialog, sekali and, for the talks that can be skipped or jump,
// dialog_ke, bisa_skip, id_dialog_skip, lompat_dialog and jumlah_lompatan.

#include "engine/core/game_object.h"
#include "engine/ui/graphic.h"
#include "game/dialogue/br_sc_anim_text_dialog.h"
#include "game/dialogue/dialogue_box.h"
#include "game/interaction/br_sc_raycast.h"

namespace velmora::game::dialogue_steps {

// The prompt for the next line is up, with the next-line button where the look ray shows it.
template <class Talk>
void show_prompt(Talk& talk) {
    talk.text_enter_next->set_text(dialogue_box::prompt_next);
    talk.sc_Raycast->munculkan_button_next_dialog();
}

// The first prompt of a talk, from which on it accepts presses.
template <class Talk>
void first_prompt(Talk& talk) {
    show_prompt(talk);
    talk.ada_dialog = true;
}

// A press's line is typed: presses count again and, while the talk runs, its prompt and the
// next-line button are back.
template <class Talk>
void prompt_again(Talk& talk) {
    talk.sekali = false;
    if (!talk.ada_dialog)
        return;
    show_prompt(talk);
    talk.Button_next_dialog->set_active(true);
}

// A counted press: the step after the skip's landing once the skip was used, otherwise the next one,
// further by the lines a jump passes over; no press counts until the next prompt.
template <class Talk>
void advance(Talk& talk) {
    if (talk.bisa_skip) {
        talk.dialog_ke = talk.id_dialog_skip;
        talk.bisa_skip = false;
    }
    talk.dialog_ke += 1;
    if (talk.lompat_dialog) {
        talk.dialog_ke += talk.jumlah_lompatan;
        talk.lompat_dialog = false;
    }
    talk.sekali = true;
    talk.text_enter_next->set_text("");
}

// The skip button on a running talk: the skip notice replaces the line at once, and the next press
// goes on from the skip's landing.
template <class Talk>
void skip(Talk& talk) {
    talk.dialog_ke = talk.id_dialog_skip;
    talk.Button_skip_dialog->set_active(false);
    talk.text_dialognya = dialogue_box::skip_notice;
    dialogue_box::show_skip_notice(*talk.text_nama_orang, *talk.text_dialog);
    talk.sc_Anim_Text_Dialog->skip_animasi_text();
    talk.bisa_skip = true;
    talk.sekali = false;
    talk.Button_next_dialog->set_active(true);
    talk.sc_Raycast->hilangkan_panel_tombol2x();
}

}  // namespace velmora::game::dialogue_steps
