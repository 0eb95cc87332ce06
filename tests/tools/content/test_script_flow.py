import sys
from pathlib import Path

from project import ProjectTest

from checks import script_flow

sys.path.insert(0, str(Path(__file__).resolve().parents[3] / "content/schemas"))


class ScriptFlowTest(ProjectTest):
    def flaws(self, file, first, second):
        self.write(
            "schemas/event.py",
            f'from _script import *\nfrom schema import *\nTABLE = Table("{file}", Commands("script"))',
        )
        self.write("tables/event.tsv", f"key | script\nfirst | {first}\nsecond | {second}")
        content = self.compile()
        self.assertEqual(content.problems.errors, [])
        script_flow.check_content(content)
        return len(content.problems.flaws)

    def test_scripts_that_cannot_finish_are_refused(self):
        cases = [
            ("events.txt", "run second", "delay 5; run first", 0),
            ("events.txt", "run second", "run first", 2),
            ("events.txt", "run second", "run second", 1),
            ("item.txt", "money 5", "delay 5; money 5", 1),
        ]
        for file, first, second, expected in cases:
            with self.subTest(file=file, second=second):
                self.assertEqual(self.flaws(file, first, second), expected)
