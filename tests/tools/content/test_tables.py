import struct

from project import ProjectTest

import literals
from problems import Problems

ITEM_SCHEMA = """
    from schema import *
    UNLOCK = {"year": (3, Int(low=1)), "after": (4, Ref(table="item"), Int(default=1)), "any": (5, List())}
    TABLE = Table(
        "item.txt", Id(), Text("name"), Int("price", default=0), List("needs", Ref(table="item")),
        Script("unlock", UNLOCK), Derived("resale", lambda row, content: row.values["price"] // 2),
        Flags("flags", "new shop gift"), required={"bat": 0},
    )
"""
ITEM_HEADER = "key | name_ja | name_en | price | needs | unlock | flags\n"


class TablesTest(ProjectTest):
    def items(self, rows):
        self.write("schemas/item.py", ITEM_SCHEMA)
        self.write("tables/item.tsv", ITEM_HEADER + rows)

    def test_names_become_numbers_in_both_languages(self):
        self.items(
            "bat | バット | Bat | 30 | ball - | year 2; after ball; any 7 8 | shop gift\nball | 球 | Ball\n"
        )
        archive = self.pack("xls")
        rows = "0\t{}\t30\t1&-1\t3,2&4,1,1&5,7,8\t15\t6\n1\t{}\t0\t\t\t0\t0"
        self.assertEqual(archive["item.txt"].decode(), rows.format("バット", "球"))
        self.assertEqual(archive["English.lproj/item.txt"].decode(), rows.format("Bat", "Ball"))
        template = self.compile().assets()["Data/language_pack_template_en.txt"]
        self.assertEqual(template, b"0,item,0-1,Bat\n1,item,1-1,Ball")

    def test_mistakes_name_their_place(self):
        cases = [
            ("bat | a | a | cheap", ':2: price: "cheap" is not a whole number'),
            ("bat | a | a | 1 | bet", ':2: needs: no item row "bet" (did you mean "bat"?)'),
            ("bat | a | a | 1 |  | year", ":2: unlock: year: needs 1 values, has 0"),
            ("bat | a | a | 1 |  | year 0", ":2: unlock: year: 0 is below 1"),
            ("bat | a | a | 1 |  |  | rare", ':2: flags: no value "rare"'),
            ("bat | a | a\n# note\nbat | b | b", ':4: key "bat" is taken'),
            ("ball | a | a", ': needs a row "bat"'),
            ("ball | a | a\nbat | a | a", ':3: the game knows "bat" as row 0'),
        ]
        for rows, error in cases:
            with self.subTest(error):
                self.items(rows)
                self.assertError("content/tables/item.tsv" + error)

    def test_kinds_nest_and_switch(self):
        self.write("index/common.tsv", "kind | number | name\nimg | 9 | ICON")
        schema = """
            from schema import *
            TABLE = Table(
                "a.txt", Enum("kind", "plain pictured"),
                Switch("value", "kind", {"pictured": Img(pack="common")}),
                List("shelves", List(), length=3, split="/", join="|"), Note("unused"), Const(7),
                Tuple("place", [Int(), Float(), Int(default=5)]),
            )
        """
        self.write("schemas/a.py", schema)
        self.write("tables/a.tsv", "kind | value | shelves | place\npictured | ICON | 1 2//3 | 4 0.5")
        self.assertEqual(self.pack("xls")["a.txt"], b"1\t9\t1&2||3\t7\t4&0.5&5")

    def test_a_missing_translation_is_a_flaw_and_not_an_error(self):
        self.items("bat | バット")
        problems = self.compile().problems
        self.assertEqual(problems.errors, [])
        self.assertEqual(problems.flaws, ['content/tables/item.tsv:2: name: "バット" has no English'])

    def test_message_tables_join_written_and_generated_rows_by_id(self):
        rows = [{"id": 1, "line": "b"}]
        schema = f'Table("talk.txt", Word("line"), separator="|", generate=lambda content: {rows})'
        self.write("schemas/talk.py", f"from schema import *\nTABLE = {schema}")
        self.write("tables/talk/late.tsv", "id | line\n2 | c\n0 | a")
        self.assertEqual(self.pack("xls")["talk.txt"], b"a|b|c")
        self.write("tables/talk/late.tsv", "id | line\n3 | c\n0 | a")
        self.assertError("content/tables/talk/late.tsv:2: id 3 leaves a gap")

    def test_a_map_is_stored_top_row_first_with_its_points_flipped(self):
        self.write("schemas/mapchip_match.py", 'from schema import *\nTABLE = Table("tiles.txt", Id())')
        self.write("tables/mapchip_match.tsv", "key\nsoil\ngrass")
        source = "park\ntile . soil\ntile # grass\n|##.\n|...\nhome 2 0\n"
        self.write("maps/map01.map", source)
        expected = struct.pack(">11h", 3, 2, 1, 1, 0, 0, 0, 0, 2, 1, 0)
        self.assertEqual(self.pack("rodovovi_map")["map01.gmap"], expected)
        self.write("maps/map01.map", source + "|.?.")
        self.assertError('content/maps/map01.map:7: "?" is not in the legend')


class TextsTest(ProjectTest):
    def test_topics_merge_into_english_only_tables(self):
        self.write("text/a.tsv", "はい | Yes\n上\\n下 | Up\\ndown \n")
        self.write("text/b.tsv", "はい | Yes\n")
        self.write("text/softkey.tsv", "はい | OK\n")
        expected = {
            "English.lproj/text.txt": "はい\tYes\n上<br>下\tUp<br>down ".encode(),
            "English.lproj/softkey.txt": "はい\tOK".encode(),
        }
        self.assertEqual(self.pack("xls"), expected)
        self.write("text/b.tsv", "はい | Aye\n")
        self.assertRegex(self.compile().problems.flaws[0], "b.tsv:1: .*a.tsv:1")

    def test_untranslated_literals_are_listed(self):
        self.write("text/a.tsv", "はい | Yes\n上\\n下 | Up\n")
        code = self.write("a.cpp", 'f("はい", \'"\', "上\\n" "下");  // "注"\ng("plain", "いいえ");')
        self.assertEqual(literals.untranslated(self.root, [code]), ["content/a.cpp:2: いいえ"])

    def test_only_what_players_see_needs_english(self):
        self.write("text/a.tsv", "はい | Yes\n")
        code = """
            constexpr Pair ROWS[] = {{"戻る", "Back"}, {"閉じる", "閉じる"}};
            std::string Title(bool ja) { return ja ? "題" : "Title"; }
            void Fail() { Log::Info(fmt::format("失敗 {}", 1)); throw Exception("壊れた"); }
            // untranslated: a developer's name
            constexpr const char* NAMES[] = {"芝",
                                             "土"};
            void Show() { Draw("戻る"); Draw("新しい"); }
        """
        self.write("game/a.cpp", code)
        self.write("game/debug/page.cpp", 'Draw("開発");')
        problems = Problems()
        literals.check_code(self.root / "content", problems)
        self.assertEqual(
            problems.flaws,
            ['game/a.cpp:1: "閉じる" has no English', 'game/a.cpp:7: "新しい" has no English'],
        )
