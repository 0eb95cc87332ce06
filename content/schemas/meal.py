"""Dormitory meals. One that is not on the menu from the start comes with the manager who cooks it."""

from _balance import Grade, Marks, marks, round_down, scale, student_marks, student_raises
from _links import Icon
from _terms import LEVEL_KINDS, STATS
from schema import *

RECOVERY_PER_STAMINA_MARK = 5


def recovery(row, content):
    return scale(row.values["strength"], 1, 15) + RECOVERY_PER_STAMINA_MARK * marks(row, ["stamina"])[0]


TABLE = Table(
    "dormitoryMealData.txt",
    Grade("strength"),
    Marks(LEVEL_KINDS + STATS),
    Id(),
    Text("name"),
    Derived("design", lambda row, content: [row.values["strength"]]),
    Derived("marks", student_marks),
    Derived("raises", student_raises),
    Derived("recovery", recovery),
    Icon("icon", "meal_icons"),
    Derived("upkeep", lambda row, content: round_down(100 + row.values["strength"] ** 2 // 250, 50)),
    Text("explain"),
    Flags("flags", "start default"),
    required=["set_meal"],
)
