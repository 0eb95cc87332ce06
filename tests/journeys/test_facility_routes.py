"""Journeys over the ways to the school's facilities: students find a new one, and one that nobody can reach is
reported.

Usage: test_facility_routes.py PERSIO_DRIVE [unittest options]
"""

import pathlib
import sys
import unittest

from school_helpers import SchoolJourney

DRIVE = pathlib.Path(sys.argv.pop(1)).resolve()

BUILD_MODE_ASKS = "どこに建てますか"
UNREACHABLE = "たどり着けない施設があります"
# The tab of the play point, whose first entry is the vending machine.
PLAY_TAB = (250, 40)
# Beside the practice ground, which runs from x 17 and y 12 to 15, and the school building, which ends at
# x 15 and y 13.
BETWEEN_SCHOOL_AND_GROUND = (16, 12)
ABOVE, BELOW = (16, 11), (16, 13)
OPEN_LAWN = (16, 14)
# In the corner between a tree, at x 10, and the school building, which begins at x 12.
BETWEEN_TREE_AND_SCHOOL = (11, 13)


class FacilityRoutes(SchoolJourney):
    drive = DRIVE

    def setUp(self):
        super().setUp()
        self.game.debug("ｹﾞｰﾑ要素open(", "decide")
        self.game.debug("お金", *["right"] * 5)

    def build_vending_machine(self, tile):
        game = self.game
        game.do("tap-text 建設", "wait 10", f"tap {PLAY_TAB[0]} {PLAY_TAB[1]}", "wait 5")
        self.assertIn("自販機", game.texts())
        game.do("key decide", "wait 10")
        game.answer()
        game.move_cursor(tile)
        placed = game.look()["facilities"]
        game.do("key decide", "wait 10")
        self.assertEqual(game.look()["facilities"], placed + 1, tile)
        for _ in range(10):
            game.do("wait 40")
            game.answer(300)
            if BUILD_MODE_ASKS not in game.texts():
                return
            game.do("key soft-right", "wait 5")

    def reports_of_no_way(self):
        return sum(UNREACHABLE in said for said in self.game.said)

    def test_a_facility_walled_in_by_others_is_reported_once(self):
        self.build_vending_machine(BETWEEN_SCHOOL_AND_GROUND)
        self.build_vending_machine(ABOVE)
        self.assertEqual(self.reports_of_no_way(), 0)
        self.build_vending_machine(BELOW)
        self.assertEqual(self.reports_of_no_way(), 1)

        # A second one walled in is not reported again.
        for tile in (BETWEEN_TREE_AND_SCHOOL, (11, 12), (11, 14)):
            self.build_vending_machine(tile)
        self.assertEqual(self.reports_of_no_way(), 1)

    def test_students_walk_to_a_new_facility_tile_by_tile(self):
        game = self.game
        self.build_vending_machine(OPEN_LAWN)
        routes = []
        for _ in range(2000):
            seen = game.do("wait 5", "look")
            if len(seen["forms"]) > 1:
                game.answer(300)
                continue
            routes = [path["route"] for path in seen["map"]["paths"] if path["route"][-1] == list(OPEN_LAWN)]
            if routes:
                break
        else:
            self.fail("nobody goes to the new facility")
        for route in routes:
            for step, next_step in zip(route, route[1:]):
                self.assertEqual(abs(step[0] - next_step[0]) + abs(step[1] - next_step[1]), 1, route)


if __name__ == "__main__":
    unittest.main()
