"""Proves that ordinary play leads to every facility, item, meal, activity, training and opponent.

It reads the tables as the game gets them, so it sees every way of handing a thing out, however it was
written. Random tournament prizes do not count as a way.
"""

from itertools import chain

# The principal's catalogue, in its order, with each table's prize kind in the commands that give things.
PRIZE_KINDS = {
    "tournamentData": 3,
    "sponsorData": 4,
    "tenantData": 2,
    "fanActData": 5,
    "item": 0,
    "trainingData": 10,
}
PERMITS = {7: "the extension permit", 8: "leave to move facilities"}
GIVING_COMMANDS, OFFERING_COMMANDS = (17, 18, 19), (11, 33)
NEVER = "0,0"

# Columns, by file.
SCRIPTS = {
    "events": [4],
    "schoolPointLvUpData": [3, 4, 5, 6],
    "nameValueBonusData": [3],
    "tournamentData": [28, 29, 30, 31],
}
LEVEL_SHOPS, REWARD_SHOPS = slice(7, 11), slice(4, 10)
FACILITY_SPECIALS, FACILITY_YIELD = 2, 29
ITEM_STOCK = 9
MANAGER_ACTIVITIES, MANAGER_MEALS = 5, 6
ACTIVITY_LISTING, ACTIVITY_ONCE, ACTIVITY_TERMS = 3, 5, 25
TRAINING_CATEGORY, TRAINING_LEVEL = 5, 7
FLAGS = -1

FROM_START = 1
FAREWELL_GIFT, DORMITORY, NOT_IN_SHOP, KEEPSAKES, WELCOME_PARTY, ITEM_TRAINING = 32, 128, 2, 128 | 256, 2, 2
FORMAL_TOURNAMENTS = 9


def check_content(content):
    game = GameTables(content)
    ways = {
        "tenantData": game.facilities,
        "item": game.items,
        "dormitoryMealData": game.meals,
        "fanActData": game.activities,
        "trainingData": game.trainings,
        "tournamentData": game.tournaments,
    }
    # While a table that hands things out is missing, what it would hand out is only "not made yet".
    complete = all(game.rows(file) for file in [*SCRIPTS, "managerData"])
    report = content.problems.flaw if complete else content.problems.gap
    for name, schema in content.tables.schemas.items():
        file = schema.file.removesuffix(".txt")
        if file in ways and game.rows(file):
            obtainable = game.handed_out(file) | set(ways[file]())
            for row in content.tables.rows(name):
                if row.id not in obtainable:
                    report(row.where, f'nothing gives "{row["key"]}" to the club')
    for kind, permit in PERMITS.items():
        if not game.prizes(kind):
            report("content/tables", f"no script presents {permit}")


def numbers(cell, separator="&"):
    return [int(number) for number in cell.split(separator) if number]


class GameTables:
    def __init__(self, content):
        self._files = content.entries["xls"]

    def rows(self, file):
        return [line.split("\t") for line in self._files.get(f"{file}.txt", b"").decode().splitlines()]

    def flagged(self, file, bits, column=FLAGS):
        return [n for n, row in enumerate(self.rows(file)) if int(row[column]) & bits]

    def commands(self):
        cells = (row[c] for file, columns in SCRIPTS.items() for row in self.rows(file) for c in columns)
        return [numbers(command, ",") for cell in cells for command in cell.split("&") if command]

    def prizes(self, kind):
        return {c[2] for c in self.commands() if c[0] in GIVING_COMMANDS and c[1] == kind}

    def handed_out(self, file):
        """What scripts give and the principal sells."""
        if file not in PRIZE_KINDS:
            return set()
        shops = [cell.split("|") for row in self.rows("schoolPointLvUpData") for cell in row[LEVEL_SHOPS]]
        shops += [
            row[REWARD_SHOPS] for row in self.rows("nameValueBonusData") if not int(row[FLAGS]) & NOT_IN_SHOP
        ]
        shelf = list(PRIZE_KINDS).index(file)
        return self.prizes(PRIZE_KINDS[file]).union(*(numbers(shop[shelf]) for shop in shops))

    def facilities(self):
        farewells = self.flagged("tenantData", FAREWELL_GIFT, FACILITY_SPECIALS)
        return self.flagged("tenantData", FROM_START | DORMITORY) + farewells

    def items(self):
        owned = self.handed_out("tenantData").union(self.facilities())
        yields = [int(row[FACILITY_YIELD]) for n, row in enumerate(self.rows("tenantData")) if n in owned]
        stocked = [n for n, row in enumerate(self.rows("item")) if int(row[ITEM_STOCK])]
        return self.flagged("item", FROM_START | KEEPSAKES) + stocked + yields

    def meals(self):
        cooked = (numbers(row[MANAGER_MEALS])[:1] for row in self.rows("managerData"))
        return chain(self.flagged("dormitoryMealData", FROM_START), *cooked)

    def activities(self):
        offered = (numbers(row[MANAGER_ACTIVITIES]) for row in self.rows("managerData"))
        on_sale = [
            n
            for n, row in enumerate(self.rows("fanActData"))
            if int(row[ACTIVITY_LISTING])
            and not int(row[ACTIVITY_ONCE])
            and NEVER not in row[ACTIVITY_TERMS].split("&")
        ]
        return chain(self.flagged("fanActData", FROM_START | WELCOME_PARTY), on_sale, *offered)

    def trainings(self):
        """The higher levels of a category come from doing the lower ones."""
        steps = [(row[TRAINING_CATEGORY], int(row[TRAINING_LEVEL])) for row in self.rows("trainingData")]
        grown_into = [n for n, (category, level) in enumerate(steps) if (category, level - 1) in steps]
        return self.flagged("trainingData", FROM_START | ITEM_TRAINING) + grown_into

    def tournaments(self):
        return [*range(FORMAL_TOURNAMENTS), *(c[1] for c in self.commands() if c[0] in OFFERING_COMMANDS)]
