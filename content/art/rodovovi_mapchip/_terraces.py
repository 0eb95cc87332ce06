"""The seating of the two stadiums: three tiles deep, two rows to a tile, the first tile holding the wall."""

from typing import NamedTuple

import numpy as np

from kit import *
from kit.iso.materials import as_material
from rodovovi_mapchip._crowd import gather
from rodovovi_mapchip._sides import SOUTH, WEST

TIERS = 3
ROW = TILE // 2
TEAMS = {WEST: BLUE, SOUTH: RED}
VARIANTS = "ab"


class Stadium(NamedTuple):
    name: str
    padding: Ramp
    seats: Ramp
    facade: Ramp
    turnout: float


REGIONAL = Stadium("regional", BLUE, ORANGE, SAND, 0.6)
NATIONAL = Stadium("national", PINE, SKY, RED, 0.97)


def row_height(side, row):
    """The near stands stay low, or they would hide the field."""
    return 14 + 7 * row if side.faces_viewer else 6 + 3 * row


def seed_of(side, row, variant):
    return sum(side.name.encode()) * 20 + row * 2 + VARIANTS.index(variant)


def concrete(stadium):
    """Bare treads, with brickwork where the end of a stand shows."""
    treads, ends = as_material(STONE), bricks(stadium.facade)
    return Material(lambda s: np.where(s.level, treads.paint(s), ends.paint(s)))


def terrace(stadium, side, tier, variant):
    model = Model()
    for step in range(2):
        row, out = 2 * tier + step, step * ROW
        z = row_height(side, row)
        side.box(model, 0, out, 0, TILE, ROW, z, concrete(stadium))
        for along in (1, 11, 21):
            side.box(model, along, out + 8, z, 8, 4, 2, stadium.seats)
            side.box(model, along, out + 12, z, 8, 1, 5, stadium.seats)
        gather(
            model, side, out + 9, z + 2, seed_of(side, row, variant), stadium.turnout, team=TEAMS.get(side)
        )
    return outer_wall(model, stadium, side, variant) if tier == TIERS - 1 else model


def outer_wall(model, stadium, side, variant):
    top = row_height(side, 2 * TIERS - 1) + (16 if side.faces_viewer else 4)
    side.box(model, 0, TILE - 1.5, 0, TILE, 1.6, top, bricks(stadium.facade))
    side.box(model, 0, TILE - 2.5, top, TILE, 2.7, 2, WHITE)
    if not side.faces_viewer:
        side.hang(model, arch(variant, stadium is NATIONAL), TILE + 0.3)
    elif variant == "a":
        x, y = side.point(15, TILE - 2)
        model.sprite(pennant(TEAMS.get(side, GOLD)), x + 2, y, top + 1)
    return model


def arch(variant, ivy):
    canvas = Canvas(TILE, 24)
    if variant == "a":
        canvas.rect(7, 7, 16, 24, WHITE[2], radius=6).rect(9, 9, 12, 24, INK[1], radius=5)
    else:
        canvas.paste(window(14, 8), 8, 8)
    x, y = canvas.coordinates()
    leaves = ivy & (abs(x - 14.5) + y / 3 + 6 * noise(x // 2, y // 2, 3) > 18)
    return canvas.paint(leaves, PINE[2]).paint(leaves & (noise(x // 2, y, 4) < 0.3), PINE[3])


def pennant(ramp):
    flag = Canvas(12, 18).polygon([(1, 0), (12, 4), (1, 8)], ramp).bevelled()
    return flag.rect(0, 0, 1, 18, WHITE[3]).outlined()
