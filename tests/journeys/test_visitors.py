"""A visit through the visitor screen, with persio-services standing in for the maker's game-data table: one
player saves and sends the row of the school, another finds it, visits it and sees its count rise by one.
The visitor keeps the visited save beside its own, whose records stay as they were.

Usage: test_visitors.py PERSIO_DRIVE PERSIO_SERVICES [unittest options]
"""

import pathlib
import sqlite3
import sys
import tempfile
import time
import unittest

from journey_game import DrivenGame, local_services

DRIVE = pathlib.Path(sys.argv.pop(1)).resolve()
SERVICES = pathlib.Path(sys.argv.pop(1)).resolve()
TITLE_FORM = 1
OWN_RECORDS = range(1, 5)
VISITED_RECORD = 5


class Player(DrivenGame):
    """A game of its own folder on the services, taken to a new school on the map."""

    def __init__(self, folder, host):
        self.folder = pathlib.Path(folder)
        (self.folder / "settings").mkdir(parents=True)
        (self.folder / "settings" / "MAKER_HOST").write_text("string:" + host)
        super().__init__(DRIVE, folder, "--lang", "en")

    def texts(self):
        return [t["text"] for t in self.do("look")["texts"]]

    def until(self, part, seconds=30):
        """Runs the game while the services answer in real time, until a text shows."""
        deadline = time.monotonic() + seconds
        while not any(part in text for text in self.texts()):
            assert time.monotonic() < deadline, f"no {part!r} among {self.texts()}"
            time.sleep(0.1)
            self.do("wait 5")

    def start_school(self):
        # Once logged in, the game asks for a nickname, which this journey does without.
        self.do("wait-text Start")
        self.until("Please enter your nickname.")
        while [form["id"] for form in self.do("look")["forms"]] != [TITLE_FORM]:
            self.do("key back", "wait 5")
        self.do("new-game")

    def record(self, number):
        path = self.folder / "preferences" / f"{number:04d}"
        return path.read_bytes() if path.exists() else None

    def refresh_visitors(self):
        """Up from the first row is the command row, whose first command fills the list."""
        self.do("key up", "key decide")

    def save(self):
        self.do("key soft-right", "wait-text Quit Game", "tap-text Save", "wait-text Game saved.", "key decide")
        self.do("wait 5")
        if "Quit Game" in self.texts():
            self.do("key back", "wait 5")


class Visitors(unittest.TestCase):
    def setUp(self):
        root = pathlib.Path(self.enterContext(tempfile.TemporaryDirectory()))
        host = local_services(self, SERVICES, root / "services")
        self.database = root / "services" / "services.sqlite"
        self.host, self.visitor = (self.start(root / name, host) for name in ("host", "visitor"))

    def start(self, folder, host):
        player = Player(folder, host)
        self.addCleanup(lambda: self.assertEqual(player.stop()[0], 0))
        return player

    def wait_for(self, done, player, failure, seconds=30):
        """Runs the player's game while its worker talks to the services in real time."""
        deadline = time.monotonic() + seconds
        while not done():
            self.assertLess(time.monotonic(), deadline, failure)
            time.sleep(0.1)
            player.do("wait 5")

    def sent_saves(self):
        with sqlite3.connect(self.database) as db:
            return db.execute("SELECT count(*) FROM maker_gamedata WHERE name = 'd1'").fetchone()[0]

    def test_a_visit_counts_once_and_keeps_the_visitors_own_saves(self):
        host, visitor = self.host, self.visitor
        host.start_school()
        host.do("autoplay 1 idle")
        host.save()
        # The list's first search also sends the player's own row.
        host.do("open visitors", "wait 5")
        host.refresh_visitors()
        self.wait_for(self.sent_saves, host, "the host's row never arrived")

        visitor.start_school()
        visitor.do("open visitors", "wait 5")
        self.assertNotIn("Visitors", visitor.texts(), "the list is empty until it is refreshed")
        visitor.refresh_visitors()
        visitor.until("0 visitors")
        self.assertIn("Year 1, Month 5", visitor.texts(), "the host's game date, as an English reader says it")
        own = [visitor.record(n) for n in OWN_RECORDS]
        visitor.do("key down", "key decide")
        self.wait_for(lambda: visitor.record(VISITED_RECORD), visitor, "the visited save never arrived")
        visitor.do("wait 5")
        visitor.refresh_visitors()
        visitor.until("1 visitors")
        self.assertEqual([visitor.record(n) for n in OWN_RECORDS], own)
        self.assertEqual(visitor.record(VISITED_RECORD), host.record(1), "the visited school's save")


if __name__ == "__main__":
    unittest.main()
