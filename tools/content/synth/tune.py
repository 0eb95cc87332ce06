"""Reads a .tune file and plays it. docs/sound.md describes the notation."""
import functools
import re

from problems import ContentError

from .instruments import DRUMS, INSTRUMENTS, SEMITONES, hertz_of, key_number
from .signal import echoed, looped, mix

CHORD_SHAPES = {"": (0, 4, 7), "m": (0, 3, 7), "7": (0, 4, 7, 10), "m7": (0, 3, 7, 10), "maj7": (0, 4, 7, 11),
                "sus": (0, 5, 7), "dim": (0, 3, 6)}
STROKES = {"X": 1.0, "x": 0.55}
LEGATO = 0.92


def parse_chord(name):
    match = re.fullmatch(r"([A-G])([#b]?)(.*)", name)
    if not match or match[3] not in CHORD_SHAPES:
        raise ValueError(f'"{name}" is not a chord; write it like C, F#m, Bb7 or Dsus')
    return SEMITONES[match[1]] + {"#": 1, "b": -1, "": 0}[match[2]], CHORD_SHAPES[match[3]]


def keys_of(token, chord, lowest):
    """A token is a note, a degree of the chord, or x for the whole chord, played from `lowest` up."""
    if token[0] in SEMITONES:
        return [key_number(token)]
    root, shape = chord
    if token == "x":
        return [lowest + (root + step - lowest) % 12 for step in shape]
    degrees = {"1": 0, "3": shape[1], "5": shape[2], "8": 12, "10": 12 + shape[1], "-5": shape[2] - 12}
    if token not in degrees:
        raise ValueError(f'"{token}" is neither a note, x, nor one of the degrees {" ".join(degrees)}')
    return [lowest + (root - lowest) % 12 + degrees[token]]


@functools.lru_cache(maxsize=None)
def played(instrument, key, seconds):
    return INSTRUMENTS[instrument](hertz_of(key), seconds)


class Tune:
    def __init__(self, text, where):
        self.bar_seconds = 2.0
        self.loops = True
        self.players = {}
        self.layers = []
        self.chords = []  # for each bar of the present section, the chords that share it
        self.first_bar = 0
        for number, line in enumerate(text.splitlines(), 1):
            line = line.strip()
            if line and not line.startswith("#"):
                try:
                    self.read(*(line + " ").split(" ", 1))
                except ValueError as error:
                    raise ContentError(str(error), where._replace(line=number)) from None

    @property
    def bar_count(self):
        return self.first_bar + len(self.chords)

    def render(self):
        sound = echoed(mix(*self.layers), 0.11, 0.16, 2)
        return looped(sound, self.bar_count * self.bar_seconds) if self.loops else sound

    def read(self, word, rest):
        if word == "tempo":
            beats_a_minute, beats_a_bar = map(int, rest.split())
            self.bar_seconds = 60 * beats_a_bar / beats_a_minute
        elif word == "once":
            self.loops = False
        elif word == "player":
            name, instrument, volume, *lowest = rest.split()
            if instrument not in INSTRUMENTS:
                raise ValueError(f'no instrument "{instrument}"; there are {", ".join(INSTRUMENTS)}')
            self.players[name] = instrument, float(volume), key_number(lowest[0] if lowest else "C4")
        elif word == "chords":
            self.first_bar = self.bar_count
            self.chords = [[parse_chord(name) for name in bar.split()] for bar in rest.split("|")]
        elif word in DRUMS:
            self.drum(DRUMS[word](), rest)
        else:
            for name in word.split("+"):
                if name not in self.players:
                    raise ValueError(f'"{name}" is neither a drum nor a declared player')
                self.play(self.players[name], rest)

    def steps(self, line, split):
        """Each token of the line, repeated to fill the section, with its start, length and chord."""
        bars = [split(bar) for bar in line.split("|")]
        if not self.chords or len(self.chords) % len(bars):
            raise ValueError(f"{len(bars)} bars do not fill a section of {len(self.chords)}")
        for index, chords in enumerate(self.chords):
            tokens = bars[index % len(bars)]
            for step, token in enumerate(tokens):
                start = (self.first_bar + index + step / len(tokens)) * self.bar_seconds
                yield token, start, self.bar_seconds / len(tokens), chords[step * len(chords) // len(tokens)]

    def drum(self, stroke, line):
        for token, start, _, _ in self.steps(line, lambda bar: bar.replace(" ", "")):
            if token not in "Xx.":
                raise ValueError(f'"{token}" is no stroke; write X (loud), x (soft) or . (none)')
            if token != ".":
                self.layers.append((start, stroke * STROKES[token] * 0.7))

    def play(self, player, line):
        instrument, volume, lowest = player
        notes = []
        for token, start, length, chord in self.steps(line, str.split):
            if token == "-" and notes:
                notes[-1][1] += length
            else:
                notes.append([start, length, [] if token in ".-" else keys_of(token, chord, lowest)])
        for start, length, keys in notes:
            for key in keys:
                self.layers.append((start, played(instrument, key, round(length * LEGATO, 3)) * volume))
