from project import ProjectTest

from checks import sought_rows

MEALS = 'from schema import *\nTABLE = Table("dormitoryMealData.txt", Id(), Flags("flags", "start default"))'


class SoughtRowsTest(ProjectTest):
    def flaws(self, flags):
        self.write("schemas/meal.py", MEALS)
        rows = "".join(f"m{n} | {cell}\n" for n, cell in enumerate(flags))
        self.write("tables/meal.tsv", "key | flags\n" + rows)
        content = self.compile()
        self.assertEqual(content.problems.errors, [])
        sought_rows.check_content(content)
        return content.problems.flaws

    def test_a_row_that_the_game_seeks_by_its_flag_must_be_there(self):
        for flags, missing in ((["start", "default"], 0), (["start", "start"], 1), ([], 1)):
            with self.subTest(flags=flags):
                flaws = self.flaws(flags)
                self.assertEqual(len(flaws), missing, flaws)
                self.assertTrue(all("default meal (flags 2)" in flaw for flaw in flaws), flaws)
