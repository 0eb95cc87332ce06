import importlib.util
import sys
import unittest
from pathlib import Path

from project import Content  # noqa: F401  (puts the tools on the path)

from kit import WHITE, output

ROOT = Path(__file__).resolve().parents[3]
BADGES = ROOT / "content/art/rodovovi/badges.py"
AREA_TABLE = ROOT / "content/tables/area.tsv"


def badges():
    sys.path.insert(0, str(ROOT / "content/art"))
    found = importlib.util.spec_from_file_location("badges", BADGES)
    module = importlib.util.module_from_spec(found)
    with output.collecting(ROOT, BADGES):
        found.loader.exec_module(module)
    return module


class AreaPlateTest(unittest.TestCase):
    def test_every_area_name_stands_clear_of_the_frame_and_each_kanji_of_the_next(self):
        module = badges()
        names = [name for _, name, _ in module.AREAS]
        names[2], names[3] = names[3], names[2]
        sheet = module.areas("ja").pixels == WHITE[3]
        for number, name in enumerate(names):
            with self.subTest(name=name):
                letters = sheet[16 * number : 16 * (number + 1)]
                rows, columns = letters.nonzero()
                # The frame is a pixel of outline, with a pixel of light above and of shade below.
                self.assertGreaterEqual(columns.min(), 2)
                self.assertLessEqual(columns.max(), letters.shape[1] - 3)
                self.assertGreaterEqual(rows.min(), 2)
                self.assertLessEqual(rows.max(), letters.shape[0] - 3)
                if all(kanji in module.AREA_GLYPHS for kanji in name):
                    # Kanji set by hand are small, and those that touch read as one blot.
                    inked = letters.any(axis=0)[columns.min() : columns.max() + 1]
                    runs = 1 + sum(1 for n in range(1, len(inked)) if inked[n] and not inked[n - 1])
                    self.assertGreaterEqual(runs, len(name))

    def test_the_plates_follow_the_area_table_and_the_all_areas_plate_says_so(self):
        lines = [line.split("\t") for line in AREA_TABLE.read_text().splitlines() if not line.startswith("#")]
        header, rows = lines[0], [dict(zip(lines[0], cells)) for cells in lines[1:]]
        self.assertIn("flags", header)
        plates = badges().AREAS
        self.assertEqual([ja for _, ja, _ in plates], [row["name_ja"] for row in rows])
        # It heads the page of every school that may be challenged, those from abroad too.
        all_areas = next(i for i, row in enumerate(rows) if row["flags"].strip() == "all")
        self.assertEqual(plates[all_areas][2], "ALL")

if __name__ == "__main__":
    unittest.main()
