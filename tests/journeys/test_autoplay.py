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
        # each a few frames after the coach has set off for the facility.
        folder = self.enterContext(tempfile.TemporaryDirectory())
        game = DrivenGame(DRIVE, folder, "--lang", "en", "--seed", "45")
        reply = game.do("new-game", "autoplay 3")
        self.assertEqual(reply["abandoned"], [])
        self.assertEqual(game.stop(), (0, ""))


if __name__ == "__main__":
    unittest.main()
