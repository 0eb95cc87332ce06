"""What the players stand on: the field and the two benches."""

from kit import *
from rodovovi_mapchip._sides import SOUTH, WEST, add_park_tiles
from shared.infield import SOIL
from shared.school.land import turf
from shared.school.tiles import on_tile

FLOOR = bricks(STONE, 15, 15)


def snow():
    """The game lays it over soil, which shows through the gaps."""
    model = turf((WHITE[2], WHITE[3], WHITE[1]), 4, 0.02)
    tile = on_tile(model)
    return tile.sprinkle(CLEAR, WHITE[1], 0.25)


def bench(side, out, ramp):
    model = Model().ground(FLOOR)
    for along in (3, 25):
        side.box(model, along, out + 1, 0, 2, 4, 4, INK)
    side.box(model, 0, out, 4, TILE, 6, 2, ramp)
    return side.box(model, 0, out + 6, 4, TILE, 1.5, 8, planks(ramp))


def bench_rail():
    """The padded rail that the home side stands behind."""
    model = WEST.box(Model(), 14, 1, 0, 1.5, 1.5, 7, STONE)
    return on_tile(WEST.box(model, 0, 0.5, 7, TILE, 2.5, 2, BLUE))


add_park_tiles(
    "GROUNDS",
    {
        "soil": Model().ground(SOIL),
        "dark_soil": turf((SAND[1], WOOD[2], SAND[2]), 5, 0.02),
        "snow": snow(),
        "grass": turf((GRASS[2], GRASS[3], GRASS[1]), 6, 0.015),
        "light_turf": turf((GRASS[2], GRASS[2], GRASS[3]), 7, 0.015),
        "dark_turf": turf((PINE[3], GRASS[1], GRASS[1]), 8, 0.01),
        "bench_west": bench(WEST, 22, BLUE),
        "bench_south": bench(SOUTH, 8, RED),
    },
)
add_sheet("STA_BENCH00_OVERLAP", [bench_rail()], pack="rodovovi")
