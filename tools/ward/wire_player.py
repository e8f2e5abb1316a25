"""Wires the nurse's body and the touch controls of the main scene.

- `player`: CharacterControl (walk, look, the movement lock, footsteps, look sensitivity) and
  MobileInput, which hands the joystick's direction and the look field's travel to it every frame.
- `jsContainer`: the joystick, its knob `bola_joystick` the background's first child.
- `touch_screen`: the look field over the right half of the screen.
- The pause panel's `slider` sets the look speed as it moves; `Button_reset_sensitivitas` puts it
  back to 0.25.
"""

from scene_builder import Ref, SceneError, behaviour, bind_event

# What the rest of the night assumes: the gait cues and the joystick's footstep loudness test for a
# walking speed of 4, and the child sets 4 and 6 again when he disappears.
WALKING_SPEED = 4
RUNNING_SPEED = 6
GRAVITY = 20
LOOK_X_LIMIT = 45
# Replaced at scene start by the stored sensitivity / 100.
LOOK_SPEED = 2

FOOTSTEPS = "audio_langkah_kaki"



def wire_main(b):
    player = b.find("player")
    stick = b.find("jsContainer")
    if stick.children()[0].name != "bola_joystick":
        raise SceneError("the joystick's knob bola_joystick must be the first child of jsContainer")

    # One looping source for the walk: the joystick switches it on while a diagonal drag walks her
    # and off on release, and the scripted scenes silence it. Switching it on must start it.
    footsteps = b.find(FOOTSTEPS).component("AudioSource")
    footsteps["play_on_enable"] = True
    footsteps["loop"] = True
    footsteps["enabled"] = False

    player.add(behaviour(
        "CharacterControl",
        walkingSpeed=WALKING_SPEED,
        runningSpeed=RUNNING_SPEED,
        gravity=GRAVITY,
        playerCamera=Ref("MainCamera_player"),
        lookSpeed=LOOK_SPEED,
        lookXLimit=LOOK_X_LIMIT,
        audio_s_melangkah=Ref(FOOTSTEPS),
        Panel_tombol2x_controller=Ref("Panel_tombol2x_controller"),
        text_test=Ref("text_test"),
        sc_JoyStick=Ref("jsContainer"),
        slider_mouse_sensitivity=Ref("slider"),
    ))
    player.add(behaviour("MobileInput", joyStick=Ref("jsContainer"), TouchField=Ref("touch_screen")))

    stick.add(behaviour(
        "sc_JoyStick",
        bola_joystick=Ref("bola_joystick"),
        characterControl=Ref("player"),
        audio_suara_langkah=Ref(FOOTSTEPS),
    ))
    b.find("touch_screen").add(behaviour("FixedTouchField"))

    bind_event(b, "slider", "Slider", "on_change", player, "CharacterControl", "rubah_look_sensitivity")
    bind_event(b, "Button_reset_sensitivitas", "Button", "on_click", player, "CharacterControl",
          "tombol_reset_look_sensitivity")

