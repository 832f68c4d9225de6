#!/usr/bin/python3
"""Makes the sounds under made/ from lines.tsv, tunes/ and effects.toml. See README.md."""

import argparse
import random
import re
import subprocess
import tempfile
import tomllib
from fractions import Fraction
from pathlib import Path

import numpy as np

HERE = Path(__file__).resolve().parent
MADE = HERE / "made"

# Festival's own pace is too brisk for a three-year-old.
VOICE = """(begin (voice_cmu_us_slt_arctic_hts)
                  (set! hts_engine_params (cons '("-r" 0.88) hts_engine_params)))"""
SOUNDFONT = "/usr/share/sounds/sf3/MuseScore_General_Lite.sf3"

# A sound in the making is an array of mono float samples. RAW says so to sox.
RATE = 44100
RAW = ["-t", "f32", "-r", str(RATE), "-c", "1"]

# In dBFS. Voices and tunes are levelled by their RMS, effects by their loudest tenth of a second.
VOICE_LEVEL = -20
MUSIC_LEVEL = -30.5
EFFECT_LEVEL = -22
EFFECT_PEAK = -6

# General MIDI programs.
INSTRUMENTS = {
    "celesta": 8,
    "glockenspiel": 9,
    "music_box": 10,
    "vibraphone": 11,
    "marimba": 12,
    "xylophone": 13,
    "pizzicato": 45,
    "harp": 46,
    "trumpet": 56,
    "kalimba": 108,
    "woodblock": 115,
}


def read_lines():
    """The spoken text of each resource path."""
    rows = (HERE / "lines.tsv").read_text(encoding="utf-8").splitlines()[1:]
    return dict(row.split("\t") for row in rows if row and not row.startswith("#"))


def read_tunes():
    """The ABC source of each resource path."""
    sources = [file.read_text(encoding="utf-8") for file in sorted(HERE.glob("tunes/*.abc"))]
    return {abc_field(abc, "F"): abc for abc in sources}


def read_effects():
    """The recipe of each resource path."""
    return tomllib.loads((HERE / "effects.toml").read_text(encoding="utf-8"))


def abc_field(abc, letter):
    return re.search(rf"^{letter}:(.*)$", abc, re.MULTILINE)[1]


def run(*command, feed=None):
    return subprocess.run(command, input=feed, stdout=subprocess.PIPE, check=True).stdout


def sox(source, effects="", feed=None):
    """The samples that sox makes of a source. -R gives the same noise on every run."""
    output = run("sox", "-R", "-V1", *source, *RAW, "-", *effects.split(), feed=feed)
    return np.frombuffer(output, np.float32)


def process(samples, effects):
    """Passes samples through sox effects, with headroom because sox clips at full scale."""
    return sox([*RAW, "-"], effects, feed=(normalised(samples) / 4).astype(np.float32).tobytes())


def amplitude(decibels):
    return 10 ** (decibels / 20)


def peak(samples):
    return np.abs(samples).max()


def rms(samples):
    return np.sqrt(np.mean(samples**2))


def loudest_rms(samples):
    window = RATE // 10
    energy = np.cumsum(np.pad(samples, window).astype(float) ** 2)
    return np.sqrt((energy[window:] - energy[:-window]).max() / window)


def normalised(samples):
    return samples / peak(samples)


def transposed(samples, semitones):
    """Higher and shorter, or lower and longer, like a tape at another speed."""
    positions = np.arange(0, len(samples), 2 ** (semitones / 12))
    return np.interp(positions, np.arange(len(samples)), samples)


def mixed(parts):
    """The sum of (start in seconds, samples) pairs."""
    delayed = [np.pad(samples, (round(start * RATE), 0)) for start, samples in parts]
    length = max(map(len, delayed))
    return sum(np.pad(samples, (0, length - len(samples))) for samples in delayed)


def looped(samples, seconds):
    """Folds whatever rings past the end onto the start, so that the loop has no seam."""
    length = round(seconds * RATE)
    return np.pad(samples, (0, -len(samples) % length)).reshape(-1, length).sum(axis=0)


def trimmed(samples):
    """Ends a sound where it has died away."""
    audible = np.flatnonzero(np.abs(samples) > peak(samples) * amplitude(-45))
    return process(samples[: audible[-1]], "fade h .001 reverse fade h .01 reverse")


def with_reverb(samples, amount):
    return process(samples, f"pad 0 3 reverb {amount}")


def perform(abc):
    """Plays ABC notation on the soundfont's instruments."""
    with tempfile.TemporaryDirectory() as folder:
        score, midi, wave = (Path(folder, name) for name in ("tune.abc", "tune.mid", "tune.wav"))
        score.write_text(abc, encoding="utf-8")
        report = run("abc2midi", score, "-o", midi).decode()
        if "Error" in report:
            raise ValueError(report)
        options = f"-niq -r {RATE} -g 0.5 -C0 -R0 -O float".split()
        run("fluidsynth", *options, "-F", wave, SOUNDFONT, midi)
        return sox([wave])


def make_line(text):
    trim_and_turn = "silence 1 .005 .1% fade h .008 reverse"
    with tempfile.NamedTemporaryFile(suffix=".wav") as wave:
        run("text2wave", "-eval", VOICE, "-o", wave.name, feed=text.encode())
        samples = sox([wave.name], f"gain -6 highpass 80 {trim_and_turn} {trim_and_turn}")
    return np.pad(samples * amplitude(VOICE_LEVEL) / rms(samples), RATE // 20)


def make_tune(abc):
    beat, beats_a_minute = abc_field(abc, "Q").split("=")
    beats = abc.count("|") * Fraction(abc_field(abc, "M")) / Fraction(beat)
    samples = looped(with_reverb(perform(abc), 40), beats * 60 / int(beats_a_minute))
    return samples * amplitude(MUSIC_LEVEL) / rms(samples)


def layer_source(layer):
    if "sox" in layer:
        return sox(["-r", str(RATE), "-n"], layer["sox"])
    # The closing rest lets the last note ring.
    return perform(
        f"X:1\nM:none\nL:1/4\nQ:1/4={round(60 / layer.get('step', 0.15))}\nK:C\n"
        f"%%MIDI program {INSTRUMENTS[layer['play']]}\n{layer['notes']} z16\n"
    )


def layer_parts(layer, chance):
    """Each sounding of a layer, as a (start in seconds, samples) pair."""
    source = normalised(layer_source(layer)) * amplitude(layer.get("gain", 0))
    for index, start in enumerate(layer.get("at", [0])):
        samples = transposed(source, index * layer.get("rise", 0))
        if scatter := layer.get("scatter"):
            for _ in range(scatter["count"]):
                grain = transposed(samples, chance.uniform(-1, 1) * scatter["semitones"])
                yield start + chance.uniform(0, scatter["seconds"]), grain * chance.uniform(0.4, 1)
        else:
            yield start, samples


def make_effect(recipe):
    chance = random.Random(1)
    samples = mixed(part for layer in recipe["layers"] for part in layer_parts(layer, chance))
    if "reverb" in recipe:
        samples = with_reverb(samples, recipe["reverb"])
    if "length" in recipe:
        samples = process(samples, f"fade h 0 {recipe['length']} {recipe['length'] / 2}")
    samples = looped(samples, recipe["loop"]) if "loop" in recipe else trimmed(samples)
    gain = amplitude(recipe.get("level", EFFECT_LEVEL)) / loudest_rms(samples)
    return samples * min(gain, amplitude(EFFECT_PEAK) / peak(samples))


def save(samples, name):
    file = MADE / name
    file.parent.mkdir(parents=True, exist_ok=True)
    pcm = np.round(np.clip(samples, -1, 1) * 32767).astype("<i2").tobytes()
    if file.suffix == ".wav":
        run("sox", "-t", "s16", "-L", "-r", str(RATE), "-c", "1", "-", file, feed=pcm)
    else:
        # A fixed serial number keeps an unchanged sound's file unchanged.
        run("oggenc", *f"-Q -q 4 -s 1 -r -C 1 -R {RATE}".split(), "-o", file, "-", feed=pcm)
    print(f"{name}: {len(samples) / RATE:.2f} s")


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("paths", nargs="*", help="resource paths such as Vo/5 (default: all)")
    wanted = parser.parse_args().paths

    sounds = {}
    for path, text in read_lines().items():
        sounds[path] = make_line, text, ".ogg"
    for path, abc in read_tunes().items():
        sounds[path] = make_tune, abc, ".ogg"
    for path, recipe in read_effects().items():
        # Vorbis leaves a click at the seam of a short, steady loop.
        sounds[path] = make_effect, recipe, ".wav" if "loop" in recipe else ".ogg"

    if unknown := [path for path in wanted if path not in sounds]:
        parser.error(f"no source for {', '.join(unknown)}")
    for path in wanted or sounds:
        make, source, suffix = sounds[path]
        save(make(source), path + suffix)


if __name__ == "__main__":
    main()
