"""Managers. Each brings a dormitory meal and some activities; `when` says from when one can be chosen."""

from _links import GenderOfFace
from _script import Conditions
from schema import *


def check(row, content):
    for key in row["activities"].split():
        if content.tables.row("activity", key)["offered"] != "manager":
            raise ContentError(f'"{key}" is not a manager\'s activity')
    if row.id == 0 and sum(not manager["when"] for manager in content.tables.rows("manager")) < 2:
        raise ContentError("two managers need no condition, so that there is always a successor")


TABLE = Table(
    "managerData.txt",
    Id(),
    Text("family"),
    Text("given"),
    GenderOfFace(),
    Ref("face", "face"),
    List("activities", Ref(table="activity"), length=2),
    Ref("meal", "meal"),
    Text("remark"),
    Conditions("when"),
    Flags("flags", {"first": 2}),
    check=check,
)
