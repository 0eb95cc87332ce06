"""Faces: one for each head that a student, manager or coach can have."""

from _terms import GENDERS
from schema import *

FLAGS = {"passer": 2, "no_helmet": 4, "selectable": 8, "coach_man": 16, "coach_woman": 32}
ORDINARY = -1


def head(row, content):
    return Img(pack="rodovovi_head").parse(row["key"].upper(), row, content)


def check(row, content):
    faces = content.tables.rows("face")
    for flag in ("passer", "selectable") if row.id == 0 else ():
        if {face["gender"] for face in faces if flag in face["flags"].split()} != set(GENDERS):
            raise ContentError(f'the table needs "{flag}" faces of both genders')


TABLE = Table(
    "faceImgData.txt",
    Id(),
    Derived("file", lambda row, content: row["key"]),
    Derived("head", head),
    Enum("gender", GENDERS),
    Derived("special", lambda row, content: row.id if row["clothes"] else ORDINARY),
    Img("clothes", "rodovovi_human_body", default="-"),
    Flags("flags", FLAGS),
    required=["coach_man", "coach_woman"],
    check=check,
)
