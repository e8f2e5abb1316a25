#!/usr/bin/env bash
# A person's first minute at the desktop, played with real X events (xdotool) in a virtual display:
# the content warning's Continue by its key, New Game by a click, the ride, Esc, the window's focus
# away and back while paused, Esc, a picture, a turn with the held mouse, W held, another picture;
# then the autopilot's shortest night in the window, handed over at its ending for a real click on
# the lead-on button. Both are recorded (--record) and replayed headless. Run under xvfb-run:
# window_desktop_play.sh VELMORA DIR; what happened is left in DIR for the test to read (the traces,
# the sound, the pictures, the times of the keys, the replays' traces and timelines).
set -u
velmora=$1
dir=$2
play=$dir/play
mkdir -p "$play"
stamp() { date +%s.%N >>"$dir/$1"; }

# The film's grain moves every frame; the test tells standing from walking by still pictures.
printf '{"string": {"velmora.film_grain": "off"}}\n' >"$play/prefs.json"
LIBGL_ALWAYS_SOFTWARE=1 "$velmora" --scene scene_menu_awal --seconds 120 --profile "$play" \
    --trace "$play/trace.jsonl" --sound-file "$play/sound.wav" --record "$play/play.rec" \
    >"$play/out.txt" 2>&1 &
game=$!
window=$(xdotool search --sync --name Velmora | head -n 1)
root=$(xdotool search --maxdepth 0 --name "" | head -n 1)
xdotool windowfocus --sync "$window"
# The game reads its events once a frame: what comes before the frame that takes it would be taken
# together with it. So each step waits for the game to have done the last, or for a good while.
until grep -q '^first frame drawn' "$play/out.txt"; do sleep 0.25; done
sleep 3                             # the sound is made after the first frame
xdotool key Return                  # the content warning's Continue, its main button
sleep 2
for _ in $(seq 1 10); do
    xdotool mousemove 640 240 click 1   # New Game
    for _ in $(seq 1 16); do
        grep -q '^skenario:0' "$play/out.txt" && break 2   # the ward has opened
        sleep 0.25
    done
done
sleep 18                            # its lift rides up for 13.25 s
xdotool key Escape
stamp paused
sleep 1.5
xdotool windowfocus "$root"         # the player looks away
sleep 1.5
xdotool windowfocus --sync "$window"
sleep 1.5
xdotool key Escape
stamp resumed
sleep 1.5
xdotool key F12                     # standing
sleep 0.5
xdotool key F12                     # standing still
sleep 0.5
xdotool mousemove_relative -- 720 0 # a half turn at the default sensitivity, towards the car's back
sleep 0.7
xdotool key F12                     # turned
sleep 0.3
stamp walking
xdotool keydown w
sleep 1.5
xdotool keyup w
stamp stopped
sleep 0.5
xdotool key F12                     # after the walk
sleep 0.5
kill -TERM "$game"                  # closes the window as its close button would
wait "$game"
echo "$?" >"$play/exit"

ending=$dir/ending
mkdir -p "$ending"
LIBGL_ALWAYS_SOFTWARE=1 "$velmora" --autoplay 4 --controls desktop --speed 4 --hand-over 30 \
    --profile "$ending" --trace "$ending/trace.jsonl" --record "$ending/night.rec" >"$ending/out.txt" 2>&1 &
autopilot=$!
for _ in $(seq 1 240); do
    grep -q "the window is the player's now" "$ending/out.txt" && break
    sleep 0.25
done
sleep 1
xdotool mousemove 640 532 click 1   # the lead-on button under the ending's panel
wait "$autopilot"
echo "$?" >"$ending/exit"

for run in "$play/play.rec" "$ending/night.rec"; do
    "$velmora" --headless --replay "$run" --trace "$run.trace.jsonl" >"$run.timeline.txt" 2>"$run.err.txt"
    echo "$?" >"$run.exit"
done
