"""Journeys over the school map that read what `look` reports of it.

Usage: test_school_map.py PERSIO_DRIVE [unittest options]
"""

import pathlib
import sys
import tempfile
import unittest

from journey_game import DrivenGame

DRIVE = pathlib.Path(sys.argv.pop(1)).resolve()
SCHOOL = 7
# The months in which spring, summer, autumn and winter begin.
SEASON_STARTS = {3, 6, 9, 12}
# What is said when the first practice begins, and when it ends.
PRACTICE_CALLED = "At last! Practice time!"
PRACTICE_EXPLAINED = "The players practise on their own"
PRACTICE_DONE = "That's practice done!"
YEAR_SCHEDULE = 114
# The first year's calendar lists the summer cups, which a club founded in April can no longer enter.
SUMMER_CLOSED = "The summer cups closed their entries"


class SchoolMap(unittest.TestCase):
    def setUp(self):
        folder = self.enterContext(tempfile.TemporaryDirectory())
        self.game = DrivenGame(DRIVE, folder, "--lang", "en")
        self.addCleanup(lambda: self.assertEqual(self.game.stop()[0], 0))
        self.game.do("new-game", "wait 8")

    def test_a_new_game_looks_at_the_school_gate(self):
        self.assertEqual(self.game.do("look")["map"]["cameraTile"], [13, 10])

    def test_a_new_club_starts_from_its_first_figures(self):
        club = self.game.do("look")
        self.assertEqual((club["year"], club["month"], club["clock"][0]), (1, 4, 6))
        self.assertEqual(club["researchPoints"], [0, 0, 5, 5])
        self.assertEqual((club["fans"], club["assist"], club["nameValue"]), (30, 10, 10))
        self.assertEqual(club["clubIncome"], 1000)
        # A normal amount of practice, with batting first.
        self.assertEqual(club["practice"], [2, 0])

    def test_the_tiles_change_with_the_seasons_only(self):
        seen = first = self.game.do("look")
        for _ in range(12):
            last = seen
            seen = self.game.do("autoplay 1 idle", "look")
            changed = seen["map"]["tiles"] != last["map"]["tiles"]
            self.assertEqual(changed, seen["month"] in SEASON_STARTS, seen["month"])
        self.assertEqual(seen["month"], 4)
        # A year later the spring tiles are those of the first day.
        self.assertEqual(seen["map"]["tiles"], first["map"]["tiles"])

    def test_the_first_practice_lasts_four_hours(self):
        # Windows over the school are tapped away; the clock stands still under them.
        said = {}
        for _ in range(1500):
            seen = self.game.do("wait 2", "look")
            texts = " ".join(text["text"] for text in seen["texts"])
            for line in (PRACTICE_CALLED, PRACTICE_EXPLAINED, PRACTICE_DONE):
                if line in texts:
                    said.setdefault(line, seen["clock"][0] * 60 + seen["clock"][1])
            if PRACTICE_DONE in said:
                break
            if len(seen["forms"]) > 1:
                self.game.do("tap 213 200")
        self.assertEqual(list(said), [PRACTICE_CALLED, PRACTICE_EXPLAINED, PRACTICE_DONE])
        # A normal amount of practice is 240 minutes. The call comes as the members walk to their places, and
        # the practice counts the minute of an update in which the clock waits for an event once more.
        self.assertGreaterEqual(said[PRACTICE_DONE] - said[PRACTICE_CALLED], 230)
        self.assertLess(said[PRACTICE_DONE] - said[PRACTICE_CALLED], 250)

    def test_the_first_calendar_is_followed_by_word_that_the_summer_cups_are_closed(self):
        after_calendar = None
        for _ in range(1500):
            seen = self.game.do("wait 2", "look")
            top = seen["forms"][-1]["type"]
            if after_calendar is not None and top != YEAR_SCHEDULE:
                after_calendar += " ".join(text["text"] for text in seen["texts"])
                if SUMMER_CLOSED in after_calendar or seen["clock"][0] >= 19:
                    break
            if top == YEAR_SCHEDULE:
                after_calendar = ""
                self.game.do("key soft-right", "wait 5")
            elif len(seen["forms"]) > 1:
                self.game.do("tap 213 200")
        self.assertIsNotNone(after_calendar, "the calendar never opened")
        self.assertIn(SUMMER_CLOSED, after_calendar)


if __name__ == "__main__":
    unittest.main()
