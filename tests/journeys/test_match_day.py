"""A match day by touch alone: a practice match is booked, the line-up changed, the club rides to the ground,
watches live, gives an instruction and sends in a pinch hitter, goes through the rewards and is back at
school with the match in its record and its own line-up again.

Usage: test_match_day.py PERSIO_DRIVE [unittest options]
"""

import pathlib
import sys
import tempfile
import unittest

from journey_game import DrivenGame

DRIVE = pathlib.Path(sys.argv.pop(1)).resolve()

SCHOOL, MATCH = 7, 8
TOURNAMENT_LIST, OPPONENT_LIST, TOURNAMENT_INFO = 55, 56, 57
DEPARTURE, INTRO, WATCH_MODE = 41, 43, 44
LINE_UP, LINE_UP_IN_MATCH, BENCH = 35, 36, 80
INSTRUCTION, MATCH_MENU = 54, 26
VICTORY, RESULT, PRIZE = 45, 46, 48
BATTERS, PITCHERS, CLOSING = 50, 51, 53
# Logical pixels of the view and of its centred 240-pixel layout
CENTRE_X, CENTRE_Y, LAYOUT_LEFT = 213, 120, 93
TEAM_BUTTON, FREE_INSTRUCTION, FAST_FORWARD = (400, 25), (110, 110), (408, 169)
PLAYER_INFO = (408, 140)
OFFER_NAME_X, ORDER_NAME_X = 147, 153
STADIUM_NAME_Y = 67


class Game(DrivenGame):
    """One start of the game, in English."""

    def __init__(self, folder):
        super().__init__(DRIVE, folder, "--lang", "en", "--seed", "3")

    def types(self):
        """The windows' types from the bottom up; -1 for a form that is not a window."""
        return [form["type"] for form in self.look()["forms"]]

    def texts(self):
        return [text["text"] for text in self.look()["texts"]]

    def texts_at(self, x):
        """The texts that begin at that x, from the top down."""
        found = {(text["y"], text["text"]) for text in self.look()["texts"] if text["x"] == x}
        return [text for _, text in sorted(found)]

    def choose(self, label, taps=1):
        for _ in range(taps):
            self.do(f"tap-text {label}", "wait 3")
        return self.answer()

    def close_windows(self):
        for _ in range(40):
            if self.answer() == -1 and self.look()["forms"][-1]["id"] == SCHOOL:
                return
            self.do("key soft-right", "wait 5")
        raise AssertionError("the windows over the school do not close")

    def wait_for(self, *windows, frames=40_000):
        """Lets the game run, reading what it says and giving the free instruction when asked, until one of
        the windows is on top."""
        for _ in range(frames // 200):
            top = self.answer()
            if top in windows:
                return
            if top == INSTRUCTION:
                self.do("key decide")
            elif top == MATCH_MENU:
                self.do("key soft-right")
            self.do("wait 200")
        raise AssertionError(f"none of {windows} came")


class MatchDay(unittest.TestCase):
    def setUp(self):
        self.folder = self.enterContext(tempfile.TemporaryDirectory())
        self.game = Game(self.folder)
        self.addCleanup(self.stop)
        # Two months of play open the list of tournaments.
        self.game.do("new-game", "autoplay 2")
        self.game.close_windows()

    def stop(self):
        self.assertEqual(self.game.stop(), (0, ""), "the game ends without a fault")

    def save_and_continue(self):
        """Saves by hand, and plays on from that save in a new start of the game."""
        self.game.do("key soft-left", "wait-text Game saved.", "wait 20")
        self.stop()
        self.game = Game(self.folder)
        self.game.do("wait-text Start", "wait 8", "tap-text Start", "wait 8", "key decide")
        self.game.do("wait-text Continue", "wait 8", "tap-text Continue", "wait 30")
        self.game.close_windows()

    def test_a_match_day(self):
        game = self.game
        booked = self.book_a_practice_match()
        self.game.close_windows()
        self.save_and_continue()
        game = self.game
        self.assertEqual(game.choose("Games"), TOURNAMENT_LIST)
        self.assertEqual(game.choose("Find another opponent", taps=2), OPPONENT_LIST)
        self.assertIn(booked, game.texts_at(OFFER_NAME_X))
        self.assertNotIn(booked, self.open_offers(), "the booking was saved")
        game.close_windows()
        before = game.look()

        game.wait_for(DEPARTURE)
        self.assertIn("Off to the ballpark!", game.texts())
        for _ in range(60):
            if game.look()["forms"][0]["id"] == MATCH:
                break
            game.do(f"tap {CENTRE_X} {CENTRE_Y}", "wait 20")
        game.wait_for(INTRO)
        self.assertIn("Crowd", game.texts())
        stadium = [text["text"] for text in game.look()["texts"] if text["y"] == STADIUM_NAME_Y]
        self.assertEqual(len(stadium), 1, "the intro names the stadium")
        self.assert_no_way_back(INTRO)
        game.do(f"tap {CENTRE_X} {CENTRE_Y}", "wait 5")
        self.assertEqual(game.answer(), WATCH_MODE)
        self.assert_no_way_back(WATCH_MODE)
        self.assertTrue({"Check Line-up", "Watch Live", "Highlights"} <= set(game.texts()))
        self.assertNotIn(stadium[0], game.texts(), "the pitcher's card would cut the stadium's name")

        order = self.swap_first_and_last_batters()
        game.choose("Watch Live")
        game.do("wait 60")
        self.assertEqual(game.answer(), -1, "the match has begun")

        self.send_in_a_pinch_hitter(order[0])
        game.do(f"tap {FAST_FORWARD[0]} {FAST_FORWARD[1]}", "wait 3")
        game.wait_for(RESULT, VICTORY)
        seen = self.rewards()

        after = game.look()
        verdicts = {"We won!": (1, 1), "We lost...": (1, 0), "It's a draw.": (0, 0)}
        verdict = [text for text in verdicts if text in seen[RESULT]]
        self.assertEqual(len(verdict), 1, seen[RESULT])
        # The record counts wins and losses.
        played, won = verdicts[verdict[0]]
        self.assertEqual((after["matches"], after["wins"]), (before["matches"] + played, before["wins"] + won))
        # The closing step goes back to school in its first update, before it is drawn.
        self.assertEqual([BATTERS, PITCHERS], [window for window in seen if window in (BATTERS, PITCHERS)])
        self.assertIn("Batting Results", seen[BATTERS])
        self.assertIn("Pitching Results", seen[PITCHERS])
        # A practice match pays its prize only when won, and then names the beaten school.
        self.assertEqual(PRIZE in seen, won)
        if won:
            self.assertTrue(any(text.startswith("We beat") for text in seen[PRIZE]), seen[PRIZE])

        game.choose("Team")
        self.assertEqual(game.choose("Line-up"), LINE_UP)
        self.assertEqual(game.texts_at(291)[:9], order, "the pinch hitter has gone back to the bench")

    def book_a_practice_match(self):
        game = self.game
        self.assertEqual(game.choose("Games"), TOURNAMENT_LIST)
        for tab in (2, 1, 0):
            game.do(f"tap {LAYOUT_LEFT - 15 + 45 * tab + 22} 72", "wait 3")
            self.assertEqual(game.texts_at(OFFER_NAME_X)[-1], "Find another opponent", tab)
        self.assertEqual(game.choose("Find another opponent", taps=2), OPPONENT_LIST)
        name = self.open_an_offer()
        self.assertEqual(game.choose("Enter"), TOURNAMENT_LIST, "the list of opponents has closed")

        self.assertEqual(game.choose("Find another opponent", taps=2), OPPONENT_LIST)
        self.assertNotIn(name, self.open_offers())
        game.do(f"tap-text {name}", "wait 3", f"tap-text {name}", f"wait-text We've already signed up: {name}.")
        return name

    def open_offers(self):
        """The opponents on the list that the club has not booked."""
        return [name for name, _ in self.open_offer_rows()]

    def open_offer_rows(self):
        """The opponents on the list that the club has not booked, with the height of each row."""
        entered = {text["y"] for text in self.game.look()["texts"] if text["text"] == "Entered"}
        return [
            (text["text"], text["y"])
            for text in self.game.look()["texts"]
            if text["x"] == OFFER_NAME_X and text["y"] not in entered
        ]

    def open_an_offer(self):
        """Opens the information on the first opponent that will play the club, and answers with its name."""
        for name, y in self.open_offer_rows():
            # The row is tapped where it stands, whatever its name reads while it is selected.
            for _ in range(2):
                self.game.do(f"tap {OFFER_NAME_X + 4} {y + 4}", "wait 3")
            if self.game.answer() == TOURNAMENT_INFO:
                return name
        self.fail("no opponent is free")

    def assert_no_way_back(self, window):
        self.game.do("key back", "wait 5")
        self.assertEqual(self.game.top(), window, "the line-up is put aside only once the match starts")

    def swap_first_and_last_batters(self):
        game = self.game
        self.assertEqual(game.choose("Check Line-up"), LINE_UP)
        game.choose("Batting")
        # The panel's tutorials come one after the other.
        game.do("wait 8")
        game.answer()
        if "Swap with whom?" in game.texts():
            # The key that closed the tutorial chose a batter too.
            game.do("key soft-right", "wait 3")
        order = game.texts_at(ORDER_NAME_X)
        self.assertEqual(len(order), 9)
        # The order opens on the first batter, who answers the first tap; another is selected by it first.
        game.choose(order[0])
        game.choose(order[-1], taps=2)
        game.do("wait 14")
        self.assertIn("Swapped!", game.texts())
        swapped = [order[-1]] + order[1:-1] + [order[0]]
        self.assertEqual(game.texts_at(ORDER_NAME_X), swapped)
        game.choose("Back")
        game.do("wait 8")
        self.assertEqual(game.choose("Back"), WATCH_MODE)
        return swapped

    def send_in_a_pinch_hitter(self, batter):
        game = self.game
        # The balloons over the club's players name them on the field.
        game.do(f"tap {PLAYER_INFO[0]} {PLAYER_INFO[1]}", "wait 3")
        game.answer()
        game.do("wait-text Give order")
        game.do("tap-text Give order", "wait 10")
        self.assertEqual(game.answer(), INSTRUCTION)
        game.do(f"tap {TEAM_BUTTON[0]} {TEAM_BUTTON[1]}", "wait 10")
        self.assertEqual(game.answer(), LINE_UP_IN_MATCH)
        substitution = "Pinch Hit" if "Pinch Hit" in game.texts() else "Change Pitcher"
        self.assertEqual(game.choose(substitution), BENCH)
        game.do(f"tap {CENTRE_X} 70", "wait 3", f"tap {CENTRE_X} 70", "wait 10")
        self.assertEqual(game.answer(), LINE_UP_IN_MATCH)
        if substitution == "Pinch Hit":
            self.assertNotEqual(game.texts_at(291)[0], batter, "the batter due up has gone to the bench")
            newcomer = game.texts_at(291)[0]
        self.assertEqual(game.choose("Back"), INSTRUCTION)
        game.do(f"tap {FREE_INSTRUCTION[0]} {FREE_INSTRUCTION[1]}", "wait 3")
        self.assertEqual(game.answer(), INSTRUCTION, "the window slides away")
        if substitution == "Pinch Hit":
            # The field that the window uncovers names the batter by the one word of his name.
            shown = set(game.texts())
            self.assertTrue(set(newcomer.split()) & shown, "the pinch hitter's balloon")
            self.assertFalse(set(batter.split()) & shown, "the balloon of the batter who left")

    def rewards(self):
        """Taps through the screens after the match, and answers with what each of them said."""
        game = self.game
        seen = {}
        for _ in range(400):
            top = game.answer()
            if game.types() == [-1] and game.look()["forms"][0]["id"] == SCHOOL:
                return seen
            if top >= VICTORY and top <= CLOSING:
                seen.setdefault(top, set()).update(game.texts())
            game.do(f"tap {CENTRE_X} {CENTRE_Y}", "wait 5")
        raise AssertionError(f"the rewards do not end: {list(seen)}")


if __name__ == "__main__":
    unittest.main()
