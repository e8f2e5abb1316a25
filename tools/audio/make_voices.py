#!/usr/bin/env python3
"""Makes the ward's voices: the crying, the laughs, the screams, the humming, the call for help and
the breathing, as small OGG files in content/sounds/ that content/sounds.json names.

    python3 tools/audio/make_voices.py            make every voice
    python3 tools/audio/make_voices.py NAME ...   make only these clips

A voice is spoken by espeak-ng (a woman's or a child's voice, its pitch and speed set), then shaped
with sox (pitch, bends, tremolo, rasp, reverb, filters) and cut to the clip's length in sounds.json;
oggenc writes the file. The game only decodes the results: this tool runs when a voice changes, and
its output is committed. It needs espeak-ng, sox and vorbis-tools (Debian packages).

The output is deterministic: sox runs in repeatable mode without dither and every file gets the
same stream serial, so the same tools make the same bytes.
"""

import json
import os
import shutil
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
CONTENT = os.path.join(ROOT, "content")
RATE = 22050
PEAK_DB = -2          # the synth's clips peak at 0.8 too, so voices and synth sit in one mix
OGG_QUALITY = "2"
OGG_SERIAL = "1"

WOMAN = "en+f4"
GIRL = "en+f5"       # the child: a high, light voice, lifted further by pitch shifting
WHISPER = "en+whisperf"
INDONESIAN_WOMAN = "id+f4"


class Workshop:
    """A temp folder where the pieces of one voice are made, each a mono wav at the game's rate."""

    def __init__(self, folder):
        self.folder = folder
        self.count = 0

    def _new(self):
        self.count += 1
        return os.path.join(self.folder, f"part_{self.count}.wav")

    def say(self, text, voice=WOMAN, pitch=50, speed=120, amplitude=120, *effects):
        """Text spoken by espeak-ng, then through the sox effects given."""
        raw = self._new()
        _run(["espeak-ng", "-v", voice, "-p", str(pitch), "-s", str(speed), "-a", str(amplitude),
              "-w", raw, text])
        return self.shape(raw, *effects)

    def shape(self, source, *effects):
        out = self._new()
        _sox([source], out, "channels", "1", "rate", str(RATE), *effects)
        return out

    def silence(self, seconds):
        out = self._new()
        _run(["sox", "-R", "-D", "-q", "-n", "-r", str(RATE), "-c", "1", "-b", "16", out,
              "trim", "0", f"{seconds:.3f}"])
        return out

    def noise(self, seconds, colour, *effects):
        out = self._new()
        _run(["sox", "-R", "-D", "-q", "-n", "-r", str(RATE), "-c", "1", "-b", "16", out,
              "synth", f"{seconds:.3f}", colour, *effects])
        return out

    def join(self, parts):
        """The parts one after another."""
        out = self._new()
        _sox(parts, out)
        return out

    def at(self, placed, seconds):
        """Parts mixed over a silent bed of `seconds`, each (start time, part)."""
        padded = [self.shape(part, "pad", f"{start:.3f}", "0") for start, part in placed]
        padded.append(self.silence(seconds))
        out = self._new()
        _sox(["-m", *padded] if len(padded) > 1 else padded, out)
        return out


def _run(command):
    result = subprocess.run(command, capture_output=True, text=True)
    if result.returncode != 0:
        raise RuntimeError(f"{' '.join(command)} failed: {result.stderr.strip()}")


def _sox(inputs, out, *effects):
    # -R: repeatable noise and dither choices; -D: no dither, so the bytes never vary.
    _run(["sox", "-R", "-D", "-q", *inputs, "-b", "16", out, *effects])


# ---- the voices: each returns one wav of about the clip's length ----

def scream(w, pitch_cents, rise_cents, seconds, rasp=10):
    """A long open 'aah', rising as the breath pushes, shaking, rough at the top, fading at the end."""
    vowel = w.say("aah", WOMAN, 99, 80, 200, "tempo", "-s", f"{0.45 / seconds:.3f}")
    return w.shape(vowel, "trim", "0", f"{seconds:.3f}", "gain", "-8", "pitch", str(pitch_cents),
                   "bend", f"0.05,{rise_cents},{seconds * 0.45:.3f}",
                   f"{seconds * 0.1:.3f},-{rise_cents // 3},{seconds * 0.3:.3f}",
                   "overdrive", str(rasp), "tremolo", "6.5", "30", "reverb", "35",
                   "fade", "t", "0.04", f"{seconds:.3f}", f"{seconds * 0.3:.3f}")


def cry_out(w, seconds):
    """The nurse hit: a short shout that breaks and falls."""
    vowel = w.say("ah!", WOMAN, 85, 140, 200, "tempo", "-s", "0.5")
    return w.shape(vowel, "gain", "-8", "pitch", "900", "bend", "0.1,-500,0.6", "overdrive", "12",
                   "tremolo", "7", "25", "reverb", "25", "trim", "0", f"{seconds:.3f}",
                   "fade", "t", "0.01", f"{seconds:.3f}", "0.5")


def sob_burst(w, voice, pitch, cents, syllables):
    """One burst of sobbing: short falling 'hu' syllables, a shaking voice, a wet inhale after."""
    parts = []
    for i, syllable in enumerate(syllables):
        said = w.say(syllable, voice, pitch, 110, 160, "gain", "-8", "pitch", str(cents - 60 * i),
                     "bend", "0.02,-250,0.3", "tremolo", "9", "45", "fade", "t", "0.02", "0", "0.08")
        parts.append(said)
        parts.append(w.silence(0.06))
    inhale = w.noise(0.45, "pinknoise", "sinc", "900-4500", "gain", "-22", "fade", "t", "0.25", "0.45",
                     "0.15")
    parts.append(inhale)
    return w.join(parts)


def crying(w, voice, pitch, cents, seconds, bursts, muffle=None):
    """Sobs in bursts, every two seconds or so, with quiet between; `muffle` is a low-pass for a
    door in between. Quiet at both ends, so the loop joins without a click."""
    placed = []
    for i, (start, syllables) in enumerate(bursts):
        placed.append((start, sob_burst(w, voice, pitch, cents + 40 * (i % 2), syllables)))
    mix = w.at(placed, seconds)
    effects = ["reverb", "30", "trim", "0", f"{seconds:.3f}"]
    if muffle:
        effects = ["lowpass", str(muffle), "reverb", "60"] + effects[2:]
    return w.shape(mix, *effects, "fade", "t", "0.05", f"{seconds:.3f}", "0.15")


def laugh(w, text, voice, pitch, speed, cents, seconds, reverb="30", *extra):
    """A run of laughing syllables, each bouncing in pitch."""
    said = w.say(text, voice, pitch, speed, 180)
    return w.shape(said, "gain", "-8", "pitch", str(cents), "tremolo", "5", "20", *extra, "reverb", reverb,
                   "trim", "0", f"{seconds:.3f}", "fade", "t", "0.02", f"{seconds:.3f}", "0.4")


def humming(w, notes, seconds):
    """A closed-mouth 'mmm' carried through a slow tune, each note (cents from the voice, length)."""
    parts = []
    for cents, length in notes:
        hum = w.say("hmm", WOMAN, 40, 80, 160, "silence", "1", "0.02", "1%", "tempo", "-s", "0.3")
        parts.append(w.shape(hum, "gain", "-6", "pitch", str(600 + cents), "trim", "0", f"{length:.3f}",
                             "fade", "t", "0.12", f"{length:.3f}", "0.2"))
    return w.shape(w.join(parts), "lowpass", "1800", "reverb", "50", "trim", "0", f"{seconds:.3f}",
                   "fade", "t", "0.1", f"{seconds:.3f}", "0.6")


def call_for_help(w, seconds):
    """The nurse shouting 'Tolong!' twice inside the stuck lift: loud, strained, boxed in."""
    first = w.say("Tolong!", INDONESIAN_WOMAN, 75, 110, 200, "gain", "-8", "pitch", "400",
                  "overdrive", "6")
    second = w.say("Tolong!", INDONESIAN_WOMAN, 85, 100, 200, "gain", "-8", "pitch", "500",
                   "overdrive", "8")
    mix = w.at([(0.1, first), (1.4, second)], seconds)
    return w.shape(mix, "reverb", "40", "50", "40", "trim", "0", f"{seconds:.3f}",
                   "fade", "t", "0.01", f"{seconds:.3f}", "0.3")


def breathing(w, seconds):
    """Slow heavy breaths down a telephone line: a whispered inhale, a longer exhale, a pause."""
    exhale = w.say("haaah", WHISPER, 30, 80, 180, "silence", "1", "0.02", "1%", "tempo", "-s", "0.75",
                   "trim", "0", "1.1", "fade", "t", "0.25", "1.1", "0.6")
    # Drawing the breath in is the same air backwards, softer and more hissing.
    inhale = w.shape(exhale, "reverse", "highpass", "700", "gain", "-4")
    placed = []
    for start in (0.1, seconds / 2 + 0.1):
        placed += [(start, inhale), (start + 0.85, exhale)]
    mix = w.at(placed, seconds)
    # The line keeps only the telephone's band.
    return w.shape(mix, "sinc", "300-3400", "trim", "0", f"{seconds:.3f}",
                   "fade", "t", "0.05", f"{seconds:.3f}", "0.1")


VOICES = {
    "suara_teriak_lift_jatuh": lambda w, s: scream(w, 1400, 600, s),
    "suara_ibu_bangun_teriak": lambda w, s: scream(w, 1300, 700, s, rasp=14),
    "suara_anak_kecil_teriak": lambda w, s: scream(w, 1800, 500, s),
    "suara_teriak_dipukul": cry_out,
    "suara_ibu_nangis_1": lambda w, s: crying(
        w, WOMAN, 45, 900, s, [(0.2, ["hu", "hu", "huu"]), (2.3, ["hu", "huuu"]),
                               (4.3, ["hu", "hu", "hu", "huu"]), (6.4, ["huu"])]),
    "suara_ibu_nangis_di_kamar_mandi": lambda w, s: crying(
        w, WOMAN, 40, 850, s, [(0.3, ["hu", "huu"]), (2.4, ["hu", "hu", "huuu"]),
                               (4.6, ["huu", "hu"]), (6.5, ["hu"])], muffle=900),
    "suara_anak_kecil_menangis": lambda w, s: crying(
        w, GIRL, 70, 1200, s, [(0.2, ["hu", "hu", "huaa"]), (2.1, ["hu", "huaaa"]), (3.9, ["hiks", "huu"])]),
    "suara_anak_kecil_stop_menangis": lambda w, s: crying(w, GIRL, 70, 1200, s, [(0.05, ["hu", "hiks"])]),
    "suara_anak_kecil_cekikikan": lambda w, s: laugh(
        w, "hi hi hi hi hi. hi hi", GIRL, 80, 200, 900, s),
    "suara_ketawa_kunti": lambda w, s: laugh(
        w, "hi hi hi hi hi hi hi hiii", WOMAN, 90, 170, 700, s, "80", "echo", "0.8", "0.7", "180", "0.35"),
    "suara_tawa_suster_1": lambda w, s: laugh(
        w, "ha ha ha ha ha ha. ha ha ha ha ha ha ha. ha ha ha", WOMAN, 60, 150, 300, s),
    "suara_senandung": lambda w, s: humming(
        w, [(0, 1.2), (200, 0.8), (300, 1.2), (200, 0.8), (-200, 1.8)], s),
    "suara_minta_tolong_di_lift": call_for_help,
    "suara_nafas": breathing,
}


def main(argv):
    names = argv[1:] or sorted(VOICES)
    unknown = [n for n in names if n not in VOICES]
    if unknown:
        print(f"make_voices: no voice named {', '.join(unknown)}", file=sys.stderr)
        return 1
    for tool in ("espeak-ng", "sox", "oggenc"):
        if not shutil.which(tool):
            print(f"make_voices: {tool} is missing (apt-get install espeak-ng sox vorbis-tools)",
                  file=sys.stderr)
            return 1
    with open(os.path.join(CONTENT, "sounds.json"), encoding="utf-8") as f:
        clips = json.load(f)
    for name in names:
        entry = clips.get(name, {})
        target = entry.get("file")
        if target != f"sounds/{name}.ogg":
            print(f"make_voices: sounds.json must name {name}'s file sounds/{name}.ogg", file=sys.stderr)
            return 1
        with tempfile.TemporaryDirectory() as folder:
            w = Workshop(folder)
            length = float(entry["length"])
            made = VOICES[name](w, length)
            final = os.path.join(folder, "final.wav")
            # Exactly the clip's length, peaking where the synth's clips peak.
            _sox([made], final, "gain", "-n", str(PEAK_DB), "pad", "0", f"{length:.3f}",
                 "trim", "0", f"{length:.3f}")
            out = os.path.join(CONTENT, target)
            os.makedirs(os.path.dirname(out), exist_ok=True)
            _run(["oggenc", "--quiet", "-q", OGG_QUALITY, "-s", OGG_SERIAL, "-o", out, final])
        print(f"wrote content/{target} ({os.path.getsize(out)} bytes)")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
