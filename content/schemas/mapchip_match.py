"""The tile types of the ball parks. A tile's picture is the animation named as its key.

The written rows are followed by one for every other tile that content/art/rodovovi_mapchip draws: a wall
if its key is <style>_wall_<side>[_<variant>], else scenery out of play.
"""

from _tiles import TilePack
from schema import *

TILES = TilePack("rodovovi_mapchip", "park_tiles", ("GROUNDS", "WALLS", "STANDS", "SCENERY"))
FLAGS = {
    "grass": 2,
    "soil": 4,
    "stripe": 8,
    "field": 16,
    "fence": 32,
    "ground_kind": 64,
    "snow": 128,
    "bench": 256,
    "bench_front": 512,
    "score": 1024,
    "home_run": 2048,
    "foul": 4096,
}
OUT_OF_PLAY = "home_run foul"

# The solid part of a tile: its shape and the threshold, in hundredths of a tile.
WHOLE_TILE, FAR_HALF = (1, 0), (5, 99)
# No throw rises this high, so a wild one never comes to rest where no fielder can reach it.
SIDE_HEIGHT = 60
# A fly drops about 20 while it crosses the tile, so this stops one that is below the top of the drawn fence.
OUTFIELD_HEIGHT = 4
STRAIGHT_BACK = -1
# By side: solid part, height, and the way the ball is sent, in degrees from that of home to second base.
WALLS = {
    "west": (*WHOLE_TILE, SIDE_HEIGHT, 315),
    "south": (*WHOLE_TILE, SIDE_HEIGHT, 45),
    "east": (*WHOLE_TILE, OUTFIELD_HEIGHT, 135),
    "north": (*WHOLE_TILE, OUTFIELD_HEIGHT, 225),
    "centre": (*FAR_HALF, OUTFIELD_HEIGHT, 180),
    "behind": (*WHOLE_TILE, OUTFIELD_HEIGHT, 180),
    "corner": (*WHOLE_TILE, SIDE_HEIGHT, STRAIGHT_BACK),
}


def drawn_rows(content):
    written = {row["key"] for row in content.tables.rows("mapchip_match")}
    for picture in TILES.pictures:
        for key in TILES.drawn(content, picture):
            side = key.partition("_wall_")[2].partition("_")[0]
            if key not in written:
                yield {"key": key, "wall": side or "none", "flags": "fence foul" if side else OUT_OF_PLAY}


def reflection(row, content):
    return "&".join(map(str, WALLS.get(row["wall"], (0, 0, 0, 0))))


TABLE = Table(
    "mapchip_rodovoviMatch.txt",
    Note("wall", Enum(values=" ".join(["none", *WALLS]), default="none")),
    Id(),
    Derived("name", lambda row, content: row["key"]),
    Derived("picture", TILES.picture),
    Derived("animation", TILES.animation),
    Flags("special", {"intro_camera": 1}),
    Const(0),
    Enum("depth", "lying standing", default="standing"),
    Int("nearer", default=0),
    Derived("reflection", reflection),
    Flags("flags", FLAGS),
    generate=drawn_rows,
    # While a park loads, every tile's fence reads as row 0, which must therefore be in play.
    required={"soil": 0},
)
