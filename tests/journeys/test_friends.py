"""Two players make friends through the friends screens in English, with persio-services standing in for the
friend service, and the new friend's bonus is offered on the school map. The game fails the journey by
itself when a screen draws Japanese, misses a picture or throws while drawing.

Usage: test_friends.py PERSIO_DRIVE PERSIO_SERVICES [unittest options]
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
SELECT = 0x20000
TITLE_FORM = 1
SCHOOL_MAP_FORM = 7


class Device(DrivenGame):
    def __init__(self, folder, host):
        settings = pathlib.Path(folder) / "settings"
        settings.mkdir(parents=True)
        (settings / "MAKER_HOST").write_text("string:" + host)
        super().__init__(DRIVE, folder, "--lang", "en")

    def texts(self):
        return self.do("look")["texts"]

    def text(self, part):
        return next((t for t in self.texts() if part in t["text"]), None)

    def regions(self):
        return [r for r in self.do("look")["regions"] if r["value"] & 0xFFFF0000 == SELECT]

    def until(self, part, seconds=30):
        """Runs the game while the services answer in real time, until a text shows."""
        deadline = time.monotonic() + seconds
        while not self.text(part):
            assert time.monotonic() < deadline, f"no {part!r} among {[t['text'] for t in self.texts()]}"
            time.sleep(0.1)
            self.do("wait 5")
        return self.text(part)

    def close_all(self):
        while [form["id"] for form in self.do("look")["forms"]] != [TITLE_FORM]:
            self.do("key back", "wait 5")

    def register(self, nickname):
        """The nickname screen comes by itself once the game has logged in."""
        self.do("wait-text Start")
        self.until("Please enter your nickname.")
        self.do("key decide", f"type {nickname}", "key down", "key decide")
        self.until("About Friends")
        self.do("key decide")
        self.until(f"{nickname}  0 hr 0 min")


class Friends(unittest.TestCase):
    def setUp(self):
        root = pathlib.Path(self.enterContext(tempfile.TemporaryDirectory()))
        host = local_services(self, SERVICES, root / "services")
        self.database = root / "services" / "services.sqlite"
        self.a = self.start(root / "a", host)
        self.b = self.start(root / "b", host)

    def start(self, folder, host):
        device = Device(folder, host)
        self.addCleanup(lambda: self.assertEqual(device.stop()[0], 0))
        return device

    def give_play_time(self, nickname, minutes):
        with sqlite3.connect(self.database) as db:
            db.execute("UPDATE friend_users SET minutes = ? WHERE name LIKE ?", (minutes, nickname + "%"))

    def test_a_request_is_approved_and_the_new_friend_brings_a_bonus(self):
        a, b = self.a, self.b
        a.register("Aki")
        b.register("Ben")
        b.do("key decide")
        b.until("Your ID")
        own_id = next(t["text"] for t in b.texts() if t["text"].replace(",", "").isdigit())
        self.assertRegex(own_id, r"^\d{1,3}(,\d{3})*$", "grouped by threes")
        b.close_all()

        self.give_play_time("Aki", 125)
        a.do("key decide", "key decide", f"type {own_id.replace(',', '')}", "key down", "key decide")
        self.assertTrue(a.until("Play time: 0 hr 0 min"))
        a.do("key decide")
        sent = a.until("Friend request sent to")
        self.assertLess(sent["y"], a.text("Ben")["y"], "in English the name comes second")
        self.assertEqual([r["value"] for r in a.regions()], [SELECT, SELECT + 1])

        b.do("open friends")
        b.until("has sent a friend request.")
        fifth = next(r for r in b.regions() if r["value"] == SELECT + 4)
        name = b.text("Aki")
        self.assertTrue(fifth["y"] <= name["y"] < fifth["y"] + fifth["h"], "the request takes the fifth row")
        b.do("key up", "key up", "key decide")
        self.assertTrue(b.until("Play time: 2 hr 5 min"))
        b.do("key decide")
        b.until("Friend Added")
        b.do("wait 50", "key decide")
        b.until("Play time: 2 hr 5 min")
        # A friend's row offers to delete rather than to decline, and asks once more.
        b.do("key down", "key down", "key decide")
        self.assertTrue(b.until("Delete"))
        self.assertFalse(b.text("Decline"))
        b.do("key decide")
        self.assertTrue(b.until("Delete Aki?"))
        b.close_all()

        b.do("new-game", "open friend-bonus")
        self.assertEqual(b.regions(), [], "no commands while the band slides in")
        b.do("wait 25")
        self.assertEqual([r["value"] for r in b.regions()], [SELECT, SELECT + 1])
        self.assertTrue(b.text("New friends: 1"))
        b.do("key decide", "wait 50")
        self.assertTrue(b.text("You've added"))
        b.do("key decide", "open friend-bonus", "wait 25")
        self.assertTrue(b.text("You got a friend bonus of 2 hr 5 min."))
        b.do("key decide", "wait 50")
        self.assertTrue(b.text("You got 3 tickets."))

    def test_a_new_game_puts_the_nickname_prompt_aside(self):
        self.a.do("wait-text Start")
        self.a.until("Please enter your nickname.")
        self.a.do("new-game")
        self.assertEqual(self.a.do("look")["forms"][0]["id"], SCHOOL_MAP_FORM)


if __name__ == "__main__":
    unittest.main()
