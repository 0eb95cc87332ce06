import shutil
import sys
from pathlib import Path

from project import ProjectTest

from checks import events

SCHEMAS = Path(__file__).resolve().parents[3] / "content/schemas"
sys.path.insert(0, str(SCHEMAS))

from _links import FIXED_EVENTS  # noqa: E402

SOURCE = "content/events/a.events"


class EventsTest(ProjectTest):
    def events(self, text):
        """Writes `text`, and an empty event for each fixed one that it leaves out."""
        self.write("schemas/_.py", "")
        for table in ("event", "talk", "news", "event_message"):
            shutil.copy(SCHEMAS / f"{table}.py", self.root / "content/schemas")
        path = self.write("events/a.events", text)
        path.write_text(path.read_text().replace("\t", " | "))
        others = set(FIXED_EVENTS) - set(text.split())
        self.write("events/b.events", "".join(f"event {key}\n nothing\n" for key in others))

    def flaws(self, text):
        self.events(text)
        content = self.compile()
        self.assertEqual(content.problems.errors, [])
        events.check_content(content)
        return [flaw for flaw in content.problems.flaws if flaw.startswith(SOURCE)]

    def test_inline_texts_become_numbered_records(self):
        self.events("""
            event newgame (school, captain)
                manager glad: [{captain}]です | I'm [{captain}]
                manager glad: はい | Yes
                money 5
                manager glad: また | Again
                principal thumbs_up: 部のお金が、マイナスになっています…。 | Good
                speaker: 僕 | Me
                unhappy: 負け | Lost
                news: 号外 | Extra
                body: {school} | {school}
                body: 二 | Two
        """)
        archive = {name: data.decode() for name, data in self.pack("xls").items()}
        self.assertEqual(
            archive["events.txt"].split("\n")[0], "0\tnewgame\t0\t0,0\t2,0&0,5&2,1&2,2&2,3&6,0&5,0"
        )
        self.assertEqual(
            archive["talk.txt"].split("|"),
            [
                "0\t0\t1024\t-1\t<co=0064FF><1></co>です\tはい",
                "0\t0\t1024\t-1\tまた",
                "4\t0\t-2147483648\t-1\t部のお金が、マイナスに<br>なっています…。",
                "0\t-1\t0\t-1\t僕",
            ],
        )
        self.assertEqual(archive["English.lproj/evtmsgs.txt"], "1&0&Lost")
        self.assertEqual(archive["English.lproj/news.txt"], "0\tExtra\t<0><br>Two")

    def test_japanese_talk_keeps_closing_marks_and_small_kana_off_line_starts_and_no_letter_alone(self):
        cases = [
            # Each line filled up to the last phrase start that fits, in a clause or at its start.
            ("部のお金が、マイナスになっています…。", "部のお金が、マイナスに<br>なっています…。"),
            ("回復します。若いっていいですね。また明日。よろしく。", "回復します。若いって<br>いいですね。また明日。<br>よろしく。"),
            ("今日は部員のみんなで練習しました。明日も練習だ。", "今日は部員のみんなで<br>練習しました。明日も練習だ。"),
            # A phrase after "の" starts a line only where no other phrase does.
            ("ﾎﾟｲﾝﾄを使いますが、最初の分は用意しましたよ。", "ﾎﾟｲﾝﾄを使いますが、<br>最初の分は用意しましたよ。"),
            # A clause one letter too long breaks before a word rather than leave "す。" alone.
            ("部員が登校してきました。ここでは一日で一か月が進みます。", "部員が登校してきました。<br>ここでは一日で一か月が<br>進みます。"),
            # A full stop that would start the second line takes a word with it.
            ("ごはんのおかわりは自由ですか？", "ごはんのおかわりは<br>自由ですか？"),
            # So does a small kana.
            ("それまで練習試合できたえましょう。", "それまで練習試合で<br>きたえましょう。"),
            # Breaks go before a phrase by the dictionary: never inside a word that it reads as one, nor
            # between the nouns of a compound.
            ("夏の大会が始まったのに、うちは申し込みに間に合わず…。", "夏の大会が始まったのに、<br>うちは申し込みに<br>間に合わず…。"),
            ("守備には向き不向きがあります。[レベル]の高い場所へ。",
             "守備には向き不向きが<br>あります。<co=0064FF>レベル</co>の高い<br>場所へ。"),
            ("大会ﾒﾆｭｰから試合を申し込めます。", "大会ﾒﾆｭｰから試合を<br>申し込めます。"),
            # The polite お stays with the word it stands before.
            ("それはまだ準備中です。2学期が終わるまでお待ちなさい。", "それはまだ準備中です。<br>2学期が終わるまで<br>お待ちなさい。"),
            ("赤点の部員は補習です。終わるまで机とお友だちですね。", "赤点の部員は補習です。<br>終わるまで机と<br>お友だちですね。"),
            # A break takes the place of the space after a "!" or a "?", which no line starts with.
            ("監督、たいへんです! 入部希望者が来ています!", "監督、たいへんです!<br>入部希望者が来ています!"),
            ("売る物がない？ 気持ちだけでは値がつきませんなあ。", "売る物がない？<br>気持ちだけでは値が<br>つきませんなあ。"),
            # A text with arguments is left to the game, which knows how long they are.
            ("監督、{school}に春が来ましたよ!", "監督、<0>に春が来ましたよ!"),
            # Breaks written in the text stay as they are.
            ("あいう<br>えお。", "あいう<br>えお。"),
        ]
        for written, shown in cases:
            with self.subTest(written):
                self.events(f"event newgame (school)\n manager: {written} | a")
                talk = {name: data.decode() for name, data in self.pack("xls").items()}["talk.txt"]
                self.assertEqual(talk.split("\t")[4], shown)

    def test_mistakes_are_named_with_their_line(self):
        cases = [
            ("event newgame\n money 1\n manager: {school} | x", '3: "{school}" is not an argument'),
            ("event newgame\n money 1\n manager: はい", "3: needs the Japanese"),
            ("event newgame\n money 1\n coach: は | a", '3: no speaker "coach"'),
            ("event newgame\n manager glum: は | a", '2: mood: no value "glum"'),
            ("event newgame\n money 1\n body: は | a", '3: a "body" must follow'),
            ("event newgame\n happy: は | this & that", '2: record: the game cuts a message at "&"'),
            ("event picnic\n money 1", '1: no fixed event "picnic"'),
            ("event 7 picnic\n money 1", "1: numbers below 309"),
        ]
        for text, error in cases:
            with self.subTest(error):
                self.events(text)
                self.assertError(f"{SOURCE}:{error}")

    def test_what_would_spoil_a_game_fails_the_check(self):
        (self.root / "game").mkdir()
        (self.root / "game/a.cpp").write_text(
            "ExecEvent(AppData::EVENT_NEWGAME); CheckAlreadyEvent(AppData::EVENT_ED_2);"
            "ExecEvent(AppData::EVENT_IN_DORMITORY_COMMENT00 + n); Array<int, 1> REMINDER_EVENTID = {7, 19};"
        )
        cases = [
            ("event ed_2\n when year 2\n manager: " + "あ" * 42 + " | a", None),
            ("event newgame\n manager: " + "あ" * 43 + " | a", "the Japanese takes 4 lines"),
            # The Japanese face draws "°" and Greek letters as narrow as Latin ones.
            ("event ed_2\n when year 2\n manager: " + "あ" * 41 + "°ι | a", None),
            # One word, which the build may not break inside.
            ("event newgame\n manager: " + "ア" * 14 + "。 | a", "starts a line with a closing mark"),
            ("event newgame\n manager: " + "ア" * 15 + "。 | a", "leaves one letter alone"),
            ("event newgame (school)\n manager: {school} | " + "{school} " * 4, "the English takes 4 lines"),
            ("event newgame\n when year 2\n money 1", "must not also fire"),
            ("event ed_2 (item)\n when year 2\n money 1", "only the school's name"),
            ("event 400 picnic\n money 1", "nothing runs this event"),
            ("event 400 picnic\n money 1\nevent newgame\n run picnic", None),
            ("event 400 picnic (item)\n money 1\nevent newgame\n run picnic", "needs the arguments (item)"),
            ("event newgame\n once\n open_menu build", 'without its "open_menu"'),
            ("event withdrawalclub_start\n delay 1\n retirement_ceremony", 'needs "retirement_ceremony"'),
            ("event in_dormitory_comment03\n when year 2\n money 1", "must not also fire"),
            ("event gameplay_pm9\n when year 2\n money 1", "must not also fire"),
            ("event not_change_personality\n manager: は | a", None),
            ("event not_change_personality\n when year 2\n manager: は | a", 'must not fire by a "when"'),
            ("event tournament_world_autoentry\n invite world", 'only talk, not "invite"'),
            ("event already_learn_breakball\n nothing\nevent ed_1\n run already_learn_breakball", "now runs"),
        ]
        for text, flaw in cases:
            with self.subTest(text):
                flaws = self.flaws(text)
                self.assertEqual([flaw in note for note in flaws], [True] if flaw else [], flaws)

    def test_an_event_that_the_code_runs_by_its_number_must_exist(self):
        (self.root / "game").mkdir()
        (self.root / "game/a.cpp").write_text("constexpr Array<int, 2> CHEER_EVENTID = {7, 499};")
        self.events("event newgame\n money 1")
        content = self.compile()
        events.check_content(content)
        missing = [flaw for flaw in content.problems.flaws if "which no event has" in flaw]
        self.assertEqual(missing, ["content/events: the code runs event 499, which no event has"])
