from project import ProjectTest

from checks import sentence_spacing

TUTORIAL = 'from schema import *\nTABLE = Table("tutorialData.txt", Id(), Text("hint"))'


class SentenceSpacingTest(ProjectTest):
    def flaws(self, japanese, english):
        """The flaws of a talk, a hint and a screen text that each say the same."""
        self.write("schemas/tutorial.py", TUTORIAL)
        self.write("tables/tutorial.tsv", f"key | hint_ja | hint_en\nh | {japanese} | {english}\n")
        self.write("text/title.tsv", f"ja | en\n{japanese} | {english}\n")
        event = self.write("events/a.events", f"event newgame\n    manager: {japanese} | {english}\n")
        event.write_text(event.read_text(encoding="utf-8").replace("\t", " | "), encoding="utf-8")
        content = self.compile()
        self.assertEqual(content.problems.errors, [])
        sentence_spacing.check_content(content)
        return content.problems.flaws

    def test_a_sentence_stands_a_space_apart_from_the_mark_before_it(self):
        def apart(mark, around):
            return f'leave a space after the "{mark}" of "{around}"'

        cases = (
            ("待ってました!練習だー!", "At last!Practice time!", [apart("!", "ました!練習だ"), apart("!", "ast!Pra")]),
            ("売る物がない？気持ち", "Nothing to sell?Then", [apart("？", "がない？気持ち"), apart("?", "ell?The")]),
            ("みやげが[{item}]!？どうやって", "A [{item}]?!How", [apart("!？", "m}]!？どうや"), apart("?!", "m}]?!How")]),
            # Emphasis and colours stand between the two without parting them; an argument is a word.
            (
                "来月は[{tournament}]![三年生]には",
                "Next month!<co=0064FF>Go</co>",
                [apart("!", "t}]![三年生"), apart("!", "nth!<co=0064FF>Go<")],
            ),
            ("勝ちました!{round}です", "We won!{round} next", [apart("!", "ました!{ro"), apart("!", "won!{ro")]),
            ("勝った!<0>連勝", "Won!<0> in a row", [apart("!", "勝った!<0>"), apart("!", "Won!<0>")]),
            ("勝った!「次」だ", "Won!(Next)", [apart("!", "勝った!「次」"), apart("!", "Won!(Ne")]),
            (
                "待ってました!　練習だー!",
                "At last! Practice time!",
                ['write the space after the "!" of "ました!　練習だ" half-width'],
            ),
            # A space, a break, the next line of a list, more marks, an ellipsis or a closing mark may follow.
            ("待ってました! 練習だー!", "At last! Practice time!", []),
            ("ハロー!&ナイスピッチ!", "Hello!&Nice pitch!", []),
            ("やった!<br>勝った!", "Yes!<br>We won!", []),
            ("はい!!…ぼくの「ヘルメット!」どこ？", 'Yes?!... "Where!"', []),
        )
        for japanese, english, flaws in cases:
            with self.subTest(japanese=japanese):
                found = sorted(f.split(": ", 1)[1] for f in self.flaws(japanese, english))
                self.assertEqual(found, sorted(flaws * 3))

    def test_each_source_of_texts_is_held_to_it(self):
        found = sorted(f.split(": ", 1)[0] for f in self.flaws("待ってました!練習だー!", "At last! Go!"))
        sources = ["content/events/a.events:2", "content/tables/tutorial.tsv:2", "content/text/title.tsv:2"]
        self.assertEqual(found, sources)

    def test_a_cry_that_the_game_shows_as_it_stands_keeps_its_marks_run_together(self):
        self.write("text/match_hud.tsv", "ja | en\nヘイ!ヘイ!ヘイ! | Hey! Hey! Hey!\nヘイ!ヘイ! | Hey! Hey!\n")
        content = self.compile()
        sentence_spacing.check_content(content)
        self.assertEqual([f.split(": ", 1)[0] for f in content.problems.flaws], ["content/text/match_hud.tsv:3"])
