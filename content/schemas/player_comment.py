"""What a student says on their card: one short line, for a small balloon."""

from _script import TERMS, Conditions
from schema import *

POSES = {"cheer": 1, "wave": 2, "cry": 4, "run": 8, "glad": 1024, "downcast": 2048, "surprised": 4096}
STUDENT_TERMS = {term[0] for name, term in TERMS.items() if name.startswith("recent_") or name == "energy"}


def check(row, content):
    if any(term[1] not in STUDENT_TERMS for term in row.values["when"]):
        raise ContentError('a remark can only ask about the student: "energy" and the "recent_" words')
    if row.id == 0 and row["when"]:
        raise ContentError("the first remark must always fit")


TABLE = Table(
    "playerCommentData.txt",
    Id(),
    Derived("name", lambda row, content: row["topic"]),
    Enum("topic", "chat match growth"),
    Const(0),
    Int("weight", default=10, low=1),
    Conditions("when"),
    Text("text"),
    Flags("pose", POSES),
    Const(0),
    check=check,
)
