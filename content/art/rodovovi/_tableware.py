"""What food is served in, for icons of 14 x 14."""

from kit import *


def dish(c, ramp=WHITE):
    return c.ellipse(0, 6, 14, 8, ramp[1]).ellipse(0, 5, 14, 8, ramp[3])


def bowl(c, ramp, filling):
    c.paste(Canvas(14, 14).ball(0, -1, 14, 14, ramp).rect(0, 0, 14, 6, CLEAR)).rect(4, 13, 6, 1, ramp[1])
    return c.ellipse(0, 3, 14, 6, WHITE[3]).ellipse(1, 4, 12, 4, filling)


def specks(c, colour, *points):
    for x, y in points:
        c.dot(x, y, colour)
    return c


def curry_plate(c, sauce):
    dish(c, SKY).ball(1, 3, 8, 7, WHITE).ellipse(5, 5, 8, 6, sauce[1]).rect(7, 6, 3, 1, sauce[2])
    return specks(c, GOLD, (7, 8), (10, 7)).rect(9, 9, 2, 1, ORANGE[3])
