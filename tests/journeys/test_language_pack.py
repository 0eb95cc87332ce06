"""The language chooser downloads a pack from a web address and switches the game to it.

Usage: test_language_pack.py PERSIO_DRIVE [unittest options]
"""

import functools
import http.server
import os
import pathlib
import re
import shutil
import sys
import tempfile
import threading
import unittest

from journey_game import DrivenGame

DRIVE = pathlib.Path(sys.argv.pop(1)).resolve()

TEMPLATE = DRIVE.parent.parent / "assets" / "Data" / "language_pack_template_en.txt"
TRANSLATIONS = {"Start": "Jouer", "High Score": "Meilleurs scores"}


def made_up_pack():
    """A pack that translates two texts of the title, on every row of the shipped template that holds them."""
    lines = ["@language,fr", "@appli,107 - Do not change", "@scale,100"]
    for row in TEMPLATE.read_text(encoding="utf-8").splitlines():
        number, _, _, text = row.split(",", 3)
        if text in TRANSLATIONS:
            lines.append(f"#{number},{TRANSLATIONS[text]}")
    return "\n".join(lines) + "\n"


class LanguagePack(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.mkdtemp(prefix="persio-pack-")
        site = pathlib.Path(self.folder, "site")
        site.mkdir()
        (site / "fr.csv").write_text(made_up_pack(), encoding="utf-8")
        quiet = type("Quiet", (http.server.SimpleHTTPRequestHandler,), {"log_message": lambda *args: None})
        handler = functools.partial(quiet, directory=str(site))
        self.server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
        threading.Thread(target=self.server.serve_forever, daemon=True).start()

    def tearDown(self):
        self.server.shutdown()
        shutil.rmtree(self.folder, ignore_errors=True)

    def download(self, game, name):
        address = f"http://127.0.0.1:{self.server.server_address[1]}/{name}"
        game.do("open language", "wait-text Download a language pack", "tap-text Download a language pack")
        game.do("wait-text Address of the language pack", f"type {address}", "wait-text Transmission")

    def test_a_downloaded_pack_replaces_the_texts_and_stays_after_a_restart(self):
        data = str(pathlib.Path(self.folder, "data"))
        game = DrivenGame(DRIVE, data, "--lang", "en")
        game.do("wait 40")
        self.download(game, "fr.csv")
        # The framework offers to share what was downloaded; the pack is used either way.
        game.wait_text("Data downloaded")
        game.do("tap-text No", "wait-text Jouer", "wait-text Meilleurs scores")
        self.assertEqual(game.stop(), (0, ""))

        game = DrivenGame(DRIVE, data, "--lang", "en")
        texts = [text["text"] for text in game.do("wait-text Jouer", "wait 40", "look")["texts"]]
        self.assertIn("Meilleurs scores", texts)
        self.assertNotIn("Data downloaded", texts)
        self.assertEqual(game.stop(), (0, ""))

    def test_a_kept_pack_whose_file_is_deleted_is_told_once_by_name(self):
        data = pathlib.Path(self.folder, "data")
        game = DrivenGame(DRIVE, str(data), "--lang", "en")
        game.do("wait 40")
        self.download(game, "fr.csv")
        game.wait_text("Data downloaded")
        game.do("tap-text No", "wait-text Jouer")
        self.assertEqual(game.stop(), (0, ""))
        (data / "files" / "_custom_lang_pack.csv").unlink()

        game = DrivenGame(DRIVE, str(data), "--lang", "en")
        game.wait_text("The file files/_custom_lang_pack.csv of the language pack is missing.")
        game.do("key decide", "wait-text Start")
        self.assertEqual(game.stop()[0], 0)
        for setting in ("_language_pack_digest", "_language_pack_location"):
            self.assertFalse((data / "settings" / setting).exists(), setting)

        game = DrivenGame(DRIVE, str(data), "--lang", "en")
        texts = [text["text"] for text in game.do("wait-text Start", "wait 40", "look")["texts"]]
        self.assertFalse([text for text in texts if "_custom_lang_pack.csv" in text], texts)
        self.assertEqual(game.stop()[0], 0)

    def test_the_example_pack_of_the_docs_translates_the_title(self):
        # The template's numbers move whenever a text is added, so the example is checked against this build.
        docs = pathlib.Path(__file__).resolve().parents[2] / "docs" / "languages.md"
        example = re.search(r"## Writing a pack.*?```\n(.*?)```", docs.read_text(encoding="utf-8"), re.S)[1]
        pathlib.Path(self.folder, "site", "docs.csv").write_text(example, encoding="utf-8")
        game = DrivenGame(DRIVE, str(pathlib.Path(self.folder, "data")), "--lang", "en")
        game.do("wait 40")
        self.download(game, "docs.csv")
        game.wait_text("Data downloaded")
        game.do("tap-text No", "wait-text Jouer", "wait-text Meilleurs scores")
        texts = [text["text"] for text in game.look()["texts"]]
        self.assertNotIn("Start", texts)
        self.assertNotIn("High Score", texts)
        self.assertEqual(game.stop(), (0, ""))

    def test_a_pack_of_another_application_is_refused(self):
        site = pathlib.Path(self.folder, "site")
        (site / "other.csv").write_text(made_up_pack().replace("@appli,107", "@appli,25"), encoding="utf-8")
        game = DrivenGame(DRIVE, str(pathlib.Path(self.folder, "data")), "--lang", "en")
        game.do("wait 40")
        self.download(game, "other.csv")
        texts = [text["text"] for text in game.wait_text("different applications")["texts"]]
        self.assertIn("Error", texts)
        self.assertIn("The language packs for different applications.", texts)
        game.do("key decide", "wait 20")
        texts = [text["text"] for text in game.do("key back", "wait 20", "look")["texts"]]
        self.assertIn("Start", texts)
        self.assertNotIn("Jouer", texts)
        code, log = game.stop()
        self.assertEqual(code, 0)
        self.assertRegex(log, r"^the language pack http://\S+/other.csv was not loaded: .*different applications")


class LanguageButton(unittest.TestCase):
    BUTTON = 20160614

    def setUp(self):
        self.folder = tempfile.mkdtemp(prefix="persio-button-")

    def tearDown(self):
        shutil.rmtree(self.folder, ignore_errors=True)

    def button(self, game):
        regions = game.do("look")["regions"]
        return next((r for r in regions if r["value"] == self.BUTTON), None)

    def test_shows_only_with_its_setting_and_switches_to_a_built_in_language_offline(self):
        game = DrivenGame(DRIVE, self.folder, "--lang", "en")
        game.do("wait 40")
        self.assertIsNone(self.button(game), "the shipped settings hide it")
        code, errors = game.stop()
        self.assertEqual(code, 0, errors)

        settings = pathlib.Path(self.folder, "settings")
        settings.mkdir(exist_ok=True)
        (settings / "PUBLISHER_NO_LANGUAGE_FROM").write_text("string:0")
        game = DrivenGame(DRIVE, self.folder, "--lang", "en")
        game.do("wait 40")
        button = self.button(game)
        self.assertIsNotNone(button)
        x, y = button["x"] + button["w"] // 2, button["y"] + button["h"] // 2
        # The chooser lists the built-in languages; choosing one restarts at the boot screen.
        game.do(f"tap {x} {y}", "wait-text Download a language pack", "tap-text 日本語", "wait-text スタート")
        code, errors = game.stop()
        self.assertEqual(code, 0, errors)


class HelpPage(unittest.TestCase):
    def test_without_the_makers_site_tells_where_the_help_is(self):
        game = DrivenGame(DRIVE, self.enterContext(tempfile.TemporaryDirectory()), "--lang", "en")
        game.do("wait 40", "open language", "wait-text About language packs", "tap-text About language packs")
        game.wait_text("is explained in docs/languages.md.")
        game.do("key decide", "wait 5")
        code, errors = game.stop()
        self.assertEqual(code, 0, errors)
        self.assertNotIn("not opened", errors)


class LanguageSwitch(unittest.TestCase):
    """A Japanese device switched to English and back, each time across a restart."""

    def setUp(self):
        self.folder = self.enterContext(tempfile.TemporaryDirectory(prefix="persio-switch-"))

    def start(self, *options):
        environment = {**os.environ, "LANG": "ja_JP.UTF-8", "LC_ALL": "", "LANGUAGE": ""}
        game = DrivenGame(DRIVE, self.folder, *options, env=environment)
        self.addCleanup(lambda: self.assertEqual(game.stop()[0], 0))
        return game

    @staticmethod
    def quit_dialog(game):
        """The texts of the title while its quit question is up."""
        texts = [text["text"] for text in game.do("key soft-right", "wait 8", "look")["texts"]]
        game.do("key back", "wait 8")
        return texts

    def switch(self, game, language, then):
        game.do("open language", f"wait-text {language}", f"tap-text {language}", f"wait-text {then}", "wait 8")

    def test_each_way_holds_across_a_restart(self):
        game = self.start()
        game.do("wait-text スタート", "wait 8")
        self.assertIn("メッセージ", self.quit_dialog(game))
        self.switch(game, "English", "Start")
        game.stop()

        game = self.start()
        game.do("wait-text Start", "wait 8")
        texts = self.quit_dialog(game)
        self.assertIn("Message", texts)
        self.assertIn("Quit the game?", texts)
        self.switch(game, "日本語", "スタート")
        game.stop()

        game = self.start()
        game.do("wait-text スタート", "wait 8")
        latin = [text for text in self.quit_dialog(game) if re.fullmatch(r"[ -~]+", text) and text != "ver1.00"]
        self.assertEqual(latin, [])

    def test_a_damaged_archive_of_packs_keeps_the_chosen_language_and_names_the_file(self):
        game = self.start()
        self.switch(game, "English", "Start")
        game.stop()

        assets = pathlib.Path(self.folder) / "assets"
        shutil.copytree(DRIVE.parent.parent / "assets", assets)
        archive = assets / "Data" / "language.dat"
        whole = archive.read_bytes()
        for damaged in (whole[: len(whole) // 3], b"\xff" * 64):
            with self.subTest(size=len(damaged)):
                archive.write_bytes(damaged)
                game = DrivenGame(DRIVE, self.folder, "--assets", assets,
                                  env={**os.environ, "LANG": "ja_JP.UTF-8", "LC_ALL": "", "LANGUAGE": ""})
                shown = " ".join(text["text"] for text in game.do("wait-text Start", "look")["texts"])
                self.assertIn("(language.dat)", shown)
                self.assertIn("reinstall", shown.lower())
                code, errors = game.stop()
                self.assertEqual(code, 0, errors)
                self.assertIn("language.dat cannot be read", errors)
        archive.write_bytes(whole)
        game = self.start("--assets", str(assets))
        game.do("wait-text Start")


if __name__ == "__main__":
    unittest.main()
