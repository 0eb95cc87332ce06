"""The sound effects. Each function is named after its row of the sound index and returns a signal."""
import numpy as np

from synth.instruments import DRUMS, bell, chip, hertz_of, hiss, key_number, marimba, voice
from synth.signal import curve, decay, echoed, faded, mix, saw, square, swelled, times, tone


def _run(instrument, notes, step, length=None):
    """Notes one after another, `step` seconds apart."""
    return mix(*[(index * step, instrument(hertz_of(key_number(note)), length or step))
                 for index, note in enumerate(notes.split())])


def _thump(hertz, seconds):
    return decay(tone(curve(seconds, hertz * 1.8, hertz, hertz * 0.8, hertz * 0.7), seconds), seconds / 4)


def _crack(ring_hertz, ring_seconds):
    """A metal bat: a snap, and two modes that ring out of tune with each other."""
    length = ring_seconds * 5
    ring = tone(ring_hertz, length) + 0.5 * tone(ring_hertz * 1.58, length)
    return mix(decay(hiss(0.06, 1500, 9000), 0.01) * 2, decay(ring, ring_seconds) * 0.6, _thump(320, 0.05))


def _whoosh(seconds, *bands):
    """Air moving through a series of frequencies."""
    return faded(sum(swelled(hiss(seconds, hertz * 0.7, hertz * 1.4, n), 0, *np.eye(len(bands))[n], 0)
                     for n, hertz in enumerate(bands)), 0.01, 0.02)


def _crowd(seconds, vowels, *contour):
    chance = np.random.RandomState(7)
    shouts = [(chance.uniform(0, 0.25), voice(vowels, seconds, *np.multiply(contour, chance.uniform(140, 380))))
              for _ in range(18)]
    return mix(mix(*shouts) / 6, faded(hiss(seconds + 0.25, 400, 2500), 0.2, seconds / 2) * 0.8)


def _applause(seconds):
    chance = np.random.RandomState(3)
    clap = DRUMS["clap"]()
    claps = [(chance.uniform(0, seconds), clap * chance.uniform(0.2, 0.6)) for _ in range(int(seconds * 55))]
    return faded(mix(*claps), 0.2, seconds / 2)


def _breath(seconds, low, high):
    return faded(hiss(seconds, low, high), 0.01, 0.02) * 0.45


# Menus and the school

def se_levelup():
    return mix(_run(chip, "C5 E5 G5 D5 F#5 A5", 0.06), (0.36, _run(bell, "D6 A6", 0.07, 0.35)))


def se_kiran1():
    return echoed(_run(bell, "B6 E7", 0.05), 0.09, 0.3)


def se_kiran2():
    return _run(bell, "G6 B6 D7 G7", 0.04, 0.12)


def se_miss():
    return _run(chip, "E4 Bb3", 0.11)


def se_nyukin():
    return mix(decay(hiss(0.08, 3000, 9000), 0.02), (0.05, _run(bell, "A6 C#7 A7", 0.035, 0.2)))


def se_shukkin():
    return mix(_run(marimba, "E6 C6 A5", 0.05), decay(hiss(0.2, 5000, 11000), 0.05) * 0.6)


def se_decide():
    return _run(chip, "A5 E6", 0.045)


def se_bu():
    return faded(tone(130, 0.2, square()) + tone(137, 0.2, square()), 0.004, 0.03)


def se_pingpong():
    return _run(bell, "E6 C6", 0.16, 0.3)


def se_aura():
    shimmer = 1 + 0.5 * np.sin(2 * np.pi * 18 * times(0.9))
    return mix(faded(tone(curve(0.9, 180, 300, 760), 0.9, saw(6)) * shimmer, 0.3, 0.25), _whoosh(0.9, 600, 1500, 4000))


def se_destruct():
    rubble = [(0.07 * n, decay(hiss(0.25, 150, 1800 - 150 * n, n), 0.05) * (1 - n / 9)) for n in range(7)]
    return mix(_thump(70, 0.4), *rubble)


def se_purin_a():
    wobble = 1 + 0.12 * np.sin(2 * np.pi * 22 * times(0.26))
    return decay(tone(curve(0.26, 330, 700, 820) * wobble, 0.26, (1, 0.2)), 0.12)


def se_open():
    return decay(tone(curve(0.1, 500, 1200), 0.1, (1, 0.3)), 0.06)


def se_chime():
    return _run(bell, "F5 C5 D5 A4 Bb4 C5 F4", 0.34, 0.9)


# Bat, ball and glove

def se_batting_bunt():
    return mix(_thump(420, 0.07), decay(tone(1150, 0.08), 0.015) * 0.5)


def se_batting_hit():
    return _crack(2350, 0.06)


def se_batting_hr():
    return echoed(mix(_crack(2800, 0.14), _thump(110, 0.2)), 0.17, 0.3)


def se_batting_out():
    return _crack(1250, 0.022)


def se_catching():
    return mix(_thump(140, 0.11), decay(hiss(0.07, 500, 2800), 0.013) * 1.4)


def se_dead_ball():
    return mix(_thump(85, 0.22), (0.08, voice("uo", 0.2, 260, 170) * 0.6))


def se_error():
    return mix(_thump(200, 0.07), (0.05, faded(tone(curve(0.35, 900, 620, 260), 0.35, (1, 0.15)), 0.01, 0.08) * 0.5))


def se_pitching():
    return _whoosh(0.28, 3200, 2200, 1200)


def se_sliding_a():
    return swelled(hiss(0.35, 500, 3500), 0, 1, 0.7, 0.4, 0.15, 0)


def se_sliding_b():
    grit = 1 + 0.5 * np.sin(2 * np.pi * 37 * times(0.55))
    return mix(_thump(90, 0.12), swelled(hiss(0.55, 250, 2200) * grit, 0, 1, 0.9, 0.7, 0.4, 0.2, 0))


def se_swing():
    return _whoosh(0.2, 350, 900, 450)


def se_throwing():
    return _whoosh(0.15, 1200, 2600)


# Umpires and the stands

def se_umpire_ball():
    return voice("oou", 0.32, 135, 140, 110)


def se_umpire_change():
    return mix(_breath(0.06, 2500, 6000), (0.05, voice("eei", 0.36, 185, 200, 150)), (0.38, _breath(0.07, 2000, 4500)))


def se_umpire_foul():
    return mix(_breath(0.06, 1000, 5000) * 0.5, (0.05, voice("aaou", 0.42, 190, 185, 130)))


def se_umpire_out():
    return mix(voice("aau", 0.27, 190, 250, 170), (0.3, _breath(0.04, 3000, 7000)))


def se_umpire_safe():
    return mix(_breath(0.1, 4500, 9000), (0.08, voice("eei", 0.38, 215, 230, 205)), (0.44, _breath(0.07, 1000, 5000)))


def se_umpire_strike():
    return mix(_breath(0.09, 4500, 9000), (0.11, voice("oaai", 0.42, 160, 235, 255, 240)),
               (0.55, _breath(0.04, 1400, 2600)))


def se_crowd_hr():
    return mix(_crowd(2.4, "oaaa", 0.9, 1.25, 1.2, 1.0), (0.5, _applause(2.4) * 0.6))


def se_crowd_nice_play():
    return mix(_crowd(0.9, "uoo", 0.85, 1.15, 0.9), (0.3, _applause(1.2) * 0.7))


def se_cheer():
    whistle = faded(tone(curve(0.4, 1900, 2900, 2500), 0.4), 0.03, 0.1) * 0.2
    return mix(_crowd(1.3, "iea", 1.1, 1.35, 1.2), _applause(1.8) * 0.7, (0.4, whistle))


def se_siren():
    pitch = curve(3.0, 240, 560, 690, 700, 700, 690, 560, 400)
    return faded(tone(pitch, 3.0, (1, 0.4, 0.25)) + 0.5 * tone(pitch * 1.2, 3.0, (1, 0.3)), 0.4, 0.9)
