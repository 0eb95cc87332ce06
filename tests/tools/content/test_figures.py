"""The shipped figure packs and their tables, read the way the game reads them."""

import io
import tempfile
import unittest
from pathlib import Path

import numpy as np
from PIL import Image, ImageOps

from project import Content  # noqa: F401  (puts the tools on the path)

import art
from cache import Cache
from problems import Problems

ROOT = Path(__file__).resolve().parents[3]
EXPRESSION_SHEETS, MOTIONS, ROWS = "figure_expressions", "figure_motions", "figure_rows"
SIZE, FEET = 72, 36
OUTFIT = {
    "body": "UNIFORM_BLUE",
    "head": "BOY01",
    "helmet": "CAP_BLUE",
    "glove": "GLOVE_TAN",
    "bat": "BAT_WOOD",
}


class Figures:
    def __init__(self):
        packs = {f"rodovovi_{part}" for part in OUTFIT}
        sources = [path for path in art.find_sources(ROOT) if path.parent.name in packs]
        with tempfile.TemporaryDirectory() as folder:
            drawn = art.draw(ROOT, sources, Cache(Path(folder)), Problems())
        self.pieces = {(p.pack, p.kind, p.name): p.value for artwork in drawn for p in artwork.pieces}
        self.tables = {name: rows for artwork in drawn for name, rows in artwork.exports.items()}
        self.sheets = {
            part: Image.open(io.BytesIO(self.pieces[f"rodovovi_{part}", "img", name].png))
            for part, name in OUTFIT.items()
        }

    def layers(self, row, frame):
        """{part: picture with the feet at (FEET, FEET)}, from back to front."""
        places = {}
        for part, parent in zip(OUTFIT, (None, "body", "head", "body", "body")):
            if row.get(f"{part}_used", 1):
                places[part] = places.get(parent, 0) + np.array([row[f"{part}_{a}"][frame] for a in "xyz"])
        ordered = sorted(places, key=lambda part: places[part][2])
        return {part: self._layer(part, self.cut(row, frame, part), *places[part][:2]) for part in ordered}

    def cut(self, row, frame, part):
        owner, table = ("head", EXPRESSION_SHEETS) if part in ("head", "helmet") else ("body", MOTIONS)
        sheet = self.tables[table][row[f"{owner}_file"][frame]]["sheet"]
        pack = "rodovovi_head" if owner == "head" else f"rodovovi_{part}"
        return self.pieces[pack, "seb", sheet][row[f"{owner}_frame"][frame]][0]

    def _layer(self, part, cut, x, y):
        sprite = self.sheets[part].crop((cut.u, cut.v, cut.u + cut.w, cut.v + cut.h))
        layer = Image.new("RGBA", (SIZE, SIZE))
        layer.paste(ImageOps.mirror(sprite) if cut.flip_x else sprite, (FEET + x + cut.x, FEET + y + cut.y))
        return layer


def touch(first, second):
    one, other = (np.array(layer)[..., 3] > 0 for layer in (first, second))
    return any((np.roll(one, step, axis) & other).any() for step in (-1, 1) for axis in (0, 1))


class FigureTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.figures = Figures()
        cls.motions, cls.rows = cls.figures.tables[MOTIONS], cls.figures.tables[ROWS]

    def test_animations_have_the_numbers_and_frames_that_the_game_asks_for(self):
        frames = {
            0: 4,
            2: 4,
            8: 2,
            9: 2,
            12: 4,
            15: 2,
            17: 4,
            21: 4,
            23: 5,
            25: 3,
            27: 6,
            29: 6,
            31: 2,
            33: 2,
        }
        self.assertEqual({n: len(self.motions[n]["ends"]) for n in frames}, frames)
        self.assertEqual(len(self.motions), 39)
        left_handed = [n for n, motion in enumerate(self.motions) if motion["flags"] == "left_hand"]
        self.assertEqual(left_handed, [1, 3, 5, 7, *range(16, 37, 2)])

    def test_a_family_s_rows_follow_each_other_by_facing(self):
        firsts = {row["family"]: n for n, row in enumerate(self.rows) if row["family"] >= 0}
        self.assertEqual(sorted(firsts), list(range(23)))
        for family in set(firsts) - {4, 22}:
            rows = self.rows[firsts[family] :][:8]
            expected = [(rows[0]["motion"], facing) for facing in range(8)]
            self.assertEqual([(row["motion"], row["facing"]) for row in rows], expected)

    def test_parts_meet_in_every_frame_and_stand_on_their_position(self):
        for row in self.rows:
            for frame in range(len(row["body_frame"])):
                layers = self.figures.layers(row, frame)
                for part in layers:
                    where = row["name"], frame, part
                    cut = self.figures.cut(row, frame, part)
                    self.assertEqual((cut.x * 2, cut.y), (-cut.w, -cut.h), where)
                    holders = ("head",) if part in ("helmet", "body") else ("body",)
                    holders += ("head",) if part in ("glove", "bat") else ()
                    self.assertTrue(any(touch(layers[part], layers[holder]) for holder in holders), where)

    def test_the_left_handed_mirror_the_right_handed(self):
        rows = {row["name"]: row for row in self.rows}
        for left, right in (
            ("swing1_left_right", "swing1_left"),
            ("throw_left_down_left", "throw_down_right"),
        ):
            for frame in range(4):
                mirrored = self.figures.layers(rows[right], frame)
                for part, layer in self.figures.layers(rows[left], frame).items():
                    self.assertEqual(layer.getbbox(), ImageOps.mirror(mirrored[part]).getbbox(), (left, part))
