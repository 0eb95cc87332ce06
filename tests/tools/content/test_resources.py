import os
from pathlib import Path
from unittest import mock

from project import ProjectTest, read_pack

import build

HEADER = "kind | number | name | size | cells\n"


class ResourcesTest(ProjectTest):
    def index(self, rows):
        self.write("index/common.tsv", HEADER + rows)

    def art(self, code):
        self.write("art/common/topic.py", "from kit import *\n" + code)

    def test_numbers_reach_the_list_and_the_header(self):
        self.index("img | 3 | BALL\nimg | auto | LATER\nimg | =BALL | ORB\nimg | 3 | BALL | 2x2")
        self.art(
            'add_image("ORB", Canvas(2, 2, RED))\nadd_image("BULK", Canvas(1, 1), number=AUTO)\n'
            'add_image("WIDE", Canvas(129, 1), number=AUTO)'
        )
        lines = self.pack("common")["img.inf"].decode().split("\n")
        # The pack's small pictures share its atlas.
        self.assertEqual(list(filter(None, lines)), ["3\tball.png,@0", "201\tbulk.png,@0", "202\twide.png"])
        self.assertEqual(len(lines), 203)

        content = self.compile()
        for constant in ("BALL = 3;", "ORB = 3;", "LATER = 200;", "BULK = 201;"):
            self.assertIn(f"RESCOM_IMG_{constant}", content.headers["resources/common.h"].decode())
        content.check()
        self.assertIn('content/index/common.tsv:3: picture "LATER" is not made yet', content.problems.gaps)

    def test_a_sheet_becomes_an_animation_of_its_cells(self):
        self.art('add_sheet("A", [Canvas(2, 3).at(1, 3), None, Canvas(2, 3)], number=7)')
        expected = (
            "ff 0001 0003  0003"
            "0000 0007 ffff fffd 00 0000 0000 0002 0003 00"
            "0001 ffff 0000 0000 00 0000 0000"
            "0002 0007 0000 0000 00 0002 0000 0002 0003 00"
        )
        self.assertEqual(self.pack("common")["a.seb"], bytes.fromhex(expected))

    def test_a_picture_that_takes_a_language_gets_an_english_form(self):
        self.art('@image("A", number=0)\ndef a(lang): return Canvas(1, 1, RED if lang == "en" else BLUE)')
        pack = self.pack("common")
        self.assertNotEqual(pack["a.png"], pack["English.lproj/a.png"])

    def test_tiles_that_carry_words_get_an_english_picture_with_the_same_cuts(self):
        tiles = Path(build.ROOT, "content/art/shared/school/tiles.py")
        self.write("art/shared/tiles.py", tiles.read_text(encoding="utf-8"))

        def english(sign):
            self.art(
                "from shared.tiles import add_tiles\n"
                'add_tiles("T", {"post": [Canvas(2, 4, RED)], "sign": [Canvas(3, 1, BLUE)]},'
                f' english={{"sign": [{sign}]}})'
            )

        english("Canvas(3, 1, GOLD)")
        pack = self.pack("common")
        self.assertNotEqual(pack["t.png"], pack["English.lproj/t.png"])
        self.assertNotIn("English.lproj/sign.seb", pack, "both languages cut the one layout")
        english("Canvas(4, 1, GOLD)")
        errors = self.compile().problems.errors
        self.assertTrue(any("need the sizes and origins of the Japanese ones" in e for e in errors), errors)

    def test_the_framework_pack_is_not_enciphered(self):
        self.assertEqual(read_pack(self.compile().assets()["Data/orvanelib.dat"], key=b"\0"), {})

    def test_mistakes_name_their_place(self):
        dot = 'add_image("A", Canvas(1, 1))\n'
        index, art = "content/index/common.tsv", "content/art/common/topic.py"
        cases = [
            ("img | 1 | A\nimg | 1 | B", "", f'{index}:3: "B" and "A"'),
            ("img | 1 | A\nimg | 2 | A", "", f'{index}:3: "A" has number 2'),
            ("", dot, f'{art}:2: no common picture "A"'),
            ("img | 1 | A | 4x4", dot, f'{art}:2: img "A": drawn 1x1'),
            ("img | 1 | A", dot + dot, f'{art}:3: img "A" is already made'),
            (
                "img | 1 | A\nseb | 1 | A",
                dot + 'add_animation("A", cells("A", 1, 1, 2))',
                f'{art}:3: seb "A": frame 1',
            ),
            ("", '\ngrid("x")', f'{art}:3: row 1 of the grid has "x"'),
        ]
        for rows, code, error in cases:
            with self.subTest(error):
                self.index(rows)
                self.art(code)
                self.assertError(error)

    def test_a_rebuild_follows_helpers_and_leaves_unchanged_files_alone(self):
        self.enterContext(mock.patch.dict(os.environ, PERSIO_CONTENT_CACHE=str(self.root / "cache")))
        assets, generated = self.root / "assets", self.root / "generated"
        header, pack = generated / "resources/common.h", assets / "Data/common.dat"
        self.art('from shared import sizes\nadd_image("A", Canvas(sizes.WIDTH, 1), number=0)')

        def rebuild(width):
            self.write("art/shared/sizes.py", f"WIDTH = {width}")
            self.assertEqual(build.build(self.root, assets, generated), 0)
            return header.stat().st_ino, int.from_bytes(read_pack(pack.read_bytes())["a.png"][16:20], "big")

        first_header, _ = rebuild(5)
        self.assertEqual(rebuild(12), (first_header, 12))
        with mock.patch.object(build, "compile_content") as compile_content:
            build.build(self.root, assets, generated)
        compile_content.assert_not_called()
        pack.unlink()
        build.build(self.root, assets, generated)
        self.assertTrue(pack.exists())
