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

    @staticmethod
    def title_button(game):
        return next((r for r in game.look()["regions"] if r["id"] == 2 and r["value"] == 1000), None)

    def test_is_handed_over_once_with_its_windows_and_stays_bought(self):
        game = Game(self.folder)
        game.do("wait 40")
        button = self.title_button(game)
        self.assertIsNotNone(button, "the title offers ad removal")
        x, y = button["x"] + button["w"] // 2, button["y"] + button["h"] // 2
        game.do(f"tap {x} {y}", "wait-text Buy it", "wait 5", "key decide", "wait-text arrived!")
        # The first key only ends the wait of the hand-over; the next one takes the product.
        game.do("wait 60", "key decide", "wait-text wider now")
        windows = [form["type"] for form in game.look()["forms"] if form["id"] == 3]
        self.assertEqual(sorted(windows), [TALK, TALK, TALK, EVENT])
        code, errors = game.stop()
        self.assertEqual(code, 0, errors)

        again = Game(self.folder)
        again.do("wait 40")
        self.assertIsNone(self.title_button(again), "what is bought is not offered again")
        again.do("open coin-shop", "wait-text Coin Shop", "wait 40")
        texts = again.texts()
        self.assertIn("Purchased", texts)
        self.assertFalse(any("arrived!" in text for text in texts), texts)
        code, errors = again.stop()
        self.assertEqual(code, 0, errors)


class Coins(unittest.TestCase):
    # Rows of the shop in play: ad removal, then the packs of 10, 35, 100, 200, 500 and 800 coins.
    ROWS = {10: 1, 35: 2, 100: 3, 200: 4, 800: 6}

    def setUp(self):
        self.folder = tempfile.mkdtemp(prefix="persio-coins-")

    def tearDown(self):
        shutil.rmtree(self.folder, ignore_errors=True)

    LENGTH = 7

    def choose(self, game, coins):
        # The cursor stays where it was after each purchase; down wraps round the list.
        row = self.ROWS[coins]
        game.do(*["key down"] * ((row - self.at) % self.LENGTH), "key decide")
        self.at = row

    def buy(self, game, coins, first=False):
        self.choose(game, coins)
        if first:
            # The notes on real money come once, then the confirmation.
            game.do("wait-text excellent choice", "wait 20", "key decide", "wait-text real-life money",
                    "wait 20", "key decide", "wait-text parent or guardian", "wait 20", "key decide",
                    "wait-text Buy it", "wait 5", "key decide")
        game.do("wait-text arrived!", "wait 60", "key decide", "wait 10")

    def test_every_bought_coin_counts_and_a_pack_beyond_the_limit_is_refused(self):
        game = Game(self.folder)
        game.do("new-game", "wait 20", "open coin-shop", "wait-text Coin Shop", "wait 20")
        start = game.look()["researchPoints"][2]
        self.at = 0
        self.buy(game, 800, first=True)
        for coins in (800, 200, 100, 35):
            self.buy(game, coins)
        self.assertEqual(game.look()["researchPoints"][2], start + 1935)
        self.assertIn(f"Coins {start + 1935:,} / 2,000", game.texts())

        # Past 1,900 the 100 pack would pass the limit: the shop says so and sells nothing.
        self.choose(game, 100)
        game.do("wait-text most coins you can hold, 2,000", "wait 5")
        self.assertEqual(game.look()["researchPoints"][2], start + 1935)
        code, errors = game.stop()
        self.assertEqual(code, 0, errors)


if __name__ == "__main__":
    unittest.main()
