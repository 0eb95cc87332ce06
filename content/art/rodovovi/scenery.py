"""What lies behind the school map: clouds or stars, hills, and the town below. Each strip repeats sideways."""

import numpy as np
from kit import *

WIDTH = 320
NIGHT_HILLS = {BLUE: (INK[0], INK[0], INK[1], BLUE[1]), WHITE: BLUE, PINE: (INK[0], INK[1], PINE[0], PINE[0])}
DIM = (INK[0], INK[0], INK[1], INK[2])


def wrapped(canvas, piece, x, y):
    for shift in (-WIDTH, 0, WIDTH):
        canvas.paste(piece, x + shift, y)


def cloud(width):
    height = width * 2 // 5
    canvas = Canvas(width, height)
    for x, y, size in ((0, 0.5, 0.3), (0.16, 0.05, 0.4), (0.44, 0.25, 0.36), (0.7, 0.55, 0.3)):
        left, top, d = round(x * width), round(y * height), round(size * width)
        canvas.ellipse(left, top, d, d, SKY[3]).ellipse(left, top, d - 1, d - 3, WHITE[3])
    return canvas.rect(width // 8, height - 4, width * 3 // 4, 2, WHITE[3]).rect(2, height - 2, width - 4, 2, SKY[3])


def clouds():
    canvas = Canvas(WIDTH, 220)
    for x, y, width in ((20, 24, 56), (150, 6, 34), (228, 48, 68), (98, 82, 42), (292, 100, 36)):
        wrapped(canvas, cloud(width), x, y)
    return canvas


add_image("BACKGROUND_SKY", Canvas(WIDTH, 220).bands(0, 110, WIDTH, 110, [CLEAR, SKY[2], SKY[3], SKY[3]], 16).paste(clouds()))


@image("BACKGROUND_SKY_NIGHT")
def night_sky():
    canvas = Canvas(WIDTH, 220).sprinkle(BLUE[3], CLEAR, 0.002).sprinkle(WHITE[3], CLEAR, 0.0007, seed=1)
    for x, y in ((44, 70), (131, 30), (205, 96), (287, 22), (171, 62)):
        canvas.paste(grid(".a.\naba\n.a.", a=GOLD[1], b=GOLD[3]), x, y)
    haze = Canvas(WIDTH, 220).bands(0, 110, WIDTH, 110, [CLEAR, BLUE[0], PURPLE[0], PURPLE[0]], 16)
    return canvas.paste(haze)


def ridge(level, *waves):
    """The top of a range at every x; a wave is (repeats across the strip, height, phase)."""
    turn = np.arange(WIDTH) * 2 * np.pi / WIDTH
    return np.rint(level + sum(height * np.sin(repeats * turn + phase) for repeats, height, phase in waves))


def hills():
    canvas = Canvas(WIDTH, 112)
    x, y = canvas.coordinates()
    peaks = np.rint(40 - 26 * (1 - abs((np.arange(WIDTH) + 30) % 160 - 80) / 80) ** 1.3) + ridge(0, (5, 3, 1), (13, 1.5, 0))
    lit = (x + 30) % 160 - 80 < (y - 12) // 4 + np.rint(2 * np.sin(y / 3))
    canvas.paint(y >= peaks, BLUE[2]).paint((y >= peaks) & lit, BLUE[3])
    snow = (y >= peaks) & (y < 21 + ridge(0, (40, 2, 0)))
    canvas.paint(snow, WHITE[1]).paint(snow & lit, WHITE[3])
    woods = ridge(52, (3, 6, 0), (7, 2, 2), (46, 1, 0))
    canvas.paint(y >= woods, PINE[2]).paint((y >= woods) & (y < woods + 2), PINE[3])
    return canvas.paint((y > woods + 4) & (noise(x // 3, y // 2, 5) < 0.1), PINE[1])


def house(width, height, roof, glass):
    canvas = Canvas(width + 4, height + 6).rect(2, 6, width, height, SAND[3]).rect(width - 1, 6, 3, height, SAND[1])
    canvas.polygon([(0, 7), (4, 0), (width, 0), (width + 4, 7)], roof[2]).rect(4, 0, width - 4, 1, roof[3])
    canvas.rect(1, 6, width + 2, 1, roof[1])
    for y in range(9, height + 3, 6):
        for x in range(4, width - 3, 5):
            canvas.rect(x, y, 3, 3, glass)
    return canvas.outlined().standing()


def round_tree(size):
    return Canvas(size, size + 3).rect(size // 2 - 1, size - 2, 2, 5, WOOD[1]).ball(0, 0, size, size, PINE).outlined().standing()


def town():
    canvas = Canvas(WIDTH, 72)
    x, y = canvas.coordinates()
    fields = ridge(22, (2, 3, 1), (5, 1, 0))
    canvas.paint(y >= fields, GRASS[2]).paint(y == fields, GRASS[3]).paint((y > 46) & (y % 4 == 0) & (x % 40 < 34), GRASS[1])
    canvas.rect(0, 40, WIDTH, 3, SAND[2])
    for place in (8, 62, 74, 150, 204, 216, 290):
        wrapped(canvas, round_tree(10 + place % 5), place, 30 + place % 3)
    for place, width, height, roof in (
        (26, 14, 8, RED), (48, 12, 14, BLUE), (96, 19, 8, ORANGE), (124, 14, 20, STONE),
        (168, 12, 8, RED), (189, 14, 8, BLUE), (240, 19, 14, RED), (270, 12, 8, ORANGE), (308, 12, 8, BLUE),
    ):  # fmt: skip
        wrapped(canvas, house(width, height, roof, SKY[1]), place, 37 + place % 3)
    return canvas


# Snow on the fields and the trees; the roofs keep their colours so that the town still reads.
WINTER = {GRASS: (WHITE[0], WHITE[1], WHITE[2], WHITE[3]), PINE: (PINE[0], STONE[2], WHITE[2], WHITE[3])}
NIGHT = (
    {ramp: DIM for ramp in (RED, BLUE, ORANGE, STONE, WOOD)}
    | {SAND: (INK[0], INK[1], INK[2], INK[2]), SKY[1]: GOLD[2]}
    | {GRASS: (INK[0], INK[1], PINE[0], PINE[1]), PINE: (INK[0], PINE[0], PINE[0], PINE[1])}
)
SNOW_AT_NIGHT = {WHITE: (INK[0], INK[1], BLUE[0], BLUE[1])}

add_image("BACKGROUND_FAR", hills())
add_image("BACKGROUND_FAR_NIGHT", hills().swapped(NIGHT_HILLS))
add_image("BACKGROUND_NEAR", town())
add_image("BACKGROUND_NEAR_NIGHT", town().swapped(NIGHT))
add_image("BACKGROUND_NEAR_WINTER", town().swapped(WINTER))
add_image("BACKGROUND_NEAR_WINTER_NIGHT", town().swapped(WINTER).swapped(NIGHT | SNOW_AT_NIGHT))
