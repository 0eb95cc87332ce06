"""The tiles of the school map that are no facility: land, roads, the town and the school's wall."""

import numpy as np

from kit import *
from shared.school import land
from shared.school.boundary import SIDES, gate_post, pillar, wall
from shared.school.parts import post
from shared.school.tiles import add_tiles, on_tile

tiles = {}
for season in land.SEASONS:
    for key, build in {**land.GROUNDS, **land.SCENERY}.items():
        tiles[key + season.suffix] = build(season)


def paved(paint):
    return Model().ground(paint)


def herringbone(s):
    column, row = s.x // 5, s.y // 5
    turn = (column - row) % 4
    joint = (s.x % 5 == 0) & (turn != 1) | (s.y % 5 == 0) & (turn != 2)
    return np.where(joint, SKIN[2], np.where(turn < 2, RED[3], SKIN[1]))


def slabs(colour, joint, size):
    return Material(lambda s: np.where((s.x % size == 0) | (s.y % size == 0), joint, colour))


def stepping_stones():
    model = paved(speckled(PINE, 0.2))
    for x, y, radius in ((8, 8, 4.5), (21, 9, 4), (9, 21, 4), (21, 21, 5)):
        model.cylinder(x, y, 0, radius, 0.6, STONE, sides=7, shadow=False)
    return model


def street(*marks):
    model = paved(speckled(INK, 0.02, base=3))
    for mark in marks:
        model.ground(WHITE[2], *mark)
    return model


def kerbed(model, along):
    for across in (0, TILE - 2):
        x, y, w, d = (0, across, TILE, 2) if along == "x" else (across, 0, 2, TILE)
        model.ground(WHITE[2] if across else STONE[1], x, y, w, d)
    return model


def parked(model, ramp):
    """With a small car heading along x."""
    for x in (9, 21):
        model.rod((x, 8, 2), (x, 20, 2), 2.2, INK)
    model.box(4, 9, 2, 22, 11, 5, ramp).box(7, 9.5, 7, 13, 10, 5, SKY).box(7, 9.5, 12, 13, 10, 1, ramp)
    return model.right(Canvas(11, 2).rect(1, 0, 2, 2, GOLD[3]).rect(8, 0, 2, 2, GOLD[3]), 26, 9, 4)


def bus_stop():
    model = Model().box(10, 22, 3, 16, 4, 1, BLUE).box(10, 26, 3, 16, 1, 6, BLUE)
    post(post(model, 11, 23, 3), 25, 23, 3)
    sign = Canvas(9, 9).ellipse(0, 0, 9, 9, RED).rect(0, 3, 9, 3, WHITE[3]).outlined()
    return post(model, 4, 25, 20).sprite(sign, 5, 24, 18)


tiles |= {
    "path_0": paved(slabs(SAND[3], SAND[2], 10)),
    "brick_path_0": paved(Material(herringbone)),
    "running_lane_0": paved(slabs(BLUE[3], SKY[3], 15)),
    "stepping_stones_0": stepping_stones(),
    "pavement": paved(slabs(STONE[3], STONE[2], 10)),
    "street_x": kerbed(street((8, 14, 14, 2)), "x"),
    "street_y": kerbed(street((14, 8, 2, 14)), "y"),
    "junction": street(),
    "crossing_x": street(*((4, y, 22, 3) for y in (5, 11, 17, 23))),
    "crossing_y": street(*((x, 4, 3, 22) for x in (5, 11, 17, 23))),
    "street_car": parked(kerbed(street(), "x"), RED),
    "river": paved(water()),
    "bridge": paved(planks(WOOD, 3)),
    "bus_stop": bus_stop(),
    "street_lamp": lamp_post(Model(), 4, 26, 24),
}

tiles |= {f"wall_{side}": wall(side) for side in SIDES}
tiles |= {f"wall_{a}_{b}": wall(a, b) for a, b in (("north", "west"), ("north", "east"), ("south", "west"))}
tiles |= {
    "corner_north_west": pillar(Model(), 25, 0),
    "corner_north_east": pillar(Model(), 0, 0),
    "corner_south_west": pillar(Model(), 25, 25),
    "corner_south_east": pillar(Model(), 0, 25),
    "south_gate_left": gate_post("south", 22, 22),
    "south_gate_right": gate_post("south", 0, 22),
    "east_gate_left": gate_post("east", 0, 22),
    "east_gate_right": gate_post("east", 0, 0),
}

add_tiles("TERRAIN", {key: [on_tile(model)] for key, model in tiles.items()})
