"""A save sent from one device through the support screen, and brought back on another by its inquiry code,
with persio-services standing in for the support service.

Usage: test_save_transfer.py PERSIO_DRIVE PERSIO_SERVICES [unittest options]
"""

import json
import pathlib
import resource
import shutil
import sqlite3
import subprocess
import sys
import tempfile
import unittest
import urllib.request

from journey_game import DrivenGame

DRIVE = pathlib.Path(sys.argv.pop(1)).resolve()
SERVICES = pathlib.Path(sys.argv.pop(1)).resolve()
SCRIPT = "/Rb3wQm9x/gm25/save.php?&pid=25"
CLUB = ("year", "month", "money", "members", "facilities")


class Device(DrivenGame):
    """One start of the game in Japanese, whose portal is the local services."""

    def __init__(self, folder, portal, options=False, preexec_fn=None):
        settings = pathlib.Path(folder) / "settings"
        settings.mkdir(parents=True, exist_ok=True)
        (settings / "PORTAL_SERVER").write_text("string:" + portal)
        if options:
            # The publisher's options name the title's site key, which then shows "Web".
            (settings / "PUBLISHER_OPTION_URL").write_text(f"string:{portal}/game/getOption")
        super().__init__(DRIVE, folder, "--lang", "ja", preexec_fn=preexec_fn)

    def choose(self, label):
        return self.do(f"wait-text {label}", "wait 8", f"tap-text {label}", "wait 8")

    def club(self):
        seen = self.do("look")
        return {key: seen.get(key) for key in CLUB}

    def open_support(self, row):
        """The support screen over the title, its cursor moved to `row` and decided on."""
        self.do("wait-text スタート", "open save-transfer", "wait 5")
        moves = row if row <= 3 else row - 6
        self.do(*(["key down"] * moves if moves > 0 else ["key up"] * -moves), "key decide", "wait 5")


class SaveTransfer(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.root = pathlib.Path(cls.enterClassContext(tempfile.TemporaryDirectory()))
        cls.services = subprocess.Popen(
            [SERVICES, "--data-dir", cls.root / "services", "--web-port", "0", "--game-port", "0"],
            stdout=subprocess.PIPE,
            encoding="utf-8",
        )
        cls.addClassCleanup(cls.services.wait)
        cls.addClassCleanup(cls.services.terminate)
        ports = json.loads(cls.services.stdout.readline())
        cls.portal = f"http://127.0.0.1:{ports['web_port']}"

        # The first device plays into April and saves by hand.
        cls.sender = cls.root / "sender"
        game = Device(cls.sender, cls.portal)
        game.do("new-game", "wait 8")
        for _ in range(100):
            if [form["id"] for form in game.do("look")["forms"]] == [7]:
                break
            game.do("key decide", "wait 8")
        game.do("key soft-left", "wait-text ゲームセーブ完了")
        cls.saved_club = game.club()
        assert game.stop()[0] == 0

    def start(self, folder):
        game = Device(folder, self.portal)
        self.addCleanup(lambda: self.assertEqual(game.stop()[0], 0))
        return game

    def get(self, path):
        with urllib.request.urlopen(self.portal + path) as reply:
            return reply.read()

    def newest_code(self):
        return self.get("/support/saves").decode().split("\t")[0]

    def test_a_sent_save_comes_back_on_another_device(self):
        sender = self.start(self.sender)
        sender.open_support(1)
        sender.do("wait-text セーブデータ1 を送信します", "key decide")
        sender.wait_text("完了")
        sender.do("key decide")

        code = self.newest_code()
        with sqlite3.connect(self.root / "services" / "services.sqlite") as db:
            report = db.execute("SELECT info FROM save_uploads WHERE code = ?", (code,)).fetchone()[0]
        lines = report.split("\n")
        self.assertEqual([line.split("=")[0] for line in lines], ["dev", "pkg", "ver", "ver_cfg", "err"])
        self.assertIn("ver=100,100", lines)
        self.assertTrue(lines[-1].endswith("save1"), lines[-1])
        self.assertEqual(self.get(f"{SCRIPT}&load={code}.bin&pos=0&len=7"), b"save0\x02\x00")

        receiver = self.start(self.root / "receiver")
        receiver.open_support(5)
        receiver.do(f"type {code}")
        receiver.wait_text("受信完了しました。")
        receiver.do("key decide", "wait 8")
        receiver.choose("スタート")
        receiver.do("key decide")
        receiver.choose("続きから")
        self.assertEqual(receiver.club(), self.saved_club)

    def send_manual_save(self):
        """Sends slot 1's save from the first device; the inquiry code that brings it back."""
        sender = self.start(self.sender)
        sender.open_support(1)
        sender.do("wait-text セーブデータ1 を送信します", "key decide")
        sender.wait_text("完了")
        sender.do("key decide")
        return self.newest_code()

    def test_a_save_received_again_asks_before_it_replaces_and_keeps_the_one_it_replaced(self):
        code = self.send_manual_save()
        folder = self.root / "twice"
        records = folder / "preferences"
        receiver = self.start(folder)
        receiver.open_support(5)
        receiver.do(f"type {code}")
        receiver.wait_text("受信完了しました。")
        receiver.do("key decide", "wait 8")
        first = (records / "0001").read_bytes()
        money = f"{self.saved_club['money']:,}円"

        for answer in ("いいえ", "はい"):
            receiver.do("wait-text スタート", "open save-transfer", "wait 5", "key up", "key decide", "wait 5")
            receiver.do(f"type {code}")
            shown = " ".join(text["text"] for text in receiver.wait_text("よろしいですか")["texts"])
            self.assertIn("セーブデータ1（1年4月 " + money + "）は", shown)
            self.assertIn("「0001.replaced」に残します。", shown)
            self.assertNotIn("受信完了しました。", shown)
            receiver.do(f"tap-text {answer}", "wait 5")
            if answer == "いいえ":
                self.assertNotIn("0001.replaced", [path.name for path in records.iterdir()])
                self.assertIn("セーブデータの送信", [text["text"] for text in receiver.do("look")["texts"]])
                receiver.do("key soft-right", "wait 5")
        receiver.wait_text("受信完了しました。")
        self.assertEqual((records / "0001.replaced").read_bytes(), first)

    def test_a_save_received_onto_a_full_disk_keeps_the_one_there_and_says_why_in_plain_words(self):
        code = self.send_manual_save()
        folder = self.root / "full"
        shutil.copytree(self.sender, folder)
        records = folder / "preferences"
        games = ("0001", "0002", "0003", "0004")
        kept = {path.name: path.read_bytes() for path in records.iterdir() if path.name in games}

        def smaller_than_a_save():
            resource.setrlimit(resource.RLIMIT_FSIZE, (50_000, resource.RLIM_INFINITY))

        receiver = Device(folder, self.portal, preexec_fn=smaller_than_a_save)
        receiver.open_support(5)
        receiver.do(f"type {code}")
        receiver.wait_text("よろしいですか")
        receiver.do("tap-text はい", "wait 5")
        told = [text["text"] for text in receiver.wait_text("データを書き込めませんでした。")["texts"]]
        told = next(text for text in told if "データを書き込めませんでした。" in text)
        self.assertIn("ディスクがいっぱいです。保存先：", told)
        self.assertIn(str(records), told)
        self.assertNotIn("<", told)
        receiver.do("key decide", "wait 5")
        self.assertIn("セーブデータの送信", [text["text"] for text in receiver.do("look")["texts"]])
        code, errors = receiver.stop()
        self.assertEqual(code, 0)
        self.assertIn("could not write the received save data over the records 0001: ", errors)
        self.assertEqual({path.name: path.read_bytes() for path in records.iterdir() if path.name in games}, kept)

    def test_holding_the_named_web_key_over_the_title_opens_the_screen(self):
        game = Device(self.root / "holder", self.portal, options=True)
        self.addCleanup(lambda: self.assertEqual(game.stop()[0], 0))
        game.wait_text("Web")
        web = next(text for text in game.do("look")["texts"] if text["text"] == "Web")
        # 50 ms a frame: 90 frames are 4.5 s, 110 are 5.5 s.
        game.do(f"down {web['x'] + 5} {web['y'] + 2}", "wait 90")
        self.assertEqual([form["id"] for form in game.do("look")["forms"]], [1])
        game.do("wait 20", "up", "wait 5")
        texts = [text["text"] for text in game.do("look")["texts"]]
        self.assertIn("セーブデータの送信", texts)
        self.assertIn("お問合せコードを入力", texts)

    def test_a_tap_on_the_named_web_key_opens_the_publishers_page(self):
        game = Device(self.root / "tapper", self.portal, options=True)
        game.wait_text("Web")
        web = next(text for text in game.do("look")["texts"] if text["text"] == "Web")
        game.do(f"tap {web['x'] + 5} {web['y'] + 2}", "wait 5")
        code, errors = game.stop()
        self.assertEqual(code, 0)
        self.assertIn("not opened: http://", errors)

    def test_an_unknown_code_finds_no_file(self):
        receiver = self.start(self.root / "stranger")
        receiver.open_support(5)
        receiver.do("type NOSUCH99")
        receiver.wait_text("ファイルが見つかりません。")
        receiver.do("key decide", "wait 5")
        self.assertIn("セーブデータの送信", [text["text"] for text in receiver.do("look")["texts"]])


if __name__ == "__main__":
    unittest.main()
