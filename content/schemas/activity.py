"""Club activities. Cost and school points follow from `grade` and from the points that an activity is
good for (`strong`, `some`). Its prizes are either `stats` or `items`, the likeliest first."""

from _balance import NONE, SOME, STRONG, Grade, Marks, marks, scale, share_out
from _links import Icon
from _script import Conditions
from _terms import COST_TYPES, POINTS, STATS
from _unlocks import Unlock
from schema import *

BY_MANAGER, ALL_YEAR, BY_SEMESTER = range(3)
OFFERS = {"manager": (BY_MANAGER, 0), "always": (ALL_YEAR, 0)}
OFFERS |= {f"semester_{number}": (BY_SEMESTER, number) for number in (1, 2, 3)}
SCENES = "field sunset road street club_room blossom beach camp classroom shrine"
FLAGS = {"start": 1, "welcome_party": 2}
POINT_WEIGHTS = {STRONG: 70, SOME: 30, NONE: 0}
NATURE_SURCHARGE = 130  # Percent.
PRIZE_STATS, PRIZE_ITEMS = range(2)
NEVER = [0, 0]


def cost_type(row, content):
    """It is paid for in the first point that it is strong in."""
    if not row["strong"]:
        raise ContentError('needs a point under "strong"')
    return 1 + row.values["strong"][0]


def cost(row, content):
    amount = scale(row.values["grade"], 10, 80)
    return amount * NATURE_SURCHARGE // 100 if COST_TYPES[row.values["cost_type"]] == "nature" else amount


def design(row, content):
    return [row.values["grade"], cost_type(row, content), *(STRONG - mark for mark in marks(row, POINTS))]


def school_points(row, content):
    return share_out(scale(row.values["grade"], 10, 50), [POINT_WEIGHTS[mark] for mark in marks(row, POINTS)])


def prize_percent(row, content):
    """How often prizes turn up; an item is worth several points of a stat."""
    return scale(row.values["grade"], 30, 70) if row["items"] else scale(row.values["grade"], 100, 260)


def Prizes(column, kind):
    def weights(row, content):
        return [len(row.values[column]) + 1 - place for place in range(len(row.values[column]))]

    return [Const(0), List(column, kind), Derived(f"{column}_weights", weights)]


def check(row, content):
    if bool(row["stats"]) == bool(row["items"]):
        raise ContentError("needs either `stats` or `items` as its prizes")
    if row["offered"].startswith("semester") and row["icon"] not in POINTS:
        raise ContentError("the game lists a semester's activities by icon: use that of a school point")
    if row["unlock"] and NEVER not in row.values["when"]:
        raise ContentError('with an `unlock` it needs the condition "never", or the principal sells it at once')


TABLE = Table(
    "fanActData.txt",
    Grade("grade"),
    Marks(POINTS),
    Note("offered", Enum(values=OFFERS)),
    Note("icon"),
    Unlock(),
    Id(),
    Text("name"),
    Derived("design", design),
    Derived("listing", lambda row, content: row.values["offered"][0]),
    Derived("semester", lambda row, content: row.values["offered"][1]),
    Derived("once", lambda row, content: int("welcome_party" in row["flags"].split())),
    Icon("icon_column", "activity_icons", "icon"),
    Derived("level", lambda row, content: min(scale(row.values["grade"], 1, 6), 5)),
    Const([0]),
    Derived("school_points", school_points),
    Const(0),
    Derived("prize_kind", lambda row, content: PRIZE_ITEMS if row["items"] else PRIZE_STATS),
    Derived("prize_percent", prize_percent),
    Int("cheer_percent", default=20, low=0, high=100),
    Prizes("stats", Enum(values=STATS)),
    Const([0]),
    Const([0]),
    Prizes("items", Ref(table="item")),
    Derived("cost_type", cost_type),
    Derived("cost", cost),
    Const(0),
    Conditions("when"),
    Derived("shop_price", lambda row, content: [row.values["cost_type"], row.values["cost"] // 2]),
    Text("explain"),
    Text("shout"),
    Text("verdict"),
    Enum("scene", SCENES),
    Flags("flags", FLAGS),
    required=["welcome_party"],
    check=check,
)
