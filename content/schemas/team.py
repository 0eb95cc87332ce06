"""The club's own school and its rivals. The columns of their practice matches are read by tournament.py."""

from _balance import TOP_GRADE, scale
from _links import Link
from _matches import has_flag
from schema import *

FLAGS = {"known": 1, "club": 2, "top": 4, "lefty_ace": 8}
PARTS = ["batting", "pitching", "fielding"]
STRONG_PART_BONUS = 30
LINE_UP = 9
# From the plainest up: a school's equipment goes by its strength.
GLOVES = ["TAN", "YELLOW", "BLUE", "RED", "BLACK"]
BATS = ["WOOD", "SILVER", "RED", "BLACK", "GOLD"]

FEWEST_SPECTATORS, MIDDLING_SPECTATORS, MOST_SPECTATORS = 10, 2000, 30000
MIDDLING = TOP_GRADE // 2
BOY_FACES = 32


def strength(row):
    return Int(low=0, high=TOP_GRADE).parse(row["strength"], row, None)


def outfit(name, pack, picture):
    return Derived(name, lambda row, content: Img(pack=pack).parse(picture(row), row, content))


def by_strength(prefix, kinds):
    return lambda row: prefix + kinds[min(strength(row) * len(kinds) // TOP_GRADE, len(kinds) - 1)]


def faces(row, content):
    """Nine different boys; an odd stride visits every face before it repeats one."""
    stride = 3 + 2 * (row.id % 7)
    keys = [f"boy{(5 * row.id + stride * place) % BOY_FACES:02}" for place in range(LINE_UP)]
    return [Link(table="face").parse(key, row, content) for key in keys]


def shares(row, content):
    style = List().parse(content.tables.row("area", row["area"])["style"], row, content)
    return [share + STRONG_PART_BONUS * (part == row["strong"]) for part, share in zip(PARTS, style)]


def spectators(row, content):
    if strength(row) < MIDDLING:
        return FEWEST_SPECTATORS + (MIDDLING_SPECTATORS - FEWEST_SPECTATORS) * strength(row) ** 2 // MIDDLING**2
    return scale(2 * (strength(row) - MIDDLING), MIDDLING_SPECTATORS, MOST_SPECTATORS)


def check(row, content):
    if has_flag(row, "club") != (row.id == 0):
        raise ContentError('the first school, and no other, must have the flag "club"')
    if has_flag(row, "top") and not has_flag(content.tables.row("area", row["area"]), "world"):
        raise ContentError("the schools of the top tournament belong to the world area")
    if row["after"] and row["after"] not in [t["key"] for t in content.tables.rows("tournament")]:
        if content.tables.id("team", row["after"]) >= row.id:
            raise ContentError("after: must name a tournament or an earlier school")


TABLE = Table(
    "teamData.txt",
    Id(),
    Text("name"),
    Text("short"),
    Note("uniform"),
    outfit("body", "rodovovi_body", lambda row: "UNIFORM_" + row["uniform"]),
    Derived("faces", faces),
    outfit("hat", "rodovovi_helmet", lambda row: "HELMET_" + row["uniform"]),
    outfit("glove", "rodovovi_glove", by_strength("GLOVE_", GLOVES)),
    outfit("bat", "rodovovi_bat", by_strength("BAT_", BATS)),
    Link("names", "name"),
    Derived("home_town", lambda row, content: row["area"]),
    Ref("stadium", "stadium"),
    Int("strength", low=0, high=TOP_GRADE),
    Note("strong", List(of=Enum(values=PARTS))),
    Derived("shares", shares),
    List("pitches", Link(table="pitch")),
    Derived("spectators", spectators),
    Derived("cheer", lambda row, content: scale(strength(row), 10, 100)),
    Ref("area", "area"),
    Const(""),
    Int("soft", default=0, low=0, high=100),
    Flags("flags", FLAGS),
    Repeat(Note, "prize after unlock shop_price motto_ja motto_en"),
    check=check,
)
