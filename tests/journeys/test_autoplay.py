"""`autoplay` carries its errands through the news that the game breaks in with.

Usage: test_autoplay.py PERSIO_DRIVE [unittest options]
"""

import pathlib
import shutil
import sys
import tempfile
import unittest

from journey_game import DrivenGame

DRIVE = pathlib.Path(sys.argv.pop(1)).resolve()
FIXTURES = pathlib.Path(__file__).resolve().parent.parent / "fixtures"
YEAR_THREE_SAVE = FIXTURES / "year3_save"
YEAR_SIX_SAVE = FIXTURES / "year6_save"


class Autoplay(unittest.TestCase):
    def test_an_errand_outlasts_a_run_of_talks(self):
        # In this game the first harvest falls due at four in the afternoon of the third month, the hour at
        # which the manager tells of the level-up signs and of the end of practice, one talk after the other,
        # each a few frames after the coach has set off for the facility. The reply shows whether the talks
        # still come in the harvest's way, so that a change to the game's calendar cannot leave this test
        # passing without the errand ever being broken in on.
        folder = self.enterContext(tempfile.TemporaryDirectory())
        game = DrivenGame(DRIVE, folder, "--lang", "en", "--seed", "45")
        reply = game.do("new-game", "autoplay 3")
        broken_in_on = [why for why in reply["interrupted"] if why.startswith("month 3 harvest:")]
        self.assertGreaterEqual(len(broken_in_on), 2,
                                "the talks no longer break in on the harvest; choose a game in which they do")
        self.assertEqual(reply["abandoned"], [])
        self.assertEqual(game.stop(), (0, ""))

    def test_the_ledger_adds_up_from_a_loaded_game(self):
        # The save was made in April, after that month's upkeep had been paid and recorded: the money that
        # the ledger starts from has it already, so the ledger must not count it again.
        folder = pathlib.Path(self.enterContext(tempfile.TemporaryDirectory()))
        shutil.copytree(YEAR_THREE_SAVE, folder / "preferences")
        game = DrivenGame(DRIVE, folder, "--lang", "ja")
        # The fixture keeps the manual save alone, though the settings save still lists its autosave: the slots
        # open with a word about the missing file.
        game.do("wait-text スタート", "wait 8", "tap-text スタート", "wait-text 「0003」が見つかりません",
                "key decide", "wait 8", "key decide", "wait-text 続きから", "wait 8", "tap-text 続きから", "wait 8")
        money = game.look()["money"]
        reply = game.do("autoplay 2")
        for entry in reply["years"]:
            ledger = entry["ledger"]
            money += sum(ledger["in"].values()) - sum(ledger["out"].values())
            self.assertEqual(entry["money"], money, ledger)
        code, errors = game.stop()
        self.assertEqual(code, 0)
        unlisted = [line for line in errors.splitlines() if "(record 0003) cannot be loaded" not in line]
        self.assertEqual(unlisted, [])

    def test_a_term_test_is_reported_once_with_everyone_who_sat_it(self):
        # The save is of April in the third year; the first term's test comes at the end of July. Whoever is a
        # member then sits it, and the pass mark is the study level's, from the table of lines, at July's level
        # or at the one that the test's study points may bring.
        pass_marks = {1: 5, 2: 30, 3: 60, 4: 100, 5: 150, 6: 200}
        folder = pathlib.Path(self.enterContext(tempfile.TemporaryDirectory()))
        shutil.copytree(YEAR_THREE_SAVE, folder / "preferences")
        game = DrivenGame(DRIVE, folder, "--lang", "ja")
        game.do("wait-text スタート", "wait 8", "tap-text スタート", "wait-text 「0003」が見つかりません",
                "key decide", "wait 8", "key decide", "wait-text 続きから", "wait 8", "tap-text 続きから", "wait 8")
        entries = [game.do("autoplay 1")["years"][-1] for _ in range(4)]
        tests = [(entry["month"], test) for entry in entries for test in entry["tests"]]
        self.assertEqual([month for month, _ in tests], [8], "one test, reported in the entry that follows July")
        test = tests[0][1]
        self.assertEqual(test["month"], 7)
        self.assertEqual(test["sat"], entries[-1]["members"])
        self.assertLessEqual(test["passed"], test["sat"])
        self.assertIn(test["passMark"], {pass_marks[entry["levels"][0]] for entry in entries[-2:]})
        least, most = test["smarts"]
        self.assertLessEqual(least, most)
        code, errors = game.stop()
        self.assertEqual(code, 0)
        self.assertNotIn("fault", errors)

    def test_the_club_s_batting_is_counted_once(self):
        # The first practice match comes in May. Month by month or in one go, the same games count the same
        # at-bats and hits.
        def played(*commands):
            folder = self.enterContext(tempfile.TemporaryDirectory())
            game = DrivenGame(DRIVE, folder, "--lang", "en", "--seed", "45")
            game.do("new-game")
            replies = [game.do(command) for command in commands]
            self.assertEqual(game.stop(), (0, ""))
            return [reply["years"][-1]["batting"] for reply in replies]

        by_month = played("autoplay 1", "autoplay 1", "autoplay 1")
        self.assertEqual(by_month[0], {"atBats": 0, "hits": 0}, "no match is played in April")
        together = {figure: sum(month[figure] for month in by_month) for figure in ("atBats", "hits")}
        self.assertGreater(together["atBats"], 0)
        self.assertLessEqual(together["hits"], together["atBats"])
        self.assertEqual(played("autoplay 3"), [together])

    def test_the_first_challenge_is_played_until_one_side_wins(self):
        # In this game the first challenge, in May, is level after the six innings of a practice match; it goes
        # on to extra innings, and is won or lost, while the club's other practice matches may end level.
        folder = self.enterContext(tempfile.TemporaryDirectory())
        game = DrivenGame(DRIVE, folder, "--lang", "en", "--seed", "82")
        may = game.do("new-game", "autoplay 2")["years"][-1]
        self.assertEqual((may["year"], may["month"]), (1, 6))
        self.assertGreater(may["batting"]["atBats"], 0, "the first challenge is played in May")
        self.assertEqual(may["matches"], 1, "wins and losses; a draw counts as neither")
        self.assertEqual(game.stop(), (0, ""))

    def test_the_coach_looks_at_the_line_up_and_the_practice_plan_as_their_hints_ask(self):
        # The hints come one at a time, and the first two ask for a look at the line-up and at the practice
        # plan; a coach who waited for the recommend button, or kept to the plan it starts with without a
        # look, would leave the hint on screen for years, and every later hint behind it.
        folder = self.enterContext(tempfile.TemporaryDirectory())
        game = DrivenGame(DRIVE, folder, "--lang", "en", "--seed", "3")
        game.do("new-game", "autoplay 2")
        texts = [entry["text"] for entry in game.look()["texts"]]
        self.assertNotIn("Open Team and look at the Line-up", texts)
        self.assertNotIn("Tap the field or Team's Practice Plan", texts)
        self.assertIn("Open Team and use an item", texts)
        self.assertEqual(game.stop(), (0, ""))

    def test_a_rich_club_tries_the_goods_of_the_last_years(self):
        # The save is of May in the sixth year, with some 69,000 in hand: the principal has added the big
        # television, the lucky charm and the massage chair to his list in April, each sold for the price that
        # the shop asks once the club knows it, 17,500 at the least. The shop's own shelf offers nothing dearer
        # than a twelfth of the money to spare, which here comes to under 10,000 in a month.
        folder = pathlib.Path(self.enterContext(tempfile.TemporaryDirectory()))
        shutil.copytree(YEAR_SIX_SAVE, folder / "preferences")
        game = DrivenGame(DRIVE, folder, "--lang", "en")
        game.do("wait-text Start", "wait 8", "tap-text Start", "wait-text Load a saved game", "wait 8",
                "tap-text Hinata High", "wait 8", "tap-text Hinata High", "wait 8")
        entry = game.do("autoplay 1")["years"][-1]
        self.assertEqual((entry["year"], entry["month"]), (6, 6))
        self.assertGreaterEqual(entry["ledger"]["out"]["shop"], 17500, entry["ledger"])
        self.assertGreaterEqual(entry["ledger"]["lowest"], 0)
        self.assertEqual(game.stop(), (0, ""))


if __name__ == "__main__":
    unittest.main()
