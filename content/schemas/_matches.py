"""Words and sums that the tables of areas, schools and tournaments share."""

from schema import *

# The nine formal tournaments with their kind bits, in the order in which the game keeps their results.
FORMAL_KINDS = {
    key: 1 << position
    for position, key in enumerate(
        "summer_g1 summer_g2 summer_g3 autumn_g1 autumn_g2 autumn_g3 spring_g3 world top".split()
    )
}
FIRST_CHALLENGER = "challenger_first"


def Rank(name, default=None):
    return Enum(name, "F E D C B A S", default=default)


def has_flag(row, flag):
    return flag in row["flags"].split()


def rivals(content):
    return [team for team in content.tables.rows("team") if not has_flag(team, "club")]
