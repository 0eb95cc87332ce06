"""Plates and words in two languages, for the windows around a match."""

from kit import *


def deep(width, height, ramp):
    """Dark enough for white letters."""
    return plate(width, height, ramp).swapped({ramp[2]: ramp[1], ramp[3]: ramp[2]})


def word(lang, japanese, english, colour=WHITE[3], size=12, font=SMALL, **style):
    if lang == "ja":
        return lettering(japanese, colour, gothic(size), **style).at(0, 0)
    return lettering(english, colour, font, **style).at(0, 0)


def label(lang, width, height, ramp, japanese, english, size=12, font=SMALL, **style):
    return deep(width, height, ramp).paste_centred(word(lang, japanese, english, size=size, font=font, **style))


def logo(letters, edge):
    return letters.outlined(edge[0], corners=True).outlined(WHITE[3], corners=True).at(0, 0)
