"""Local supporters. From the fourth semester the principal introduces each one whose `when` holds."""

from _balance import TOP_GRADE, scale
from _links import Icon
from _script import Conditions
from _terms import COST_TYPES
from schema import *

NATURE_COST_PERCENT = 150
FREE_INTRODUCTION = [0, 0]  # The shop shows no price for a sponsor.


def visit_cost(row, content):
    if row["pays_with"] == "money":
        raise ContentError("the sponsor list can show only points as a cost")
    cost = scale(row.values["standing"], 7, 50)
    return cost * NATURE_COST_PERCENT // 100 if row["pays_with"] == "nature" else cost


TABLE = Table(
    "sponsorData.txt",
    [Const(0) for _ in range(4)],
    Id(),
    Text("name"),
    Int("standing", low=0, high=TOP_GRADE),
    Int("income", low=1),
    Icon("picture", "sponsor_figures"),
    Enum("pays_with", COST_TYPES),
    Derived("cost", visit_cost),
    Conditions("when"),
    Const(FREE_INTRODUCTION),
    Const(0),
    Int("difficulty", low=0, high=TOP_GRADE),
    Int("feeling", default=0, low=0, high=99),
    Const(-1),
    Text("explain"),
    Const(""),
    Const(""),
    Flags("flags", "found contracted"),
)
