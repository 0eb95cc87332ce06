"""The check of the school map, on a school of one tile."""

from project import ProjectTest

MAP = """
school
tile . lawn
tile , wild
tile N north
tile W west
tile 3 corner
tile : pavement
|,,,,
|,,{behind},
|,,N,
|,W.:
|,,,3
appear 3 1
appear 3 1
appear {appear}
"""


class SchoolMapTest(ProjectTest):
    def errors(self, behind=",", appear="3 1", offset="0 0"):
        self.write(
            "schemas/mapchip_main.py",
            'from schema import *\nTABLE = Table("tiles.txt", Id(), Note("flags"), Note("special"))',
        )
        self.write(
            "tables/mapchip_main.tsv",
            """
            key | flags | special
            lawn | open
            wild | outside | becomes_wall
            north | outside | north_wall
            west | outside | west_wall
            corner | outside | south_east_corner
            pavement | outside open
            """,
        )
        self.write(
            "schemas/extension.py",
            "from schema import *\n"
            'TABLE = Table("land.txt", Word("base"), List("offset"), Repeat(Int, "width height", default=1))',
        )
        self.write("tables/extension.tsv", f"key | base | offset\nlot | north | {offset}")
        self.write("maps/mapMain01.map", MAP.format(behind=behind, appear=appear))
        content = self.compile()
        content.check()
        return "".join(error.partition(": ")[2] for error in content.problems.errors)

    def test_names_what_would_strand_walkers_or_open_the_wall(self):
        for changes, expected in (
            ({}, ""),
            ({"appear": "0 0"}, "nobody can walk from appear 0 0 to the grounds"),
            ({"behind": ":"}, 'tile 2 3 cannot become the wall of extension "lot"'),
            ({"offset": "0 1"}, 'extension "lot" does not touch the grounds'),
        ):
            with self.subTest(changes):
                self.assertEqual(self.errors(**changes), expected)
