import shutil
import sys
from pathlib import Path

from project import ProjectTest

from checks import obtainable

SCHEMAS = Path(__file__).resolve().parents[3] / "content/schemas"
sys.path.insert(0, str(SCHEMAS))

# Only the columns that the rules of unlocking look at: the stock in column 9, and the flags last.
ITEM_SCHEMA = """
    from _unlocks import Unlock
    from schema import *
    TABLE = Table("item.txt", Unlock(), [Const(0) for _ in range(10)], Flags("flags", "start"))
"""


class ScriptsTest(ProjectTest):
    def event(self, when, script):
        columns = 'Conditions("when"), Commands("script")'
        self.write(
            "schemas/event.py",
            f'from _script import *\nfrom schema import *\nTABLE = Table("e.txt", {columns})',
        )
        self.write("tables/event.tsv", f"key | when | script\nown | {when} | {script}")

    def test_words_become_the_interpreters_numbers(self):
        cases = [
            ("never", "delay 40; delay 2 9", "0,0\t7,40&7,2,9"),
            ("months april june; year 2", "money -300", "0,4,4,6&0,3,2\t0,-300"),
            ("not ran init_build_tenant_after", "run own; open_menu build", "1,2,162\t1,0&13,2"),
            ("at_most energy 30", "present points play 5; get relocation", "1,36,30\t17,1,2,5&18,8,0"),
            (
                "lacked sports 3",
                "enter $1 march 10; present item $0",
                "0,45,2,3\t11,-2147483647,3,10&17,0,-2147483648",
            ),
        ]
        for when, script, expected in cases:
            with self.subTest(when):
                self.event(when, script)
                self.assertEqual(self.pack("xls")["e.txt"].decode(), expected)

    def test_what_the_game_would_misread_is_refused(self):
        cases = [
            ("not month april", "", 'when: the game ignores "not" before "month"'),
            ("year 1 2 3", "", "when: year: takes at most 2 values"),
            ("fans $0", "", 'when: fans: "$0" is not a whole number'),
            ("never", "present", "script: present: needs more than 0 values"),
            ("never", "run owm", 'script: run: no event row "owm"'),
            # The game reads a talk's or a message's further numbers as lines of a text table that it never fills.
            ("never", "talk own_0 1", "script: talk: takes at most 1 values, has 2"),
            ("never", "message own_0 1 2", "script: message: takes at most 1 values, has 3"),
        ]
        for when, script, error in cases:
            with self.subTest(error):
                self.event(when, script)
                self.assertError(f"content/tables/event.tsv:2: {error}")


class UnlocksTest(ProjectTest):
    def items(self, rows):
        self.write("schemas/item.py", ITEM_SCHEMA)
        for schema in ("school_level.py", "fame_reward.py"):
            shutil.copy(SCHEMAS / schema, self.root / "content/schemas")
        self.write("tables/school_level.tsv", "points | play\n0\n0\n50 | money 7")
        self.write("tables/fame_reward.tsv", "key | when\nknown | fame 30")
        self.write("tables/item.tsv", "key | unlock | flags\n" + rows)

    def test_levels_and_rewards_gather_the_rows_that_name_them(self):
        self.items("a | gift play 2\nb | shop study 2\nc | shop study 2\nd | shop known\ne | gift known")
        archive = self.pack("xls")
        level = archive["schoolPointLvUpData.txt"].decode().split("\n")[2].split("\t")
        self.assertEqual(level[3:9], ["", "", "17,0,0&0,7", "", "||||1&2|", "|||||"])
        self.assertEqual(archive["nameValueBonusData.txt"], b"0\tknown\t0,12,30\t17,0,4\t\t\t\t\t3\t\t0")

    def test_a_level_that_never_hands_over_is_refused(self):
        for level, error in ((1, "1 is below 2"), (3, "3 is above 2")):
            self.items(f"a | gift play {level}")
            self.assertError(f"content/tables/item.tsv:2: unlock: {error}")

    def test_only_a_row_that_nothing_gives_is_reported(self):
        self.items("a | gift play 2\nb | shop known\nc |  | start\nlost")
        content = self.compile()
        obtainable.check_content(content)
        reported = [note for note in content.problems.gaps if "nothing gives" in note]
        self.assertEqual(reported, ['content/tables/item.tsv:5: nothing gives "lost" to the club'])
