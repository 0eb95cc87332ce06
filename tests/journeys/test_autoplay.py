"""`autoplay` carries its errands through the news that the game breaks in with.

Usage: test_autoplay.py PERSIO_DRIVE [unittest options]
"""

import pathlib
import sys
import tempfile
import unittest

from journey_game import DrivenGame

DRIVE = pathlib.Path(sys.argv.pop(1)).resolve()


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


if __name__ == "__main__":
    unittest.main()
