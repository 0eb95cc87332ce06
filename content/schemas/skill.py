"""Skills. Those of the personalities follow the written ones."""

from _skill_effects import EFFECT_GROUPS, EFFECTS
from _terms import STATS
from schema import *

MOST_SKILLS = 128  # A student's learnt set has this many bits.
RED, BLUE, GREEN = range(3)
COLOURS = {"batter": RED, "runner": RED, "pitcher": BLUE, "defence": BLUE}


def group(row):
    return next(name for name, effects in EFFECT_GROUPS.items() if row["effect"] in effects)


def personality_skills(content):
    for personality in content.tables.rows("personality"):
        shared = ["key", "name_ja", "name_en", "explain_ja", "explain_en", "effect"]
        yield {column: personality[column] for column in shared} | {
            "value": personality["percent"],
            "personality": personality["key"],
        }


def check(row, content):
    if row.id >= MOST_SKILLS:
        raise ContentError(f"the game holds at most {MOST_SKILLS} skills")
    if (row["effect"] == "stat") != bool(row["stat"]):
        raise ContentError('a skill names a stat exactly when its effect is "stat"')


TABLE = Table(
    "skill.txt",
    Note("effect", Enum(values=EFFECTS)),
    Note("stars", Int(default=0, low=0, high=3)),
    Id(),
    Text("name"),
    Derived("rank", lambda row, content: row.values["stars"]),
    Derived("group", lambda row, content: list(EFFECT_GROUPS).index(group(row))),
    Derived("colour", lambda row, content: COLOURS.get(group(row), GREEN)),
    Derived("stars_shown", lambda row, content: row.values["stars"]),
    Derived("effect_type", lambda row, content: row.values["effect"]),
    Enum("stat", STATS, default=STATS[0]),
    Int("value", default=0),
    Ref("personality", "personality", default="-"),
    Text("explain"),
    Const(0),
    Flags("flags", {"epithet": 2}),
    generate=personality_skills,
    required=["captain"],
    check=check,
)
