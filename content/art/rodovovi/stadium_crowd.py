"""The cheer squad's stand and band, and the plates of the sweep that opens a match."""

from kit import *
from shared.baseball import baseball
from shared.figure.faces import CHESTNUT
from shared.figure.facing import Facing
from shared.figure.heads import Face
from shared.figure.outfits import Outfit
from shared.figure.poses import both_hands
from shared.figure.tones import BLACK, FAIR, LINEN
from shared.figure.whole import figure
from shared.scoreboard import board, deep_plate, speech_tag, star

STEP_HEIGHT = 7


# The cheer gauge stands at x = 68, beside the stand rather than on it.
STAND_WIDTH = 67
# Where each step's top turns down; the lowest is cut short along its own slope to stay inside the frame.
STEP_CORNERS = (37, 8), (49, 20), (51, 37)


@image("MATCH_CHEER_SEAT_L", number=197)
def stand():
    """Three steps going down to the right. The batter's card hides what lies below y = 47."""
    canvas = Canvas(STAND_WIDTH, 67).paste(board(STAND_WIDTH + 4, 56, BLUE, WHITE), -4, 0)
    for step, (x, y) in enumerate(STEP_CORNERS):
        canvas.polygon([(x + 12, y + 6), (x + 12, 47), (0, 47), (0, y + 12 + x / 2)], STONE[1])
        canvas.polygon([(x, y), (x + 12, y + 6), (0, y + 12 + x / 2), (0, y + x / 2)], (SKY, SAND, SKY)[step][2])
        canvas.line(x + 11, y + 6, 0, y + 11 + x // 2, WHITE[3])
    for post in range(0, 38, 9):
        canvas.rect(post, 19 - post // 2, 1, 8, STONE[3])
    canvas.line(0, 19, 36, 1, WHITE[3])
    return canvas.rect(0, 47, STAND_WIDTH, 20, CLEAR).outlined(INK[1], grow=False)


TRUMPET = grid(
    """
    .......33
    ..3.3.332
    333333222
    .2..2.221
    .2222..11
    """,
    {"0123": GOLD},
).outlined()


@image("BRASSBAND_L", number=1216)
def band():
    blazer = Outfit(BLUE, LINEN, FAIR, collar=LINEN, badge=GOLD)
    faces = Face("spiky", CHESTNUT, "keen", "grin"), Face("ponytail", BLACK, "lashes", "grin", "blush")
    canvas = Canvas(44, 26)
    for face, (x, y) in zip(faces, ((30, 24), (17, 31))):
        canvas.paste(figure(face, blazer, both_hands(2, 5, 9), list(Facing)[0]), x, y)
        canvas.paste(TRUMPET.at(0, 0), x + 1, y - 13)
    return canvas


@image("TOMATCH_TITLEBACK", number=1217)
def stadium_plate():
    canvas = Canvas(168, 30)
    for x, notch in ((0, 5), (168, 163)):
        inner = 16 if x == 0 else 152
        canvas.polygon([(x, 14), (inner, 14), (inner, 29), (x, 29), (notch, 21.5)], RED[1])
    canvas = canvas.outlined(RED[0], grow=False).paste(deep_plate(148, 18, BLUE), 10, 10)
    canvas.rect(13, 25, 142, 1, GOLD[2]).paste(baseball(13).at(0, 0), 77, 0)
    return canvas.paste(star().at(0, 0), 65, 3).paste(star().at(0, 0), 93, 3)


@image("TOMATCH_CUSTOMERBACK", number=1218)
def crowd_panel():
    canvas = Canvas(32, 36).bands(0, 0, 32, 28, [SKY[3], SKY[2]]).rect(0, 28, 32, 8, GRASS[2])
    canvas.rect(0, 28, 32, 1, GRASS[3]).sprinkle(GRASS[1], GRASS[2], 0.08)
    return canvas.rect(0, 0, 32, 1, BLUE[0]).rect(0, 1, 32, 2, BLUE[2]).rect(0, 3, 32, 1, WHITE[3])


# Short enough that its tail stops at the cheer gauge it stands on, clear of the megaphone.
add_image("TOMATCH_CHEERUP", speech_tag(44, 12, RED, tail=22), number=85)
