"""The on-screen pad, its clock and its battery gauge, in the cells of game/ui/pad_textures.h."""

from kit import *
from shared.baseball import baseball


def backdrop(width, height):
    """A dugout wall: navy, with pinstripes."""
    wall = Canvas(width, height, BLUE[0])
    for x in range(4, width, 12):
        wall.dither(x, 0, 2, height, BLUE[1])
    return wall.rect(0, 0, width, 1, BLUE[2]).rect(0, height - 1, width, 1, INK[0])


def up_key(ramp):
    """The top quarter of the ring of direction keys."""
    key = Canvas(109, 57).ellipse(-20, 1, 149, 149, ramp).ellipse(13, 35, 83, 83, CLEAR)
    for corner in (0, 109):
        key.polygon([(corner, 0), (corner, 57), (abs(corner - 35), 57), (corner, 22)], CLEAR)
    return key.bevelled().outlined(grow=False).polygon([(54.5, 10), (65, 24), (44, 24)], ramp[0])


def direction_keys(ramp):
    up = up_key(ramp)
    return up, up.upside_down(), *(up.turned(quarters).at(0, 0) for quarters in (-1, 1))


def decide_key(ramp):
    return Canvas(78, 78).ball(3, 3, 72, 72, ramp).outlined(grow=False).paste_centred(baseball(40))


def full_pad():
    pad = backdrop(320, 160)
    for key, (x, y) in zip(direction_keys(STONE), ((105, 4), (105, 99), (84, 25), (178, 25))):
        pad.paste(key, x, y)
    return pad.paste(decide_key(SKY), 121, 41)


@image("KEYPAD01")
def keys():
    up, down, left, right = direction_keys(GOLD)
    credit = Canvas(52, 12).paste_centred(lettering("Persio", SKY[3]))
    sheet = Canvas(512, 256)
    for piece, u, v in (
        (full_pad(), 0, 0),
        (button(73, 37, WHITE), 1, 161),
        (button(81, 47, GOLD, pressed=True), 75, 161),
        (button(73, 34, STONE, pressed=True), 237, 161),
        (button(75, 20, WHITE), 0, 198),
        (button(82, 22, GOLD, pressed=True), 320, 230),
        (button(73, 17, STONE, pressed=True), 237, 196),
        (up, 322, 1),
        (down, 322, 59),
        (left, 322, 117),
        (right, 379, 117),
        (decide_key(GOLD), 157, 161),
        (baseball(19), 433, 13),
        (baseball(19).swapped({WHITE: GOLD}), 454, 13),
        (credit, 432, 0),
        (credit, 432, 53),
        (Canvas(20, 12).paste_centred(lettering("ON", PINE[1], bold=True)), 432, 65),
        (Canvas(22, 12).paste_centred(lettering("OFF", RED[1], bold=True)), 453, 65),
    ):
        sheet.paste(piece, u, v)
    return sheet


@image("KEYPAD02")
def backdrops():
    sheet = Canvas(512, 208)
    for v, height in ((0, 65), (67, 50), (118, 90)):
        sheet.paste(backdrop(320, height), 0, v)
    return sheet.paste(well(85, 46, BLUE), 320, 0).paste(well(85, 46, BLUE), 320, 46)


SEGMENTS = {"a": (0, 0, 7, 2), "b": (5, 0, 2, 6), "c": (5, 4, 2, 6), "d": (0, 8, 7, 2)}
SEGMENTS |= {"e": (0, 4, 2, 6), "f": (0, 0, 2, 6), "g": (0, 4, 7, 2)}
DIGITS = "abcdef bc abdeg abcdg bcfg acdfg acdefg abc abcdefg abcdfg".split()
BOLT = mask("....##.\n..###..\n#######\n..###..\n.##....", GOLD[3])


def battery(level):
    """`level` of 13."""
    shell = Canvas(21, 11).rect(0, 0, 19, 11, WHITE[2], radius=1).rect(1, 1, 17, 9, INK[1]).rect(19, 3, 2, 5, WHITE[1])
    ramp = RED if level <= 2 else GRASS
    return shell.rect(2, 2, level + 2, 7, ramp[2]).rect(2, 2, level + 2, 2, ramp[3])


@image("BATTERY")
def readouts():
    sheet = Canvas(128, 50).rect(102, 3, 2, 2, WHITE[3]).rect(102, 7, 2, 2, WHITE[3])
    for digit, segments in enumerate(DIGITS):
        for x, y, w, h in map(SEGMENTS.get, segments):
            sheet.rect(2 + 10 * digit + x, 1 + y, w, h, WHITE[3])
    for half, v in (("AM", 1), ("PM", 7)):
        sheet.paste(lettering(half, font=SMALL), 106, v)
    gauges = [battery(level) for level in range(14)] + [battery(13).paste_centred(BOLT.outlined(), -1, 0)]
    return sheet.paste(row_of(gauges, columns=5, cell=(21, 12)), 0, 15)
