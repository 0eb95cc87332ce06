"""Menu plates and icons, soft keys, page arrows, and the marks that sit on them."""

import math

from kit import *
from shared.baseball import baseball
from shared.trophies import cup

# The main menu centres its labels two pixels left of the middle of this sheet.
ICON_CELL = (36, 25)

add_sheet("MENU_PLATE", [button(87, 25, BLUE).swapped({BLUE[2]: BLUE[1], BLUE[1]: BLUE[0], BLUE[3]: BLUE[2]}), button(87, 25, ORANGE)], columns=1)


@image("MAINMENU_BACK")
def main_menu_back():
    canvas = button(32, 34, BLUE).rect(2, 2, 28, 20, SKY[2], radius=3)
    return canvas.rect(2, 2, 28, 11, SKY[3], radius=3).dither(2, 11, 28, 4, SKY[3])


def cap_and_ball():
    cap = Canvas(21, 15).ball(2, 1, 15, 22, RED).rect(0, 12, 21, 3, CLEAR).rect(8, 0, 3, 1, RED[1])
    cap.rect(9, 11, 12, 3, RED[1], radius=1).rect(10, 11, 10, 1, RED[3]).paste(lettering("P", font=SMALL), 10, 4)
    return Canvas(25, 20).paste(cap.outlined(), 2, 0).paste(baseball(10), 0, 10)


def school():
    canvas = Canvas(24, 18).rect(0, 8, 24, 10, SAND[3]).rect(0, 6, 24, 2, RED[2]).rect(8, 4, 8, 14, SAND[2])
    canvas.polygon([(6, 4.5), (12, -1), (18, 4.5)], RED[2]).ellipse(9, 5, 6, 6, WHITE[3]).rect(12, 6, 1, 3, INK[1]).dot(13, 8, INK[1])
    for x in (1, 5, 17, 21):
        canvas.rect(x, 10, 2, 2, SKY[1]).rect(x, 14, 2, 2, SKY[1])
    return canvas.rect(10, 13, 4, 5, WOOD[1]).outlined()


def clipboard():
    canvas = Canvas(16, 18).rect(0, 1, 16, 17, WOOD[2], radius=1).rect(2, 3, 12, 13, WHITE[3]).rect(5, 0, 6, 3, STONE[2])
    for x, height, ramp in ((3, 4, BLUE), (7, 6, GRASS), (11, 9, RED)):
        canvas.rect(x, 14 - height, 2, height, ramp[2])
    return canvas.rect(3, 14, 10, 1, STONE[1]).outlined()


def hammer_and_bricks():
    wall = Canvas(15, 9, SAND[2])
    for x, y in ((0, 0), (5, 0), (10, 0), (-2, 3), (3, 3), (8, 3), (13, 3), (0, 6), (5, 6), (10, 6)):
        wall.rect(max(x, 0), y, 4 + min(x, 0), 2, ORANGE[1])
    hammer = Canvas(17, 17).line(2, 15, 10, 6, WOOD[3], 2).polygon([(4, 3), (8, -0.5), (17, 8), (13, 12)], STONE[2]).bevelled()
    return Canvas(26, 20).paste(wall.outlined(), 9, 9).paste(hammer.outlined(), 0, 0)


@sheet("MAINMENU_ICON", columns=1)
def main_menu_icons():
    locked = lettering("?", STONE, bold=True, outline=True, scale=2)
    icons = (cup(18, GOLD), cap_and_ball(), school(), clipboard(), hammer_and_bricks(), locked)
    return [Canvas(*ICON_CELL).paste_centred(icon, -2, 1) for icon in icons]


def tag(word, ramp):
    letters = lettering(word, font=SMALL)
    return plate(letters.width + 4, 9, ramp).paste_centred(letters)


add_image("NEW_MARK", tag("NEW", RED))
# For a list row whose first column leaves it only the seven rows between two badges.
add_image("NEW_MARK_SMALL", plate(tag("NEW", RED).width, 7, RED).paste_centred(lettering("NEW", font=SMALL)))
add_image("GET_MARK", tag("GET", PINE))
add_image("MENU_BADGE", Canvas(13, 13).ball(0, 0, 13, 13, RED).outlined(WHITE[3]))

add_image("SOFTKEY", button(46, 24, BLUE))
add_image("SOFTKEY_PRESSED", button(46, 24, BLUE, pressed=True))
add_sheet("SOFTKEY_CHANGE", [button(36, 27, PINE), button(36, 27, PINE, pressed=True)])


@image("SOFTKEY_CHANGE_MARK")
def change_mark():
    arrow = mask(".......#..\n.......##.\n##########\n.......##.\n.......#..", WHITE[3])
    pair = Canvas(15, 10).paste(arrow, 5, 0).paste(arrow.flipped().at(0, 0).silhouette(GOLD[3]), 0, 5)
    return Canvas(36, 16).paste_centred(pair.outlined(PINE[0]), 0, 1)


@sheet("SOFTKEY_SYMBOL")
def soft_key_symbols():
    """Save and system, each dim and then bright."""
    disk = Canvas(12, 12, ORANGE[2]).dot(11, 0, CLEAR).bevelled().rect(3, 0, 6, 4, STONE[3]).rect(6, 1, 2, 2, INK[2])
    disk.rect(2, 6, 8, 6, WHITE[3]).rect(3, 8, 6, 1, STONE[1]).rect(3, 10, 6, 1, STONE[1])
    gear = Canvas(12, 12).ellipse(1, 1, 10, 10, WHITE[2])
    for n in range(8):
        gear.rect(round(5 + 5 * math.sin(n * math.pi / 4)), round(5 + 5 * math.cos(n * math.pi / 4)), 2, 2, WHITE[2])
    symbols = [symbol.outlined(BLUE[0]) for symbol in (disk, gear.ellipse(4, 4, 4, 4, CLEAR))]
    return [frame for symbol in symbols for frame in (symbol.tinted(STONE), symbol)]


@sheet("SUBWINDOW_ARROW")
def page_arrows():
    """Left and right, the same lit, and the plate that they sit on."""
    def arrows(ramp):
        left = Canvas(15, 15).polygon([(2, 7.5), (11, 1.5), (11, 13.5)], ramp[2])
        return [side.at(0, 0).bevelled().outlined(grow=False) for side in (left, left.flipped())]

    return [*arrows(GOLD), *arrows(RED), Canvas(15, 15).rect(0, 0, 15, 15, BLUE[0].alpha(110), radius=4)]
