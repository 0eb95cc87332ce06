"""Journeys that need several starts of the game, or a file damaged in between.

Usage: test_restarts.py PERSIO_DRIVE [unittest options]
PERSIO_SAVE_KILLS sets how many times the game is killed while it saves (10 by default).
"""

import ctypes
import os
import pathlib
import random
import resource
import select
import shutil
import signal
import struct
import subprocess
import sys
import tempfile
import time
import unittest

from journey_game import DrivenGame

DRIVE = pathlib.Path(sys.argv.pop(1)).resolve()

TITLE, HIGH_SCORES, SCHOOL, DEBUG_MENU = 1, 2, 7, 4
CORNER_FOUND = 124
SYSTEM_SAVE, MANUAL_SAVE, AUTOMATIC_SAVE = "0000", "0001", "0003"
CLUB = ("year", "month", "money", "members", "facilities")


class Game(DrivenGame):
    """One start of the game, in Japanese."""

    def __init__(self, folder, *options, preexec_fn=None):
        super().__init__(DRIVE, folder, "--lang", "ja", *options, preexec_fn=preexec_fn)

    def choose(self, label):
        return self.do(f"wait-text {label}", "wait 8", f"tap-text {label}", "wait 8")

    def answer(self, label):
        """A question's button: the one that the question opens on answers the first tap; the first tap on
        another only selects it, and the second answers."""
        def shown(seen):
            return seen["forms"], [text["text"] for text in seen["texts"]]

        tap = (f"tap-text {label}", "wait 8")
        asking = shown(self.do(f"wait-text {label}", "wait 8", "look"))
        reply = self.do(*tap)
        # Selecting changes neither the windows nor their texts.
        if reply.get("ended") or shown(self.do("look")) != asking:
            return reply
        return self.do(*tap)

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

    def start(self, preexec_fn=None):
        game = Game(self.folder, preexec_fn=preexec_fn)
        self.addCleanup(lambda: self.assertEqual(game.stop()[0], 0))
        return game

    def stored(self):
        return {path.name: path.read_bytes() for path in self.records.iterdir()}

    def test_both_rows_describe_the_save(self):
        game = self.start()
        game.choose("スタート")
        self.assertEqual([game.texts().count(text) for text in (" 1年 4月", "7,000円")], [2, 2])

    def test_a_save_row_not_yet_selected_is_selected_by_its_first_tap_and_answers_its_second(self):
        game = self.start()
        game.choose("スタート")
        automatic_row = ("tap 200 95", "wait 8")
        game.do(*automatic_row)
        self.assertIn("中断データから再開", game.texts())
        self.assertNotIn(SCHOOL, game.forms())
        game.do(*automatic_row, "wait 20")
        self.assertEqual(game.forms(), [SCHOOL])
        self.assertEqual(game.club(), self.saved_club)

    def test_the_high_scores_leave_no_menu_button_peeking_out_under_their_window(self):
        game = self.start()
        game.choose("ハイスコア")
        self.assertNotIn("スタート", game.texts())
        game.do("key decide", "wait 8")
        self.assertIn("スタート", game.texts(), "the menu is back once the window has gone")

    def test_the_game_continues(self):
        game = self.start()
        game.choose_for_manual_save("続きから")
        self.assertEqual(game.club(), self.saved_club)
        game.do("wait 100")

    def test_students_saved_on_their_way_walk_on_after_loading(self):
        game = Game(self.folder)
        game.choose_for_manual_save("続きから")
        for _ in range(40):
            game.close_windows()
            if len(game.do("look")["walkers"]) >= 3:
                break
            game.do("wait 25")
        game.do("key soft-left", "wait-text ゲームセーブ完了")
        saved = game.do("look")["walkers"]
        self.assertGreaterEqual(len(saved), 3)
        self.assertEqual(game.stop()[0], 0)

        game = self.start()
        game.choose_for_manual_save("続きから")
        loaded = game.do("look")["walkers"]
        self.assertEqual([(w["kind"], w["id"]) for w in loaded], [(w["kind"], w["id"]) for w in saved])
        # About ten frames pass between the save and the look before it, and between the load and the look.
        for before, after in zip(saved, loaded):
            self.assertLess(abs(before["x"] - after["x"]) + abs(before["y"] - after["y"]), 40, before)
        later = game.do("wait 20", "look")["walkers"]
        self.assertNotEqual([(w["x"], w["y"]) for w in later], [(w["x"], w["y"]) for w in loaded])

    def test_deleting_the_manual_save_keeps_the_automatic_one(self):
        game = self.start()
        game.choose_for_manual_save("削除する")
        game.answer("はい")
        self.assertIn("空きスロット", game.texts())
        game.continue_automatic_save()
        self.assertEqual(game.club(), self.saved_club)

    def test_a_save_that_cannot_be_loaded_is_named_and_its_file_kept(self):
        good = self.stored()
        cases = {
            "flipped": flip_a_byte(good[MANUAL_SAVE]),
            "truncated": good[MANUAL_SAVE][:-100],
            "emptied": b"",
            "random": random.Random(5).randbytes(len(good[MANUAL_SAVE])),
            "foreign": good[SYSTEM_SAVE],
            "deleted": None,
        }
        for name, record in cases.items():
            with self.subTest(name):
                shutil.rmtree(self.records)
                shutil.copytree(pathlib.Path(self.first_start) / "preferences", self.records)
                if record is None:
                    (self.records / MANUAL_SAVE).unlink()
                else:
                    (self.records / MANUAL_SAVE).write_bytes(record)
                game = Game(self.folder)
                game.do("wait-text スタート")
                before = self.stored()
                game.choose("スタート")
                told = " ".join(game.texts())
                if record is None:
                    self.assertIn("スロット1のセーブデータのファイル「0001」が見つかりません。", told)
                else:
                    self.assertIn("スロット1のセーブデータは壊れていて読み込めません。", told)
                    self.assertIn("ファイル「0001」は残してあります。", told)
                game.do("key decide", "wait 8")
                self.assertEqual(game.texts().count("読み込めません"), 1)
                self.assertEqual(self.stored(), before)
                game.continue_automatic_save()
                self.assertEqual(game.club(), self.saved_club)
                # Continuing the other save copies nothing; the first save over the damaged record does.
                self.assertNotIn(MANUAL_SAVE + ".damaged", self.stored())
                if record is not None:
                    game.close_windows()
                    game.do("key soft-left", "wait-text ゲームセーブ完了")
                    self.assertEqual(self.stored()[MANUAL_SAVE + ".damaged"], record)
                code, errors = game.stop()
                self.assertEqual(code, 0)
                self.assertIn("the manual save of slot 1 (record 0001) cannot be loaded", errors)

    def test_each_save_that_cannot_be_loaded_is_told_over_its_own_slot(self):
        # A game saved in the second slot makes it the one that the slots open on.
        game = self.start()
        game.choose("スタート")
        game.do("key right", "wait 8", "new-game", "wait 8")
        game.close_windows()
        game.do("key soft-left", "wait-text ゲームセーブ完了")
        self.assertEqual(game.stop()[0], 0)
        for record in (MANUAL_SAVE, "0002"):
            (self.records / record).write_bytes(flip_a_byte(self.stored()[record]))

        game = self.start()
        game.choose("スタート")
        for page, slot in (("1/2", 1), ("2/2", 2), ("2/2", None)):
            told = " ".join(game.texts())
            self.assertIn(f"セーブスロット {page}", told)
            if not slot:
                self.assertNotIn("壊れていて", told)
                break
            self.assertIn(f"スロット{slot}のセーブデータは壊れていて読み込めません。", told)
            game.do("key decide", "wait 8")

    def test_a_damaged_save_offers_the_slot_s_good_one(self):
        damaged = flip_a_byte(self.stored()[MANUAL_SAVE])
        (self.records / MANUAL_SAVE).write_bytes(damaged)
        game = self.start()
        game.choose("スタート")
        game.do("key decide", "wait 8")
        game.do("key decide", "wait-text 中断データから再開しますか")
        self.assertIn("読み込めません。", " ".join(game.texts()))
        game.answer("はい")
        self.assertEqual(game.club(), self.saved_club)
        self.assertNotIn(MANUAL_SAVE + ".damaged", self.stored())

    def start_over_on_the_damaged_save(self, game):
        """From the title: the damaged manual save of slot 1, declining its autosave; the question's text."""
        game.choose("スタート")
        game.do("key decide", "wait 8")
        game.do("key decide", "wait-text 中断データから再開しますか")
        game.answer("いいえ")
        shown = game.do("wait-text 新しいゲームを始めますか", "look")["texts"]
        return " ".join(text["text"] for text in shown)

    def test_a_new_game_in_place_of_a_damaged_save_keeps_every_file_it_replaces(self):
        good = self.stored()
        damaged = flip_a_byte(good[MANUAL_SAVE])
        (self.records / MANUAL_SAVE).write_bytes(damaged)
        # A copy kept before holds other bytes, so this one takes the next name, which the question gives.
        (self.records / (MANUAL_SAVE + ".damaged")).write_bytes(b"older")
        game = Game(self.folder)
        told = self.start_over_on_the_damaged_save(game)
        self.assertIn("「0001」は「0001.damaged-2」に残します。", told)
        self.assertIn("「0003」は「0003.replaced」に残します。", told)
        game.answer("いいえ")
        self.assertEqual(set(self.stored()), set(good) | {MANUAL_SAVE + ".damaged"})
        game.do("key decide", "wait-text 中断データから再開しますか")
        game.answer("いいえ")
        game.do("wait-text 新しいゲームを始めますか")
        game.answer("はい")
        game.do("new-game", "wait 8")
        game.close_windows()
        kept = self.stored()
        self.assertEqual(kept[MANUAL_SAVE + ".damaged"], b"older")
        self.assertEqual(kept[MANUAL_SAVE + ".damaged-2"], damaged)
        self.assertEqual(kept[AUTOMATIC_SAVE + ".replaced"], good[AUTOMATIC_SAVE])
        self.assertEqual(game.stop()[0], 0)

        game = self.start()
        game.choose("スタート")
        self.assertNotIn("読み込めません", game.texts())

    def test_no_new_game_starts_over_a_save_that_cannot_be_kept(self):
        def smaller_than_a_save():
            resource.setrlimit(resource.RLIMIT_FSIZE, (50_000, resource.RLIM_INFINITY))

        (self.records / MANUAL_SAVE).write_bytes(flip_a_byte(self.stored()[MANUAL_SAVE]))
        game = self.start(preexec_fn=smaller_than_a_save)
        game.do("wait-text スタート")
        before = self.stored()
        self.start_over_on_the_damaged_save(game)
        game.answer("はい")
        game.do("wait-text 新しいゲームは始めませんでした")
        self.told_why(game, "「0001」を残せなかったため", "ディスクがいっぱいです")
        game.do("key decide", "wait 8")
        self.assertEqual(game.forms(), [TITLE])
        self.assertIn("読み込めません", game.texts())
        self.assertEqual(self.stored(), before)

    def test_a_damaged_system_save_loses_no_game(self):
        good = self.stored()[SYSTEM_SAVE]
        # The second copy finds the first one's name taken by other bytes.
        damages = {"flipped": (flip_a_byte(good), ".damaged"), "emptied": (b"", ".damaged-2")}
        for name, (record, ending) in damages.items():
            with self.subTest(name):
                (self.records / SYSTEM_SAVE).write_bytes(record)
                game = Game(self.folder)
                game.do("wait-text 壊れていた")
                self.assertEqual(self.stored()[SYSTEM_SAVE + ending], record)
                self.assertIn(SYSTEM_SAVE + ending, " ".join(game.texts()))
                game.do("key decide")
                game.choose_for_manual_save("続きから")
                self.assertEqual(game.club(), self.saved_club)
                code, errors = game.stop()
                self.assertEqual(code, 0)
                self.assertIn("the system save (record 0000) cannot be read", errors)

    def test_a_save_damaged_with_the_system_save_is_still_named(self):
        damaged = flip_a_byte(self.stored()[MANUAL_SAVE])
        (self.records / MANUAL_SAVE).write_bytes(damaged)
        (self.records / SYSTEM_SAVE).write_bytes(b"")
        game = self.start()
        game.do("wait-text 壊れていた", "key decide")
        game.choose("スタート")
        self.assertIn("スロット1のセーブデータは壊れていて読み込めません。", " ".join(game.texts()))
        game.do("key decide", "wait 8")
        game.continue_automatic_save()
        self.assertEqual(game.club(), self.saved_club)
        game.close_windows()
        game.do("key soft-left", "wait-text ゲームセーブ完了")
        self.assertEqual(self.stored()[MANUAL_SAVE + ".damaged"], damaged)

    def test_damaged_login_settings_are_reset_and_the_player_is_told(self):
        settings = self.folder / "configure.set"
        good = settings.read_bytes()
        damaged = {
            "truncated": good[: len(good) // 2],
            "flipped": flip_a_byte(good),
            "emptied": b"",
            "random": random.Random(3).randbytes(len(good)),
        }
        for name, data in damaged.items():
            with self.subTest(name):
                settings.write_bytes(data)
                game = Game(self.folder)
                game.do("wait-text ログインの設定のファイルが壊れていた", "wait-text configure.set", "key decide")
                game.choose_for_manual_save("続きから")
                self.assertEqual(game.club(), self.saved_club)
                self.assertEqual(game.stop()[0], 0)
                game = Game(self.folder)
                shown = game.do("wait-text スタート", "look")["texts"]
                self.assertFalse([text for text in shown if "壊れていた" in text["text"]], "the file was rewritten")
                self.assertEqual(game.stop()[0], 0)

    def told_why(self, game, failure, reason):
        """The message of the failure gives the reason in the game's words and names the save folder whole, in
        letters as the player reads them: no tag of the text's mark-up stands in it."""
        folder = os.path.realpath(self.records)
        home = os.path.expanduser("~")
        if folder.startswith(home + "/"):
            folder = "~" + folder[len(home) :]
        told = [text for text in game.texts() if failure in text]
        self.assertEqual(len(told), 1, game.texts())
        self.assertIn(reason, told[0])
        self.assertIn(folder, told[0])
        self.assertNotIn("Error", told[0])
        self.assertNotIn("<", told[0])

    def saving_fails_and_play_goes_on(self, game, reason):
        game.choose_for_manual_save("続きから")
        games = {name: self.stored()[name] for name in (MANUAL_SAVE, AUTOMATIC_SAVE)}
        game.do("key soft-left", "wait-text セーブに失敗しました")
        self.told_why(game, "セーブに失敗しました", reason)
        game.do("key decide", "wait 8")
        self.assertEqual(game.forms(), [SCHOOL])
        self.assertNotEqual(game.do("wait 100", "look")["walkers"], [])
        self.assertEqual({name: self.stored()[name] for name in games}, games)
        self.assertEqual(game.club(), self.saved_club)

    def test_a_full_disk_is_reported_and_play_goes_on(self):
        def smaller_than_a_save():
            resource.setrlimit(resource.RLIMIT_FSIZE, (50_000, resource.RLIM_INFINITY))

        game = self.start(preexec_fn=smaller_than_a_save)
        self.saving_fails_and_play_goes_on(game, "ディスクがいっぱいです")
        self.assertFalse([path for path in self.records.iterdir() if path.name.startswith(".")])
        # The week ends, and the automatic save fails for the same reason.
        for _ in range(400):
            if any("オートセーブに失敗しました" in text for text in game.texts()):
                break
            game.do("key decide" if game.forms() != [SCHOOL] else "wait 20", "wait 3")
        self.told_why(game, "オートセーブに失敗しました", "ディスクがいっぱいです")

    @unittest.skipUnless(os.geteuid() == 0, "needs a read-only bind mount")
    def test_a_disk_turned_read_only_is_reported_and_play_goes_on(self):
        game = self.start()
        subprocess.run(["mount", "--bind", self.records, self.records], check=True)
        self.addCleanup(subprocess.run, ["umount", self.records], check=True)
        subprocess.run(["mount", "-o", "remount,bind,ro", self.records], check=True)
        self.saving_fails_and_play_goes_on(game, "フォルダに書き込めません")

    def test_the_title_menu_changes_no_save_and_quits_when_told(self):
        game = self.start()
        game.do("wait-text スタート")
        before = self.stored()
        game.choose("ハイスコア")
        game.do("key back", "wait 8")
        self.assertEqual(game.forms(), [TITLE], "Esc presses the soft key that says 戻る")
        game.do("key back", "wait-text ゲームを終了します")
        # The back key's question is the system's own dialog, whose buttons answer at once.
        game.choose("いいえ")
        self.assertEqual(game.forms(), [TITLE])
        game.do("key 1")
        game.choose("ハイスコア")
        self.assertEqual(game.forms(), [TITLE, HIGH_SCORES])
        game.do("tap 10 10", "key soft-right", "wait-text ゲームを終了します")
        game.answer("いいえ")
        self.assertEqual(game.forms(), [TITLE])
        game.do("key soft-right")
        self.assertTrue(game.answer("はい").get("ended"))
        self.assertEqual(self.stored(), before)

    def test_a_save_that_needs_a_damaged_pack_stays_listed_and_loads_once_the_pack_is_back(self):
        assets = self.folder / "assets"
        shutil.copytree(DRIVE.parent.parent / "assets", assets)
        maps = assets / "Data" / "rodovovi_map.dat"
        whole = maps.read_bytes()
        maps.write_bytes(whole[: len(whole) // 2])
        game = Game(self.folder, "--assets", assets)
        game.do("wait-text スタート")
        before = self.stored()
        game.choose_for_manual_save("続きから")
        shown = game.do("wait-text (rodovovi_map.dat)", "look")["texts"]
        self.assertTrue(any("アプリを再インストールしてください" in text["text"] for text in shown), shown)
        game.do("key decide", "wait 8")
        self.assertEqual(game.texts().count(" 1年 4月"), 2)
        self.assertNotIn("空きスロット", game.texts())
        self.assertEqual(self.stored(), before)
        code, errors = game.stop()
        self.assertEqual(code, 0, errors)

        maps.write_bytes(whole)
        game = Game(self.folder, "--assets", assets)
        game.choose_for_manual_save("続きから")
        self.assertEqual(game.club(), self.saved_club)
        self.assertEqual(game.stop()[0], 0)

    def assets_with_damaged(self, name, damage):
        assets = self.folder / "assets"
        shutil.rmtree(assets, ignore_errors=True)
        shutil.copytree(DRIVE.parent.parent / "assets", assets)
        pack = assets / "Data" / name
        pack.write_bytes(damage(pack.read_bytes()))
        return assets

    def test_broken_content_ends_the_game_with_a_message_that_names_it(self):
        # The loader reads the packs; the title reads its own.
        cut_short = lambda data: data[:3000]
        cases = (
            ("rodovovi_bat.dat", cut_short, "読み込みに失敗しました。", "EOFException"),
            ("title.dat", cut_short, "データエラー", "EOFException"),
        )
        for name, damage, first_words, logged in cases:
            with self.subTest(name, damage=damage.__name__):
                assets = self.assets_with_damaged(name, damage)
                game = Game(self.folder, "--assets", assets)
                shown = game.do(f"wait-text ({name})", "look")["texts"]
                self.assertTrue(any(first_words in text["text"] for text in shown), shown)
                self.assertTrue(any("アプリを再インストールしてください" in text["text"] for text in shown), shown)
                reply = game.do("key decide", "wait 8")
                code, errors = game.stop()
                self.assertTrue(reply.get("ended"))
                self.assertEqual(code, 1)
                self.assertIn(f"{name}: {logged}", errors)

    def test_a_lost_picture_of_the_title_is_told_once_and_the_game_goes_on(self):
        # A flipped byte spoils one picture of the pack: the stadium behind the title.
        assets = self.assets_with_damaged("title.dat", flip_a_byte)
        game = Game(self.folder, "--assets", assets)
        game.do("wait-text 「title.dat」の絵の一部が壊れているため")
        self.assertIn("アプリを再インストールすると直ります。", " ".join(game.texts()))
        game.do("key decide", "wait 8")
        self.assertEqual(game.forms(), [TITLE])
        game.choose("スタート")
        self.assertFalse([text for text in game.texts() if "壊れているため" in text])
        game.do("key back", "wait 8", "wait-text スタート")
        self.assertFalse([text for text in game.texts() if "壊れているため" in text])
        game.choose_for_manual_save("続きから")
        self.assertEqual(game.club(), self.saved_club)
        code, errors = game.stop()
        self.assertIn("title.dat is damaged: back_stadium.png would not load", errors)
        # The picture that did not load is a fault of the content, and the only one.
        self.assertEqual(code, 1)
        self.assertNotIn("while drawing the title", errors)


class EnglishSlots(unittest.TestCase):
    def test_both_rows_describe_an_english_save(self):
        folder = self.enterContext(tempfile.TemporaryDirectory())
        game = DrivenGame(DRIVE, folder, "--lang", "en")
        game.do("new-game", "wait 8")
        for _ in range(100):
            if [form["id"] for form in game.do("look")["forms"]] == [SCHOOL]:
                break
            game.do("key decide", "wait 8")
        game.do("key soft-left", "wait-text Game saved")
        self.assertEqual(game.stop(), (0, ""))

        game = DrivenGame(DRIVE, folder, "--lang", "en")
        game.do("wait-text Start", "wait 8", "tap-text Start", "wait 8")
        texts = [text["text"] for text in game.do("look")["texts"]]
        self.assertEqual([texts.count(text) for text in ("Year 1, Month 4", "7,000Ｇ")], [2, 2])
        self.assertEqual(game.stop(), (0, ""))


class UpkeepFirst(unittest.TestCase):
    """A save made as its month ended goes on in the next month, which begins by paying the upkeep."""

    def test_the_window_says_in_words_that_the_chosen_row_s_money_is_from_before_the_upkeep(self):
        folder = self.enterContext(tempfile.TemporaryDirectory())
        game = DrivenGame(DRIVE, folder, "--lang", "en")
        # A month on, the automatic save is the one made as April ended; the manual slot stays empty.
        game.do("new-game", "autoplay 1 idle")
        self.assertEqual(game.stop()[0], 0)

        for language, words, usual, school in (
            ("ja", "お金は維持費を払う前の額です", "タッチでゲームスタート", "ひなた高校"),
            ("en", "The money shown is before upkeep.", "Pick a slot to play ball!", "Hinata High"),
        ):
            with self.subTest(language=language):
                game = DrivenGame(DRIVE, folder, "--lang", language)
                game.do("wait 60", "key decide", "wait 8")
                texts = [text["text"] for text in game.do("look")["texts"]]
                self.assertIn(usual, texts, "the empty manual slot is chosen")
                self.assertNotIn(words, texts)
                # The school kept the name it began with, which follows the language.
                self.assertIn(school, texts)
                game.do("key up", "wait 3")
                texts = [text["text"] for text in game.do("look")["texts"]]
                self.assertIn(words, texts, "the automatic save is chosen")
                self.assertEqual(game.stop(), (0, ""))


class DeveloperMenu(unittest.TestCase):
    """The developer's menu opens only with its option, and a game it jumps ahead saves and loads."""

    def setUp(self):
        self.folder = self.enterContext(tempfile.TemporaryDirectory())

    def new_game(self, *options):
        game = Game(self.folder, *options)
        game.do("new-game", "wait 8")
        game.close_windows()
        return game

    @staticmethod
    def settle(game):
        """Closes the windows over the school until none comes up for a while."""
        for _ in range(20):
            game.do("wait 40")
            if game.forms() == [SCHOOL]:
                return
            game.close_windows()
        raise AssertionError("windows keep coming up over the school")

    def run_row(self, game, moves, then="key decide"):
        """Opens the menu once the school is clear, moves the cursor and acts on the row."""
        for _ in range(10):
            self.settle(game)
            game.do("key 0", "wait 3")
            if game.forms() == [SCHOOL, DEBUG_MENU]:
                break
        self.assertEqual(game.forms(), [SCHOOL, DEBUG_MENU])
        game.do(*moves, then, "wait 8")

    def test_without_the_option_the_key_does_nothing(self):
        game = self.new_game()
        game.do("key 0", "wait 3")
        self.assertEqual(game.forms(), [SCHOOL])
        self.assertEqual(game.stop()[0], 0)

    def test_a_jump_to_the_second_april_is_saved_and_loaded(self):
        game = self.new_game("--debug-menu")
        money = game.club()["money"]
        self.run_row(game, ["wait-text << 次のページへ0 >> ", *["key down"] * 4], then="key right")
        self.assertEqual(game.club()["money"], money + 10000)
        game.do(*["key down"] * 7, *["key right"] * 12, "wait-text 2年4月", "key decide", "wait 8")
        self.settle(game)
        jumped = game.club()
        self.assertEqual((jumped["year"], jumped["month"]), (2, 4))
        self.assertGreaterEqual(jumped["members"], 9)
        game.do("key soft-left", "wait-text ゲームセーブ完了")
        saved = game.club()
        self.assertEqual(game.stop()[0], 0)

        game = Game(self.folder, "--debug-menu")
        game.choose_for_manual_save("続きから")
        self.assertEqual(game.club(), saved)
        self.settle(game)
        self.run_row(game, ["key down"] * 24)
        self.settle(game)
        self.assertGreater(game.club()["members"], 50)
        self.run_row(game, ["key down"] * 17)
        code, errors = game.stop()
        self.assertEqual(code, 0)
        titles = [line for line in errors.splitlines() if line.startswith("■xls_施設_")]
        self.assertEqual(len(titles), 7)
        self.assertEqual(titles[0], "■xls_施設_ﾊﾟﾗﾒｰﾀ_ﾛｸﾞｱｳﾄ " + "-" * 30)
        self.assertNotIn("設定されてません", errors)


class WalkersAcrossARestart(unittest.TestCase):
    """A game saved while students walk comes back with the same tiles, camera and routes."""

    def test_the_school_map_is_loaded_as_it_was_saved(self):
        folder = self.enterContext(tempfile.TemporaryDirectory())
        game = Game(folder)
        game.do("new-game", "wait 8")
        game.close_windows()
        game.do("autoplay 1 idle")
        for _ in range(40):
            seen = game.do("wait 5", "look")
            if seen["map"]["walking"] and game.forms() == [SCHOOL]:
                break
        game.do("key soft-left", "wait-text ゲームセーブ完了")
        saved = game.do("look")["map"]
        self.assertGreater(saved["walking"], 0)
        self.assertEqual(game.stop()[0], 0)

        game = Game(folder)
        game.choose_for_manual_save("続きから")
        self.assertEqual(game.forms(), [SCHOOL])
        self.assertEqual(game.do("look")["map"], saved)
        self.assertEqual(game.stop()[0], 0)

class CornerAcrossARestart(unittest.TestCase):
    """A corner built before a save still raises its facilities after the load, and is not found anew."""

    BUILD_JOURNEY = pathlib.Path(__file__).resolve().parent / "build_menu.drive"
    # From the middle of the view, where the camera has brought the last facility tapped or placed. The stand
    # is placed on the lower left of the machine.
    TO_THE_MACHINE, TO_THE_STAND = "tap 241 105", "tap 185 134"

    def test_the_bonus_stays_and_no_discovery_window_opens(self):
        folder = self.enterContext(tempfile.TemporaryDirectory())
        game = DrivenGame(DRIVE, folder, "--lang", "en")
        steps = [line for line in self.BUILD_JOURNEY.read_text().splitlines() if line and line[0] != "#"]
        # The drink machine stands alone once the map is clear for the second time.
        alone = [i for i, step in enumerate(steps) if step == "wait-text Games"][1]
        game.do(*steps[: alone + 1])
        machine_alone = game.do("look")["map"]
        game.do(*steps[alone + 1 :])
        self.assertIn(CORNER_FOUND, self.window_types(game))
        self.close_windows(game)
        game.do("key back")
        self.close_windows(game)
        stand = game.do("look")["map"]
        machine = game.do(self.TO_THE_MACHINE, "wait 20", "look")["map"]
        self.assertEqual(machine["picked"], machine_alone["picked"])
        self.assertGreater(machine["fee"], machine_alone["fee"])
        game.do("key soft-left", "wait-text Game saved.")
        self.close_windows(game)
        self.assertEqual(game.stop()[0], 0)

        game = DrivenGame(DRIVE, folder, "--lang", "en")
        game.do("wait-text Start", "wait 8", "tap-text Start", "wait 8", "key decide")
        game.do("wait-text Continue", "wait 8", "tap-text Continue")
        for _ in range(8):
            self.assertNotIn(CORNER_FOUND, self.window_types(game))
            game.do("wait 10")
        self.close_windows(game)
        for before, then in ((machine, self.TO_THE_STAND), (stand, "wait 1")):
            seen = game.do("look")["map"]
            self.assertEqual((seen["picked"], seen["fee"]), (before["picked"], before["fee"]))
            game.do(then, "wait 20")
        self.assertEqual(game.stop()[0], 0)

    @staticmethod
    def window_types(game):
        return [form["type"] for form in game.do("look")["forms"]]

    @staticmethod
    def close_windows(game):
        for _ in range(100):
            if [form["id"] for form in game.do("look")["forms"]] == [SCHOOL]:
                return
            game.do("key decide", "wait 15")
        raise AssertionError("the windows over the school do not close")


class CarryOver(unittest.TestCase):
    """What a finished game leaves behind comes into the next new game only when the player asks for it."""

    RENAMING = pathlib.Path(__file__).resolve().parent / "renaming_in_japanese.drive"
    RENAMED, FIRST_NAMED = "川口駿", "早瀬駿"
    CARRY_OVER_ROW = ("key right", "key right", *["key down"] * 44, "wait-text ch_引き継ぎ作成")

    def test_a_renamed_player_comes_back_only_with_the_carry_over(self):
        folder = self.enterContext(tempfile.TemporaryDirectory())
        game = Game(folder, "--debug-menu")
        steps = [line for line in self.RENAMING.read_text().splitlines() if line and line[0] != "#"]
        game.do(*steps, "wait 5")
        for _ in range(10):
            if game.forms() == [SCHOOL]:
                break
            game.do("key back", "wait 10")
        game.do("key soft-left", "wait-text ゲームセーブ完了")
        game.close_windows()
        game.do("key 0", "wait-text << 次のページへ0 >> ", *self.CARRY_OVER_ROW, "key decide", "wait 8")
        self.assertEqual(game.stop()[0], 0)

        answers = (("はい", self.RENAMED, self.FIRST_NAMED), ("いいえ", self.FIRST_NAMED, self.RENAMED))
        for carry, shown, not_shown in answers:
            with self.subTest(carry=carry):
                game = Game(folder, "--debug-menu")
                game.choose_for_manual_save("最初から")
                game.answer("はい")
                game.do("wait-text 引き継ぎデータを利用しますか")
                game.answer(carry)
                game.do("new-game", "wait 8")
                game.close_windows()
                game.do("autoplay 1 idle")
                game.close_windows()
                game.choose("情報")
                game.choose("選手一覧")
                names = game.texts()
                self.assertIn(shown, names)
                self.assertNotIn(not_shown, names)
                self.assertEqual(game.stop()[0], 0)


class CarriedUpkeep(unittest.TestCase):
    """A game carried over keeps its facilities' levels and their upkeep; the alumni help with the first year.
    A new club that runs short in its first two years has the parents' help instead."""

    FIXTURES = pathlib.Path(__file__).resolve().parent.parent / "fixtures"
    FINISHED_GAME = FIXTURES / "finished_game"
    # A new game at the start of February in its second year, with 965 yen in hand.
    SHORT_OF_MONEY = FIXTURES / "short_of_money"
    GIFT, PARENTS_GIFT = 20000, 5000

    def test_the_alumni_s_gift_comes_only_with_the_carry_over(self):
        for carry, gift in (("はい", self.GIFT), ("いいえ", 0)):
            with self.subTest(carry=carry):
                folder = pathlib.Path(self.enterContext(tempfile.TemporaryDirectory()))
                shutil.copytree(self.FINISHED_GAME, folder / "preferences")
                game = Game(folder)
                # The system save still lists the finished game's autosave, which the fixture leaves out.
                game.choose("スタート")
                game.do("wait-text 「0003」が見つかりません", "key decide", "wait 8", "key decide",
                        "wait-text 引き継ぎデータを利用しますか")
                game.answer(carry)
                game.do("new-game")
                april = game.do("autoplay 1")["years"][-1]["ledger"]
                self.assertEqual(april["in"]["other"], gift)
                self.assertGreater(april["lowest"], 0)
                self.assertEqual(game.stop()[0], 0)

    def test_the_parents_help_a_new_club_before_its_money_runs_out(self):
        folder = pathlib.Path(self.enterContext(tempfile.TemporaryDirectory()))
        shutil.copytree(self.SHORT_OF_MONEY, folder / "preferences")
        game = Game(folder)
        game.choose("スタート")
        # The game was begun in English and kept the school's own name, which reads in the language of the day.
        game.choose("ひなた高校")
        game.close_windows()
        self.assertEqual(game.club()["money"], 965 + self.PARENTS_GIFT)
        february = game.do("autoplay 1")["years"][-1]["ledger"]
        self.assertGreaterEqual(february["lowest"], 0)
        self.assertEqual(game.stop()[0], 0)


class KillsWhileSaving(unittest.TestCase):
    """A game killed at any moment of a save still loads its last good save, manual and automatic."""

    SAVE_ROUND = ("key soft-left", "wait-text ゲームセーブ完了", "key decide", "wait 3")

    def test_the_last_good_save_survives_every_kill(self):
        kills = int(os.environ.get("PERSIO_SAVE_KILLS", "10"))
        chance = random.Random(16)
        baseline = pathlib.Path(self.enterContext(tempfile.TemporaryDirectory()))
        game = Game(baseline)
        game.do("new-game", "wait 8")
        game.close_windows()
        game.do("key soft-left", "wait-text ゲームセーブ完了")
        saved_club = game.club()
        self.assertEqual(game.stop()[0], 0)

        folder = pathlib.Path(self.enterContext(tempfile.TemporaryDirectory()))
        records = folder / "preferences"
        mid_write = 0
        # A loaded machine can let every waited-for kill land between two writes: go on, up to three
        # times as many kills, until one has fallen inside a save.
        kill = 0
        while kill < kills or (mid_write == 0 and kill < 3 * kills):
            shutil.rmtree(folder)
            shutil.copytree(baseline, folder)
            game = self.loaded(folder, automatic=False)
            # Saves back to back; every other kill waits until a file is being written, however slowly a
            # busy machine gets there.
            game.send(*self.SAVE_ROUND * 40)
            at_most = chance.uniform(0.0, 0.4)
            game.kill(at_most if kill % 2 == 0 else 20.0, records if kill % 2 else None, chance.uniform(0.0, 0.004))
            mid_write += any(name.startswith(".unfinished-") for name in os.listdir(records))
            with self.subTest(kill=kill):
                game = self.loaded(folder, automatic=kill % 4 >= 2)
                self.assertEqual(game.forms(), [SCHOOL])
                self.assertEqual(game.club(), saved_club)
                self.assertEqual(game.stop()[0], 0)
                leftovers = [name for name in os.listdir(records) if name.startswith(".unfinished-")]
                self.assertEqual(leftovers, [], "the next start clears what the kill left")
            kill += 1
        print(f"{kill} kills, {mid_write} in the middle of writing a file", file=sys.stderr)
        self.assertGreater(mid_write, 0, "no kill fell inside a save")

    def loaded(self, folder, automatic):
        game = KillableGame(folder)
        texts = game.do("wait-text スタート", "look")["texts"]
        self.assertFalse(any("壊れていた" in text["text"] for text in texts), "the system save was lost")
        if automatic:
            game.choose("スタート")
            game.continue_automatic_save()
        else:
            game.choose_for_manual_save("続きから")
        self.assertNotIn("ロードに失敗しました", game.texts())
        return game


class KillBeforeTheSummary(unittest.TestCase):
    """A game killed after a save is written and before the list of saves is, lists what it loads."""

    def test_the_list_shows_the_save_that_loads(self):
        baseline = pathlib.Path(self.enterContext(tempfile.TemporaryDirectory()))
        game = Game(baseline)
        game.do("new-game", "wait 8")
        game.close_windows()
        game.do("key soft-left", "wait-text ゲームセーブ完了", "key decide", "wait 3")
        # A month on, the automatic save holds a game that the manual save does not.
        game.do("autoplay 1 idle")
        self.assertEqual(game.stop()[0], 0)

        folder = pathlib.Path(self.enterContext(tempfile.TemporaryDirectory()))
        records = folder / "preferences"
        hits = 0
        for attempt in range(12):
            shutil.rmtree(folder)
            shutil.copytree(baseline, folder)
            game = KillableGame(folder)
            game.choose("スタート")
            game.continue_automatic_save()
            club = game.club()
            self.assertNotEqual(club["money"], 7000)
            if not game.save_and_kill_between(records, MANUAL_SAVE, SYSTEM_SAVE):
                continue
            hits += 1
            with self.subTest(attempt=attempt):
                game = Game(folder)
                game.choose("スタート")
                # The automatic save holds the last week of April, and the manual one the game as it was saved.
                self.assertIn(f"{club['year']:>2}年{club['month']:>2}月", game.texts())
                self.assertIn(f"{club['money']:,}円", game.texts())
                game.do("key decide")
                game.choose("続きから")
                self.assertEqual(game.club(), club)
                self.assertEqual(game.stop()[0], 0)
            if hits == 3:
                break
        print(f"{hits} of {attempt + 1} kills fell between the save and the list", file=sys.stderr)
        self.assertGreater(hits, 0, "no kill fell between the save and the list")


class FolderWatch:
    """The names of the files that are renamed into a folder, as the system tells them."""

    MOVED_TO = 0x80
    EVENT = struct.Struct("iIII")

    def __init__(self, folder):
        self._libc = ctypes.CDLL(None, use_errno=True)
        self._fd = self._libc.inotify_init1(os.O_NONBLOCK)
        assert self._fd >= 0 and self._libc.inotify_add_watch(self._fd, bytes(folder), self.MOVED_TO) >= 0

    def names_written(self, timeout):
        """The names renamed into the folder since the last call, waiting up to `timeout` seconds for one."""
        if not select.select([self._fd], [], [], timeout)[0]:
            return []
        data, names = os.read(self._fd, 65536), []
        while data:
            _, _, _, length = self.EVENT.unpack_from(data)
            names.append(data[self.EVENT.size : self.EVENT.size + length].rstrip(b"\0").decode())
            data = data[self.EVENT.size + length :]
        return names

    def close(self):
        os.close(self._fd)


class KillableGame(Game):
    def send(self, *commands):
        """Sends commands without waiting for their replies."""
        self._process.stdin.write("".join(command + "\n" for command in commands))
        self._process.stdin.flush()

    def save_and_kill_between(self, folder, first, then):
        """Saves by hand, and kills the game once `first` is written in `folder` and before `then` is: the game
        is stopped as soon as `first` is renamed into place. False when `then` was there before it stopped."""
        watch = FolderWatch(folder)
        try:
            self.send("key soft-left")
            while first not in watch.names_written(timeout=60):
                pass
            self._process.send_signal(signal.SIGSTOP)
            # What the system had done before the stop is queued by now.
            in_time = then not in watch.names_written(timeout=0.2)
        finally:
            watch.close()
        self.kill(0, None, 0)
        return in_time

    def kill(self, at_most, writing_in, then):
        """Kills the game after `at_most` seconds, or `then` seconds after a file appears in `writing_in`."""
        deadline = time.monotonic() + at_most
        while time.monotonic() < deadline and self._process.poll() is None:
            if writing_in and any(name.startswith(".unfinished-") for name in os.listdir(writing_in)):
                time.sleep(then)
                break
        self._process.send_signal(signal.SIGKILL)
        self._process.wait()
        for stream in (self._process.stdin, self._process.stdout, self._process.stderr):
            stream.close()

class AYearThreeSave(unittest.TestCase):
    """A game that an earlier build saved in its third April still loads: players keep their saves."""

    FIXTURE = pathlib.Path(__file__).resolve().parent.parent / "fixtures" / "year3_save"
    FIGURES = {"year": 3, "month": 4, "money": 28877, "members": 13, "facilities": 33, "matches": 26, "wins": 20}

    def test_it_loads_with_its_figures_and_plays_on(self):
        folder = pathlib.Path(self.enterContext(tempfile.TemporaryDirectory()))
        shutil.copytree(self.FIXTURE, folder / "preferences")
        game = Game(folder)
        game.choose("スタート")
        # The fixture keeps the manual save alone, while its list of saves names an automatic one too.
        self.assertIn("スロット1の中断データのファイル「0003」が見つかりません。", game.texts())
        game.do("key decide", "wait 8")
        self.assertIn(" 3年 4月", game.texts())
        game.do("key decide")
        game.choose("続きから")
        seen = game.do("look")
        self.assertEqual({key: seen.get(key) for key in self.FIGURES}, self.FIGURES)
        self.assertEqual(seen["fans"], 1014)
        game.do("wait 200")
        game.close_windows()
        game.do("key soft-left", "wait-text ゲームセーブ完了")
        self.assertEqual(game.stop()[0], 0)


if __name__ == "__main__":
    unittest.main()
