"""The bars at the top and the foot of the school screen, and the plates on them."""

from kit import *


def strip(width, height):
    """Even along its length, since the game repeats the middle."""
    canvas = Canvas(width, height, BLUE[1]).bands(0, 1, width, height - 2, [BLUE[2], BLUE[1], BLUE[1]], blend=0)
    return canvas.rect(0, 0, width, 1, BLUE[3]).rect(0, height - 1, width, 1, BLUE[0])


@image("TOPBAR")
def top_bar():
    return strip(200, 20).rect(0, 18, 200, 1, GOLD[2])


@image("BTMBAR")
def bottom_bar():
    return strip(290, 23).rect(0, 0, 290, 1, BLUE[0]).rect(0, 1, 290, 1, GOLD[2]).rect(0, 2, 290, 1, BLUE[3])


add_image("BTMBAR_BUTTON", button(48, 20, BLUE).swapped({BLUE[3]: SKY[3], BLUE[2]: SKY[1], BLUE[1]: BLUE[2]}))


@image("TOPBAR_CLOCK")
def clock_plate():
    face = Canvas(12, 12).ellipse(0, 0, 12, 12, GOLD[2]).bevelled().ellipse(1, 1, 10, 10, WHITE[3])
    face.rect(5, 3, 1, 4, INK[1]).rect(5, 6, 3, 1, INK[1]).dot(5, 1, RED).dot(10, 6, RED).dot(1, 6, RED).dot(5, 10, RED)
    canvas = Canvas(61, 16).rect(0, 0, 61, 16, BLUE[0], radius=3)
    return canvas.paste(face.outlined(), 2, 1)


@image("TOPBAR_MONEY")
def money_plate():
    coin = Canvas(10, 10).ball(0, 0, 10, 10, GOLD).rect(4, 2, 1, 6, GOLD[3]).rect(5, 2, 1, 6, GOLD[1]).outlined()
    return PANEL(83, 16).paste(coin, 7, 2).paste(coin, 3, 2)
