"""Puts a `setting_switch` on a switch button made by ui_widgets.setting_switch, for the player's
setting it steps (src/game/frontend/switch_settings.cpp names them), with its click bound."""

from scene_builder import Ref, behaviour, bind_event


def wire_switch(b, button, setting, click_source):
    owner = b.find(button)
    owner.add(behaviour("setting_switch", setting=setting, text_label=Ref("text_" + button),
                        audio_klik=Ref(click_source), suara_klik="suara_klik"))
    bind_event(b, button, "Button", "on_click", owner.id, "setting_switch", "ganti_setting")
