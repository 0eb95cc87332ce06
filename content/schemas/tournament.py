"""The nine formal tournaments, and after them one practice match against each rival school."""

from _balance import round_down, scale
from _matches import FIRST_CHALLENGER, FORMAL_KINDS, Rank, has_flag, rivals
from _script import Commands, Month
from _unlocks import ShopPrice, Unlock
from schema import *

FIRST_CHALLENGER_KIND = 1024
FORMAL_FLAGS = 1 | 32  # Known from the start; a title shows in the semester report.
PRACTICE_FLAGS = 16 | 64  # The first win raises the budget; the match may end in a draw.
# The first challenger comes to settle which of two nine-man clubs is the better: that match goes on until one
# side wins, so that a new club does not begin with a draw that decides nothing.
FIRST_CHALLENGE_FLAGS = PRACTICE_FLAGS & ~64
FIRST_ROUND_HOUR = 10
# A practice match's prize grows with the school's strength, and beyond the strongest of the nation it grows
# faster: to a club that plays the world's best, a win must still be worth the trip.
PRIZE_RANGE = (300, 6000)
WORLD_CLASS, WORLD_CLASS_EXTRA = 500, 9000


def practice_prize(strength):
    extra = WORLD_CLASS_EXTRA * max(strength - WORLD_CLASS, 0) ** 2 // (1000 - WORLD_CLASS) ** 2
    return round_down(scale(strength, *PRIZE_RANGE) + extra, 100)
ANNOUNCED_HOURS = range(11, 17)


def is_formal(row):
    return row["key"] in FORMAL_KINDS


def flags(row, content):
    if is_formal(row):
        return FORMAL_FLAGS
    return FIRST_CHALLENGE_FLAGS if row["key"] == FIRST_CHALLENGER else PRACTICE_FLAGS


def match_key(team, content):
    return FIRST_CHALLENGER if team is rivals(content)[0] else f"vs_{team['key']}"


def practice_matches(content):
    for team in rivals(content):
        strength = Int().parse(team["strength"], team, content)
        yield {
            "key": match_key(team, content),
            "opponent": team["key"],
            "name_ja": f"{team['name_ja']}戦",
            # The English name reads as a match, like the Japanese 戦, so that "Won the <0>" and "We're in the <0>"
            # read right for a practice match as for a cup.
            "name_en": f"{team['name_en']} match",
            "money": practice_prize(strength),
            "income": round_down(scale(strength, 100, 1100), 10),
            "explain_ja": team["motto_ja"],
            "explain_en": team["motto_en"],
            # The next match's banner names the school whole: "Acorn" of Acorn Hill, or のんびり of のんびり農業,
            # read as a name cut off, as a practice match has no line under its label that names it again.
            "short_ja": team["name_ja"],
            "short_en": team["name_en"],
            **{cell: team[cell] for cell in "area stadium prize unlock shop_price".split()},
        }


class ResultScript(Commands):
    """What the cell says, after the team's cheer if `cheer`, and before the schools that come forward."""

    def __init__(self, name, cheer=False, introduces=False, default=""):
        super().__init__(name, default)
        self.cheer, self.introduces = cheer, introduces

    def read(self, row, content):
        commands = [f"show_win {row['key']}"] if self.cheer and is_formal(row) else []
        commands.append(row[self.name] or self.default)
        for team in rivals(content) if self.introduces else ():
            if team["after"] == (row["opponent"] or row["key"]):
                hour = ANNOUNCED_HOURS[team.id % len(ANNOUNCED_HOURS)]
                commands.append(f"announce {match_key(team, content)} {hour}")
        return self.parse(";".join(commands), row, content)


def kind(row, content):
    return FIRST_CHALLENGER_KIND if row["key"] == FIRST_CHALLENGER else FORMAL_KINDS.get(row["key"], 0)


def stadium_name(row, content):
    stadium = content.tables.row("stadium", row["stadium"])
    return stadium["name_ja"], stadium["name_en"]


def check_field(row, content):
    """The draw must fill the bracket wherever the club is at home."""
    areas = content.tables.rows("area")
    world, home = (next(area["key"] for area in areas if has_flag(area, flag)) for flag in ("world", "home"))
    teams = rivals(content)
    wanted = 2 ** row.values["rounds"] - 1
    if row["key"] in ("world", "top"):
        found = sum(team["area"] == world and has_flag(team, "top") == (row["key"] == "top") for team in teams)
        if found != wanted - 1:
            raise ContentError(f"needs exactly {wanted - 1} schools of its own in the world area, has {found}")
        return
    if row.values["rounds"] not in (3, 4):
        raise ContentError("rounds: must be 3 or 4")
    for area in (area["key"] for area in areas if has_flag(area, "selectable")):
        local = not row["key"].endswith("_g3")
        found = sum(team["area"] in (area, home) if local else team["area"] != world for team in teams)
        if found < wanted:
            raise ContentError(f'needs {wanted} rivals, but a club of "{area}" has {found}')


def check(row, content):
    if is_formal(row):
        check_field(row, content)
    elif row.values["rounds"] != 1 or len(row.values["opponent"]) != 1:
        raise ContentError("a practice match has one round and one opponent")
    if row["key"] == "summer_g3" and row["month"] != "august":
        raise ContentError("the school year expects the summer nationals in August")


TABLE = Table(
    "tournamentData.txt",
    *[Const(0)] * 4,
    Id(),
    Text("name"),
    Text("short"),
    Const(0),
    Derived("kind", kind),
    List("opponent", Ref(table="team")),
    Int("rounds", default=1, low=1),
    Int("chance", default=100, low=1, high=100),
    Month("month", default="april"),
    Const(FIRST_ROUND_HOUR),
    Enum("innings", "long short long_final", default="short"),
    Note("money", Int(low=0)),
    Derived("prizes", lambda row, content: [row.values["money"], 0]),
    Ref("prize", "item", default="-"),
    Int("fee", default=0, low=0),
    ShopPrice(),
    Ref("area", "area"),
    Rank("grade", default="F"),
    Int("income", low=0),
    *[Const(0)] * 3,
    Ref("stadium", "stadium"),
    Derived("stadium_name", stadium_name),
    Const(0),
    ResultScript("first_victory", cheer=True, introduces=True),
    ResultScript("later_victory", cheer=True),
    ResultScript("first_round_win", cheer=True, default="run round_won"),
    ResultScript("later_round_win", default="run round_won"),
    Enum("cup", "bronze silver gold", default="bronze"),
    Text("explain"),
    Derived("flags", flags),
    Unlock(),
    required={key: position for position, key in enumerate([*FORMAL_KINDS, FIRST_CHALLENGER])},
    generate=practice_matches,
    check=check,
)
