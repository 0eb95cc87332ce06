"""Students, and the stand-in rows that the game dresses up as opponents and passers-by."""

from _links import GenderOfFace, Link
from _student_growth import aptitudes, full_grown_stats, starting_levels, starting_pitches, starting_stats
from _terms import LEVEL_KINDS, STATS
from _unlocks import Unlock
from schema import *

FLAGS = {
    "lefty": 2, "manager": 4, "passer": 8, "window_figure": 16, "founder": 32, "opponent": 64, "captain": 128,
    "hero": 256,
}  # fmt: skip
STAND_INS = ["manager", "passer", "window_figure", "opponent"]
POSITIONS = "pitcher catcher first second third shortstop left centre right".split()
HERO_SWAPS = ["catcher", "shortstop", "centre"]  # Whoever stands there pitches when the hero does not.
BENCH = -2
TEAM_SIZE = len(POSITIONS)


def flagged(row, *flags):
    return any(flag in row["flags"].split() for flag in flags)


def batting_place(row):
    """1 to 9 for the first nine, else 0."""
    return row.values["place"][1] if row["place"] else 0


def years(row, content):
    """The school year in a new game, and the year of joining; 0 for none."""
    return [2 if flagged(row, "founder") else int(row.values["joins"] == 1), row.values["joins"]]


def of_students(function, stand_in):
    """An opponent's stats come from its school alone, so a stand-in's own count for nothing."""
    return lambda row, content: stand_in if flagged(row, *STAND_INS) else function(row)


def pitches(row, content):
    known = [] if flagged(row, *STAND_INS) else starting_pitches(row, batting_place(row))
    return [content.tables.id("pitch", pitch) for pitch in known]


def check_student(row):
    ways = [flagged(row, "founder"), bool(row.values["joins"]), bool(row["unlock"])]
    if sum(ways) != (0 if flagged(row, *STAND_INS) else 1):
        raise ContentError('a student needs one of "founder", `joins` and `unlock`, and a stand-in none')
    if row["unlock"] and row.values["unlock"].way != "gift":
        raise ContentError("students are not for sale: unlock them with a gift")
    if both := set(row["good"].split()) & set(row["bad"].split()):
        raise ContentError(f"is both good and bad at {min(both)}")
    if len(row.values["skills"]) > 3:
        raise ContentError("has room for 3 skills, beside the personality's and the captain's")


def check_first_nine(rows):
    places = [row.values["place"] for row in rows if row["place"]]
    if any(not row["place"] or not (flagged(row, "founder") or row["joins"] == "1") for row in rows[:TEAM_SIZE]):
        raise ContentError("the first nine rows must be founders or first-year recruits, each with a place")
    if sorted(p[0] for p in places) != [*range(TEAM_SIZE)] or len({p[1] for p in places}) != TEAM_SIZE:
        raise ContentError("the first nine must fill every position and batting place once")
    founders = [row["place"].split()[0] for row in rows[:TEAM_SIZE] if flagged(row, "founder")]
    if not flagged(rows[0], "hero") or founders[:1] != ["pitcher"] or not set(HERO_SWAPS) <= set(founders):
        raise ContentError(f"the founders must begin with the hero as pitcher, and fill {', '.join(HERO_SWAPS)}")


def check_cast(rows):
    for flag in [*STAND_INS, "hero", "captain"]:
        needed = TEAM_SIZE if flag == "opponent" else 1
        if sum(flagged(row, flag) for row in rows) != needed:
            raise ContentError(f'the table needs exactly {needed} of "{flag}"')


def check_intakes(rows):
    """Once a summer's third-years have retired, the two younger years must still make a team."""
    joins = [row.values["joins"] for row in rows]
    for year in range(2, max(joins) + 1):
        if joins.count(year - 1) + joins.count(year) < TEAM_SIZE:
            raise ContentError(f"the recruits of years {year - 1} and {year} are too few for a team")


def check(row, content):
    check_student(row)
    if row.id == 0:
        for check_table in (check_first_nine, check_cast, check_intakes):
            check_table(content.tables.rows("player"))


TABLE = Table(
    "playerData.txt",
    Note("joins", Int(default=0, low=0)),
    Note("place", Tuple(kinds=[Enum(values=POSITIONS), Int(low=1, high=TEAM_SIZE)], default="")),
    [Note(column, List(of=Enum(values=LEVEL_KINDS + STATS))) for column in ("good", "bad")],
    Note("potential", Int(default=300, low=300, high=1000)),
    Note("personality", Ref(table="personality", default="hard_worker")),
    Note("face", Ref(table="face")),
    Unlock(),
    [Const(0) for _ in range(4)],
    Id(),
    Text("family"),
    Text("given"),
    GenderOfFace(),
    Img("uniform", "rodovovi_body", default="UNIFORM_SKY"),
    Derived("face_id", lambda row, content: row.values["face"]),
    Img("helmet", "rodovovi_helmet", default="HELMET_SKY"),
    Img("glove", "rodovovi_glove", default="GLOVE_TAN"),
    Img("bat", "rodovovi_bat", default="BAT_WOOD"),
    Const(0),
    Derived("years", years),
    Derived("line_up", lambda row, content: row.values["place"] or [BENCH, 1]),
    Derived("levels", lambda row, content: starting_levels(row, batting_place(row))),
    Derived("personalities", lambda row, content: [row.values["personality"]] * 2),
    Derived("growth", lambda row, content: row.values["potential"]),
    Derived("position_aptitudes", lambda row, content: aptitudes(row, LEVEL_KINDS)),
    Derived("stat_aptitudes", lambda row, content: aptitudes(row, STATS)),
    Derived(
        "starting_stats",
        of_students(lambda row: starting_stats(row, flagged(row, "founder"), batting_place(row)), [0] * len(STATS)),
    ),
    Derived("full_grown_stats", of_students(full_grown_stats, [1] * len(STATS))),
    Derived("pitches", pitches),
    Link("home", "area", default="home"),
    Ref("favourite", "item", default="rice_ball"),
    List("skills", Ref(table="skill")),
    Flags("flags", FLAGS),
    required={"hero": 0},
    check=check,
)
