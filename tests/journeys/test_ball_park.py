"""A practice match watched live, read through what `look` reports of the ball park: the diamond, the
fielders on it, and the camera that keeps the ball in view.

Usage: test_ball_park.py PERSIO_DRIVE [unittest options]
"""

import pathlib
import sys
import tempfile
import unittest

from journey_game import GETOBJ_EVENT, TALKS, DrivenGame

DRIVE = pathlib.Path(sys.argv.pop(1)).resolve()

SCHOOL, MATCH = 7, 8
DEPARTURE, INTRO, WATCH_MODE = 41, 43, 44
INSTRUCTION, MATCH_MENU = 54, 26
VICTORY, RESULT = 45, 46
CENTRE = "tap 213 120"
# The steps of a pitch in which the fielders have taken their places, and the one in which a ball is in play.
PITCHER_SETUP, MAIN_DEFENCE = 7, 14
DIAMOND_TILES = 7
FIELDERS = 9
# The camera keeps the ball's ground point this far away at zoom 100, nearer when zoomed in.
CHASE_REACH = 85
LIVE_FRAMES = 2500


class Game(DrivenGame):
    def __init__(self, folder):
        super().__init__(DRIVE, folder, "--lang", "en", "--seed", "3")

    def top(self, seen):
        forms = seen["forms"]
        return forms[-1]["type"] if forms[-1]["type"] != -1 else -forms[-1]["id"]

    def answer(self, seen):
        """One step of a coach who watches live and lets the match run."""
        top = self.top(seen)
        if top in TALKS or top == INSTRUCTION:
            self.do("key decide", "wait 3")
        elif top in (GETOBJ_EVENT, DEPARTURE, INTRO):
            self.do(CENTRE, "wait 5")
        elif top == WATCH_MODE:
            self.do("tap-text Watch Live", "wait 3")
        elif top == MATCH_MENU:
            self.do("key soft-right", "wait 3")
        else:
            self.do("wait 1")


class BallPark(unittest.TestCase):
    def test_fielders_stand_on_the_diamond_and_the_camera_follows_the_ball(self):
        game = Game(self.enterContext(tempfile.TemporaryDirectory()))
        self.addCleanup(lambda: self.assertEqual(game.stop(), (0, "")))
        game.do("new-game", "autoplay 1 idle", "open match")

        live = chased = 0
        placed = None
        while live < LIVE_FRAMES:
            seen = game.do("look")
            self.assertNotIn(game.top(seen), (RESULT, VICTORY), "the match ended before enough was seen")
            park = seen.get("park")
            if not park or game.top(seen) != -MATCH:
                game.answer(seen)
                continue
            live += 1
            if park["step"] == PITCHER_SETUP and len(park["fielders"]) == FIELDERS:
                placed = park
            if park["step"] == MAIN_DEFENCE and not park.get("foulSkip", True) and not park["manualCamera"]:
                chased += 1
                reach = CHASE_REACH * 100 / park["zoom"]
                self.assertLessEqual(park["ballFromCamera"], reach + 1, park)
            game.do("wait 1")

        self.assertGreater(chased, 0, "no ball was put in play")
        self.assertIsNotNone(placed, "the fielders never took their places")
        home, first, second, third = placed["bases"]
        side = DIAMOND_TILES - 1
        self.assertEqual(first, [home[0] + side, home[1]])
        self.assertEqual(second, [home[0] + side, home[1] + side])
        self.assertEqual(third, [home[0], home[1] + side])
        positions = sorted(fielder[0] for fielder in placed["fielders"])
        self.assertEqual(positions, list(range(FIELDERS)))
        # The catcher squats behind home, the pitcher halfway to second, the infield around the bases and the
        # outfield beyond second base.
        tiles = {fielder[0]: fielder[1:] for fielder in placed["fielders"]}
        self.assertTrue(all(abs(tiles[1][axis] - home[axis]) <= 1 for axis in (0, 1)), tiles)
        self.assertTrue(all(abs(tiles[0][axis] - home[axis] - side // 2) <= 1 for axis in (0, 1)), tiles)
        for infielder in range(2, 6):
            self.assertTrue(home[0] - 1 <= tiles[infielder][0] <= home[0] + side + 2, tiles)
            self.assertTrue(home[1] - 1 <= tiles[infielder][1] <= home[1] + side + 2, tiles)
        for outfielder in range(6, 9):
            self.assertGreater(sum(tiles[outfielder]), sum(second) - 1, tiles)


if __name__ == "__main__":
    unittest.main()
