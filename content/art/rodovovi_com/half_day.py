"""The mark in front of a clock time."""

from kit import *


@sheet("AMPM")
def half_day_marks():
    return [
        lettering(text, ramp[3], font=SMALL, outline=ramp[0]) for text, ramp in (("AM", ORANGE), ("PM", SKY))
    ]
