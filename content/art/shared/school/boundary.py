"""The wall around the school."""

from kit import *

# A wall stands on the edge of its tile that touches the grounds.
WALL_HEIGHT, THICKNESS = 7, 3
FAR = TILE - THICKNESS
BRICK = bricks(ORANGE, 6, 3)
SIDES = {"north": ("x", 0), "south": ("x", FAR), "east": ("y", 0), "west": ("y", FAR)}


def pillar(model, x, y, size=5, h=15):
    # A grey capstone: a white one reads as snow in summer.
    return model.box(x, y, 0, size, size, h, BRICK).box(x - 0.5, y - 0.5, h, size + 1, size + 1, 2, STONE)


def wall(*sides):
    model = Model()
    railing = Canvas(TILE, 6).rect(0, 1, TILE, 1, PINE[0])
    railing.paint(railing.coordinates()[0] % 3 == 1, PINE[0])
    for along, across in (SIDES[side] for side in sides):
        footprint = (0, across, TILE, THICKNESS) if along == "x" else (across, 0, THICKNESS, TILE)
        x, y, w, d = footprint
        model.box(x, y, 0, w, d, WALL_HEIGHT, BRICK, outline=False)
        model.box(x, y, WALL_HEIGHT, w, d, 1, WHITE, outline=False)
        if along == "x":
            pillar(model.left(railing, 0, across + 1.5, WALL_HEIGHT + 1), 13, across - 0.5, 4, 14)
        else:
            pillar(model.right(railing, across + 1.5, 0, WALL_HEIGHT + 1), across - 0.5, 13, 4, 14)
    return model


def gate_post(side, x, y):
    return pillar(wall(side), x, y, 8, 22).sphere(x + 4, y + 4, 27, 2.6, GOLD)
