"""The game view's arrows, plus and minus buttons, knob and marker.

The cells are those of TEXTURES in game/ui/touch_controls.cpp. A design unit there is three quarters of a
logical pixel, so the sheet is stored at 3 pixels to a unit, which is 4 to a logical pixel.
"""

from kit import *

UNIT, PIXEL = 3, 4
UP = 1  # quarter turns that make a left arrow point up


def arrow(width, height, ramp):
    """Pointing left."""
    w, h = width - 2, height - 2
    return Canvas(w, h).polygon([(-0.5, h / 2), (w, 0), (w, h)], ramp).bevelled().outlined()


def stepper(size, ramp, plus):
    face = Canvas(size - 2, size - 2).ball(0, 0, size - 2, size - 2, ramp).outlined()
    arm = size // 2 + size // 2 % 2 + size % 2
    thickness = 2 + size % 2
    sign = Canvas(arm, arm).rect(0, (arm - thickness) // 2, arm, thickness, WHITE[3])
    if plus:
        sign.paste(sign.turned().at(0, 0))
    return face.paste_centred(sign.silhouette(ramp[0]), 0, 1).paste_centred(sign)


def knob():
    return Canvas(4, 15, GOLD[2]).bevelled().rect(1, 5, 2, 1, GOLD[1]).rect(1, 8, 2, 1, GOLD[1]).outlined()


def marker():
    """In the sheet's own pixels, as it is stretched to the row: both ends, and the middle between them."""
    width, height = 24 * UNIT, 26 * UNIT
    frame = Canvas(width, height)
    for inset, colour in ((0, ORANGE[1]), (3, GOLD[2]), (9, CLEAR)):
        frame.rect(inset, inset, width - 2 * inset, height - 2 * inset, colour, radius=12 - inset)
    return frame


@image("BUTTONEFFECT")
def controls():
    canvas = Canvas(128 * UNIT, 114 * UNIT).paste(marker(), 70 * UNIT, UNIT)
    for (u, v, w, h), piece in {
        (0, 57, 15, 20): arrow(11, 15, GOLD),
        (15, 57, 15, 20): arrow(11, 15, GOLD).flipped(),
        (31, 57, 20, 26): arrow(15, 19, ORANGE),
        (52, 57, 20, 26): arrow(15, 19, ORANGE).flipped(),
        (0, 3, 18, 14): arrow(10, 13, GOLD).turned(UP),
        (0, 18, 18, 14): arrow(10, 13, GOLD).turned(-UP),
        (22, 0, 25, 17): arrow(12, 17, ORANGE).turned(UP),
        (22, 21, 25, 17): arrow(12, 17, ORANGE).turned(-UP),
        (1, 85, 22, 21): stepper(15, BLUE, plus=False),
        (24, 85, 22, 21): stepper(15, RED, plus=True),
        (47, 85, 28, 28): stepper(21, SKY, plus=False),
        (76, 85, 28, 28): stepper(21, ORANGE, plus=True),
        (73, 57, 9, 23): knob(),
    }.items():
        canvas.paste(Canvas(w * UNIT, h * UNIT).paste_centred(piece.scaled(PIXEL)), u * UNIT, v * UNIT)
    return canvas


@image("NOTES")
def notes(lang):
    words = lettering({"ja": "ご注意", "en": "Notes"}[lang], WHITE[3])
    label = plate(47, 16, PINE).paste_centred(words)
    return Canvas(63 * UNIT, 22 * UNIT).paste_centred(label.scaled(PIXEL))
