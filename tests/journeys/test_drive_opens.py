"""`open` refuses, with its reason, a window that cannot stand where the game is, and the game plays on.

Usage: test_drive_opens.py PERSIO_DRIVE [unittest options]
"""

import pathlib
import sys
import tempfile
import unittest

from journey_game import DrivenGame

DRIVE = pathlib.Path(sys.argv.pop(1)).resolve()

STADIUM, MATCH_INTRO = 42, 43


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


if __name__ == "__main__":
    unittest.main()
