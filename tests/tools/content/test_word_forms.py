from project import ProjectTest

from checks import word_forms

TUTORIAL = 'from schema import *\nTABLE = Table("tutorialData.txt", Id(), Text("hint"))'


class WordFormsTest(ProjectTest):
    def flaws(self, hint, shown_as_it_stands=False):
        """The flaws of a hint, or of a text of the code's when it is one that a window draws as it stands."""
        self.write("schemas/tutorial.py", TUTORIAL)
        rows = "" if shown_as_it_stands else f"h | {hint} | A\n"
        self.write("tables/tutorial.tsv", "key | hint_ja | hint_en\n" + rows)
        if shown_as_it_stands:
            self.write("text/title.tsv", f"ja | en\n{hint} | A\n")
        content = self.compile()
        self.assertEqual(content.problems.errors, [])
        word_forms.check_content(content)
        return content.problems.flaws

    def test_a_word_has_one_form_in_the_texts(self):
        cases = (
            ("施設をタップしよう", 'write "タップ" as "ﾀｯﾁ"'),
            ("選手をタッチしよう", 'write "タッチ" as "ﾀｯﾁ"'),
            ("「選手」メニューを開こう", 'write "メニュー" as "ﾒﾆｭｰ"'),
            ("試合を申しこもう", 'write "申しこ" as "申し込"'),
            ("マネージャーに聞こう", 'write "マネージャー" as "ﾏﾈｰｼﾞｬｰ"'),
            ("勝ちました！", 'write "！" as "!"'),
            ("こうげきの時に", 'write "こうげき" as "攻撃"'),
            ("施設がレベルアップ!", 'write "レベルアップ" as "LV UP"'),
            ("ﾀｯﾁでﾚﾍﾞﾙｱｯﾌﾟ", 'write "ﾚﾍﾞﾙｱｯﾌﾟ" as "LV UP"'),
            ("二学期が終わるまで", 'write "二学期" as "2学期"'),
            ("スポーツの施設が使われると", 'write "スポーツ" as "ｽﾎﾟｰﾂ"'),
            ("施設をﾀｯﾁして「選手」ﾒﾆｭｰから申し込もう!", None),
            ("1学期が終わるまで", None),
        )
        for hint, flaw in cases:
            with self.subTest(hint=hint):
                flaws = self.flaws(hint)
                self.assertEqual([flaw] if flaw else [], [f.split(": ", 1)[-1] for f in flaws])

    def test_a_text_that_a_window_draws_as_it_stands_keeps_its_form(self):
        for text in ("タッチでゲームスタート", "マネージャー情報", "レベルアップ", "特訓ﾚﾍﾞﾙｱｯﾌﾟ"):
            with self.subTest(text=text):
                self.assertEqual(self.flaws(text, shown_as_it_stands=True), [])

    def test_the_code_writes_a_word_as_the_texts_do_once_at_its_source(self):
        self.write("schemas/tutorial.py", TUTORIAL)
        rows = "h | アイテムを使おう | Use an item\nk | メニューを開く | Open the menu\n"
        self.write("tables/tutorial.tsv", "key | hint_ja | hint_en\n" + rows)
        code = self.root / "game" / "cheer.cpp"
        code.parent.mkdir()
        code.write_text(
            'const char* kCheer = "頑張れ!";\n'
            'const char* kAsk = "入力して下さい";\n'
            'Log::Info("審判の記録");\n'
            'const char* kShown = "頑張れ<0>!";\n',
            encoding="utf-8",
        )
        self.write("kept_forms.txt", "# As they stand\n頑張れ<0>!\nメニューを開く\n")
        content = self.compile()
        word_forms.check_content(content)
        self.assertEqual(
            sorted(content.problems.flaws),
            [
                'content/tables/tutorial.tsv:2: write "アイテム" as "ｱｲﾃﾑ"',
                'game/cheer.cpp:1: write "頑張" as "がんば"',
                'game/cheer.cpp:2: write "下さい" as "ください"',
            ],
        )

    def test_the_pictures_letter_a_word_in_its_one_form(self):
        # A helper of the pictures, which the art build does not run by itself.
        self.write(
            "art/shared/signs.py",
            '''
            """The signs beside the グラウンド."""
            KANJI = """
                打  者
                #.  .#
            """
            CAPTIONS = {"ja": ("勉強", "スポーツ"), "en": ("Study", "Sports")}
            TITLE = lettering("マネージャー情報")
            CHEER = lettering("がんばれ！")
            SHOWN = lettering("タッチでﾊﾞｯﾄ")
            ''',
        )
        self.write("kept_forms.txt", "タッチでﾊﾞｯﾄ\n")
        content = self.compile()
        word_forms.check_content(content)
        self.assertEqual(content.problems.flaws, ['content/art/shared/signs.py:6: write "スポーツ" as "ｽﾎﾟｰﾂ"'])

    def test_a_katakana_word_takes_the_width_that_most_texts_give_it(self):
        cases = (
            (("ﾊﾞｯﾄを振る", "ﾊﾞｯﾄ磨き", "バットの音"), ['tables/tutorial.tsv:4: "バット" is written "ﾊﾞｯﾄ" elsewhere']),
            (("チームの力", "新ﾁｰﾑ", "チーム一丸"), ['tables/tutorial.tsv:3: "ﾁｰﾑ" is written "チーム" elsewhere']),
            # A word in one width, however often, and the long-vowel mark on its own stand.
            (("ﾊﾞｯﾄ", "ﾊﾞｯﾄ", "ー"), []),
            # A text that is shown as it stands keeps its width and counts for neither.
            (("ﾊﾞｯﾄを振る", "ﾊﾞｯﾄ磨き", "バット"), []),
        )
        for hints, flaws in cases:
            with self.subTest(hints=hints):
                self.write("schemas/tutorial.py", TUTORIAL)
                rows = "".join(f"h{n} | {hint} | Hint {n}\n" for n, hint in enumerate(hints))
                self.write("tables/tutorial.tsv", "key | hint_ja | hint_en\n" + rows)
                self.write("kept_forms.txt", "バット\n")
                content = self.compile()
                word_forms.check_content(content)
                found = [flaw.removeprefix("content/").removesuffix(": write that") for flaw in content.problems.flaws]
                self.assertEqual(found, flaws)

    def test_the_english_texts_spell_the_british_way(self):
        cases = (
            ("Give them their favorite snack", ['write "favorite" as "favourite"']),
            ("Center", ['write "Center" as "Centre"']),
            (
                "A rich offense, a tight defense",
                ['write "offense" as "offence"', 'write "defense" as "defence"'],
            ),
            (
                "They practiced until they could organize it",
                ['write "practiced" as "practised"', 'write "organize" as "organise"'],
            ),
            (
                "Analyzed, and fueled toward a gray sky",
                [
                    'write "Analyzed" as "Analysed"',
                    'write "fueled" as "fuelled"',
                    'write "toward" as "towards"',
                    'write "gray" as "grey"',
                ],
            ),
            # The "e" of the British ending goes before "-ed" and "-ing".
            (
                "Centered, centering and cataloged",
                [
                    'write "Centered" as "Centred"',
                    'write "centering" as "centring"',
                    'write "cataloged" as "catalogued"',
                ],
            ),
            ("They emphasized it", ['write "emphasized" as "emphasised"']),
            ("Hi, Mom! I did the math", ['write "Mom" as "Mum"', 'write "math" as "maths"']),
            # The end of a term brings the term exams, by one name.
            ("Final exams are this month!", ['write "final exam" as "term exam"']),
            ("Term exams are this month! Year-end exams in March", []),
            # A level gained is written as the signs write it; a heading on fielding is "Fielding".
            ("Level Up", ['write "level up" as "LV UP"']),
            ("The dojo is ready to LEVEL UP!", ['write "level up" as "LV UP"']),
            ("A much-visited spot earns a [LV UP] sign", []),
            ("Defence", ['write "Defence" as "Fielding"']),
            ("Keep the defence tight.", []),
            # A number is "No. 4", as the commentary calls the batter; "No." that ends a sentence stands.
            ("Up now, No.4: Ayumu", ['write "No." before a number as "No. "']),
            ("Batting No. 4, No. 12 after him. No. Not him.", []),
            # British spellings, the noun "practice", and words that end so in both or are built on them stand.
            ("Practise after practice for a prize of any size; the honorific seizes towards the centre", []),
            ("The resized, downsized and oversized boats capsized", []),
        )
        for english, flaws in cases:
            with self.subTest(english=english):
                self.write("schemas/tutorial.py", TUTORIAL)
                self.write("tables/tutorial.tsv", f"key | hint_ja | hint_en\nh | ヒント | {english}\n")
                self.write("text/title.tsv", f"ja | en\nはい | {english}\n")
                event = self.write("events/a.events", f"event newgame\n    manager: はい | {english}\n")
                event.write_text(event.read_text(encoding="utf-8").replace("\t", " | "), encoding="utf-8")
                content = self.compile()
                word_forms.check_content(content)
                found = sorted(flaw.split(": ", 1) for flaw in content.problems.flaws)
                sources = ("events/a.events:2", "tables/tutorial.tsv:2", "text/title.tsv:2")
                expected = [[f"content/{where}", flaw] for where in sources for flaw in flaws]
                self.assertEqual(found, sorted(expected))

    def test_an_event_calls_a_student_by_the_honorific_that_comes_with_the_name(self):
        def flaw(name):
            return f"call {{{name}}} by the honorific that comes with it"

        cases = (
            ("[{student}]君がつかれています", [flaw("student")]),
            ("{first_name}さんと{second_name}君", [flaw("first_name"), flaw("second_name")]),
            ("[{student}]{honorific}がつかれています", []),
            ("{school}君たちのデータ", []),
        )
        for said, flaws in cases:
            with self.subTest(said=said):
                path = self.write("events/a.events", f"event tired (student)\n    manager: {said} | Tired\n")
                path.write_text(path.read_text(encoding="utf-8").replace("\t", " | "), encoding="utf-8")
                content = self.compile()
                word_forms.check_content(content)
                self.assertEqual([f.split(": ", 1)[-1] for f in content.problems.flaws], flaws)
