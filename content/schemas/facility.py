"""Facility types. The tiles of a type are the rows <key>_0, <key>_1... of the table mapchip_main.

Prices and school points follow from `class` (1 modest, 2 large, 3 grand), `grade` within the class, the
facility's own `point`, and the other points that it adds to (`strong`, `some`).
"""

from _balance import NONE, SOME, STRONG, Grade, Marks, marks, round_down, scale, share_out
from _links import Link
from _terms import COST_TYPES, ITEM_TYPES, POINTS, STATS
from _unlocks import Unlock
from schema import *

# {size: (the game's pattern, cells)}
SIZES = {"1x1": (0, 1), "1x2": (1, 2), "2x2": (2, 4), "2x4": (3, 8), "3x3": (4, 9), "4x4": (5, 16), "2x1": (6, 2)}  # fmt: skip
FLAGS = {
    "start": 1,
    "buildable": 4,
    "mirrors": 8,
    "construction": 16,
    "gate": 32,
    "practice_ground": 64,
    "dormitory": 128,
    "piece": 256,
    "fee": 512,
    "info": 1024,
    "needs_no_route": 2048,
}
SPECIALS = {
    "school": 1,
    "ground": 2,
    "users": 4,
    "fountain": 8,
    "windmill": 16,
    "farewell": 32,
    "mirrored": 64,
}
TYPES = {"fixed": 0, "tenant": 3, "road": 6}
USES = {"none": 0, "enter": 1, "stop": 2, "school": 3}
# {kind: (type, use, flags, specials)}
KINDS = {
    "road": ("road", "none", "buildable", ""),
    "school": ("tenant", "school", "", "school ground"),
    "gate": ("fixed", "none", "gate needs_no_route", ""),
    "field": ("tenant", "enter", "buildable construction piece practice_ground", ""),
    "dormitory": ("tenant", "enter", "buildable construction piece dormitory", "ground"),
    "ornament": ("tenant", "stop", "buildable mirrors info needs_no_route", "ground"),
    "building": ("tenant", "enter", "buildable construction mirrors info fee", "ground"),
}
ACTS = "stand cheer run sprint walk jump swing pitch"
FIRST_POINT_PARAMETER = 2
PARAMETER_SHIFTS, PRICE_SHIFTS = {1: 0, 2: 250, 3: 500}, {1: 0, 2: 325, 3: 650}
# The fee at the top level, in percent of the first level's. The school's play level already multiplies every
# fee, so a levelled facility earns little more by its own level, while its upkeep keeps growing: a large,
# levelled school still costs real money in its last years.
TOP_LEVEL_FEE_PERCENT = {1: 100, 2: 125, 3: 150}
# Monthly upkeep at the first and at the top level, by the parameter grade.
UPKEEP_RANGES = ((30, 200), (550, 5000))
FEE_PERCENT = {"study": 100, "sports": 100, "play": 120, "nature": 70}
# {mark: (the game's affinity, weight)}
AFFINITIES = {STRONG: (0, 10), SOME: (1, 3), NONE: (2, 0)}
OWN_POINT_WEIGHT = 5
SUITS_BADLY, SUITS, SUITS_WELL = range(3)


def has(row, flag):
    return flag in f"{KINDS[row['kind']][2]} {row['flags']}".split()


def is_road(row):
    return row["kind"] == "road"


def price_grade(row):
    return row.values["grade"] * 35 // 100 + PRICE_SHIFTS[row.values["class"]]


def point_parameter(row, content):
    return FIRST_POINT_PARAMETER + row.values["point"]


def affinities(row):
    return [AFFINITIES[STRONG if p == row["point"] else mark] for p, mark in zip(POINTS, marks(row, POINTS))]


def design(row, content):
    head = [row.values["grade"], row.values["class"], point_parameter(row, content)]
    return head + [affinity for affinity, _ in affinities(row)]


def specials(row, content):
    names = [KINDS[row["kind"]][3], row["special"], "users" if row["inside"] else ""]
    return Flags(values=SPECIALS).parse(" ".join(names), row, content)


def flags(row, content):
    return Flags(values=FLAGS).parse(f"{KINDS[row['kind']][2]} {row['flags']}", row, content)


def menu_order(row, content):
    """Roads, then what is built from pieces, then the rest by point and price."""
    group = 0 if is_road(row) else 1 if has(row, "piece") else 2 + row.values["point"]
    return group * 10000 + row.values["class"] * 1000 + row.values["grade"]


def tiles(row, content):
    return [
        Link(table="mapchip_main").look_up(f"{row['key']}_{k}", content) for k in range(SIZES[row["size"]][1])
    ]


def build_cost(row, content):
    cost = scale(price_grade(row), 1500, 36000)
    if is_road(row):
        cost //= 10
    if (row["size"], row["tab"], row["point"]) == ("1x1", "grounds", "nature"):
        cost = cost * 80 // 100
    return max(0 if has(row, "piece") else round_down(cost, 100), 100)


def surcharge(row, content):
    return 0 if is_road(row) else 10 if has(row, "needs_no_route") else 30


def shop_price(row, content):
    return [COST_TYPES.index(row["point"]), round_down(scale(price_grade(row), 10, 120), 5)]


def fee(row, content):
    first = scale(price_grade(row), 80, 300) * FEE_PERCENT[row["point"]] // 100 if has(row, "fee") else 0
    return [round_down(first, 10), round_down(first * TOP_LEVEL_FEE_PERCENT[row.values["class"]] // 100, 10)]


def upkeep(row, content):
    if row["kind"] in ("school", "gate"):
        return [0, 0]
    grade = row.values["grade"] // 2 + PARAMETER_SHIFTS[row.values["class"]]
    costs = [scale(grade, low, high) for low, high in UPKEEP_RANGES]
    return [round_down(cost // 2 if is_road(row) else cost, 10) for cost in costs]


def school_points(index):
    def at_first_and_top_level(row, content):
        weights = [weight for _, weight in affinities(row)]
        weights[row.values["point"]] += OWN_POINT_WEIGHT
        value = share_out(scale(row.values["grade"], 10, 70), weights)[index]
        if is_road(row):
            value = max(value // 5, int(affinities(row)[index] == AFFINITIES[STRONG]))
        return [value, 3 * value]

    return Derived(f"{POINTS[index]}_points", at_first_and_top_level)


def inside(row, content):
    return row.values["inside"] or [0, 0, 0, 50, 50, -1, 0]


def item_fit(row, content):
    good, bad = row["good_types"].split(), row["bad_types"].split()
    return [SUITS_WELL if kind in good else SUITS_BADLY if kind in bad else SUITS for kind in ITEM_TYPES]


def check(row, content):
    if has(row, "piece") and row["unlock"].startswith("shop"):
        raise ContentError("the shop keeps its new mark where a piece keeps its stock: make it a gift")


TABLE = Table(
    "tenantData.txt",
    Note("kind", Enum(values=list(KINDS))),
    Note("size", Enum(values=list(SIZES))),
    Note("class", Int(low=1, high=3)),
    Grade("grade"),
    Note("point", Enum(values=POINTS)),
    Marks(POINTS),
    Note("flags", Flags(values=FLAGS)),
    Note("special", Flags(values=SPECIALS)),
    Unlock(),
    # act, facing, 1 to turn to and fro, x and y in hundredths of a tile, overlay frame, 1 to mirror it
    Note(
        "inside",
        Tuple(kinds=[Enum(values=ACTS), *(Int(default=d) for d in (0, 0, 50, 50, -1, 0))], default=""),
    ),
    [Note(name, List(of=Enum(values=ITEM_TYPES))) for name in ("good_types", "bad_types")],
    Id(),
    Text("name"),
    Derived("specials", specials),
    Const(0),
    Derived("type", lambda row, content: TYPES[KINDS[row["kind"]][0]]),
    Derived("use", lambda row, content: USES[KINDS[row["kind"]][1]]),
    Enum("tab", ["grounds", *POINTS]),
    Derived("order", menu_order),
    Derived("tiles", tiles),
    Derived("pattern", lambda row, content: SIZES[row["size"]][0]),
    Const(0),
    Const(0),
    Derived("build_cost", build_cost),
    Derived("surcharge", surcharge),
    Derived("shop_price", shop_price),
    Derived("build_frames", lambda row, content: scale(price_grade(row), 45, 180)),
    Derived("design", design),
    Derived("fee", fee),
    Derived("upkeep", upkeep),
    [school_points(index) for index in range(len(POINTS))],
    Derived("first_level_users", lambda row, content: scale(price_grade(row), 15, 40)),
    Derived("top_level_users", lambda row, content: scale(price_grade(row), 150, 300)),
    Derived("earns", point_parameter),
    Derived("hands_around", point_parameter),
    Derived("reach", lambda row, content: [2, 2] if row.values["class"] == 3 else [1, 1]),
    List("trains", Enum(values=STATS)),
    Ref("yields", "item", default="-"),
    Text("lines", optional=True),
    Int("recovery", default=0, low=0, high=100),
    Text("explain"),
    Derived("shown_inside", inside),
    Derived("item_fit", item_fit),
    List("loves", Ref(table="item")),
    List("hates", Ref(table="item")),
    List("menu_offset", length=2, default="0 0"),
    Derived("all_flags", flags),
    required={"path": 0, "school": None, "gate": None, "practice_ground": None, "dormitory": None},
    check=check,
)
