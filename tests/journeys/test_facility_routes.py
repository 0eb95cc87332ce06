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
NOON = 12
# In the corner between a tree, at x 10, and the school building, which begins at x 12.
BETWEEN_TREE_AND_SCHOOL = (11, 13)


class FacilityRoutes(SchoolJourney):
    drive = DRIVE

    def start_game(self, *options):
        super().start_game(*options)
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

    def test_a_student_from_the_gate_walks_the_paved_ways_to_a_new_facility(self):
        # Which facility a newcomer heads for is drawn by chance: each of these mornings sends someone to it.
        for seed in (21, 23, 12, 11, 13, 22):
            self.start_game("--seed", str(seed))
            self.build_vending_machine(OPEN_LAWN)
            route = self.first_arrival_at(OPEN_LAWN)
            if route:
                break
        else:
            self.fail("no newcomer goes to the new facility")

        self.assertIn(route[0], SCHOOL_MAP.beside_gates, route)
        for step, next_step in zip(route, route[1:]):
            self.assertEqual(abs(step[0] - next_step[0]) + abs(step[1] - next_step[1]), 1, route)
        # The lawn costs five times what the pavement and the path do: the walk keeps to them for most of the
        # way, and crosses the lawn only at its end.
        kinds = [SCHOOL_MAP.tiles[tile] for tile in route[1:]]
        cheap = sum(SCHOOL_MAP.costs[kind] < SCHOOL_MAP.costs["lawn"] for kind in kinds)
        self.assertGreater(cheap, len(kinds) / 2, kinds)
        self.assertEqual(kinds[-1], "lawn")

    def first_arrival_at(self, goal):
        """The route of the first walker who enters at a gate before noon and heads for the tile."""
        game = self.game
        while True:
            seen = game.do("wait 4", "look")
            if seen["clock"][0] >= NOON:
                return None
            if len(seen["forms"]) > 1:
                game.answer(300)
                continue
            for path in seen["map"]["paths"]:
                route = [tuple(tile) for tile in path["route"]]
                if route[-1] == goal and route[0] in SCHOOL_MAP.beside_gates:
                    return route


class SchoolMap:
    """The new game's school map as its source file gives it: the kind of every tile, and the gates."""

    def __init__(self, content):
        costs = {}
        for line in (content / "tables" / "mapchip_main.tsv").read_text(encoding="utf-8").splitlines():
            cells = line.split("\t")
            if len(cells) >= 5 and cells[4].isdigit():
                costs[cells[0]] = int(cells[4])
        legend, rows, gates = {}, [], []
        for line in (content / "maps" / "mapMain01.map").read_text(encoding="utf-8").splitlines():
            words = line.split()
            if line.startswith("|"):
                rows.append(line[1:])
            elif words[:1] == ["tile"]:
                legend[words[1]] = words[2]
            elif words[:1] == ["appear"]:
                gates.append((int(words[1]), int(words[2])))
        # The file's first row is the north edge, the greatest y.
        self.tiles = {
            (x, len(rows) - 1 - line): legend[mark]
            for line, row in enumerate(rows)
            for x, mark in enumerate(row)
        }
        self.costs = costs
        # A walker stands on the gate's own tile, and its route begins with the next one.
        steps = ((1, 0), (-1, 0), (0, 1), (0, -1))
        self.beside_gates = {(x + dx, y + dy) for x, y in gates for dx, dy in steps}


SCHOOL_MAP = SchoolMap(pathlib.Path(__file__).resolve().parents[2] / "content")

if __name__ == "__main__":
    unittest.main()
