"""The little cart of the developer's driving test, in the eight facings of a figure."""

import math

from kit import *

SIZE, ORIGIN = (44, 36), (22, 26)
# Degrees on the ground from +x, in the order of the figures' facings.
HEADINGS = (0, 270, 90, 180, 315, 135, 225, 45)


def view(heading, along, across, up):
    cos, sin = math.cos(math.radians(heading)), math.sin(math.radians(heading))
    x, y = along * cos - across * sin, along * sin + across * cos
    return ORIGIN[0] + x + y, ORIGIN[1] + (x - y) / 2 - up


def block(canvas, heading, back, front, half_width, bottom, top, side, lid):
    corners = [(back, -half_width), (front, -half_width), (front, half_width), (back, half_width)]
    for a, b in zip(corners, corners[1:] + corners[:1]):
        (ax, ay), (bx, by) = view(heading, *a, bottom), view(heading, *b, bottom)
        if bx > ax + 0.5:
            wall = [(ax, ay), (bx, by), view(heading, *b, top), view(heading, *a, top)]
            canvas.polygon(wall, side[2] if by >= ay else side[1])
    canvas.polygon([view(heading, *corner, top) for corner in corners], lid)


def cart(heading):
    canvas = Canvas(*SIZE)
    lamps = [view(heading, 10, across, 5) for across in (-3, 3)]

    def put_wheels(near):
        for across in (-5, 5):
            if (view(heading, 0, across, 0)[1] > ORIGIN[1] + 1) != near:
                continue
            for x, y in (view(heading, along, across, 2) for along in (-6, 6)):
                canvas.ellipse(round(x) - 3, round(y) - 3, 6, 6, INK[1]).rect(round(x) - 1, round(y) - 1, 2, 2, STONE[3])

    put_wheels(near=False)
    block(canvas, heading, -10, 10, 5, 2, 7, RED, RED[3])
    put_wheels(near=True)
    block(canvas, heading, -7, 3, 4, 7, 13, SKY, WHITE[3])
    for x, y in lamps:
        if view(heading, 10, 0, 0)[1] > ORIGIN[1] + 1:
            canvas.rect(round(x) - 1, round(y) - 1, 2, 2, GOLD[3])
    return canvas.outlined(grow=False).at(*ORIGIN)


add_sheet("CAR00", [cart(heading) for heading in HEADINGS])
