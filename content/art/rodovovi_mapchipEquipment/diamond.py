"""What lies on a ball park's diamond: bases, chalk, the mound and the soil cut out of the grass.

Places are in model units from the left corner of the home tile, where the foul lines meet. Each piece's
origin is worked back from the tile and the offset at which the game draws it.
"""

import numpy as np

from kit import *
from shared.infield import SOIL

LINE = 7 * TILE
CORNERS = [(0, 0), (LINE, 0), (LINE, LINE), (0, LINE)]
ARC_CENTRE, ARC_RADIUS = (100, 100), 191
CUT_OUT_RADIUS = 27
REACH = 300  # of the picture that the flat pieces are cut from


def drawn_at(tile, dx=0, dy=0):
    return TILE * (tile[0] + tile[1]) + dx, TILE // 2 * (tile[0] - tile[1] - 1) + dy


def seen_from(model, point):
    picture = model.render(shadows=False).day
    return picture.at(picture.origin[0] + point[0], picture.origin[1] + point[1])


def flat_piece(where, paint, point):
    """The ground on which where(x, y) holds."""
    model = Model().ground(
        Material(lambda s: np.where(where(*s.points.T[:2]), paint.paint(s), CLEAR)),
        -40,
        -40,
        REACH + 40,
        REACH + 40,
    )
    return seen_from(model, point)


def add_pieces(animation, number, pieces):
    """`pieces` is {(picture number, name): canvas}, a picture for each frame."""
    cuts = []
    for (picture_number, name), canvas in pieces.items():
        add_image(name, canvas, number=picture_number)
        cuts.append(Cut(name, 0, 0, *canvas.size, -canvas.origin[0], -canvas.origin[1]))
    add_animation(animation, cuts, number=number)


def distance(x, y, centre):
    return np.hypot(x - centre[0], y - centre[1])


CHALK = flat(WHITE[3])

PLATE = Canvas(11, 7).polygon([(0, 3.5), (5, 0), (11, 0), (11, 7), (5, 7)], WHITE[3]).outlined(STONE[1])
BAG = Model().box(-3, -3, 0, 6, 6, 1.5, WHITE).render(shadows=False).day
BAG_PLACES = [(24, 5), (25, 25), (4, 25)]  # on their own tiles, where the runners stop
add_image("HOME_BASE", PLATE, number=0)
add_image("BASE", BAG, number=1)
add_animation(
    "BASE",
    [Cut("HOME_BASE", 0, 0, *PLATE.size, 0, 11)]
    + [
        Cut("BASE", 0, 0, *BAG.size, x + y - BAG.origin[0], 15 + (x - y) // 2 - BAG.origin[1])
        for x, y in BAG_PLACES
    ],
    number=0,
)

add_pieces(
    "LINE",
    1,
    {
        (2, "LINE_FIRST"): seen_from(Model().ground(CHALK, 0, TILE - 1, TILE, 2), drawn_at((0, 0))),
        (3, "LINE_THIRD"): seen_from(Model().ground(CHALK, TILE - 1, 0, 2, TILE), drawn_at((0, 0))),
    },
)

boxes = Canvas(62, 42).box(16, 0, 29, 14, WHITE[3]).box(16, 27, 29, 14, WHITE[3])
boxes.lines([(16, 13), (2, 13), (2, 27), (16, 27)], WHITE[3])
for side in (-1, 1):
    boxes.line(45, 20 + side * 12, 48, 20 + side * 13, WHITE[3], 2)
add_pieces("BATTER_BOX", 2, {(4, "BATTER_BOX"): boxes.at(-4, 5)})

hill = (
    Canvas(58, 29)
    .ellipse(0, 0, 58, 29, WOOD[3])
    .ellipse(0, 0, 57, 27, SAND[1])
    .ellipse(12, 4, 30, 15, SAND[2])
)
hill.sprinkle(SAND[2], SAND[1], 0.05).rect(28, 9, 3, 8, WHITE[3]).rect(28, 17, 3, 1, WHITE[1])
add_pieces("MOUND", 3, {(10, "MOUND"): hill.at(-1, -1)})

# The four tiles around a corner of the diamond: above it, to its right, below it and to its left.
QUARTERS = {"UP": (-1, 0), "RIGHT": (0, 0), "DOWN": (0, -1), "LEFT": (-1, -1)}
add_pieces(
    "CUT_OUT",
    4,
    {
        (11 + n, f"CUT_OUT_{name}"): flat_piece(
            lambda x, y, tx=tx, ty=ty: (np.hypot(x, y) < CUT_OUT_RADIUS + 3)
            & (x * (tx + 0.5) > -1)
            & (y * (ty + 0.5) > -1),
            SOIL,
            drawn_at((tx, ty)),
        )
        for n, (name, (tx, ty)) in enumerate(QUARTERS.items())
    },
)


def between(top, bottom, where):
    """Large shapes go in level strips: a piece is drawn at its tile's depth, and nearer ground would hide it."""
    return lambda x, y: where(x, y) & ((x - y) / 2 >= top - 1) & ((x - y) / 2 < bottom + 1)


def base_path(x, y):
    return (
        (distance(x, y, ARC_CENTRE) < ARC_RADIUS) & (np.maximum(x, y) > LINE - 1) & (np.minimum(x, y) > -TILE)
    )


def grass_line(x, y):
    return (abs(distance(x, y, ARC_CENTRE) - ARC_RADIUS) < 1) & (np.minimum(x, y) > 0)


add_pieces(
    "INFIELD_EDGE",
    5,
    {
        (number, f"INFIELD_EDGE{frame}"): flat_piece(between(top, bottom, base_path), SOIL, point)
        for frame, (number, top, bottom, point) in enumerate(
            (
                (20, -115, -50, drawn_at((0, 7))),
                (21, -50, 50, drawn_at((7, 7))),
                (22, 50, 115, drawn_at((7, 0))),
                (26, -REACH, -115, drawn_at((0, 7), 0, -29)),
                (27, 115, REACH, drawn_at((7, 0), -1, 29)),
            )
        )
    },
)

pits = {
    (23 + n, f"SLIDING_PIT{n}"): flat_piece(
        lambda x, y, corner=CORNERS[3 - n]: distance(x, y, corner) < CUT_OUT_RADIUS, SOIL, drawn_at(tile)
    )
    for n, tile in enumerate(((0, 7), (7, 7), (7, 0)))
}
arcs = {
    (30 + n, f"GRASS_LINE{n}"): flat_piece(between(top, bottom, grass_line), CHALK, point)
    for n, (top, bottom, point) in enumerate(
        (
            (45, REACH, drawn_at((7, 0), -45, -12)),
            (-45, 45, drawn_at((7, 7), -47, -8)),
            (-REACH, -45, drawn_at((1, 6), -45, -28)),
        )
    )
}
add_pieces("INFIELD_EDGE_TURF", 6, pits | arcs)
