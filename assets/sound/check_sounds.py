#!/usr/bin/python3
"""Measures the sounds under made/: levels, clipping, loop seams, copies and clarity of speech."""

import itertools
import re
import sys
import tempfile
from pathlib import Path

import numpy as np
from make_sounds import MADE, peak, read_effects, read_lines, read_tunes, rms, run, sox

QUIETEST_PEAK = -30  # dBFS
LOUDEST_PEAK = -1
VOICE_OVER_MUSIC = (8, 12)  # dB
MOST_LIKENESS = 0.9
MOST_WORD_ERRORS = 0.2
MOST_BYTES = 8_000_000


def decibels(amplitude):
    return 20 * np.log10(max(amplitude, 1e-9))


def check_levels(sounds, lines, tunes):
    peaks = {path: decibels(peak(samples)) for path, samples in sounds.items()}
    print(f"peaks: {min(peaks.values()):.1f} to {max(peaks.values()):.1f} dBFS")
    for path, level in peaks.items():
        if not QUIETEST_PEAK < level < LOUDEST_PEAK:
            yield f"{path} peaks at {level:.1f} dBFS"

    gaps = [decibels(rms(sounds[line]) / rms(sounds[tune])) for line in lines for tune in tunes]
    print(f"voices above music: {min(gaps):.1f} to {max(gaps):.1f} dB")
    if min(gaps) < VOICE_OVER_MUSIC[0] or max(gaps) > VOICE_OVER_MUSIC[1]:
        yield "voices and music are out of balance"


def check_seams(loops):
    """A seam clicks when its step is greater than nearly all the steps within the sound."""
    for path, samples in loops.items():
        if abs(samples[0] - samples[-1]) > np.percentile(np.abs(np.diff(samples)), 99):
            yield f"{path} clicks at its seam"


def check_copies(sounds):
    """Likeness is the best correlation of two sounds' openings at any offset; a copy scores 1."""
    opening = 2**16
    spectra = {
        path: np.fft.rfft(samples[:opening] / np.linalg.norm(samples[:opening]), 2 * opening)
        for path, samples in sounds.items()
    }
    pairs = [
        (peak(np.fft.irfft(spectra[a] * spectra[b].conj())), a, b)
        for a, b in itertools.combinations(spectra, 2)
    ]
    print("most alike: {:.2f}, {} and {}".format(*max(pairs)))
    for likeness, a, b in pairs:
        if likeness > MOST_LIKENESS:
            yield f"{a} and {b} are nearly the same"


def recognise(file):
    with tempfile.TemporaryDirectory() as folder:
        wave, log = Path(folder, "line.wav"), Path(folder, "log")
        run("sox", "-R", file, "-r", "16000", "-b", "16", wave, "pad", ".3", ".3")
        return run("pocketsphinx_continuous", "-infile", wave, "-logfn", log).decode()


def words(text):
    return re.findall(r"[a-z']+", text.lower())


def edit_distance(said, heard):
    row = list(range(len(heard) + 1))
    for i, word in enumerate(said, 1):
        above, row = row, [i]
        for j, guess in enumerate(heard):
            row.append(min(above[j] + (word != guess), above[j + 1] + 1, row[j] + 1))
    return row[-1]


def check_speech(files, lines):
    errors = total = 0
    for path, text in lines.items():
        said, heard = words(text), words(recognise(files[path]))
        errors += edit_distance(said, heard)
        total += len(said)
        if said != heard:
            print(f'  {path}: "{text}" heard as "{" ".join(heard)}"')
    print(f"word errors: {errors} of {total} ({errors / total:.1%})")
    if errors / total > MOST_WORD_ERRORS:
        yield "the lines are hard to make out; reword those that were misheard"


def find_faults():
    lines, tunes, effects = read_lines(), read_tunes(), read_effects()
    files = {str(file.relative_to(MADE).with_suffix("")): file for file in MADE.rglob("*.*")}
    if unmatched := files.keys() ^ {*lines, *tunes, *effects}:
        yield f"not made, or made without a source: {', '.join(sorted(unmatched))}"
        return

    size = sum(file.stat().st_size for file in files.values())
    print(f"{len(lines)} lines, {len(tunes)} tunes, {len(effects)} effects: {size / 1e6:.1f} MB")
    if size > MOST_BYTES:
        yield "the sounds take too much room"

    sounds = {path: sox([file]) for path, file in files.items()}
    loops = [*tunes, *(path for path, recipe in effects.items() if "loop" in recipe)]
    yield from check_levels(sounds, lines, tunes)
    yield from check_seams({path: sounds[path] for path in loops})
    yield from check_copies(sounds)
    yield from check_speech(files, lines)


if __name__ == "__main__":
    sys.exit("\n".join(find_faults()) or 0)
