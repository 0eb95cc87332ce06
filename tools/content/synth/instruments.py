"""The band. An instrument makes a note from a pitch and a length; a drum makes one stroke."""
import re

import numpy as np

from .signal import band, curve, decay, faded, mix, noise, normalised, saw, shaped, square, times, tone

SEMITONES = dict(C=0, D=2, E=4, F=5, G=7, A=9, B=11)


def key_number(note):
    """The MIDI key of a name such as C4, F#5 or Bb3."""
    match = re.fullmatch(r"([A-G])([#b]?)(\d)", note)
    if not match:
        raise ValueError(f'"{note}" is not a note; write it like C4, F#5 or Bb3')
    return SEMITONES[match[1]] + {"#": 1, "b": -1, "": 0}[match[2]] + 12 * (int(match[3]) + 1)


def hertz_of(key):
    return 440 * 2 ** ((key - 69) / 12)


def with_vibrato(hertz, seconds, depth):
    t = times(seconds)
    return hertz * (1 + depth * np.clip((t - 0.15) / 0.25, 0, 1) * np.sin(2 * np.pi * 5.5 * t))


def flute(hertz, seconds):
    return faded(tone(with_vibrato(hertz, seconds, 0.006), seconds, (1, 0.3, 0.12, 0.04)), 0.025, 0.05)


def clarinet(hertz, seconds):
    return faded(tone(with_vibrato(hertz, seconds, 0.004), seconds, (1, 0.05, 0.5, 0.05, 0.25, 0, 0.1)), 0.02, 0.04)


def trumpet(hertz, seconds):
    t = times(seconds)
    pitch = with_vibrato(hertz, seconds, 0.005) * (1 - 0.02 * np.exp(-t / 0.02))
    blare = np.minimum(1, t / 0.04) * (0.6 + 0.4 * np.exp(-t / 0.15))
    overtones = tone(pitch, seconds, (0, 0, 0.6, 0.45, 0.3, 0.2, 0.12, 0.07, 0.04))
    return faded(tone(pitch, seconds, (0.7, 0.6)) + blare * overtones, 0.012, 0.03)


def horn(hertz, seconds):
    return faded(tone(hertz, seconds, (1, 0.55, 0.3, 0.15, 0.06)), 0.02, 0.04)


def tuba(hertz, seconds):
    return faded(decay(tone(hertz, seconds, (1, 0.8, 0.5, 0.3, 0.15, 0.08)), 0.7), 0.012, 0.04)


def bass(hertz, seconds):
    return faded(decay(tone(hertz, seconds, (1, 0.55, 0.25, 0.12, 0.05)), 0.45), 0.004, 0.03)


def piano(hertz, seconds):
    ring = seconds + 0.12
    strike = decay(tone(hertz, ring, (0, 0.5, 0.3, 0.2, 0.1, 0.05)), 0.18)
    return faded(decay(tone(hertz, ring, (1, 0.2)), 0.6) + strike, 0.002, 0.12)


def marimba(hertz, _seconds):
    return mix(decay(tone(hertz, 0.7), 0.18) * 1.5, decay(tone(hertz, 0.2, (0, 0, 0, 0.6)), 0.04))


def bell(hertz, seconds):
    ring = seconds + 0.5
    clang = decay(tone(min(hertz * 2.76, 13000), ring), 0.08) * 0.3
    return faded(decay(tone(hertz, ring, (1, 0.25)), 0.15 + seconds / 2) + clang, 0.001, 0.3)


def chip(hertz, seconds):
    return faded(decay(tone(with_vibrato(hertz, seconds, 0.005), seconds, square(11)), 0.9), 0.003, 0.02)


def strings(hertz, seconds):
    return faded(tone(hertz * 0.997, seconds, saw(6)) + tone(hertz * 1.003, seconds, saw(6)), 0.12, 0.12) / 2


INSTRUMENTS = {f.__name__: f for f in (flute, clarinet, trumpet, horn, tuba, bass, piano, marimba, bell, chip, strings)}


def hiss(seconds, low, high, seed=0):
    return normalised(band(noise(seconds, seed), low, high))


DRUMS = {
    "kick": lambda: decay(tone(50 + 110 * np.exp(-times(0.25) / 0.025), 0.25), 0.07) * 1.3,
    "snare": lambda: mix(decay(hiss(0.22, 1200, 8000), 0.05), decay(tone(190, 0.1), 0.03) * 0.5),
    "hat": lambda: decay(hiss(0.08, 7000, 14000, 1), 0.018) * 0.4,
    "cymbal": lambda: decay(hiss(1.2, 4000, 13000, 2), 0.3) * 0.55,
    "block": lambda: decay(tone(880, 0.07, (1, 0, 0.3)), 0.015) * 0.5,
    "clap": lambda: mix(*[(n * 0.009, decay(hiss(0.12, 900, 3500, n), 0.02) * 0.6) for n in range(3)]),
    "tom": lambda: decay(tone(curve(0.35, 140, 95, 88), 0.35, (1, 0.3)), 0.1),
}

# The first three resonances of each vowel, in hertz.
VOWELS = dict(a=(800, 1250, 2600), e=(520, 1900, 2550), i=(300, 2300, 3000), o=(480, 850, 2500), u=(330, 900, 2300))


def voice(vowels, seconds, *pitches):
    """A cartoon shout that slides through the vowels and the pitches."""
    source = tone(curve(seconds, *pitches), seconds, [n ** -0.7 for n in range(1, 30)])
    source += 0.25 * noise(seconds)
    total = 0
    for index, vowel in enumerate(vowels):
        def resonance(hertz):
            return sum(0.6 ** n / (1 + ((hertz - peak) / 90) ** 2) for n, peak in enumerate(VOWELS[vowel]))
        share = curve(seconds, *[float(n == index) for n in range(len(vowels))])
        total = total + shaped(source, resonance) * share
    return faded(normalised(total), 0.02, seconds / 4)
