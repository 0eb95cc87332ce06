"""Trios of personalities that train well together, and the stat that gains by it."""

from _terms import STATS
from schema import *

BY_PERSONALITY = 1  # The screens can draw no other kind.
PERCENT_PER_POINT = 4


def bonuses(row, content):
    return [row.values["percent"] if stat == row["stat"] else 0 for stat in STATS]


def check(row, content):
    trio = sorted(row.values["trio"])
    first = next(other for other in content.tables.rows("combination") if sorted(other.values["trio"]) == trio)
    if first is not row:
        raise ContentError(f'"{first["key"]}" has the same trio, and always wins')


TABLE = Table(
    "trainingCombiData.txt",
    Note("stat", Enum(values=STATS)),
    Note("percent", Int(low=1)),
    Id(),
    Text("name"),
    Const(BY_PERSONALITY),
    List("trio", Ref(table="personality"), length=3),
    Derived("bonuses", bonuses),
    Derived("discovery_cost", lambda row, content: row.values["percent"] // PERCENT_PER_POINT),
    Flags("flags", "start"),
    check=check,
)
