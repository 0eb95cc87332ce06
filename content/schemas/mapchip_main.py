"""The tile types of the school map. A tile's picture is the animation named as its key.

Rows follow the written ones for the other seasons of each `seasonal` tile (<key>_summer...), and for the
tiles that art/rodovovi_mapchipMain/facilities.py cuts from the facilities (<facility>_0, <facility>_1...).
Saves hold these ids, so a new or moved row makes older saves show the wrong tiles.
"""

from _tiles import TilePack
from schema import *

TILES = TilePack("rodovovi_mapchipMain", "school_tiles", ("TERRAIN", "FACILITIES"))
SEASON_SUFFIXES = ("", "_summer", "_autumn", "_winter")
SPRING_FLAG = 128
FLAGS = {
    "ground": 1,
    "seasonal": 2,
    "open": 120,
    "base": 2048,
    "outside_base": 4096,
    "plain": 8192,
    "outside": 16384,
    "under_first_buildings": 32768,
}
ONE_ROW_FLAGS = ("base", "outside_base", "plain", "under_first_buildings")
SPECIALS = {
    "south_gate": 2,
    "on_pavement": 4,
    "obstacle": 16,
    "kerbed": 32,
    "west_wall": 64,
    "north_wall": 128,
    "kerbed_in_school": 256,
    "north_west_corner": 512,
    "north_west_walls": 1024,
    "east_wall": 2048,
    "becomes_wall": 4096,
    "north_east_corner": 8192,
    "north_east_walls": 16384,
    "south_wall": 32768,
    "south_west_corner": 65536,
    "south_west_walls": 131072,
    "east_gate": 262144,
    "on_plain": 524288,
    "dormitory_front": 1048576,
    "south_east_corner": 2097152,
}
KERBS = "sand timber white moss stone street bank field bridge"
GOALS = {"front": 3, "centre": 5}
# The cells of a facility's tiles, by the facility's kind. Walkers go round what costs more.
FACILITY_CELLS = {
    "field": {"flags": "ground open", "cost": 14},
    "ornament": {"flags": "open", "cost": 80, "goal": "front"},
    "gate": {"flags": "outside", "special": "on_plain obstacle"},
}
BUILDING_CELLS = {"flags": "open", "cost": 120}


def split_season(key):
    """(the key of the spring tile, the season)"""
    season = next((n for n, suffix in enumerate(SEASON_SUFFIXES) if suffix and key.endswith(suffix)), 0)
    return key.removesuffix(SEASON_SUFFIXES[season]), season


def is_seasonal(row):
    return "seasonal" in row["flags"].split()


def season_rows(content):
    written = list(content.tables.rows("mapchip_main"))
    keys = {row["key"] for row in written}
    for row in written:
        if is_seasonal(row) and split_season(row["key"])[1] == 0:
            cells = {name: row[name] for name in ("special", "kerb", "cost")}
            cells["flags"] = [flag for flag in row["flags"].split() if flag not in ONE_ROW_FLAGS]
            yield from (
                {**cells, "key": row["key"] + s} for s in SEASON_SUFFIXES if row["key"] + s not in keys
            )


def facility_rows(content):
    kinds = {row["key"]: row["kind"] for row in content.tables.rows("facility")}
    keys = TILES.drawn(content, "FACILITIES")
    for key in keys:
        spring = split_season(key)[0]
        facility = spring.rpartition("_")[0]
        if facility == "dormitory_front":
            yield {"key": key, "special": "dormitory_front"}
            continue
        cells = dict(FACILITY_CELLS.get(kinds.get(facility), BUILDING_CELLS))
        if spring + SEASON_SUFFIXES[-1] in keys:  # what grows changes with the seasons
            cells["flags"] += " seasonal"
        yield {"key": key, **cells}


def season_group(row, content):
    return content.tables.id("mapchip_main", split_season(row["key"])[0]) if is_seasonal(row) else -1


def light_frame(row, content):
    lit = content.exports.get("school_tile_lights", [])
    return lit.index(row["key"]) if row["key"] in lit else -1


def flags(row, content):
    return row.values["flags"] | is_seasonal(row) * SPRING_FLAG << split_season(row["key"])[1]


def check(row, content):
    """The game reaches these rows by counting on from another."""
    followers = {}
    if "plain" in row["flags"].split():
        followers = {2 * season: row["key"] + suffix for season, suffix in enumerate(SEASON_SUFFIXES)}
    elif "east_gate" in row["special"].split():
        followers = {1: "east_gate_right"}
    for distance, key in followers.items():
        if content.tables.id("mapchip_main", key) != row.id + distance:
            raise ContentError(f'"{key}" must come {distance} rows after this one')


TABLE = Table(
    "mapchip_main.txt",
    Note("flags", Flags(values=FLAGS)),
    Id(),
    Derived("name", lambda row, content: row["key"]),
    Const(""),
    Derived("picture", TILES.picture),
    Derived("animation", TILES.animation),
    Flags("special", SPECIALS),
    Enum("kerb", KERBS, default="sand"),
    Const(-1),
    Int("cost", default=10, low=1),
    Enum("goal", GOALS, default="centre"),
    Const(0),
    Derived("season_group", season_group),
    Derived("light_frame", light_frame),
    Derived("all_flags", flags),
    generate=lambda content: [*season_rows(content), *facility_rows(content)],
    check=check,
)
