"""The app line-up's window and parts sheet.

The screen gives every source rectangle in a nominal width (320 for the window, 512 for the parts) and
scales it to the skin's real width. These skins are drawn at three quarters of it, the size at which the
240-unit square shows them, so that each pixel lands on one pixel of the screen.
"""

import math

from kit import *
from shared.baseball import baseball
from shared.pointers import HAND

SCALE = 0.75
WINDOW_WIDTH, PARTS_WIDTH, PARTS_HEIGHT = 320, 512, 236


def real(value):
    """A nominal coordinate as the screen scales it."""
    return math.floor(value * SCALE + 0.1)


def place(sheet, canvas, sx, sy):
    """Pastes a part at the real place of its nominal corner."""
    return sheet.paste(canvas.at(0, 0), real(sx), real(sy))


def size(w, h):
    return real(w), real(h)


# The window: a cream title, a sky-blue body behind the rows, a night-blue foot for the hint.

TITLE_BOTTOM, FOOT_TOP = real(37), real(280)


def window():
    w = h = real(WINDOW_WIDTH)
    canvas = Canvas(w, h).rect(0, 0, w, h, BLUE[1], radius=6)
    canvas.rect(2, 2, w - 4, TITLE_BOTTOM - 2, SAND[3], radius=4).rect(2, 8, w - 4, TITLE_BOTTOM - 8, SAND[3])
    canvas.rect(2, TITLE_BOTTOM - 2, w - 4, 2, SAND[1])
    body = Canvas(w - 4, FOOT_TOP - TITLE_BOTTOM - 2, SKY[3])
    for y in range(6, body.height, 12):
        for x in range(6 + y % 24, body.width, 24):
            body.dot(x, y, SKY[2]).dot(x + 1, y, WHITE[3])
    canvas.paste(body, 2, TITLE_BOTTOM)
    canvas.rect(2, FOOT_TOP, w - 4, h - FOOT_TOP - 2, BLUE[0], radius=3).rect(2, FOOT_TOP, w - 4, 4, BLUE[0])
    canvas.rect(2, FOOT_TOP - 2, w - 4, 2, BLUE[2])
    for x in (10, w - 11):
        canvas.paste(baseball(7), x - 3, 12)
    return canvas.box(0, 0, w, h, BLUE[0]).dot(0, 0, CLEAR).dot(w - 1, 0, CLEAR).dot(0, h - 1, CLEAR).dot(
        w - 1, h - 1, CLEAR
    )


# The parts: two row frames, the focused row's marks, the corner marks, the dialog's band, button and
# arrows, and the scroll thumb plain and touched.


def row_frame(focused):
    w, h = size(254, 70)
    rim, face = (GOLD, BLUE) if focused else (BLUE, INK)
    frame = Canvas(w, h).rect(0, 0, w, h, rim[0], radius=4).rect(1, 1, w - 2, h - 2, rim[2], radius=3)
    frame.rect(3, 3, w - 6, h - 6, face[1], radius=2).rect(3, 3, w - 6, 2, face[2])
    frame.paste(well(44, 44, SAND), 5, 4)
    if focused:
        frame.rect(1, 1, w - 2, 1, rim[3])
    return frame


# Both marks keep to the bottom of their cells, below the row's text.


def tap_mark(phase):
    """A pointing hand that taps the icon."""
    return Canvas(*size(20, 22)).paste(HAND, 1, 5 + phase * 2)


def go_mark(phase):
    """A "go" arrow that nudges to the right."""
    w, h = size(29, 24)
    arrow = Canvas(15, 11).polygon([(0, 3), (8, 3), (8, 0), (14, 5.5), (8, 11), (8, 8), (0, 8)], GOLD)
    return Canvas(w, h).paste(arrow.bevelled().outlined(), 2 + phase * 2, h - 13)


def bouncing_ball(phase):
    return Canvas(*size(38, 30)).paste(baseball(12), 8, 8 - phase * 5).rect(9, 20, 11, 2, SHADOW)


def twinkle(phase):
    w, h = size(35, 30)
    star = Canvas(15, 15).polygon(
        [(7.5, 0), (9.5, 5), (15, 5.5), (11, 9), (12, 15), (7.5, 12), (3, 15), (4, 9), (0, 5.5), (5.5, 5)], GOLD
    )
    star = star.bevelled().outlined()
    canvas = Canvas(w, h).paste(star, 5, 3)
    small = (3, 17) if phase else (19, 3)
    return canvas.rect(small[0] + 1, small[1], 1, 3, WHITE[3]).rect(small[0], small[1] + 1, 3, 1, WHITE[3])


def band():
    """The dialog's band, one column that the screen stretches across."""
    w, h = size(20, 128)
    return Canvas(w, h, INK[0]).rect(0, 0, w, 2, SKY[3]).rect(0, 2, w, 2, SKY[1]).rect(0, h - 4, w, 2, SKY[1])\
        .rect(0, h - 2, w, 2, SKY[3]).rect(0, 4, w, h - 8, INK[1])


def arrow(phase, pointing_right):
    w, h = size(31, 32)
    head = Canvas(w, h).polygon([(3, 3), (18, 12), (3, 21)], ORANGE).bevelled().outlined(grow=False)
    head = Canvas(w, h).paste(head, phase * 3, 0)
    return head if pointing_right else head.flipped().at(0, 0)


def thumb(touched):
    ramp = GOLD if touched else STONE
    w = real(12)
    return (
        Canvas(w, real(2), ramp[0]),
        Canvas(w, real(43), ramp[2]).rect(0, 0, 1, real(43), ramp[0]).rect(w - 1, 0, 1, real(43), ramp[0])
        .rect(1, 0, 2, real(43), ramp[3]),
        Canvas(w, real(2), ramp[0]),
    )


def parts():
    sheet = Canvas(real(PARTS_WIDTH), real(PARTS_HEIGHT))
    place(sheet, row_frame(True), 1, 1)
    place(sheet, row_frame(False), 1, 74)
    for phase in (0, 1):
        place(sheet, tap_mark(phase), 299 + 21 * phase, 26)
        place(sheet, go_mark(phase), 280 + 30 * phase, 1)
        place(sheet, bouncing_ball(phase), 341 + 40 * phase, 1)
        place(sheet, twinkle(phase), 420 + 36 * phase, 1)
        place(sheet, arrow(phase, True), 280 + 32 * phase, 49)
        place(sheet, arrow(phase, False), 376 - 32 * phase, 49)
    place(sheet, band(), 258, 2)
    place(sheet, button(*size(127, 28), ORANGE), 147, 175)
    for touched, t in ((False, 0), (True, 46)):
        top, body, bottom = thumb(touched)
        place(sheet, top, 1, 145 + t)
        place(sheet, body, 1, 146 + t)
        place(sheet, bottom, 1, 188 + t)
    return sheet


add_file("lineup_window.png", window().png())
add_file("lineup_parts.png", parts().png())
