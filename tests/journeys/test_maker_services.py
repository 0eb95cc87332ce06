"""The game against the local maker services: it logs in off the boot screen, keeps its user across
starts, and sends nothing while no host is set.

Usage: test_maker_services.py PERSIO_DRIVE [unittest options]
"""

import json
import pathlib
import sqlite3
import subprocess
import sys
import tempfile
import time
import unittest

from journey_game import DrivenGame

DRIVE = pathlib.Path(sys.argv.pop(1)).resolve()
SERVICES = DRIVE.parent / "persio-services"
NICKNAME_SCREEN = 901


class LocalServices:
    """persio-services on free loopback ports, over a folder of its own."""

    def __init__(self, folder):
        self.folder = pathlib.Path(folder)
        self._process = subprocess.Popen(
            [SERVICES, "--data-dir", str(self.folder / "services")],
            stdout=subprocess.PIPE,
            encoding="utf-8",
        )
        self.web_port = json.loads(self._process.stdout.readline())["web_port"]

    def maker_users(self):
        with sqlite3.connect(self.folder / "services" / "services.sqlite") as db:
            return db.execute("SELECT count(*) FROM maker_users").fetchone()[0]

    def stop(self):
        self._process.terminate()
        self._process.wait(timeout=10)


class Game(DrivenGame):
    def __init__(self, folder):
        super().__init__(DRIVE, folder, "--lang", "en")

    def forms(self):
        return [form["id"] for form in self.do("look")["forms"]]

    def wait_for_form(self, form_id, seconds=60):
        """Runs frames until the form opens. The services answer in real time, which the frames outrun: the
        bound is real time, that of the game's own wait for an answer."""
        deadline = time.monotonic() + seconds
        while time.monotonic() < deadline:
            if form_id in self.forms():
                return True
            self.do("wait 5")
        return False


class MakerServices(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.mkdtemp(prefix="persio-maker-")
        self.services = LocalServices(self.folder)
        self.addCleanup(self.services.stop)
        self.data = pathlib.Path(self.folder) / "data"

    def set_host(self):
        settings = self.data / "settings"
        settings.mkdir(parents=True, exist_ok=True)
        (settings / "MAKER_HOST").write_text(f"string:http://127.0.0.1:{self.services.web_port}/")

    def start(self):
        game = Game(str(self.data))
        game.do("wait-text Start")
        return game

    def test_logs_in_once_per_player_and_keeps_the_user_across_starts(self):
        self.set_host()
        for start in range(2):
            game = self.start()
            self.assertTrue(game.wait_for_form(NICKNAME_SCREEN), f"start {start}: no nickname asked")
            code, errors = game.stop()
            self.assertEqual(code, 0, errors)
            self.assertEqual(self.services.maker_users(), 1, f"start {start}")

    def test_sends_nothing_without_a_host(self):
        game = self.start()
        game.do("wait 100")
        self.assertNotIn(NICKNAME_SCREEN, game.forms())
        code, errors = game.stop()
        self.assertEqual(code, 0, errors)
        self.assertEqual(self.services.maker_users(), 0)


if __name__ == "__main__":
    unittest.main()
