"""The check of the ball parks, on a field of four tiles a side."""

from project import ProjectTest

MAP = """
park
tile . grass
tile = bench
tile W wall
tile , verge
tile @ board
|WWWWWW{board}
|W=...W,
|W=...{wall},
|W....W,
|W.{bench}W,
|WWWWWW,
home 2 2
"""


class BallParkTest(ProjectTest):
    def errors(self, board="@", wall="W", bench=".=="):
        self.write(
            "schemas/mapchip_match.py",
            'from schema import *\nTABLE = Table("tiles.txt", Id(), Note("flags"))',
        )
        self.write(
            "tables/mapchip_match.tsv",
            """
            key | flags
            grass | field
            bench | field bench
            wall | fence
            verge | home_run
            board | home_run score
            """,
        )
        self.write("maps/map00.map", MAP.format(board=board, wall=wall, bench=bench))
        content = self.compile()
        content.check()
        return "".join(error.partition(": ")[2] for error in content.problems.errors)

    def test_names_what_would_spoil_a_match(self):
        for changes, expected in (
            ({}, ""),
            ({"wall": ","}, "the field is open beside 4 3"),
            ({"bench": "..="}, "needs two straight benches of one length"),
            ({"bench": "=.="}, "needs two straight benches of one length"),
            ({"board": ","}, "needs a scoreboard"),
        ):
            with self.subTest(changes):
                self.assertEqual(self.errors(**changes), expected)
