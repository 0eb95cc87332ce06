"""A practice match watched live and then fast forward, read every few frames: the umpire calls play ball
once, and at game set the results open once, however many engine steps a frame runs. Watched frame by frame,
each call of out stands over the umpire for as long as a bubble lasts.

Usage: test_umpire_calls.py PERSIO_DRIVE [unittest options]
"""

import pathlib
import sys
import tempfile
import unittest

from journey_game import DrivenGame

DRIVE = pathlib.Path(sys.argv.pop(1)).resolve()

MATCH = 8
DEPARTURE, INTRO, WATCH_MODE = 41, 43, 44
INSTRUCTION, MATCH_MENU = 54, 26
VICTORY, RESULT = 45, 46
CENTRE_X, CENTRE_Y = 213, 120
FAST_FORWARD = (408, 169)
PLAY_BALL = "Play ball!"
# Frames between two looks: the call stays on screen for longer.
LOOK_EVERY = 4
OUT_CALLS = ("Out!", "Yer out!")
# The play's result is written in the corner of the view as well, for longer than the umpire says it.
RESULT_CAPTION = (15, 54)
BUBBLE_FRAMES = 25


class Game(DrivenGame):
    def __init__(self, folder):
        super().__init__(DRIVE, folder, "--lang", "en", "--seed", "5")

    def texts(self):
        return {text["text"] for text in self.look()["texts"]}


class UmpireCalls(unittest.TestCase):
    def setUp(self):
        self.folder = self.enterContext(tempfile.TemporaryDirectory())
        self.game = Game(self.folder)
        self.game.do("new-game", "autoplay 1 idle", "open match")

    def test_play_ball_is_called_once_and_the_results_open_once(self):
        game = self.game
        self.go_to_the_ballpark()
        self.watch_live()

        calls, was_shown, fast = 0, False, False
        for _ in range(60_000 // LOOK_EVERY):
            top = game.answer()
            if top in (RESULT, VICTORY):
                break
            if top == INSTRUCTION:
                game.do("key decide")
            elif top == MATCH_MENU:
                game.do("key soft-right")
            shown = PLAY_BALL in game.texts()
            calls += shown and not was_shown
            was_shown = shown
            if calls and not shown and not fast:
                game.do(f"tap {FAST_FORWARD[0]} {FAST_FORWARD[1]}")
                fast = True
            game.do(f"wait {LOOK_EVERY}")
        else:
            self.fail("the match does not end")

        self.assertEqual(calls, 1)
        game.do("wait 60")
        windows = [form["type"] for form in game.look()["forms"]]
        self.assertEqual(sum(window in (RESULT, VICTORY) for window in windows), 1, windows)
        self.assertEqual(game.stop(), (0, ""), "the game ends without a fault")

    def test_an_out_call_shows_for_as_long_as_a_bubble(self):
        game = self.game
        self.go_to_the_ballpark()
        self.watch_live()
        lengths, shown = [], 0
        for _ in range(6000):
            top = game.answer()
            if top in (RESULT, VICTORY) or len(lengths) == 3:
                break
            if top == INSTRUCTION:
                game.do("key decide")
            elif top == MATCH_MENU:
                game.do("key soft-right")
            calls = [
                text
                for text in game.look()["texts"]
                if text["text"] in OUT_CALLS and (text["x"], text["y"]) != RESULT_CAPTION
            ]
            if calls:
                shown += 1
            elif shown:
                lengths.append(shown)
                shown = 0
            game.do("wait 1")
        self.assertEqual(lengths, [BUBBLE_FRAMES] * 3)
        self.assertEqual(game.stop(), (0, ""), "the game ends without a fault")

    def go_to_the_ballpark(self):
        game = self.game
        for _ in range(400):
            top = game.answer()
            if top == WATCH_MODE:
                return
            on_trip = game.look()["forms"][0]["id"] == MATCH or top in (DEPARTURE, INTRO)
            game.do(f"tap {CENTRE_X} {CENTRE_Y}" if on_trip else "wait 100", "wait 20")
        self.fail("the match does not begin")

    def watch_live(self):
        """The window shows the two sides before it offers the ways to watch."""
        game = self.game
        for _ in range(20):
            if game.answer() != WATCH_MODE:
                return
            choice = "tap-text Watch Live" if "Watch Live" in game.texts() else f"tap {CENTRE_X} {CENTRE_Y}"
            game.do(choice, "wait 10")
        self.fail("the match is not watched live")


if __name__ == "__main__":
    unittest.main()
