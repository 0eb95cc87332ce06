"""Each online road with the services stopped in its middle: the game tells the player why, plays on, and the
road goes through once the services are back on the same ports.

Usage: test_online_roads.py PERSIO_DRIVE PERSIO_SERVICES [unittest options]
"""

import functools
import http.server
import json
import pathlib
import random
import sqlite3
import subprocess
import sys
import tempfile
import threading
import time
import unittest
import urllib.parse
import urllib.request

from journey_game import DrivenGame

DRIVE = pathlib.Path(sys.argv.pop(1)).resolve()
SERVICES = pathlib.Path(sys.argv.pop(1)).resolve()
DOWN = "Make sure to allow connection to network and check your signal quality."
SETTINGS = pathlib.Path(__file__).resolve().parents[2] / "tools" / "online_settings.sh"
# The login and game server's port, which the game fixes.
GAME_PORT = 10007


class Services:
    """persio-services over one folder, stopped and started again on the ports of its first run."""

    def __init__(self, folder, address="127.0.0.1", game_port=0):
        self.folder, self.address = folder, address
        self.ports, self.process = {"web_port": 0, "game_port": game_port}, None
        self.start()

    def start(self):
        self.process = subprocess.Popen(
            [SERVICES, "--data-dir", self.folder, "--address", self.address,
             "--web-port", str(self.ports["web_port"]), "--game-port", str(self.ports["game_port"])],
            stdout=subprocess.PIPE, encoding="utf-8")
        ready = self.process.stdout.readline()
        if not ready:
            self.process.wait()
            self.process.stdout.close()
            raise OSError(f"persio-services did not start on {self.address}")
        self.ports = json.loads(ready)

    def stop(self):
        self.process.terminate()
        self.process.wait()
        self.process.stdout.close()

    def web(self):
        return f"http://{self.address}:{self.ports['web_port']}/"

    def page_views(self, property_id):
        with sqlite3.connect(pathlib.Path(self.folder) / "services.sqlite") as db:
            return [row[0] for row in db.execute(
                "SELECT page FROM maker_page_views WHERE property = ?1 ORDER BY id", (property_id,))]

    def play_settings(self, game_folder):
        """Writes the settings that ./play --online gives the game, for these services."""
        settings = pathlib.Path(game_folder) / "settings"
        settings.mkdir(parents=True, exist_ok=True)
        lines = subprocess.run([SETTINGS, str(self.ports["web_port"]), self.address], check=True,
                               capture_output=True, encoding="utf-8").stdout.splitlines()
        for name, value in (line.split(" ", 1) for line in lines):
            (settings / name).write_text("string:" + value)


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
        # Searching for oneself reaches the service, which tells the player that the id is their own.
        game.until("That is your own ID.")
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


class StartWithoutTheServices(unittest.TestCase):
    """What a start that cannot reach the services leaves for later, and a start that finds itself forgotten."""

    NICKNAME = "Please enter your nickname."
    FORGOTTEN = "The server had no record of this player"

    def setUp(self):
        self.root = pathlib.Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.services = Services(self.root / "services")
        self.addCleanup(lambda: self.services.process.poll() is None and self.services.stop())

    def start_game(self):
        self.game = Device(self.root / "game", self.services.web())
        self.addCleanup(lambda: self.game._process.kill())
        self.game.do("wait-text Start")
        return self.game

    def test_the_nickname_is_asked_for_once_the_services_answer_without_a_second_start(self):
        self.services.stop()
        game = self.start_game()
        for _ in range(20):
            time.sleep(0.1)
            game.do("wait 5")
        self.assertNotIn(self.NICKNAME, game.texts())
        self.services.start()
        game.until(self.NICKNAME)
        game.do("key decide", "type Aki", "key down", "key decide")
        game.until("About Friends")
        self.assertEqual(game.stop()[0], 0)

    def test_a_player_whom_the_services_no_longer_know_is_told_so_once(self):
        game = self.start_game()
        game.until(self.NICKNAME)
        game.do("key decide", "type Aki", "key down", "key decide")
        game.until("About Friends")
        self.assertEqual(game.stop()[0], 0)
        # The services lose their data; the next login is a new player.
        self.services.stop()
        for stored in pathlib.Path(self.services.folder).glob("services.sqlite*"):
            stored.unlink()
        self.services.start()
        game = self.start_game()
        game.until(self.FORGOTTEN)
        game.do("key decide", "wait 5")
        self.assertEqual(game.stop()[0], 0)
        game = self.start_game()
        for _ in range(30):
            time.sleep(0.1)
            game.do("wait 5")
        self.assertFalse(any(self.FORGOTTEN in text for text in game.texts()), "told once")
        self.assertEqual(game.stop()[0], 0)


def serve_pack(test, text):
    """A web site on loopback that holds one language pack until the test ends; the pack's address."""
    site = pathlib.Path(test.enterContext(tempfile.TemporaryDirectory()))
    (site / "fr.csv").write_text(text, encoding="utf-8")
    quiet = type("Quiet", (http.server.SimpleHTTPRequestHandler,), {"log_message": lambda *args: None})
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), functools.partial(quiet, directory=str(site)))
    threading.Thread(target=server.serve_forever, daemon=True).start()
    test.addCleanup(server.server_close)
    test.addCleanup(server.shutdown)
    return f"http://127.0.0.1:{server.server_address[1]}/fr.csv"


class PlaySettings(unittest.TestCase):
    """The roads with the settings that ./play --online writes: a downloaded pack that the player agrees to
    share, the store and the maker's pages."""

    PACK = "@language,fr\n@title,Francais\n@author,Mimi\n@appli,107 - Do not change\n@scale,100\n"
    UNSENT = "The language pack could not be shared: the game could not reach its server."

    def setUp(self):
        root = pathlib.Path(self.enterContext(tempfile.TemporaryDirectory()))
        # The game server's port is fixed, so the services answer on a loopback address of their own.
        for _ in range(10):
            try:
                address = f"127.0.{random.randint(1, 254)}.{random.randint(2, 254)}"
                self.services = Services(root / "services", address, GAME_PORT)
                break
            except OSError:
                continue
        else:
            self.fail("no loopback address was free for the services")
        self.addCleanup(lambda: self.services.process.poll() is None and self.services.stop())
        self.services.play_settings(root / "game")
        self.location = serve_pack(self, self.PACK)
        self.game = DrivenGame(DRIVE, root / "game", "--lang", "en")
        self.addCleanup(lambda: self.game._process.kill())
        self.game.do("wait-text Start")
        # The start asks for a nickname once it has logged in; put aside first, it cannot cover a road.
        self.game.wait_text("Please enter your nickname.", seconds=30)
        self.game.do("key back", "wait 5")

    def download_and_share(self):
        game = self.game
        game.do("open language", "wait-text Download a language pack", "tap-text Download a language pack")
        game.do("wait-text Address of the language pack", f"type {self.location}")
        game.wait_text("Data downloaded")
        game.do("tap-text Yes", "wait 5")

    def shared_pages(self):
        shared = "/net.orvane.persio/fr/Mimi/"
        return [urllib.parse.unquote(page[len(shared):]) for page in self.services.page_views("persio-languages")
                if page.startswith(shared)]

    def test_a_shared_pack_reaches_the_services_with_its_code_author_and_location(self):
        self.download_and_share()
        deadline = time.monotonic() + 30
        while not self.shared_pages():
            self.assertLess(time.monotonic(), deadline, self.services.page_views("persio-languages"))
            time.sleep(0.1)
            self.game.do("wait 5")
        self.assertEqual(self.shared_pages(), [self.location])
        self.assertNotIn(self.UNSENT, "".join(text["text"] for text in self.game.look()["texts"]))
        self.assertEqual(self.game.stop()[0], 0)

    def test_the_help_on_language_packs_opens_the_page_that_the_services_serve(self):
        game = self.game
        game.do("open language", "wait-text About language packs", "tap-text About language packs", "wait 5")
        code, errors = game.stop()
        self.assertEqual(code, 0)
        # This driver only logs what it would open.
        page = self.services.web() + "language_pack_en.html"
        self.assertIn("not opened: " + page, errors)
        with urllib.request.urlopen(page) as reply:
            self.assertIn("Language packs", reply.read().decode("utf-8"))

    def test_the_ad_removal_tells_an_empty_store_while_the_services_answer_and_the_signal_while_not(self):
        game = self.game
        game.do("open ad-removal")
        game.wait_text("The store is empty.")
        self.assertNotIn("Please ensure connections are enabled", str(game.look()["texts"]))
        game.do("key decide", "wait 5")
        self.assertEqual(game.stop()[0], 0)
        # The start's refresh has told this run that the store is empty; a start that finds the services
        # stopped has not heard it.
        self.services.stop()
        game = self.game = DrivenGame(DRIVE, pathlib.Path(self.services.folder).parent / "game", "--lang", "en")
        game.do("wait-text Start", "open ad-removal")
        game.wait_text("Please ensure connections are enabled")
        game.do("key decide", "wait 5")
        self.assertEqual(game.stop()[0], 0)

    def test_a_share_that_cannot_be_sent_is_told_and_goes_at_the_next_start(self):
        self.services.stop()
        self.download_and_share()
        self.game.wait_text(self.UNSENT, seconds=30)
        self.assertEqual(self.game.stop()[0], 0)
        self.services.start()
        self.assertEqual(self.shared_pages(), [])
        game = self.game = DrivenGame(DRIVE, pathlib.Path(self.services.folder).parent / "game", "--lang", "en")
        game.do("wait-text Start")
        deadline = time.monotonic() + 30
        while not self.shared_pages():
            self.assertLess(time.monotonic(), deadline, self.services.page_views("persio-languages"))
            time.sleep(0.1)
            game.do("wait 5")
        # The start reports the stored pack too, with the answer the player gave.
        self.assertEqual(set(self.shared_pages()), {self.location})
        self.assertEqual(game.stop()[0], 0)


if __name__ == "__main__":
    unittest.main()
