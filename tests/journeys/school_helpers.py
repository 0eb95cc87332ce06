"""A game steered through its developer's menu and its windows, for journeys that set their scene there."""

import tempfile
import unittest

from journey_game import GETOBJ_EVENT, GETOBJ_TAP, TALKS, DrivenGame

SCHOOL, DEBUG_MENU = 7, 4
EVENT, LEVEL_UP, REPORT = 4, 108, 21
DEBUG_CURSOR = "○"
# The map's cursor stands in the middle of the view; a tile further along x lies down and to the right, one
# further along y up and to the right.
VIEW_MIDDLE, TILE_X, TILE_Y = (213, 120), (30, 15), (30, -15)
# The mark that confirms a build, below the cursor: taps that would land on it go round.
BUILD_MARK = (185, 120, 265, 195)


class SchoolGame(DrivenGame):
    def __init__(self, drive, folder, *options):
        super().__init__(drive, folder, "--lang", "ja", "--debug-menu", *options)
        self.said = []

    def texts(self):
        return " ".join(text["text"] for text in self.look()["texts"])

    def answer(self, patience=80):
        """Reads every talk, event and hand-over that stands over the screen, and keeps what they said."""
        for _ in range(patience):
            seen = self.look()
            top = seen["forms"][-1]["type"]
            if top in (*TALKS, EVENT, GETOBJ_EVENT, LEVEL_UP, REPORT):
                self.said.append(" ".join(text["text"] for text in seen["texts"]))
            if top in (*TALKS, EVENT):
                self.do("key decide", "wait 3")
            elif top in (GETOBJ_EVENT, LEVEL_UP, REPORT):
                self.do(GETOBJ_TAP, "wait 3")
            else:
                return top
        raise AssertionError("the talks do not end")

    def back_to_school(self):
        """Answers and closes windows until the school map stands alone."""
        for _ in range(20):
            self.answer()
            if len(self.look()["forms"]) == 1:
                return
            self.do("key soft-right", "wait 5")
        raise AssertionError("the windows do not close")

    def debug(self, row, *keys):
        """Acts on the row of the developer's menu whose label begins with `row`, then closes the menu."""
        self.do("key 0", "wait 3")
        for _ in range(80):
            texts = self.look()["texts"]
            cursor = [text["y"] for text in texts if text["text"] == DEBUG_CURSOR]
            if cursor and any(text["text"].startswith(row) and text["y"] == cursor[0] for text in texts):
                break
            self.do("key down")
        else:
            raise AssertionError(f"the menu has no row {row}")
        for key in keys:
            self.do(f"key {key}", "wait 2")
        if self.look()["forms"][-1]["id"] == DEBUG_MENU:
            self.do("key soft-right", "wait 3")
        return self.answer(1000)

    def move_cursor(self, tile):
        """Taps the map until build mode's cursor stands on the tile."""
        for _ in range(30):
            at = self.look()["map"]["cursorTile"]
            dx, dy = (max(-2, min(2, goal - now)) for goal, now in zip(tile, at))
            if (dx, dy) == (0, 0):
                return
            x, y = tap = self.view_point(dx, dy)
            if BUILD_MARK[0] <= x <= BUILD_MARK[2] and BUILD_MARK[1] <= y <= BUILD_MARK[3]:
                tap = self.view_point(dx + 2, dy + 2)
            self.do(f"tap {tap[0]} {tap[1]}", "wait 10")
        raise AssertionError(f"the cursor does not reach {tile}")

    @staticmethod
    def view_point(dx, dy):
        return tuple(middle + dx * x + dy * y for middle, x, y in zip(VIEW_MIDDLE, TILE_X, TILE_Y))


class SchoolJourney(unittest.TestCase):
    """Each test plays a new game from the start of its second month. A script sets `drive`."""

    drive = None

    def setUp(self):
        self.start_game()

    def start_game(self, *options):
        """Starts `game` anew, in a folder of its own, with the game's further options."""
        folder = self.enterContext(tempfile.TemporaryDirectory())
        game = self.game = SchoolGame(self.drive, folder, *options)
        self.addCleanup(lambda: self.assertEqual(game.stop(), (0, ""), "the game ends without a fault"))
        game.do("new-game", "autoplay 1 idle")
        game.answer()
