"""The loading screen: a mown outfield, a strip of infield across it, and a ring of six balls."""

from kit import *

BALL_SIZE = 8
# Where the game puts the balls, from the top left of the ring.
BALL_PLACES = ((17, 0), (33, 9), (33, 24), (17, 33), (0, 24), (0, 9))


@image("LOADING_BACK00")
def outfield():
    canvas = Canvas(48, 48, GRASS[2])
    x, y = canvas.coordinates()
    canvas.paint((x + y) // 24 % 2 == 1, GRASS[1])
    tuft = "#.#\n.#."
    for place, shade in (
        ((7, 6), 3),
        ((33, 27), 3),
        ((14, 41), 3),
        ((24, 11), 2),
        ((5, 29), 2),
        ((40, 42), 2),
    ):
        canvas.paste(mask(tuft, GRASS[shade]), *place)
    return canvas


@image("LOADING_BACK01")
def infield():
    canvas = (
        Canvas(64, 96, WOOD[2]).sprinkle(WOOD[3], WOOD[2], 0.012).sprinkle(WOOD[1], WOOD[2], 0.012, seed=1)
    )
    canvas.rect(0, 0, 64, 1, GRASS[0]).rect(0, 1, 64, 1, WOOD[1]).rect(0, 95, 64, 1, GRASS[3])
    return canvas.rect(0, 5, 64, 2, WHITE[2]).rect(0, 90, 64, 2, WHITE[2])


@image("LOADING_BALL")
def ball():
    rows = """
        .3333.
        r3333r
        3r33r2
        3r32r2
        r2222r
        .2211.
    """
    return grid(rows, {"0123": WHITE, "r": RED}).outlined(INK[0])


@image("LOADING_BALLBACK")
def ring():
    canvas = Canvas(41, 41)
    centres = [(x + BALL_SIZE // 2, y + BALL_SIZE // 2) for x, y in BALL_PLACES]
    canvas.lines(centres + centres[:1], WOOD[3])
    for x, y in BALL_PLACES:
        canvas.ellipse(x, y, BALL_SIZE, BALL_SIZE, WOOD[0]).ellipse(
            x + 1, y + 2, BALL_SIZE - 2, BALL_SIZE - 3, WOOD[1]
        )
    return canvas
