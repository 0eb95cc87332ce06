"""Each online road with the services stopped in its middle: the game tells the player why, plays on, and the
road goes through once the services are back on the same ports.

Usage: test_online_roads.py PERSIO_DRIVE PERSIO_SERVICES [unittest options]
"""

import json
import pathlib
import subprocess
import sys
import tempfile
import time
import unittest

from journey_game import DrivenGame

DRIVE = pathlib.Path(sys.argv.pop(1)).resolve()
SERVICES = pathlib.Path(sys.argv.pop(1)).resolve()
DOWN = "Make sure to allow connection to network and check your signal quality."


class Services:
    """persio-services over one folder, stopped and started again on the ports of its first run."""

    def __init__(self, folder):
        self.folder, self.ports, self.process = folder, {"web_port": 0, "game_port": 0}, None
        self.start()

    def start(self):
        self.process = subprocess.Popen(
            [SERVICES, "--data-dir", self.folder, "--web-port", str(self.ports["web_port"]),
             "--game-port", str(self.ports["game_port"])], stdout=subprocess.PIPE, encoding="utf-8")
        self.ports = json.loads(self.process.stdout.readline())

    def stop(self):
        self.process.terminate()
        self.process.wait()
        self.process.stdout.close()

    def web(self):
        return f"http://127.0.0.1:{self.ports['web_port']}/"


class Device(DrivenGame):
    def __init__(self, folder, web):
        settings = pathlib.Path(folder) / "settings"
        settings.mkdir(parents=True, exist_ok=True)
        for key in ("MAKER_HOST", "PORTAL_SERVER"):
            (settings / key).write_text("string:" + web)
        super().__init__(DRIVE, folder, "--lang", "en")

    def texts(self):
        return [text["text"] for text in self.do("look")["texts"]]

    def until(self, part, seconds=30):
        """Runs the game while the services answer in real time, until a text shows."""
        deadline = time.monotonic() + seconds
        while not any(part in text for text in self.texts()):
            assert time.monotonic() < deadline, f"no {part!r} among {self.texts()}"
            time.sleep(0.1)
            self.do("wait 5")


class OnlineRoads(unittest.TestCase):
    def setUp(self):
        root = pathlib.Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.services = Services(root / "services")
        self.addCleanup(lambda: self.services.process.poll() is None and self.services.stop())
        self.game = Device(root / "game", self.services.web())
        self.addCleanup(lambda: self.game._process.kill())
        self.game.do("wait-text Start")
        self.game.until("Please enter your nickname.")
        self.game.do("key decide", "type Aki", "key down", "key decide")
        self.game.until("About Friends")
        self.game.do("key decide")
        self.game.until("Aki  0 hr 0 min")

    def test_a_rename_and_a_search_go_through_once_the_services_are_back(self):
        game = self.game
        # The rename: told, kept open, and done once the services answer again.
        self.services.stop()
        game.do("key soft-left", "wait 5")
        game.until("Enter a new nickname.")
        game.do("key decide", "type Ren", "key down", "key decide")
        game.until("Transmission failed. Check your settings and try again later.")
        game.do("key decide", "wait 5")
        self.services.start()
        game.do("key decide")
        game.until("Ren  0 hr 0 min")

        # The search, with the id typed as the screen shows it: told while down, found once back.
        game.do("key decide", "wait 5")
        game.until("Your ID (tap to share)")
        own = next(t for t in game.texts() if t.replace(",", "").isdigit())
        self.services.stop()
        game.do("key decide", f"type {own}", "key down", "key decide")
        game.until(DOWN)
        game.do("key decide", "wait 5")
        self.services.start()
        game.do("key decide")
        # Searching for oneself reaches the service, which knows no other player by that id.
        game.until("No player has that ID.")
        self.assertEqual(game.stop()[0], 0)

    def test_a_pack_made_while_the_services_are_down_is_made_once_they_are_back(self):
        game = self.game
        game.do("key back", "wait 5")
        self.services.stop()
        game.do("open language", "wait-text Make a pack from English", "tap-text Make a pack from English")
        game.until(DOWN)
        game.do("key decide", "wait 5")
        self.services.start()
        game.do("open language", "wait-text Make a pack from English", "tap-text Make a pack from English")
        for _ in range(50):
            time.sleep(0.1)
            game.do("wait 5")
        self.assertNotIn(DOWN, game.texts())
        code, errors = game.stop()
        self.assertEqual(code, 0)
        # The pack's page opens once it is uploaded; this driver only logs what it would open.
        self.assertIn("not opened: " + self.services.web() + "com/cgi/langpack.php", errors)


    def test_a_save_sent_while_the_services_are_down_is_sent_when_retried(self):
        game = self.game
        game.do("key back", "wait 5", "new-game", "wait 8")
        for _ in range(100):
            if [form["id"] for form in game.do("look")["forms"]] == [7]:
                break
            game.do("key decide", "wait 8")
        game.do("key soft-left", "wait-text Game saved")
        self.assertEqual(game.stop()[0], 0)
        self.game = game = Device(self.services.folder.parent / "game", self.services.web())
        game.do("wait-text Start", "open save-transfer", "wait 5", "key down", "key decide", "wait 5")
        self.services.stop()
        game.do("key decide")
        game.until("Retry?")
        self.services.start()
        game.do("key decide")
        game.until("Complete")
        self.assertEqual(game.stop()[0], 0)


if __name__ == "__main__":
    unittest.main()
