from project import ProjectTest

import formats
from checks import lineup_pack

SKINS = """
from kit import *
add_file("lineup_window.png", Canvas(240, 240, SKY).png())
add_file("lineup_parts.png", Canvas(384, 177, BLUE).png())
add_file("1.png", Canvas(54, 54, RED).png())
add_file("gm31.png", Canvas(64, 60, RED).png())
"""
ADVERTS = """
game | text_ja | text_en | url | banner | priority | weight
31 | 魚の店 | A fish stall | https://shop.example/31 |  | 1 | 100
"""
BAND = """
from kit import *
add_sheet("BG", [Canvas(8, 77, BLUE)])
"""
APPS = """
game | language | name | package | price | released
31 | ja | 魚の店 | example.fish | 0 | 20260101
31 | en | Fish Stall | example.fish | 0 | 20260101
"""


class CompressedBlocks(ProjectTest):
    def test_the_game_reads_back_what_the_build_compresses(self):
        for data in (b"", b"a", b"aaaa", b"abracadabra", "港町いちば\tHarbour".encode(), bytes(range(256)) * 2):
            with self.subTest(data=data[:12]):
                block = formats.compressed(data)
                self.assertEqual(lineup_pack.expanded(block) if data else b"", data)


class LineupPack(ProjectTest):
    def errors(self, records):
        self.write("art/lineup/skins.py", SKINS)
        self.write("art/lineup_layout/band.py", BAND)
        self.write("index/lineup_layout.tsv", "kind | number | name\nimg | 0 | BG\nseb | 0 | BG\n")
        self.write("lineup/records.tsv", "icon | action | store_id | text_ja | text_en | url\n" + records)
        self.write("lineup/adverts.tsv", ADVERTS)
        self.write("lineup/apps.tsv", APPS)
        content = self.compile()
        self.assertEqual(content.problems.errors, [])
        lineup_pack.check_content(content)
        return content.problems.errors

    def test_every_row_has_its_icon_and_every_advert_its_banner_and_app(self):
        self.assertEqual(self.errors("1 | download | 31 | 魚 | Fish | https://shop.example/<pid>\n"), [])
        missing = self.errors("9 | none | 0 | 星 | Star\n")
        self.assertEqual(len(missing), 2, "one for each language")
        self.assertTrue(all("icon 9, but the pack has no 9.png" in error for error in missing), missing)
