"""The frame of a speech balloon: nine parts, then the tail."""

from kit import *

COLOURS = {"#": INK[1], "w": WHITE[3], "s": WHITE[1]}
CORNER_WIDTH, CORNER_HEIGHT = 5, 8

FRAME = grid(
    """
    ...####...
    .##wwww##.
    .#wwwwww#.
    #wwwwwwww#
    #wwwwwwww#
    #wwwwwwws#
    .#swwwws#.
    .##ssss##.
    ...####...
    """,
    COLOURS,
)

# Its fourth row lies over the bottom edge of the frame.
TAIL = grid(
    """
    ..........
    ..........
    ..wwwww...
    .#wwwws#..
    ..#wws#...
    ...#s#....
    ....#.....
    """,
    COLOURS,
)


@sheet("BALLOON", options="bin")
def balloon():
    whole = NinePatch(FRAME, 4, 4, 4, 4)(2 * CORNER_WIDTH + 16, 2 * CORNER_HEIGHT + 8)
    return [*NinePatch(whole, CORNER_WIDTH, CORNER_HEIGHT).pieces(), TAIL]
