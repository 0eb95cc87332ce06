"""What the club is given, once, as it becomes known."""

from _script import Commands, Conditions
from _unlocks import STOCKED_TABLES, presents, shelves
from schema import *


class RewardScript(Commands):
    """Whatever the cell says, and then the reward's gifts."""

    def read(self, row, content):
        return self.parse(";".join([row[self.name], *presents("", row["key"], content)]), row, content)


def shelf(position, table):
    return Derived(f"{table}_shop", lambda row, content: shelves("", row["key"], content)[position])


TABLE = Table(
    "nameValueBonusData.txt",
    Id(),
    Derived("name", lambda row, content: row["key"]),
    Conditions("when", default=None),
    RewardScript("script"),
    [shelf(position, table) for position, table in enumerate(STOCKED_TABLES)],
    Flags("flags", {"not_in_shop": 2}),
)
