"""The game's logo, and the two buttons under it."""

import numpy as np

from kit import *
from shared.baseball import baseball

WIDTH, HEIGHT = 224, 96
PEN, FINE_PEN = 5.2, 4.3  # half the width of a stroke; the fine one keeps tight curves open
SLANT = 0.16
BASELINE = 58


def arc(cx, cy, rx, ry, start, end):
    """Points along an ellipse; degrees run clockwise from the right."""
    angles = np.radians(np.linspace(start, end, 20))
    return list(zip(cx + rx * np.cos(angles), cy + ry * np.sin(angles)))


# Each letter is strokes of a round pen, from its left end on the baseline; y is negative upwards.
LETTERS = (
    (12, PEN, [[(0, 0), (0, -44), (10, -44), *arc(11, -31.5, 13, 12.5, -90, 90), (0, -19)]]),
    (46, FINE_PEN, [[(1, -14), (23, -14), *arc(11.5, -13, 11.5, 14.3, -5, -305)]]),
    (84, PEN, [[(0, 0), (0, -27)], arc(13, -14, 13, 12.5, 180, 285)]),
    (114, FINE_PEN, [[*arc(9, -20.5, 9, 7.1, -35, -250), *arc(9, -6.3, 9.5, 7.1, -70, 150)]]),
    (147, PEN, [[(0, 0), (0, -27)], [(0, -42), (0, -42.5)]]),
)


def stroked(canvas, points, pen):
    x, y = (axis + 0.5 for axis in canvas.coordinates())
    covered = np.zeros_like(x + y, bool)
    for (x0, y0), (x1, y1) in zip(points, points[1:]):
        along = np.clip(((x - x0) * (x1 - x0) + (y - y0) * (y1 - y0)) / max((x1 - x0) ** 2 + (y1 - y0) ** 2, 1e-6), 0, 1)
        covered |= np.hypot(x - x0 - along * (x1 - x0), y - y0 - along * (y1 - y0)) < pen
    return covered


def word():
    canvas = Canvas(WIDTH, HEIGHT)
    covered = np.zeros((HEIGHT, WIDTH), bool)
    for left, pen, strokes in LETTERS:
        for stroke in strokes:
            covered |= stroked(canvas, [(10 + left + x - y * SLANT, BASELINE + y) for x, y in stroke], pen)
    canvas.bands(0, 6, WIDTH, 60, [GOLD[3], GOLD[2], GOLD[2], GOLD[2], ORANGE[3], ORANGE[2]], blend=4)
    letters = canvas.paint(~covered, CLEAR).bevelled().outlined(RED[0], grow=False)
    return letters.paste(ball(), 169, BASELINE - 34)


def ball():
    """The last letter."""
    canvas = baseball(40)
    seams = canvas.pixels == RED[2]
    rows = canvas.coordinates()[1] % 4 == 1
    for dx in (-1, 1):
        canvas.paint(np.roll(seams & rows, dx, 1) & (canvas.pixels != INK[1]) & canvas.solid, RED[2])
    return canvas


def ribbon(lang):
    words = {"ja": lettering("目指せ、全国大会！", WHITE[3], gothic(13)),
             "en": lettering("SCHOOL BASEBALL CLUB", WHITE[3], bold=True)}[lang]
    width = 188
    canvas = Canvas(width, 22)
    tail = Canvas(22, 16).polygon([(0, 0), (22, 0), (22, 16), (0, 16), (6, 8)], RED[1])
    canvas.paste(tail, 0, 6).paste(tail.flipped().at(0, 0), width - 22, 6)
    band = Canvas(width - 28, 18, RED[2]).bevelled()
    band.paste_centred(words.silhouette(RED[0]), 0, 1).paste_centred(words)
    return canvas.paste(band.outlined(RED[0], grow=False), 14, 0)


SPARKLE = mask("...#...\n...#...\n..###..\n#######\n..###..\n...#...\n...#...", WHITE[3])


@image("TITLELOGO")
def logo(lang):
    face = word()
    canvas = Canvas(WIDTH, HEIGHT)
    backing = face.outlined(WHITE[3], corners=True).outlined(WHITE[3]).outlined(BLUE[1], corners=True)
    backing = backing.outlined(BLUE[0]).at(4, 4)
    for drop in (3, 2, 1):
        canvas.paste(backing.silhouette(BLUE[0]), drop // 2, drop)
    canvas.paste(backing).paste(face)
    canvas.paste(ribbon(lang).outlined(BLUE[0]).at(0, 0), 17, 70)
    for place in ((26, 10), (196, 12), (128, 16)):
        canvas.paste(SPARKLE, *place)
    # The game shows the logo at half size.
    return canvas.scaled(2)


@sheet("SELECBUTTON", number=AUTO, animation_number=0)
def menu_buttons():
    """Selected, then at rest."""
    selected = button(106, 20, ORANGE).outlined(WHITE[3])
    return [face.at(0, 1) for face in (selected, button(106, 20, BLUE).padded(1))]
