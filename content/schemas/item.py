"""Items. Raises and prices follow from `strength` and from what the item works on (`strong`, `some`)."""

from _balance import Grade, Marks, facility_raises, marks, round_down, scale, student_marks, student_raises
from _links import Icon, rows_if_any
from _terms import COST_TYPES, ITEM_TYPES, LEVEL_KINDS, POINTS, STATS
from _unlocks import Unlock
from schema import *

FLAGS = {"start": 1, "prize": 8, "not_sold": 32, "dormitory_default": 64, "soil": 128, "photo": 256}
MONTHS_TO_PAY_FOR_ITSELF = 20
# The strongest items cost more than their raises alone would ask: a rich club pays dearly for its edge.
DEAR_FROM = 400
LAST_YEARS_REWARDS = ("year_6", "year_7")


def price(row, content):
    strength = row.values["strength"]
    return round_down(300 + strength**2 // 80 + max(strength - DEAR_FROM, 0) ** 2 // 20, 50)


def dormitory_cost(row, content):
    return round_down(row.values["price"] // MONTHS_TO_PAY_FOR_ITSELF + 40, 10)


def shop_price(row, content):
    """The principal asks for the point that the item raises most, except for the goods of the last two years,
    which cost what the shop will ask for them: by then a club has far more money than points to spare."""
    source = row.values["unlock"]
    if source and source.way == "shop" and source.step in LAST_YEARS_REWARDS:
        return [COST_TYPES.index("money"), row.values["price"]]
    raises = row.values["facility_raises"]
    return [COST_TYPES.index(POINTS[raises.index(max(raises))]), scale(row.values["strength"], 4, 40)]


def training(row, content):
    """The training whose `item` cell names this item."""
    return next((other.id for other in rows_if_any("training", content) if other["item"] == row["key"]), -1)


TABLE = Table(
    "item.txt",
    Note("type", Enum(values=ITEM_TYPES)),
    Grade("strength"),
    Marks(LEVEL_KINDS + STATS + POINTS),
    Unlock(),
    Id(),
    Text("name"),
    Derived("design", lambda row, content: [row.values["strength"], 0, row.values["type"]]),
    Derived("student_marks", student_marks),
    Derived("facility_marks", lambda row, content: marks(row, POINTS)),
    Derived("student_raises", student_raises),
    Int("recovery", default=0, low=0, high=100),
    Derived("facility_raises", facility_raises),
    Icon("icon", "item_icons"),
    Int("stock", default=0, low=0, high=99),
    Const(0),
    Const(0),
    Const(0),
    Derived("price", price),
    Derived("dormitory_cost", dormitory_cost),
    Derived("arrivals_per_mille", lambda row, content: scale(row.values["strength"], 450, 70)),
    Derived("shop_price", shop_price),
    Derived("training", training),
    Text("explain"),
    Flags("flags", FLAGS),
    required=["candy", "pillow", "stadium_soil", "memory_photo"],
)
