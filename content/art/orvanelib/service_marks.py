"""The language button and the wait mark. The game draws them at half size, so they are doubled here."""

import math

from kit import *
from shared.baseball import baseball

SPINNER_DOTS = 12  # the game turns it by 30 degrees a step

GLOBE = grid(
    """
    ..22222..
    .3gg2222.
    3gggg22g2
    23gg22gg1
    222g222G1
    22ggg2211
    222gG2211
    .22G2111.
    ..11111..
    """,
    {"0123": SKY, "g": GRASS[3], "G": GRASS[1]},
)


@sheet("LANGUAGE_BUTTON", options="bin")
def language_button():
    canvas = button(26, 26).paste_centred(GLOBE.outlined(BLUE[0]), dy=-4)
    return [canvas.paste_centred(lettering("LANG", font=SMALL), dy=6).scaled(2).centred()]


@sheet("WAIT_BACK", options="bin")
def wait_back():
    canvas = Canvas(56, 56).rect(0, 0, 56, 56, INK[0].alpha(200), radius=8)
    return [canvas.paste_centred(baseball(18)).scaled(2).centred()]


@sheet("WAIT_SPINNER", options="bin,bi")
def wait_spinner():
    canvas = Canvas(96, 96)
    for dot in range(SPINNER_DOTS):
        angle, size = 2 * math.pi * dot / SPINNER_DOTS, 6 + dot * 0.8
        x, y = 48 + 38 * math.sin(angle), 48 - 38 * math.cos(angle)
        canvas.ellipse(x - size / 2, y - size / 2, size, size, WHITE[3].alpha(68 + 17 * dot))
    return [canvas.centred()]
