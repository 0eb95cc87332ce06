"""The shop through the test store, which stands in for a platform's store, over several starts of the game.

Usage: test_store.py PERSIO_DRIVE [unittest options]
"""

import pathlib
import shutil
import sys
import tempfile
import unittest

from journey_game import DrivenGame

DRIVE = pathlib.Path(sys.argv.pop(1)).resolve()

TITLE = 1
EVENT, TALK = 4, 0


class Game(DrivenGame):
    """One start of the game, in English, selling through the test store."""

    def __init__(self, folder):
        settings = pathlib.Path(folder, "settings")
        settings.mkdir(parents=True, exist_ok=True)
        (settings / "BILLING_TEST_STORE").write_text("string:1")
        super().__init__(DRIVE, folder, "--lang", "en")

    def look(self):
        return self.do("look")

    def texts(self):
        return [text["text"] for text in self.look()["texts"]]


class AdRemoval(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.mkdtemp(prefix="persio-store-")

    def tearDown(self):
        shutil.rmtree(self.folder, ignore_errors=True)

    def test_is_handed_over_once_with_its_windows_and_stays_bought(self):
        game = Game(self.folder)
        game.do("wait 40", "open ad-removal", "wait-text Buy it", "wait 5", "key decide", "wait-text arrived!")
        # The first key only ends the wait of the hand-over; the next one takes the product.
        game.do("wait 60", "key decide", "wait-text wider now")
        windows = [form["type"] for form in game.look()["forms"] if form["id"] == 3]
        self.assertEqual(sorted(windows), [TALK, TALK, TALK, EVENT])
        code, errors = game.stop()
        self.assertEqual(code, 0, errors)

        again = Game(self.folder)
        again.do("wait 40", "open coin-shop", "wait-text Coin Shop", "wait 40")
        texts = again.texts()
        self.assertIn("Purchased", texts)
        self.assertFalse(any("arrived!" in text for text in texts), texts)
        code, errors = again.stop()
        self.assertEqual(code, 0, errors)


if __name__ == "__main__":
    unittest.main()
