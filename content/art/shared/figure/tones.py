"""Lighter and darker cuts of the palette's ramps, as (outline, shade, colour, highlight)."""

from kit import BLUE, INK, ORANGE, SKIN, WHITE, WOOD


def dark(ramp):
    return ramp[0], ramp[1], ramp[1], ramp[2]


def pale(ramp):
    return ramp[0], ramp[2], ramp[3], ramp[3]


BLACK = INK[0], INK[1], INK[1], INK[2]
CHARCOAL = tuple(INK)
NAVY = INK[0], BLUE[0], BLUE[1], BLUE[1]
LINEN = INK[2], WHITE[1], WHITE[3], WHITE[3]
FAIR = SKIN[0], SKIN[1], SKIN[2], SKIN[3]
TANNED = WOOD[1], WOOD[2], SKIN[1], SKIN[2]
BROWN_SKIN = WOOD[0], WOOD[1], WOOD[2], WOOD[3]
GINGER = ORANGE[0], ORANGE[1], ORANGE[1], ORANGE[2]
