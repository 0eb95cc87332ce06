"""A scroll bar's thumb, at rest and held. The 24 rows between its caps are repeated."""

from kit import *


def thumb(ramp):
    return Canvas(6, 30, ramp[2]).bevelled().outlined()


add_image("SCROLL_THUMB", thumb(WHITE), number=82)
add_image("SCROLL_THUMB_HELD", thumb(GOLD), number=83)
