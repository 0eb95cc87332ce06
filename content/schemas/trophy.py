"""What a match can earn. A trophy with a `record` text is also noted on the players who celebrate it."""

from schema import *

PLAYER_KINDS = {
    "games": 0, "three_hits": 20, "five_runs": 21, "cycle": 22, "grand_slam": 23, "six_hits": 24,
    "first_home_run": 25, "home_runs": 26, "leadoff_home_run": 27, "shutout": 40, "walkless_shutout": 41,
    "no_hitter": 42, "perfect_game": 43, "first_pitching_win": 44, "strikeouts": 45, "short_shutout": 46,
    "short_no_hitter": 47,
}  # fmt: skip
TEAM_KINDS = {
    "win": 60, "loss": 61, "winning_streak": 62, "losing_streak": 63, "title": 64, "first_win": 65,
    "slump_over": 66, "comeback": 67, "everyone_hit": 80, "five_hit_rally": 81, "twenty_hits": 82,
    "yell_exchange": 100,
}  # fmt: skip
COUNTED = ["games", "home_runs", "strikeouts", "winning_streak", "losing_streak"]
CELEBRATIONS = "cheer spin cry toss bat pitch face_to_face"
MOST_TROPHIES = 128
NOT_RECORDED, ON_ONE, ON_TEAM = -1, 0, 1


def value_for(name, kinds, read, otherwise=0):
    """The `value` cell means something else to each kind of trophy."""
    return Derived(
        name, lambda row, content: read.read_text(row["value"], row, content) if row["when"] in kinds else otherwise
    )


def celebration(row, content):
    return [*row.values["party"], int(row["when"] in PLAYER_KINDS)]


def record(row, content):
    holder = NOT_RECORDED if not row["record_ja"] else ON_ONE if row["when"] in PLAYER_KINDS else ON_TEAM
    return [holder, int("popular" in row["flags"].split())]


def check(row, content):
    if row.id >= MOST_TROPHIES:
        raise ContentError(f"a player's record holds {MOST_TROPHIES} trophies at most")


TABLE = Table(
    "trophyData.txt",
    Id(),
    Text("title"),
    Text("record", optional=True),
    Enum("when", PLAYER_KINDS | TEAM_KINDS),
    Note("value"),
    value_for("gap", ["win", "loss"], Enum(values="even clear wide")),
    value_for("count", COUNTED, Int(low=1)),
    value_for("tournament", ["title"], Ref(table="tournament"), otherwise=-1),
    Note("party", Tuple(kinds=[Enum(values=CELEBRATIONS), Int(low=1, high=9)])),
    Derived("celebration", celebration),
    List("bonus", length=3),
    Derived("on_players", record),
    Flags("flags", {"falling": 2, "batting": 4, "popular": 8}),
    check=check,
)
