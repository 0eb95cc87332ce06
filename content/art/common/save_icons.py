"""The marks of the save slots: a scorebook for the manual save, and one with a clock for the automatic."""

from kit import *

BOOK = grid(
    """
    .133333333332.
    s122222222222w
    .122wwwwwww22w
    s122wsssssw22w
    .122wwwwwww22w
    s122222222222w
    .12222www2222w
    s1222rwwwr222w
    .1222wrwrw222w
    s1222rwwwr222w
    .12222www2222w
    .111111111111w
    ..wwwwwwwwwwww
    """,
    {"0123": BLUE, "w": WHITE[3], "s": STONE[2], "r": RED},
).outlined(INK[1])


def clock():
    face = Canvas(11, 11).ellipse(0, 0, 11, 11, GOLD[2]).ellipse(1, 1, 9, 9, WHITE[3])
    return face.rect(5, 2, 1, 4, INK[1]).rect(5, 5, 3, 1, RED[2]).outlined(INK[1])


@image("SAVELOAD")
def slot_icons():
    canvas = Canvas(27, 43).paste(BOOK.at(0, 0), 6, 3)
    return canvas.paste(BOOK.swapped({BLUE: PINE}).at(0, 0), 4, 24).paste(clock().at(0, 0), 14, 30)
