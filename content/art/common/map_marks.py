"""The pointer that the arrow keys move over the school, and the brackets around the facility under it."""

from kit import *

# The game draws the picture's top left corner on the spot that is meant.
POINTER = grid(
    """
    3.......
    33......
    333.....
    3332....
    33322...
    333222..
    3332222.
    33222221
    32221...
    22.21...
    2..221..
    ....21..
    ....11..
    """,
    {"0123": WHITE},
).outlined(INK[1])
add_image("MAP_CURSOR", POINTER, number=80)

TILE_W, TILE_H = 60, 30
MARGIN = 8
ARM = 5  # in steps of two pixels across and one up or down, as the edges of a tile run

# By corner of the tile (top, right, bottom, left): its place, the way outwards, and its two edges.
CORNERS = (
    ((29, 0), (0, -1), ((-2, 1), (2, 1))),
    ((58, 14), (2, 0), ((-2, -1), (-2, 1))),
    ((29, 26), (0, 1), ((-2, -1), (2, -1))),
    ((0, 13), (-2, 0), ((2, -1), (2, 1))),
)


def brackets(corners, spread, ramp):
    canvas = Canvas(TILE_W + 2 * MARGIN, TILE_H + 2 * MARGIN)
    for (x, y), (out_x, out_y), edges in corners:
        x, y = x + MARGIN + out_x * spread, y + MARGIN + out_y * spread
        for shade, drop in ((ramp[2], 1), (ramp[3], 0)):
            for dx, dy in edges:
                for step in range(ARM):
                    canvas.rect(x + dx * step, y + dy * step + drop, 2, 1, shade)
    return canvas.outlined(ramp[0], grow=False).at(MARGIN, MARGIN)


# Two frames of a whole tile, then each corner alone: close to the facility, and sprung outwards.
LOOKS = ((0, GOLD), (2, ORANGE))
add_sheet(
    "TENANT_AROUND",
    [brackets(CORNERS, *look) for look in LOOKS]
    + [brackets([corner], *look) for look in LOOKS for corner in CORNERS],
    columns=5,
    number=140,
    animation_number=38,
)
