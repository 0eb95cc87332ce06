"""A scroll bar's thumb, at rest and held. The 24 rows between its caps are repeated."""

from kit import *


def thumb(ramp):
    return Canvas(6, 30, ramp[2]).bevelled().outlined()


# A warm block on the blue track, so that it reads as the thing that moves: a pale one beside the deep blue
# read as the empty part of a gauge, the blue below it as the block, and a list at its top as at its bottom.
add_image("SCROLL_THUMB", thumb(ORANGE), number=82)
add_image("SCROLL_THUMB_HELD", thumb(GOLD), number=83)
