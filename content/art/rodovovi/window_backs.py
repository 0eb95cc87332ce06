"""Patterns, ribbons and little scenes behind a window's contents."""

from kit import *
from shared.baseball import baseball


@image("SUBWINDOW_PATTERN_EDIT")
def mown_lawn():
    canvas = Canvas(30, 30, GRASS[2]).rect(0, 0, 15, 15, PINE[3]).rect(15, 15, 15, 15, PINE[3])
    return canvas.sprinkle(GRASS[3], GRASS[2], 0.03).sprinkle(GRASS[1], PINE[3], 0.03, seed=1)


@image("SUBWINDOW_PATTERN_RESULT")
def balls_on_blue():
    ball = baseball(12).swapped({WHITE: SKY[3], RED: SKY[2], INK: SKY[2]})
    spark = mask(".#.\n###\n.#.", SKY[3])
    return Canvas(36, 36, SKY[2]).paste(ball, 3, 3).paste(ball, 21, 21).paste(spark, 25, 7).paste(spark, 7, 25)


@image("NEWSTITLE")
def news_ribbon():
    tail = Canvas(20, 17).polygon([(0, 0), (20, 0), (20, 17), (0, 17), (6, 8.5)], ORANGE[1]).outlined()
    band = Canvas(168, 19, ORANGE[2]).bevelled()
    for x in range(3, 166, 4):
        band.rect(x, 1, 2, 1, GOLD[3]).rect(x, 17, 2, 1, ORANGE[3])
    canvas = Canvas(194, 28).paste(tail, 0, 8).paste(tail.flipped().at(0, 0), 172, 8)
    return canvas.paste(band.outlined(), 12, 2)


@image("SUBWINDOW_CHARA_DEFFENCEBACK")
def little_diamond():
    def diamond(x, y, half):
        return [(x - half, y), (x, y - half / 2), (x + half, y), (x, y + half / 2)]

    canvas = Canvas(96, 50).polygon(diamond(48, 25.5, 47), WOOD[1]).polygon(diamond(48, 23.5, 47), GRASS[2])
    canvas.sprinkle(GRASS[3], GRASS[2], 0.06).sprinkle(GRASS[1], GRASS[2], 0.04, seed=3)
    canvas.polygon(diamond(48, 23, 27), WOOD[3]).sprinkle(SAND[2], WOOD[3], 0.08).polygon(diamond(48, 23, 11), GRASS[1])
    canvas.lines([(15, 14 + 1), (48, 31), (81, 15)], WHITE[3]).paint(~Canvas(96, 50).polygon(diamond(48, 24.5, 48), WHITE).solid, CLEAR)
    for x, y in ((48, 30), (64, 22), (48, 15), (32, 22)):
        canvas.rect(x - 2, y, 4, 2, WHITE[3]).rect(x - 1, y - 1, 2, 1, WHITE[3])
    return canvas.ellipse(45, 21, 6, 4, WOOD[3]).outlined(grow=False)


@image("MANUAL_SCOREBOARD")
def little_scoreboard():
    board = Canvas(28, 32).rect(4, 20, 2, 12, STONE[1]).rect(22, 20, 2, 6, STONE[1]).rect(0, 6, 28, 16, PINE[1]).bevelled()
    for y, runs in ((8, "0102"), (15, "2013")):
        board.paste(lettering(runs, GOLD[3], SMALL, spacing=2), 7, y).rect(2, y + 1, 3, 3, RED[2] if y == 8 else SKY[2])
    return board.rect(13, 0, 1, 6, STONE[3]).polygon([(14, 0), (21, 2), (14, 4.5)], RED[2]).outlined()
