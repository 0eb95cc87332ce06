"""Every text, name and figure that the school's windows and a match's screens draw stands whole in its frame
and clear of the buttons, in either language and in a window of either shape, with the club at its widest:
everything open at level 99, seven figures of money and the longest school name of the tables, which the
opponent takes too. `look` names each text that does not (`misfits`).

Usage: test_texts_fit.py PERSIO_DRIVE [unittest options]
"""

import pathlib
import sys
import tempfile
import unittest

from journey_game import GETOBJ_EVENT, GETOBJ_TAP, TALKS, DrivenGame

DRIVE = pathlib.Path(sys.argv.pop(1)).resolve()

DEBUG_MENU, EVENT, LEVEL_UP, REPORT = 4, 4, 108, 21
DEBUG_CURSOR = "○"
OPEN_EVERYTHING = {"ja": "ｹﾞｰﾑ要素openMAX2(", "en": "Open everything, level 99"}
# The match's windows, and the screens that follow it up to the closing one.
DEPARTURE, INTRO, WATCH_MODE, INSTRUCTION, MATCH_MENU = 41, 43, 44, 54, 26
BATTING_RESULTS, PITCHING_RESULTS = 50, 51
AFTER_THE_MATCH = {
    45: "the victory",
    46: "the match result",
    47: "the bonus",
    48: "the match bonus",
    49: "the experience",
    BATTING_RESULTS: "the batting results",
    PITCHING_RESULTS: "the pitching results",
    52: "the tournament result",
    53: "the closing screen",
}
HIGHLIGHTS = {"ja": "ダイジェスト観戦", "en": "Highlights"}
COACH = {"ja": "指示する", "en": "Give order"}
# The news of the day and the dialog that tells it, and how each is closed.
NOTICES = {2: "key decide", 9: "key soft-right"}
# A tap in the middle of a view of either shape, which takes the screens of the match day on.
TAP_THROUGH = "tap 160 120"
# Frames for a window to open and for what slides in to come to rest.
SETTLE = "wait 40"
SIZES = ("1280x720", "640x480")

# How to reach each window from the school map, by the texts that the way taps in each language, keys and
# `open`; and how many pages to turn right through it.
WINDOWS = {
    "the information menu": ({"ja": ("情報",), "en": ("Info",)}, 0),
    "the school's pages": ({"ja": ("情報", "学校情報"), "en": ("Info", "School Info")}, 4),
    "the players' pages": ({"ja": ("情報", "選手一覧"), "en": ("Info", "Players")}, 5),
    "a player's card": ({"ja": ("情報", "選手一覧", "key decide"), "en": ("Info", "Players", "key decide")}, 0),
    "the team menu": ({"ja": ("選手",), "en": ("Team",)}, 0),
    "the school menu": ({"ja": ("学校",), "en": ("School",)}, 0),
    "the tournament menu": ({"ja": ("大会",), "en": ("Games",)}, 0),
    "the year schedule": ({"ja": ("open year-schedule",), "en": ("open year-schedule",)}, 0),
    "the combinations": ({"ja": ("open combination-list",), "en": ("open combination-list",)}, 0),
    "the corners": ({"ja": ("open corner-list",), "en": ("open corner-list",)}, 0),
}


class WidestGame(DrivenGame):
    def __init__(self, folder, language, size):
        super().__init__(DRIVE, folder, "--lang", language, "--size", size, "--debug-menu")
        self.language = language

    def answer(self, patience=80):
        """Reads every talk, event and hand-over that stands over the screen."""
        for _ in range(patience):
            top = self.do("look")["forms"][-1]["type"]
            if top in (*TALKS, EVENT):
                self.do("key decide", "wait 3")
            elif top in (GETOBJ_EVENT, LEVEL_UP, REPORT):
                self.do(GETOBJ_TAP, "wait 3")
            else:
                return
        raise AssertionError("the talks do not end")

    def top(self):
        return self.do("look")["forms"][-1]["type"]

    def run_until(self, window, step="wait 50", frames=40_000):
        """Lets the match run, reading what it says, until the window is on top."""
        for _ in range(frames // 50):
            self.answer()
            top = self.top()
            if top == window:
                return
            self.do(NOTICES.get(top, step), "wait 10")
        raise AssertionError(f"window {window} did not come")

    def back_to_school(self, where="the developer's menu"):
        for _ in range(10):
            self.answer()
            if len(self.do("look")["forms"]) == 1:
                return
            self.do("key back", "wait 5")
        raise AssertionError(f"the windows of {where} do not close")

    def open_everything(self):
        self.do("key 0", "wait 3")
        row = OPEN_EVERYTHING[self.language]
        for _ in range(80):
            texts = self.do("look")["texts"]
            cursor = [text["y"] for text in texts if text["text"] == DEBUG_CURSOR]
            if cursor and any(text["text"].startswith(row) and text["y"] == cursor[0] for text in texts):
                break
            self.do("key down")
        else:
            raise AssertionError(f"the developer's menu has no row {row}")
        self.do("key decide", "wait 3")
        if self.do("look")["forms"][-1]["id"] == DEBUG_MENU:
            self.do("key soft-right", "wait 3")
        self.answer(1000)
        self.back_to_school()


class TextsFit(unittest.TestCase):
    def test_every_text_stands_whole_in_its_frame_at_its_widest(self):
        for language in ("ja", "en"):
            for size in SIZES:
                with self.subTest(language=language, size=size):
                    self.walk(language, size)

    def walk(self, language, size):
        game = WidestGame(self.enterContext(tempfile.TemporaryDirectory()), language, size)
        game.do("new-game", "autoplay 1 idle")
        game.answer()
        game.open_everything()
        game.do("widest", SETTLE)
        game.answer()
        self.assertMisfitsNone(game, "the school map")
        for name, (ways, pages) in WINDOWS.items():
            game.answer()
            for step in ways[language]:
                game.do(step if step.startswith(("key ", "open ")) else f"tap-text {step}", "wait 10")
            game.do(SETTLE)
            for page in range(pages + 1):
                self.assertMisfitsNone(game, f"{name}, page {page + 1}")
                game.do("key right", SETTLE)
            game.back_to_school(name)
        self.assertEqual(game.stop(), (0, ""), "the game ends without a fault")

    def test_every_text_of_a_match_stands_whole_in_its_frame_at_its_widest(self):
        for language in ("ja", "en"):
            for size in SIZES:
                with self.subTest(language=language, size=size):
                    self.watch(language, size)

    def watch(self, language, size):
        """From the bus to the closing screen: the highlights up to the coach's call in a chance or a pinch, then
        live play with the coach called once more, and every window after the last out."""
        game = WidestGame(self.enterContext(tempfile.TemporaryDirectory()), language, size)
        game.do("new-game", "autoplay 1 idle")
        game.answer()
        game.do("open match")
        game.run_until(DEPARTURE)
        # The opponent is the match's once the bus leaves.
        game.do("widest", SETTLE)
        self.assertMisfitsNone(game, "the departure")
        game.run_until(INTRO, TAP_THROUGH)
        game.do(SETTLE)
        self.assertMisfitsNone(game, "the match intro")
        game.run_until(WATCH_MODE, TAP_THROUGH)
        game.do(SETTLE)
        self.assertMisfitsNone(game, "the choice of how to watch")

        game.do(f"tap-text {HIGHLIGHTS[language]}", SETTLE)
        self.assertMisfitsNone(game, "the highlights")
        game.run_until(INSTRUCTION)
        game.do(SETTLE)
        game.answer()
        self.assertMisfitsNone(game, "the coach's order window in a chance or a pinch")
        game.do("key decide", "wait 100")
        game.answer()
        self.assertMisfitsNone(game, "live play")
        for _ in range(400):
            if game.top() == INSTRUCTION:
                break
            if any(text["text"] == COACH[language] for text in game.do("look")["texts"]):
                game.do(f"tap-text {COACH[language]}")
            game.answer()
            game.do("wait 5")
        game.do(SETTLE)
        game.answer()
        self.assertEqual(game.top(), INSTRUCTION, "the coach is called in live play")
        self.assertMisfitsNone(game, "the coach's order window")
        game.do("key back", "wait 5")

        seen = set()
        for _ in range(600):
            game.answer()
            top = game.top()
            if top in AFTER_THE_MATCH and top not in seen:
                game.do(SETTLE)
                self.assertMisfitsNone(game, AFTER_THE_MATCH[top])
                seen.add(top)
            if len(game.do("look")["forms"]) == 1 and seen:
                break
            # The match plays on by itself, and is given the free order whenever the coach is called.
            steps = {-1: "wait 200", INSTRUCTION: "key decide", MATCH_MENU: "key soft-right", **NOTICES}
            game.do(steps.get(top, TAP_THROUGH), "wait 20")
        self.assertTrue({BATTING_RESULTS, PITCHING_RESULTS} <= seen, f"the results were shown: {seen}")
        self.assertEqual(game.stop(), (0, ""), "the game ends without a fault")

    def assertMisfitsNone(self, game, where):
        misfits = game.do("look")["misfits"]
        self.assertEqual(misfits, [], where)


if __name__ == "__main__":
    unittest.main()
