"""Special trainings. The rows of a `course` are its levels, in order: doing one often enough opens the next,
which teaches all that the earlier ones do. Gains, cost and effort follow from `strength`."""

from _balance import Grade, Marks, scale, student_raises
from _terms import COST_TYPES, LEVEL_KINDS, STATS
from _unlocks import ShopPrice, Unlock
from schema import *

MOTIONS = "swing run pitch field dash bunt fast_swing fast_pitch jump study cheer"
FLAGS = {"start": 1, "solo": 4, "study": 8}
PAID_WITH_ITEM = 2
MOST_COURSES = 30
FIRST_OWN_ICON = 100  # The numbers below are the stats' icons.
NEVER = -1
RUNS_TO_LEVEL_UP = 3  # And as many again for each level reached.
RUNS_FOR_BEST_CHANCE = {"skill": 8, "pitch": 4}  # Of a student's learning one.
RARE_FACTOR = 2  # For the gains of a training that takes one student or uses up an item.


def course(row, content):
    return [other for other in content.tables.rows("training") if other["course"] == row["course"]]


def course_number(row, content):
    courses = list(dict.fromkeys(other["course"] for other in content.tables.rows("training")))
    return Int(high=MOST_COURSES - 1).parse(str(courses.index(row["course"])), row, content)


def level(row, content):
    return 1 + sum(other.id < row.id for other in course(row, content))


def runs_to_level_up(row, content):
    return NEVER if course(row, content)[-1] is row else RUNS_TO_LEVEL_UP * (1 + level(row, content))


def gains(row, content):
    factor = RARE_FACTOR if row["item"] or "solo" in row["flags"].split() else 1
    return [gain * factor for gain in student_raises(row, content)]


def icon_number(row, content):
    """Trainings of a pitch and restful ones are drawn with icons of the game's choosing."""
    if row["pitch"] or row["recovery"]:
        return 0
    return FIRST_OWN_ICON + Enum(values=content.exports["training_icons"]).read_text(row["icon"], row, content)


def lessons(table, column):
    def cell(row, content):
        earlier = course(row, content)[: level(row, content)]
        keys = dict.fromkeys(key for other in reversed(earlier) for key in other[column].split())
        runs = 1 if row["item"] else RUNS_FOR_BEST_CHANCE[table]
        return "#".join(f"{content.tables.id(table, key)}&{runs}&0" for key in keys)

    return Derived(f"{table}_lessons", cell)


def check(row, content):
    if sum(kind in LEVEL_KINDS for kind in row["strong"].split()) > 1:
        raise ContentError("a training gives experience in one level only")
    if level(row, content) > 1 and (row["unlock"] or row["item"] or "start" in row["flags"].split()):
        raise ContentError("only the first level of a course can be unlocked")
    if row.id == 0 and "start" not in row["flags"].split():
        raise ContentError('the first training is chosen in a new game, so it needs "start"')


TABLE = Table(
    "trainingData.txt",
    Note("course", Word()),
    Grade("strength"),
    Marks(LEVEL_KINDS + STATS),
    Note("icon"),
    Note("skills", List(of=Ref(table="skill"))),
    Note("pitch", Ref(table="pitch", default="-")),
    Note("item", Ref(table="item", default="-")),
    Note("recovery", Int(default=0, low=0, high=100)),
    Note("flags", Flags(values=FLAGS)),
    Unlock(),
    Id(),
    Text("name"),
    Derived("gains", gains),
    Enum("motion", MOTIONS),
    Derived("icon_number", icon_number),
    Derived("course_number", course_number),
    Derived("runs_to_level_up", runs_to_level_up),
    Derived("level", level),
    # The screens cannot show a cost in money.
    Enum("paid_in", {point: COST_TYPES.index(point) for point in COST_TYPES[1:]}, default="sports"),
    Derived("cost", lambda row, content: 0 if row["item"] else scale(row.values["strength"], 2, 20)),
    Derived("effort", lambda row, content: 0 if row["recovery"] else scale(row.values["strength"], 90, 300)),
    Derived("shown_pitch", lambda row, content: row.values["pitch"]),
    lessons("pitch", "pitch"),
    lessons("skill", "skills"),
    ShopPrice(),
    Derived("recovery_percent", lambda row, content: row.values["recovery"]),
    Const(""),  # An explanation, which no screen shows.
    Derived("all_flags", lambda row, content: row.values["flags"] | (PAID_WITH_ITEM if row["item"] else 0)),
    required=["study_hall"],
    check=check,
)
