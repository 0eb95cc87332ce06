"""What encloses each park. A wall stands at the very edge of its tile, all of which is solid.

The centre wall runs from the top corner of its tile to the bottom one, and `behind` fills the gaps after it.
"""

from kit import *
from kit.iso.shapes import Polytope
from rodovovi_mapchip._crowd import gather
from rodovovi_mapchip._sides import EAST, NORTH, SIDES, SOUTH, WEST, add_park_tiles
from rodovovi_mapchip._terraces import NATIONAL, REGIONAL, TEAMS, VARIANTS, seed_of, terrace
from rodovovi_mapchip._verge import paving, verge

HEIGHTS = {WEST: 20, NORTH: 20, EAST: 16, SOUTH: 11}
CENTRE_HEIGHT = 18
ADVERTS = {
    "cola": ("COLA", RED, WHITE),
    "ramen": ("RAMEN", GOLD, RED),
    "bank": ("BANK", WHITE, BLUE),
    "milk": ("MILK", BLUE, WHITE),
}


def board_fence(side, variant):
    model, height = verge(), HEIGHTS[side] * 3 // 4
    side.box(model, 0, 0.5, 0, TILE, 1.5, height, ribbed(WOOD, 5))
    side.box(model, 0, 0, height, TILE, 2.5, 1.5, WHITE)
    return onlookers(model, side, variant)


def mesh_fence(side, variant):
    model, height = verge(), HEIGHTS[side]
    side.box(model, 0, 0, 0, TILE, 2.5, 5, bricks(STONE))
    side.hang(model, mesh(TILE + 1, height - 4).cropped(0, 0, TILE, height - 4), 1, 5)
    side.box(model, 0, 0, height, TILE, 2, 1, GOLD)
    return onlookers(model, side, variant)


def onlookers(model, side, variant):
    if variant == "a":
        return model
    return gather(model, side, 20, 0, seed_of(side, 8, variant), 0.75, team=TEAMS.get(side), standing=True)


def padded_wall(stadium, side, variant):
    model, height = terrace(stadium, side, 0, variant), HEIGHTS[side]
    side.box(model, 0, -0.1, 0, TILE, 2.6, height, ribbed(stadium.padding, 15))
    return side.box(model, 0, -0.3, height, TILE, 3, 1.5, GOLD)


def advert(stadium, side, name):
    word, paper, ink = ADVERTS[name]
    board = Canvas(26, 11, paper[2]).box(0, 0, 26, 11, WHITE[3])
    board.paste_centred(lettering(word, ink[3] if ink is WHITE else ink[1], SMALL))
    variant = VARIANTS[list(ADVERTS).index(name) % 2]
    return side.hang(padded_wall(stadium, side, variant), board, -0.3, 5, 2)


def dugout(model, stadium=None):
    """The back wall of the west bench, with an awning."""
    WEST.box(model, 0, -0.4, 0, TILE, 3, 26, planks(stadium.padding if stadium else WOOD))
    return awning(model, TILE, 0, 31, TILE, 7, (BLUE, WHITE), "right")


def slice_of_tile(model, start, end, z, h, paint):
    """What lies from x + y = start to x + y = end."""
    planes = [((-1, -1, 0), (start, 0, 0)), ((1, 1, 0), (end, 0, 0))]
    shape = Polytope((0, 0, z), (TILE, TILE, z + h), planes)
    return model.add(shape, paint, outline=False, shadow=False)


def centre_wall(face, cap, start):
    """We see this wall end on, so a clipped hedge behind it gives it body. `start` is its x + y on the tile."""
    model = slice_of_tile(Model(), start, 2 * TILE, 0, 0.1, speckled(GRASS, base=1))
    slice_of_tile(model, start + 5, start + 26, 0, CENTRE_HEIGHT - 3, speckled(PINE, 0.5, 1))
    slice_of_tile(model, start + 26, start + 28, 0, CENTRE_HEIGHT - 3, flat(PINE[0]))
    slice_of_tile(model, start, start + 2, 0, CENTRE_HEIGHT, flat(face[1]))
    slice_of_tile(model, start + 2, start + 5, 0, CENTRE_HEIGHT, flat(cap[2]))
    return slice_of_tile(model, start + 5, start + 6, 0, CENTRE_HEIGHT, flat(PINE[0]))


def foul_pole(model, x, y):
    return model.cylinder(x, y, 0, 1.2, 62, GOLD, shadow=False).sphere(x, y, 63, 2, RED, shadow=False)


tiles = {}
for side in SIDES:
    for variant in VARIANTS:
        tiles[f"board_wall_{side.name}_{variant}"] = board_fence(side, variant)
        tiles[f"mesh_wall_{side.name}_{variant}"] = mesh_fence(side, variant)
tiles["board_wall_west_dugout"] = dugout(verge())
for style, build in (("board", board_fence), ("mesh", mesh_fence)):
    tiles[f"{style}_wall_north_pole"] = foul_pole(build(NORTH, "a"), 1, 1)
    tiles[f"{style}_wall_east_pole"] = foul_pole(build(EAST, "a"), 1, 1)

for stadium in (REGIONAL, NATIONAL):
    wall = f"{stadium.name}_wall"
    for side in SIDES:
        tiles |= {
            f"{wall}_{side.name}_{variant}": padded_wall(stadium, side, variant) for variant in VARIANTS
        }
    tiles |= {f"{wall}_north_{name}": advert(stadium, NORTH, name) for name in ADVERTS}
    for side in (NORTH, EAST):
        tiles[f"{wall}_{side.name}_pole"] = foul_pole(padded_wall(stadium, side, "b"), 1, 1)
    tiles[f"{wall}_west_dugout"] = dugout(terrace(stadium, WEST, 0, "a"), stadium)

for style, face, cap in (("board", WOOD, WHITE), ("padded", PINE, GOLD)):
    tiles[f"{style}_wall_centre"] = centre_wall(face, cap, TILE)
    tiles[f"{style}_wall_behind"] = centre_wall(face, cap, 0)
tiles["bush_wall_corner"] = bush(verge(), 16, 14, 9)
tiles["planter_wall_corner"] = bush(paving().box(3, 3, 0, 25, 25, 9, bricks(STONE)), 15, 15, 8, z=8)

add_park_tiles("WALLS", tiles)
