"""The hints that slide in over the school map. One shows at a time, so each must be easy to finish."""

import _wording as wording
from _script import Conditions
from schema import *

SAVE_VERSION = 100


def check(row, content):
    if reason := wording.overflow(row.values["text"], wording.HINT_BOX):
        content.problems.flaw(row.where, reason)


TABLE = Table(
    "tutorialData.txt",
    Id(),
    Text("text"),
    Conditions("when", default=None),
    Conditions("until", default=None),
    Int("delay", default=20, low=0),
    Const(SAVE_VERSION),
    Flags("flags", "unused"),
    check=check,
)
