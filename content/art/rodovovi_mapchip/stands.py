"""The stadiums' upper tiers, and the places where the small parks' few spectators sit."""

from kit import *
from rodovovi_mapchip._crowd import gather
from rodovovi_mapchip._sides import NORTH, SIDES, SOUTH, WEST, add_park_tiles
from rodovovi_mapchip._terraces import NATIONAL, REGIONAL, TEAMS, TIERS, VARIANTS, seed_of, terrace
from rodovovi_mapchip._verge import verge


def bleachers(side, variant):
    model = verge()
    for row in range(2):
        out, z = 6 + 12 * row, (5 + 7 * row if side.faces_viewer else 4 + 4 * row)
        for along in (2, 26):
            side.box(model, along, out + 2, 0, 2, 4, z, STONE)
        side.box(model, 0, out, z, TILE, 8, 2, planks(WOOD))
        gather(model, side, out + 4, z + 2, seed_of(side, row, variant), 0.7, team=TEAMS.get(side))
    return model


def picnic(side, variant):
    cloth = checks(RED, WHITE, 4) if variant == "a" else SKY
    model = side.box(verge(), 3, 5, 0, 24, 20, 0.5, cloth)
    side.box(model, 6, 7, 0.5, 5, 4, 3, ORANGE, outline=True)
    return gather(model, side, 17, 0.5, seed_of(side, 7, variant))


tiles = {}
for variant in VARIANTS:
    for side in SIDES:
        for stadium in (REGIONAL, NATIONAL):
            for tier in range(1, TIERS):
                tiles[f"{stadium.name}_{side.name}{tier}_{variant}"] = terrace(stadium, side, tier, variant)
    for side in (WEST, SOUTH):
        tiles[f"bleachers_{side.name}_{variant}"] = bleachers(side, variant)
    for side in (NORTH, SOUTH):
        tiles[f"picnic_{side.name}_{variant}"] = picnic(side, variant)

add_park_tiles("STANDS", tiles)
