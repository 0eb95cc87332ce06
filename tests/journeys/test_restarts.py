"""Journeys that need several starts of the game, or a file damaged in between.

Usage: test_restarts.py PERSIO_DRIVE [unittest options]
"""

import json
import pathlib
import shutil
import subprocess
import sys
import tempfile
import unittest

DRIVE = pathlib.Path(sys.argv.pop(1)).resolve()

TITLE, HIGH_SCORES, SCHOOL = 1, 2, 7
SYSTEM_SAVE, MANUAL_SAVE = "0000", "0001"
CLUB = ("year", "month", "money", "members", "facilities")


class Game:
    """One start of the game, in Japanese, steered command by command."""

    def __init__(self, folder, *options):
        self._process = subprocess.Popen(
            [DRIVE, "--data-dir", folder, "--lang", "ja", "--no-gpu", *options],
            stdin=subprocess.PIPE,
            stdout=subprocess.PIPE,
            stderr=subprocess.PIPE,
            encoding="utf-8",
        )

    def do(self, *commands):
        for command in commands:
            print(command, file=self._process.stdin, flush=True)
            reply = json.loads(self._process.stdout.readline())
            assert reply["ok"], f"{command}: {reply['error']}"
        return reply

    def choose(self, label):
        return self.do(f"wait-text {label}", "wait 8", f"tap-text {label}", "wait 8")

    def forms(self):
        return [form["id"] for form in self.do("look")["forms"]]

    def texts(self):
        return [text["text"] for text in self.do("look")["texts"]]

    def club(self):
        seen = self.do("look")
        return {key: seen.get(key) for key in CLUB}

    def close_windows(self):
        for _ in range(100):
            if self.forms() == [SCHOOL]:
                return
            self.do("key decide", "wait 8")
        raise AssertionError("the windows over the school do not close")

    def choose_for_manual_save(self, label):
        self.choose("スタート")
        self.do("key decide")
        self.choose(label)

    def continue_automatic_save(self):
        self.do("key up", "key decide", "wait 3")

    def stop(self):
        """The exit code, and what was written to standard error."""
        _, errors = self._process.communicate("")
        return self._process.returncode, errors


def flip_a_byte(data):
    middle = len(data) // 2
    return data[:middle] + bytes([data[middle] ^ 1]) + data[middle + 1 :]


class Restarts(unittest.TestCase):
    """Each test begins with a game that was saved in its first April."""

    @classmethod
    def setUpClass(cls):
        cls.first_start = cls.enterClassContext(tempfile.TemporaryDirectory())
        game = Game(cls.first_start)
        game.do("new-game", "wait 8")
        game.close_windows()
        game.do("key soft-left", "wait-text ゲームセーブ完了")
        cls.saved_club = game.club()
        assert game.stop()[0] == 0

    def setUp(self):
        self.folder = pathlib.Path(self.enterContext(tempfile.TemporaryDirectory()))
        shutil.copytree(self.first_start, self.folder, dirs_exist_ok=True)
        self.records = self.folder / "preferences"

    def start(self):
        game = Game(self.folder)
        self.addCleanup(lambda: self.assertEqual(game.stop()[0], 0))
        return game

    def stored(self):
        return {path.name: path.read_bytes() for path in self.records.iterdir()}

    def test_both_rows_describe_the_save(self):
        game = self.start()
        game.choose("スタート")
        self.assertEqual([game.texts().count(text) for text in (" 1年 4月", "7,000円")], [2, 2])

    def test_the_game_continues(self):
        game = self.start()
        game.choose_for_manual_save("続きから")
        self.assertEqual(game.club(), self.saved_club)
        game.do("wait 100")

    def test_deleting_the_manual_save_keeps_the_automatic_one(self):
        game = self.start()
        game.choose_for_manual_save("削除する")
        game.choose("はい")
        self.assertIn("空きスロット", game.texts())
        game.continue_automatic_save()
        self.assertEqual(game.club(), self.saved_club)

    def test_a_bad_save_is_refused_and_changes_nothing(self):
        good = self.stored()
        cases = {
            "flipped": flip_a_byte(good[MANUAL_SAVE]),
            "truncated": good[MANUAL_SAVE][:-100],
            "foreign": good[SYSTEM_SAVE],
        }
        for name, record in cases.items():
            with self.subTest(name):
                (self.records / MANUAL_SAVE).write_bytes(record)
                game = self.start()
                game.do("wait-text スタート")
                before = self.stored()
                game.choose_for_manual_save("続きから")
                game.do("wait-text ロードに失敗しました", "key decide", "wait 8")
                self.assertEqual(self.stored(), before)
                game.continue_automatic_save()
                self.assertEqual(game.club(), self.saved_club)

    def test_a_damaged_system_save_loses_no_game(self):
        (self.records / SYSTEM_SAVE).write_bytes(flip_a_byte(self.stored()[SYSTEM_SAVE]))
        game = self.start()
        game.do("wait-text 壊れていた", "key decide")
        game.choose_for_manual_save("続きから")
        self.assertEqual(game.club(), self.saved_club)

    def test_the_title_menu_changes_no_save_and_quits_when_told(self):
        game = self.start()
        game.do("wait-text スタート")
        before = self.stored()
        game.do("key 1")
        game.choose("ハイスコア")
        self.assertEqual(game.forms(), [TITLE, HIGH_SCORES])
        game.do("tap 10 10", "key soft-right", "wait-text ゲームを終了します")
        game.choose("いいえ")
        self.assertEqual(game.forms(), [TITLE])
        game.do("key soft-right")
        self.assertTrue(game.choose("はい").get("ended"))
        self.assertEqual(self.stored(), before)

    def test_broken_content_ends_the_start_with_a_message(self):
        assets = self.folder / "assets"
        shutil.copytree(DRIVE.parent.parent / "assets", assets)
        (assets / "Data" / "rodovovi_bat.dat").unlink()
        game = Game(self.folder, "--assets", assets)
        reply = game.do("wait-text 読み込みに失敗しました。", "key decide", "wait 8")
        code, errors = game.stop()
        self.assertTrue(reply.get("ended"))
        self.assertEqual(code, 1)
        self.assertIn("rodovovi_bat.dat", errors)


if __name__ == "__main__":
    unittest.main()
