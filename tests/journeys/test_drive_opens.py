"""`open` refuses, with its reason, a window that cannot stand where the game is, and the game plays on.

Usage: test_drive_opens.py PERSIO_DRIVE [unittest options]
"""

import pathlib
import sys
import tempfile
import unittest

from journey_game import DrivenGame

DRIVE = pathlib.Path(sys.argv.pop(1)).resolve()

STADIUM, MATCH_INTRO, WATCH_MODE, LINE_UP = 42, 43, 44, 35


class Opens(unittest.TestCase):
    def test_the_stadium_waits_for_the_school_map_and_a_booked_match(self):
        game = DrivenGame(DRIVE, self.enterContext(tempfile.TemporaryDirectory()), "--lang", "en")
        self.assertIn("the school map must be on top", game.refused("open stadium"))
        game.do("new-game", "autoplay 1 idle")
        # The stadium leads on to the match intro, which shows the booked opponent's line-up.
        self.assertIn("no match booked", game.refused("open stadium"))
        game.do("open match", "open stadium")
        self.assertEqual(game.top(), STADIUM)
        game.do("key decide", "wait 5")
        self.assertEqual(game.top(), MATCH_INTRO)
        # A leftover screen over the intro, which is drawn beneath it.
        game.do("open free-tickets", "open app-lineup", "wait-text Orvane News", "key back", "wait 5")
        self.assertEqual(game.top(), MATCH_INTRO)
        code, errors = game.stop()
        self.assertEqual(errors.splitlines(), ["line 1: open stadium: the school map must be on top",
                                               "line 4: open stadium: the club has no match booked: "
                                               "`open match` books one"])
        self.assertEqual(code, 1, "the refusals are failed commands")

    def test_the_line_up_checked_before_a_match_not_yet_begun_leads_back_to_the_choice(self):
        game = DrivenGame(DRIVE, self.enterContext(tempfile.TemporaryDirectory()), "--lang", "en")
        game.do("new-game", "autoplay 1 idle", "open match", "open stadium", "key decide", "wait 100")
        self.assertEqual(game.top(), MATCH_INTRO)
        game.do("tap 213 120", "wait 40")
        self.assertEqual(game.answer(), WATCH_MODE)
        game.do("tap-text Check Line-up", "wait 10")
        self.assertEqual(game.answer(), LINE_UP)
        game.do("tap-text Back", "wait 10")
        self.assertEqual(game.answer(), WATCH_MODE)
        self.assertEqual(game.stop(), (0, ""))


if __name__ == "__main__":
    unittest.main()
