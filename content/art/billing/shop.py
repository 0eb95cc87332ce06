"""The coin shop: its two shopkeepers, the coin and the ad-free mark, and the sparkles of a delivery."""

import math

from kit import *
from shared.figure.facing import Facing
from shared.figure.hats import cap
from shared.figure.heads import Face
from shared.figure.outfits import Outfit, suit
from shared.figure.poses import STAND
from shared.figure.tones import GINGER, LINEN
from shared.figure.whole import figure, in_cell
from shared.motifs import coin

ACORN_KEEPER = (
    Face("curly", GINGER, "big", "smile", "blush"),
    Outfit(PINE, PINE, LINEN, collar=LINEN, badge=GOLD, belt=SAND, shoe=WOOD),
    lambda facing: cap(facing, WOOD, SAND, GOLD),
)
COIN_MERCHANT = (
    Face("swept", INK, "narrow", "smirk", "glasses", GOLD),
    suit(PURPLE, GOLD, badge=GOLD),
    None,
)


def keepers(facing):
    return [in_cell(figure(face, outfit, STAND, facing, hat=hat)) for face, outfit, hat in (ACORN_KEEPER, COIN_MERCHANT)]


@sheet("SEB_OWNER_L")
def owners_left():
    return keepers(Facing.DOWN_LEFT)


@sheet("SEB_OWNER_R")
def owners_right():
    return keepers(Facing.DOWN_RIGHT)


@sheet("SEB_TICKET")
def ticket():
    return [coin(11).centred()]


@sheet("SEB_AD_OFF")
def ad_off():
    screen = Canvas(13, 11).rect(0, 0, 13, 9, SKY[2], radius=1).rect(2, 2, 9, 5, WHITE[3])
    screen.paste(lettering("AD", RED, SMALL), 3, 2).rect(5, 9, 3, 2, STONE[1])
    screen.line(1, 8, 11, 0, RED[1], 2)
    return [screen.outlined(BLUE[0]).centred()]


def sparkle(size, ramp):
    star = Canvas(size, size)
    middle = size // 2
    star.line(middle, 0, middle, size - 1, ramp[3]).line(0, middle, size - 1, middle, ramp[3])
    return star.dot(middle, middle, WHITE[3]).centred()


@sheet("SEB_GET")
def rays():
    frames = []
    for step in range(8):
        canvas = Canvas(48, 48)
        for ray in range(8):
            angle = 2 * math.pi * (ray + step / 8) / 8
            x, y = 24 + 20 * math.cos(angle), 24 + 20 * math.sin(angle)
            canvas.polygon([(24, 24), (x - 3 * math.sin(angle), y + 3 * math.cos(angle)),
                            (x + 3 * math.sin(angle), y - 3 * math.cos(angle))], GOLD[3].alpha(110))
        frames.append(canvas.ellipse(14, 14, 20, 20, WHITE[3].alpha(120)).centred())
    return frames


@sheet("SEB_EFFECT00")
def twinkle():
    return [sparkle(size, GOLD) for size in (3, 5, 7, 5)]


@sheet("SEB_FOUNDATION")
def counter():
    top = Canvas(40, 12).rect(0, 0, 40, 4, WOOD[3]).rect(0, 4, 40, 8, WOOD[2])
    top.rect(2, 6, 36, 1, WOOD[1]).rect(2, 9, 36, 1, WOOD[1])
    return [top.outlined(WOOD[0]).standing()]


def pointer(ramp, dy):
    arrow = grid(
        """
        .33.
        3222
        2221
        .11.
        """,
        {"0123": ramp},
    ).outlined()
    return arrow.at(arrow.width // 2, arrow.height - dy)


@sheet("SEB_TALK_ASSIST00R")
def talk_next():
    return [pointer(SKY, 0), pointer(SKY, 1)]


@sheet("SEB_TALK_ASSIST01R")
def talk_last():
    return [pointer(ORANGE, 0), pointer(ORANGE, 1)]


@sheet("SEB_JUMP_ASSIST00")
def jump_small():
    return [sparkle(5, SKY), sparkle(3, SKY)]


@sheet("SEB_JUMP_ASSIST01")
def jump_large():
    return [sparkle(7, PINK), sparkle(5, PINK)]
