"""The title's backdrop: a summer sky over a full ball park, seen from behind home plate."""

import numpy as np

from kit import *

SKY_SIZE = (288, 640)  # tall enough for an upright window
PARK_WIDTH, PARK_HEIGHT = 720, 203
MIDDLE = PARK_WIDTH // 2
WALL_TOP, FIELD_TOP = 108, 118
SHIRTS = (RED[2], WHITE[3], BLUE[2], GOLD[2], WHITE[2], PINK[2], ORANGE[2], WHITE[3], SKY[2], PINE[3])


def cloud(*puffs):
    """Puffs of (x, diameter) on a flat base."""
    height = max(size for _, size in puffs)
    canvas = Canvas(max(x + size for x, size in puffs), height)
    for colour, inset in ((WHITE[1], 0), (WHITE[2], 1), (WHITE[3], 3)):
        for x, size in puffs:
            canvas.ellipse(x + inset // 3, height - size * 3 // 4, size - inset, size - inset * 2, colour)
    return canvas.rect(2, height - 1, canvas.size[0] - 4, 1, WHITE[1])


@image("BACK_SKY")
def sky():
    canvas = Canvas(*SKY_SIZE, SKY[3])
    canvas.bands(0, 0, SKY_SIZE[0], 168, [BLUE[2], SKY[1], SKY[1], SKY[2], SKY[2], SKY[3]], blend=12)
    large = cloud((0, 18), (11, 30), (30, 38), (57, 26), (74, 16))
    small = cloud((0, 12), (8, 20), (23, 16), (34, 10))
    for shape, x, y in ((large, 4, 84), (small, 112, 30), (large, 176, 96), (small, 40, 44), (small, 226, 56),
                        (large, 90, 190), (small, 220, 230), (small, 20, 270)):
        canvas.paste(shape, x, y)
    return canvas


@image("BACK_LIGHT")
def sunshine():
    canvas = Canvas(200, 150)
    x, y = canvas.coordinates()
    distance, angle = np.hypot(x - 4, y - 2), np.degrees(np.arctan2(y - 2, x - 4))
    for start, end, reach in ((8, 15, 190), (25, 34, 165), (46, 52, 185), (63, 73, 130)):
        ray = (angle > start) & (angle < end)
        canvas.paint(ray & (distance < reach), WHITE[3].alpha(22))
        canvas.paint(ray & (distance < reach * 0.6), WHITE[3].alpha(44))
    for radius, colour in ((36, GOLD[3].alpha(70)), (28, GOLD[3].alpha(140)), (21, GOLD[3]), (17, WHITE[3])):
        canvas.paint(distance < radius, colour)
    return canvas


def stand_top(x):
    """The stands curve towards the viewer, so they rise at both sides."""
    return 90 - np.minimum((np.asarray(x) - MIDDLE) ** 2 // 2600, 30)


def draw_trees(canvas):
    for ramp, lift, seed in ((PINE, 13, 1), (GRASS, 7, 2)):
        for x in range(-10, PARK_WIDTH, 13):
            size = 16 + int(noise(x, seed) * 9)
            if noise(x // 40, seed, 3) > 0.3:
                canvas.ball(x, int(stand_top(x)) - lift - int(noise(x, seed, 5) * 4), size, size, ramp)


def draw_stands(canvas):
    x, y = canvas.coordinates()
    depth = y - stand_top(x)
    stands = (depth >= 0) & (y < WALL_TOP)
    canvas.paint(stands, STONE[1]).paint(stands & (depth % 5 == 3), STONE[0])
    for column in range(0, PARK_WIDTH, 4):
        aisle = (column - MIDDLE) % 64 == 32
        for row, top in enumerate(range(int(stand_top(column)) + 4, WALL_TOP - 1, 5)):
            if aisle:
                canvas.rect(column, top, 4, 5, STONE[3]).rect(column, top + 4, 4, 1, STONE[2])
            elif noise(column, row) > 0.08:
                left = column + row % 2
                home = (RED[2], WHITE[3], RED[3]) if column < MIDDLE else (BLUE[2], WHITE[3], BLUE[3])
                shirts = home if noise(column, row, 4) > 0.4 else SHIRTS
                canvas.rect(left, top + 2, 3, 2, shirts[int(noise(column, row, 1) * len(shirts))])
                canvas.rect(left, top + 1, 2, 1, SKIN[2])
                canvas.rect(left, top, 2, 1, (INK[1], WOOD[1], WHITE[3])[int(noise(column, row, 2) * 3)])
    canvas.paint(stands & (depth < 3), WHITE[3]).paint(stands & (depth == 2), WHITE[1])
    canvas.paint(stands & (depth == 0), WHITE[0])


def draw_pennants(canvas):
    for number, x in enumerate(range(MIDDLE % 32 + 16, PARK_WIDTH, 32)):
        foot, ramp = int(stand_top(x)), (RED, GOLD, BLUE, ORANGE)[number % 4]
        canvas.rect(x, foot - 14, 1, 14, STONE[0])
        flag = grid("3322....\n2222222.\n22222211\n22111...\n11......", {"0123": ramp})
        canvas.paste(flag, x + 1, foot - 14)


def floodlight():
    canvas = Canvas(28, 70)
    for y in range(16, 70, 6):
        canvas.line(11, y, 16, y + 6, STONE[1]).line(16, y, 11, y + 6, STONE[1])
    canvas.rect(10, 16, 1, 54, STONE[3]).rect(17, 16, 1, 54, STONE[0])
    canvas.rect(0, 0, 28, 17, STONE[0], radius=1).rect(1, 1, 26, 15, STONE[1])
    for x in range(2, 26, 5):
        for y in range(2, 15, 5):
            canvas.rect(x, y, 4, 3, GOLD[3]).rect(x, y, 2, 2, WHITE[3])
    return canvas


def draw_wall(canvas):
    canvas.rect(0, WALL_TOP, PARK_WIDTH, FIELD_TOP - WALL_TOP, PINE[1])
    canvas.rect(0, WALL_TOP, PARK_WIDTH, 1, GOLD[2]).rect(0, FIELD_TOP - 1, PARK_WIDTH, 1, PINE[0])
    for x in range(0, PARK_WIDTH, 24):
        canvas.rect(x, WALL_TOP + 1, 1, 8, PINE[0])
    for dx, words, ramp in ((-168, "GO GO!", RED), (-72, "PLAY BALL", BLUE), (72, "HOME RUN", ORANGE),
                            (168, "FIGHT!", BLUE)):
        text = lettering(words, WHITE[3], SMALL)
        banner = Canvas(text.size[0] + 8, 7, ramp[1]).paste_centred(text)
        canvas.paste(banner, MIDDLE + dx - banner.size[0] // 2, WALL_TOP + 2)


def draw_field(canvas):
    x, y = canvas.coordinates()
    across, field = x + 0.5 - MIDDLE, y >= FIELD_TOP
    mown = np.floor(across / np.maximum(y - 60, 1) * 2.6) % 2 == 0
    canvas.paint(field, GRASS[1]).paint(field & mown, GRASS[2])
    canvas.rect(0, FIELD_TOP, PARK_WIDTH, 3, WOOD[2])

    home, side, second, reach = 192, 152, 135, 104
    fair = y < home - abs(across) * (home - side) / reach + 4
    canvas.paint(((across / 142) ** 2 + ((y - 152) / 24) ** 2 < 1) & fair, WOOD[3])
    canvas.polygon([(MIDDLE, home + 6), (MIDDLE + reach + 14, side), (MIDDLE, second), (MIDDLE - reach - 14, side)], WOOD[3])
    canvas.polygon([(MIDDLE, home - 7), (MIDDLE + reach - 18, side + 1), (MIDDLE, second + 4), (MIDDLE - reach + 18, side + 1)], GRASS[2])
    canvas.ellipse(MIDDLE - 42, home - 13, 84, 26, WOOD[3])
    canvas.ellipse(MIDDLE - 15, 148, 30, 9, WOOD[2]).ellipse(MIDDLE - 14, 147, 28, 8, WOOD[3])
    canvas.sprinkle(WOOD[2], WOOD[3], 0.02).sprinkle(GRASS[3], GRASS[2], 0.008, seed=1)

    for way in (-1, 1):
        far = (home - FIELD_TOP) * reach // (home - side)
        canvas.line(MIDDLE + way * 22, home - 8, MIDDLE + way * far, FIELD_TOP, WHITE[3])
        canvas.rect(MIDDLE + way * far, 84, 1, FIELD_TOP - 84, GOLD[2])
        canvas.box(MIDDLE + way * 15 - 7, home - 6, 15, 11, WHITE[3])
    base = grid("..333..\n3333333\n.11111.", {"0123": WHITE})
    for dx, top in ((-reach + 3, side), (reach - 3, side), (0, second - 1)):
        canvas.paste(base, MIDDLE + dx - 3, top - 1)
    canvas.paste(mask("#########\n#########\n.#######.\n...###...", WHITE[3]), MIDDLE - 4, home - 2)


FIELDER = """
    ..BBB..
    .BbbBB.
    .BBBBBB
    .hsssh.
    .sisis.
    ..sss..
    .wwWww.
    swwrwgg
    .wwWwgg
    .BBBBB.
    .ww.wW.
    .BB.BB.
"""
FAR_FIELDER = """
    .BBB.
    .sss.
    wwwwg
    .wwW.
    .w.W.
    .B.B.
"""
KIT = {"B": BLUE[1], "b": BLUE[3], "h": WOOD[0], "s": SKIN[2], "i": INK[0], "w": WHITE[3], "W": WHITE[1],
       "r": RED[2], "g": ORANGE[1]}


def draw_team(canvas):
    near = grid(FIELDER, KIT).outlined(INK[1]).standing()
    far = grid(FAR_FIELDER, KIT).outlined(INK[1]).standing()
    places = [(near, 0, 152), (near, -92, 146), (near, 94, 147), (near, -44, 137), (near, 48, 137),
              (far, -128, 128), (far, 14, 127), (far, 132, 128)]
    for figure, dx, feet in places:
        width = figure.size[0]
        canvas.paste(Canvas(width + 2, 3).ellipse(0, 0, width + 2, 3, SHADOW), MIDDLE + dx - width // 2, feet - 2)
        canvas.paste(figure, MIDDLE + dx, feet)


@image("BACK_STADIUM")
def ballpark():
    canvas = Canvas(PARK_WIDTH, PARK_HEIGHT)
    for dx in (-300, -172, 172, 300):
        canvas.paste(floodlight(), MIDDLE + dx - 14, int(stand_top(MIDDLE + dx)) - 62)
    draw_trees(canvas)
    draw_pennants(canvas)
    draw_stands(canvas)
    draw_wall(canvas)
    draw_field(canvas)
    draw_team(canvas)
    return canvas
