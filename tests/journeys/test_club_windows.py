"""Journeys through the club's windows that need the developer's menu to set the scene, and that read what
`look` reports of the club while they run.

Usage: test_club_windows.py PERSIO_DRIVE [unittest options]
"""

import pathlib
import re
import sys
import tempfile
import unittest

from journey_game import DrivenGame
from school_helpers import TALKS, SchoolJourney

DRIVE = pathlib.Path(sys.argv.pop(1)).resolve()

TRAINING_TOP, TRAINING_RUN = 86, 89
SHOP_SHELF = 97
DORMITORY_LIST, DORMITORY_PAGE, ROOM_CHOICE = 37, 38, 83
BUILD_MENU, OFFICE = 29, 64
NEW_MEMBERS = 82
CLEAR_POINTS = 11
# The final score's rows as each language names them: the unit after the figure, and the points a unit is worth.
FINAL_SCORE_ROWS = {
    "ja": (("ファン数は…", "人", 1), ("知名度は…", "pt", 1), ("選手の合計ﾊﾞｯﾀｰﾚﾍﾞﾙは…", "", 5),
           ("若葉園大会優勝回数は…", "回", 2000), ("学校の勉強ﾚﾍﾞﾙは…", "", 100), ("学校のｽﾎﾟｰﾂﾚﾍﾞﾙは…", "", 100),
           ("学校の遊びﾚﾍﾞﾙは…", "", 100), ("学校の自然ﾚﾍﾞﾙは…", "", 100)),
    "en": (("Your fans number...", " fans", 1), ("Your fame stands at...", " pts", 1),
           ("All batter levels together...", "", 5), ("Wakabaen titles won...", " titles", 2000),
           ("The school's Study level...", "", 100), ("The school's Sports level...", "", 100),
           ("The school's Fun level...", "", 100), ("The school's Nature level...", "", 100)),
}
FINAL_SCORE_THEN = {"ja": "ｸﾘｱﾎﾟｲﾝﾄに…", "en": "Which comes to..."}
# The lines of the final score's message box, in the view's logical pixels.
FINAL_SCORE_LINES = (85, 125)
# A finger that taps the window about once in three quarters of a second.
TAP_EVERY, TAP_FRAMES = 15, 3
LAST_WORDS = ("野球部はまだまだ続きます", "新しく始めるときは", "発見したもの", "設定で高速も")
# A boy joins as 君 and a girl as さん.
JOINED = ("君が入部しました!", "さんが入部しました!")
# The tab of the play point, whose first entry is the vending machine.
PLAY_TAB = (250, 40)
SCHOOL_TUNE, CHEER_TUNE = 46, 44
CHEER_SWITCH, START = (120, 100), (213, 195)
FIRST_CELL, SECOND_CELL = (110, 95), (170, 95)
THANKS_FRAMES = 20
# Rooms 0 and 1 are the lower row of the dormitory's page, 2 and 3 the upper one.
ROOMS = ((100, 158), (176, 157), (100, 88), (174, 86))
# Taps on the map that move the building's ghost, from the lawn beside the school building.
GHOST_MOVES = ((150, 100), (270, 100), (150, 160), (270, 160))


class ClubWindows(SchoolJourney):
    drive = DRIVE

    def test_a_cheered_training_takes_twenty_assist_points_and_plays_the_match_tune(self):
        game = self.game
        game.debug("応援", "right", "right")
        self.assertEqual(game.look()["assist"], 30)
        game.do("tap-text 選手", "wait 10", "tap-text 特別練習", "wait 10")
        self.assertEqual(game.answer(), TRAINING_TOP)
        self.assertEqual(game.look()["bgm"], SCHOOL_TUNE)

        game.do(f"tap {CHEER_SWITCH[0]} {CHEER_SWITCH[1]}", f"tap {START[0]} {START[1]}")
        game.do("wait-text がんばるぞ!")
        seen = game.look()
        self.assertEqual((seen["forms"][-1]["type"], seen["assist"], seen["bgm"]), (TRAINING_RUN, 10, CHEER_TUNE))
        game.do("wait-text かんぺき!")
        self.assertNotIn("がんばるぞ!", game.texts())

        # Ten points are too few for the next one, so the top goes back to the school's tune.
        game.do("key decide", "wait 5")
        self.assertEqual(game.answer(), TRAINING_TOP)
        self.assertEqual(game.look()["bgm"], SCHOOL_TUNE)

    def test_a_full_holding_can_be_sold_from_and_bought_back_but_not_past_ninety_nine(self):
        game = self.game
        # Ten rounds fill the holding of every item.
        for _ in range(10):
            game.debug("ｹﾞｰﾑ要素open(", "decide")
        game.do("tap-text 学校", "wait 10", "tap-text ショップ", "wait 10")

        earned = self.trade_first_item("アイテムを売る")
        game.do("key soft-right", "wait 5")
        price = -self.trade_first_item("アイテムを買う")
        self.assertEqual(earned, price // 10)
        before = game.look()["money"]
        # The thanks stand for a second, two frames of which pass while the key is pressed.
        shown = 0
        while "まいどあり!" in game.texts() and shown < THANKS_FRAMES:
            shown += 1
            game.do("wait 1")
        self.assertEqual(shown, THANKS_FRAMES - 2)

        game.do("key decide", "wait 5")
        said = game.texts()
        self.assertIn("もう持てません", said)
        # The refusal stands over the school map alone: a window below the top is not drawn.
        self.assertNotIn("所持数", said)
        self.assertEqual(game.look()["money"], before)
        self.assertEqual(game.answer(), SHOP_SHELF)

    def test_a_press_held_until_the_shopkeeper_refuses_leaves_the_next_tap_to_select(self):
        game = self.game
        game.debug("ｹﾞｰﾑ要素open(", "decide")
        game.debug("お金", *["right"] * 5)
        game.do("tap-text 学校", "wait 10", "tap-text ショップ", "wait 10", "tap-text アイテムを買う", "wait 10")
        # Held on the selected cell, the press buys piece after piece until the stock runs out.
        game.do(f"tap {FIRST_CELL[0]} {FIRST_CELL[1]}", f"down {FIRST_CELL[0]} {FIRST_CELL[1]}")
        for _ in range(200):
            game.do("wait 2")
            if game.top() != SHOP_SHELF:
                break
        self.assertIn(game.top(), TALKS)
        game.do("up", "wait 3")
        self.assertEqual(game.answer(), SHOP_SHELF)

        before = game.look()["money"]
        game.do(f"tap {SECOND_CELL[0]} {SECOND_CELL[1]}", "wait 3")
        self.assertEqual(game.look()["money"], before, "the first tap only selects")
        game.do(f"tap {SECOND_CELL[0]} {SECOND_CELL[1]}", "wait 3")
        self.assertLess(game.look()["money"], before, "the second tap buys")

    def trade_first_item(self, counter_button):
        """Buys or sells one piece of the shelf's first item; returns what the club's money changed by."""
        game = self.game
        game.do(f"tap-text {counter_button}", "wait 10")
        self.assertEqual(game.answer(), SHOP_SHELF)
        game.do(f"tap {FIRST_CELL[0]} {FIRST_CELL[1]}")
        before = game.look()["money"]
        game.do("key decide")
        self.assertIn("まいどあり!", game.texts())
        return game.look()["money"] - before


    def test_students_moved_into_a_new_dormitory_speak_for_themselves_and_are_listed_by_room(self):
        game = self.game
        game.debug("ｹﾞｰﾑ要素open(", "decide")
        # The dormitory comes as pieces, the second entry after the paths.
        game.do("tap-text 建設", "wait 10", "key down", "key down", "key decide", "wait 10")
        game.answer()
        placed = game.look()["facilities"]
        for x, y in GHOST_MOVES * 3:
            game.do(f"tap {x} {y}", "wait 10", "key decide", "wait 10")
            if game.look()["facilities"] > placed:
                break
            game.answer()
        else:
            self.fail("the dormitory finds no place")
        game.do("wait 40")
        game.answer(300)
        game.do("key soft-right", "wait 10")
        game.answer(300)

        game.do("tap-text 選手", "wait 10", "tap-text 部員寮", "wait 10")
        self.assertEqual(game.answer(), DORMITORY_LIST)
        game.do("key decide", "wait 10")
        self.assertEqual(game.answer(), DORMITORY_PAGE)
        speakers = []
        for room, (x, y) in enumerate(ROOMS):
            game.do(f"tap {x} {y}", "wait 3")
            if game.top() == DORMITORY_PAGE:
                game.do("key decide", "wait 10")
            self.assertEqual(game.answer(), ROOM_CHOICE)
            # The first members in the list are taken by the rooms before.
            for _ in range(room):
                game.do("key down")
            game.do("key decide", "wait 10")
            talk = game.look()
            self.assertIn(talk["forms"][-1]["type"], TALKS)
            # The new resident says something about the dormitory; the name is the last line drawn.
            speakers.append(talk["texts"][-1]["text"])
            self.assertEqual(game.answer(), DORMITORY_PAGE)

        self.assertEqual(len(set(speakers)), 4, speakers)
        self.assertFalse(any(speaker.startswith("ﾏﾈｰｼﾞｬｰ") for speaker in speakers), speakers)
        page = game.texts()
        for speaker in speakers:
            self.assertTrue(any(part and speaker.startswith(part) for part in page.split()), (speaker, page))
        game.do("key soft-right", "wait 10")
        self.assertEqual(game.answer(), DORMITORY_LIST)


    def test_the_build_menu_refuses_what_the_money_cannot_pay_and_takes_nothing_before_the_build(self):
        game = self.game
        game.debug("ｹﾞｰﾑ要素open(", "decide")
        # Each step on the menu's money row is 10,000 yen.
        game.debug("お金", "left", "left")
        short = game.look()["money"]
        game.do("tap-text 建設", "wait 10", f"tap {PLAY_TAB[0]} {PLAY_TAB[1]}", "wait 5", "key decide", "wait 10")
        self.assertIn("お金が足りません", game.texts())
        self.assertEqual(game.answer(), BUILD_MENU)
        game.back_to_school()

        game.debug("お金", "right", "right")
        enough = game.look()["money"]
        self.assertEqual(enough, short + 20_000)
        game.do("tap-text 建設", "wait 10", f"tap {PLAY_TAB[0]} {PLAY_TAB[1]}", "wait 5", "key decide", "wait 10")
        game.answer()
        seen = game.look()
        self.assertEqual((len(seen["forms"]), seen["money"]), (1, enough))
        # Build mode offers to flip the ghost.
        self.assertIn("反転", game.texts())

    def test_the_principal_takes_no_requests_before_two_terms_have_ended(self):
        game = self.game
        game.debug("ｹﾞｰﾑ要素open(", "decide")
        game.do("tap-text 学校", "wait 10", "tap-text 校長室", "wait 10")
        self.assertEqual(game.answer(), OFFICE)
        self.assertNotIn("校長にお願い", game.texts())
        game.do("tap-text 近日ｵｰﾌﾟﾝ", "wait 10")
        self.assertIn("2学期が終わるまで", game.texts())
        self.assertEqual(game.answer(), OFFICE)


    def test_newcomers_skipped_through_their_ceremony_all_join_and_each_is_announced(self):
        game = self.game
        game.do("autoplay 11 idle", "wait-text 桜", "wait 40", "key decide", "wait-text 新入部員", "wait-text 守備")
        members = game.look()["members"]
        game.do("tap-text ｽｷｯﾌﾟ")
        self.assertEqual(game.top(), NEW_MEMBERS)
        joined = game.look()["members"] - members
        self.assertGreater(joined, 0)

        game.do("tap-text 了解")
        announced = set()
        for _ in range(100 * joined):
            # A level that the school reaches meanwhile is told in a window, which holds back the rest.
            game.answer()
            announced |= {text["text"] for text in game.do("wait 1", "look")["texts"] if any(j in text["text"] for j in JOINED)}
            if len(announced) == joined:
                break
        self.assertEqual(len(announced), joined, announced)

    def test_the_last_words_of_the_game_come_in_the_order_written(self):
        game = self.game
        game.do("open clear-points", "wait 40")
        for _ in range(300):
            if game.look()["forms"][-1]["type"] != CLEAR_POINTS:
                break
            game.do("key decide", "wait 10")
        game.said = []
        game.answer()
        first_seen = [next(i for i, said in enumerate(game.said) if page in said) for page in LAST_WORDS]
        self.assertEqual(first_seen, sorted(first_seen), game.said)

    def test_every_row_of_the_final_score_tells_its_figure_and_unit_to_a_player_who_taps_through(self):
        # Held or tapped, the window runs faster, but each row still shows its figure, then the call for the
        # points, then the points that the figure is worth.
        english = DrivenGame(DRIVE, self.enterContext(tempfile.TemporaryDirectory()), "--lang", "en")
        english.do("new-game", "autoplay 1 idle")
        for language, game in (("ja", self.game), ("en", english)):
            with self.subTest(language=language):
                game.do("open clear-points")
                lines = self.final_score_lines(game)
                then = (FINAL_SCORE_THEN[language],)
                for name, unit, worth in FINAL_SCORE_ROWS[language]:
                    with_figure = [at for at, line in enumerate(lines) if line[0] == name and len(line) == 2]
                    self.assertTrue(with_figure, f"{name} is never followed by its figure")
                    told = with_figure[0]
                    figure = re.fullmatch(r"([\d,]+)" + re.escape(unit), lines[told][1])
                    self.assertIsNotNone(figure, f"{name} {lines[told][1]!r} lacks {unit!r}")
                    called = lines.index(then, told)
                    points = int(figure[1].replace(",", "")) * worth
                    self.assertEqual(lines[called + 1][0], f"{points:,}", name)
        self.assertEqual(english.stop(), (0, ""))

    @staticmethod
    def final_score_lines(game):
        """Each change of the message box while the window is tapped at a steady pace, until it closes."""
        lines, frame = [], 0
        while frame < 3000:
            if frame % TAP_EVERY == 0:
                game.do("tap 213 130")
                frame += TAP_FRAMES
            else:
                game.do("wait 1")
                frame += 1
            seen = game.look()
            if seen["forms"][-1]["type"] != CLEAR_POINTS:
                return lines
            top, bottom = FINAL_SCORE_LINES
            line = tuple(text["text"] for text in seen["texts"] if top <= text["y"] <= bottom)
            if line and (not lines or lines[-1] != line):
                lines.append(line)
        raise AssertionError("the final score does not close")


if __name__ == "__main__":
    unittest.main()
