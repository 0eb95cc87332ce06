import sys
import unittest
from pathlib import Path

ROOT = Path(__file__).resolve().parents[3]
sys.path.insert(0, str(ROOT / "tools/content"))

import numpy as np

from problems import ContentError, Where
from synth.signal import RATE
from synth.tune import Tune

HEAD = "tempo 240 4\nplayer lead flute 1 C4\n"


def tune(text):
    return Tune(text, Where("test.tune"))


class TuneTest(unittest.TestCase):
    def test_notes_and_degrees_sound_at_their_pitch(self):
        for line, hertz in [("A4", 440), ("Bb3", 233), ("1", 294), ("3", 349), ("-5", 220)]:
            one_second = tune(f"{HEAD}chords Dm\nlead {line}").render()
            self.assertEqual(len(one_second), RATE)
            self.assertAlmostEqual(np.abs(np.fft.rfft(one_second)).argmax(), hertz, delta=1, msg=line)

    def test_mistakes_name_their_line(self):
        for line in ["lead H4", "lead C4 | C4", "oboe C4", "kick X.o.", "chords Cb9"]:
            with self.assertRaises(ContentError, msg=line) as caught:
                tune(f"{HEAD}chords C\n{line}")
            self.assertEqual(str(caught.exception.where), "test.tune:4")

    def test_the_music_has_sixteen_bars_and_loops_without_a_click(self):
        for path in sorted((ROOT / "content/sound/tunes").glob("bgm_*.tune")):
            music = tune(path.read_text())
            signal = music.render()
            self.assertGreaterEqual(music.bar_count, 16, path.name)
            self.assertLess(abs(signal[0] - signal[-1]), 0.05 * np.abs(signal).max(), path.name)
