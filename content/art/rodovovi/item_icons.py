"""One icon for each row of the item table, named by its key."""

from kit import *
from rodovovi._icon_sheet import IconSheet
from rodovovi._tableware import bowl, curry_plate, dish, specks

icon = IconSheet(16, 16)


def book(c, ramp):
    c.rect(2, 0, 10, 13, ramp).rect(2, 0, 2, 14, ramp[1]).rect(4, 0, 8, 1, ramp[3])
    return c.rect(4, 11, 8, 2, WHITE[3]).rect(4, 13, 8, 1, ramp[1])


def bat(c, ramp, grip):
    c.line(1, 12, 6, 7, ramp[1], 2).line(7, 6, 11, 2, ramp, 3).line(7, 5, 11, 1, ramp[3])
    return c.line(9, 6, 12, 3, ramp[1]).line(2, 11, 4, 9, grip, 2).rect(0, 11, 2, 2, ramp).dot(2, 13, ramp)


def mitt(c, ramp):
    c.ball(2, 3, 11, 11, ramp)
    for x, y in ((4, 1), (7, 0), (10, 1)):
        c.rect(x, y, 3, 6, ramp).rect(x + 2, y + 1, 1, 5, ramp[1]).dot(x, y, ramp[3])
    c.line(1, 5, 3, 9, ramp, 3).ellipse(5, 7, 5, 4, ramp[1]).line(2, 3, 4, 5, SAND[3])
    return c.rect(5, 12, 6, 1, SAND[3])


def stitched_ball(c):
    c.ball(1, 1, 12, 12, WHITE)
    return c.lines([(3, 3), (4, 5), (4, 8), (3, 10)], RED).lines([(10, 3), (9, 5), (9, 8), (10, 10)], RED)


def sparkle(c, x, y):
    return c.rect(x - 1, y, 3, 1, GOLD[3]).rect(x, y - 1, 1, 3, GOLD[3]).dot(x, y, WHITE[3])


@icon
def candy(c):
    c.polygon([(0, 3), (5, 7), (0, 11)], PINK[3]).polygon([(14, 3), (9, 7), (14, 11)], PINK[3])
    return c.ball(3, 3, 8, 8, RED).line(8, 4, 5, 9, WHITE[3])


@icon
def chocolate(c):
    c.rect(2, 0, 10, 8, WOOD[1])
    for x in (2, 5, 8):
        c.rect(x + 1, 1, 2, 2, WOOD).rect(x + 1, 4, 2, 2, WOOD)
    return c.rect(2, 7, 10, 7, RED).rect(2, 7, 10, 1, WHITE[3]).rect(4, 10, 6, 2, GOLD)


@icon
def ice_cream(c):
    c.polygon([(3, 7), (11, 7), (7, 15)], ORANGE[3]).line(5, 8, 7, 11, ORANGE[1])
    return c.ball(3, 0, 8, 8, PINK).rect(2, 6, 10, 2, PINK, 1).dot(9, 8, PINK[1])


@icon
def dango(c):
    return (
        c.line(0, 13, 13, 0, WOOD[3]).ball(1, 7, 6, 6, GRASS).ball(4, 4, 6, 6, WHITE).ball(7, 1, 6, 6, PINK)
    )


@icon
def doughnut(c):
    c.ball(0, 2, 14, 11, ORANGE).ellipse(1, 1, 12, 9, PINK).ellipse(5, 4, 4, 4, CLEAR)
    return specks(specks(c, WHITE[3], (3, 4), (9, 2), (10, 7)), SKY, (5, 2), (11, 4), (3, 7))


@icon
def pudding(c):
    dish(c).polygon([(4, 3), (10, 3), (12, 11), (2, 11)], GOLD).line(4, 6, 3, 10, GOLD[3])
    return c.rect(4, 3, 6, 2, WOOD[1]).dot(8, 5, WOOD[1]).rect(6, 1, 2, 2, RED)


@icon
def shortcake(c):
    c.rect(1, 7, 12, 6, GOLD[3]).rect(1, 9, 12, 2, WHITE[3]).polygon(
        [(1, 8), (10, 2), (13, 5), (13, 8)], WHITE[3]
    )
    return specks(c, RED, (3, 9), (4, 10), (7, 9), (8, 10), (11, 9)).ball(7, 0, 4, 5, RED)


@icon
def tomato(c):
    return c.ball(0, 3, 14, 11, RED).line(4, 3, 10, 4, PINE).line(5, 5, 9, 2, PINE).rect(7, 1, 1, 3, PINE[1])


@icon
def apple(c):
    c.ball(1, 3, 12, 11, RED).rect(6, 3, 2, 1, CLEAR).rect(6, 13, 2, 1, CLEAR)
    return c.rect(6, 1, 1, 4, WOOD[1]).ellipse(7, 0, 5, 3, GRASS)


@icon
def banana(c):
    c.ellipse(-1, 0, 15, 13, GOLD[1]).ellipse(-1, 0, 14, 12, GOLD).ellipse(-3, -3, 13, 12, CLEAR)
    return c.rect(9, 0, 2, 2, WOOD[1]).dot(0, 9, WOOD[1]).lines([(10, 4), (8, 8), (4, 9)], GOLD[3])


@icon
def strawberry(c):
    c.polygon([(2, 7), (12, 7), (8, 14), (6, 14)], RED[1]).ball(2, 2, 10, 9, RED)
    specks(c, GOLD[3], (4, 7), (7, 6), (10, 7), (6, 9), (8, 9), (7, 12))
    return c.polygon([(3, 1), (11, 1), (7, 5)], GRASS).dot(7, 0, PINE)


@icon
def watermelon(c):
    c.ellipse(0, -4, 14, 16, PINE).ellipse(1, -4, 12, 14, GRASS[3]).ellipse(2, -4, 10, 13, RED)
    return specks(c.rect(0, 0, 14, 3, CLEAR), INK[1], (4, 5), (6, 7), (7, 4), (9, 6))


@icon
def melon(c):
    c.ball(1, 2, 12, 12, GRASS)
    for n in (0, 3):
        c.line(3 + n, 5 - n // 2, 8 + n, 11 - n, SAND[3]).line(3 + n, 9 + n // 2, 8 + n, 4 + n, SAND[3])
    return c.rect(4, 0, 6, 1, PINE).rect(6, 1, 1, 2, PINE)


@icon
def rice_ball(c):
    c.polygon([(6, 1), (8, 1), (14, 11), (12, 13), (2, 13), (0, 11)], WHITE)
    return c.bevelled().rect(4, 8, 6, 5, PINE[0]).dot(7, 5, RED)


@icon
def bread(c):
    return specks(c.ball(0, 3, 14, 10, ORANGE).rect(2, 11, 10, 1, SAND), INK[1], (6, 5), (8, 5), (7, 7))


@icon
def boiled_egg(c):
    return c.ball(2, 0, 10, 14, WHITE).ball(4, 5, 6, 6, GOLD)


@icon
def sandwich(c):
    for shift, ramp in ((3, SAND[2]), (2, GRASS), (1, RED), (0, SAND[3])):
        c.polygon([(0, 10 + shift), (7, 1 + shift), (14, 10 + shift)], ramp)
    return c


@icon
def grilled_fish(c):
    c.polygon([(9, 7), (14, 3), (14, 11)], WOOD).ball(0, 3, 11, 8, STONE).rect(2, 9, 7, 1, WHITE[3])
    return c.dot(2, 6, INK[0]).line(6, 5, 5, 7, WOOD[1]).line(8, 5, 7, 7, WOOD[1])


@icon
def ramen(c):
    bowl(c, RED, GOLD).rect(3, 5, 3, 2, WOOD).rect(8, 5, 2, 2, WHITE[3]).dot(8, 5, PINK[1])
    return c.line(7, 4, 12, 0, WOOD[3]).rect(4, 10, 6, 1, GOLD)


icon.add("curry", curry_plate(Canvas(14, 14), WOOD))


@icon
def bento(c):
    c.rect(0, 2, 14, 11, RED[1]).rect(1, 3, 6, 8, WHITE[3]).rect(3, 6, 2, 2, RED)
    return c.rect(8, 3, 5, 3, GOLD).rect(8, 7, 3, 4, WOOD).rect(11, 7, 2, 4, GRASS)


@icon
def steak(c):
    c.ellipse(0, 4, 14, 9, INK[2]).ball(1, 2, 12, 9, WOOD)
    for x in (3, 6, 9):
        c.line(x + 2, 4, x, 8, WOOD[0])
    return c.rect(6, 3, 3, 2, GOLD[3])


@icon
def sushi(c):
    c.rect(0, 10, 14, 2, WOOD[3]).rect(2, 12, 2, 2, WOOD).rect(10, 12, 2, 2, WOOD).rect(2, 6, 10, 4, WHITE[3])
    return c.rect(1, 3, 12, 4, RED, 2).line(5, 3, 4, 6, RED[3]).line(9, 3, 8, 6, RED[3])


@icon
def sports_drink(c):
    c.rect(4, 3, 7, 11, SKY[3], 2).rect(6, 0, 3, 3, BLUE).rect(4, 6, 7, 5, BLUE)
    return c.lines([(4, 9), (6, 7), (8, 9), (10, 7)], WHITE[3])


@icon
def coffee(c):
    c.ellipse(0, 10, 14, 4, WHITE[1]).box(9, 6, 4, 4, WHITE).rect(2, 4, 9, 8, WHITE[3], 2)
    return c.rect(3, 5, 7, 2, WOOD[1]).line(5, 0, 4, 2, WHITE).line(8, 0, 7, 2, WHITE)


@icon
def green_tea(c):
    return bowl(c, INK, GRASS).rect(4, 5, 3, 1, GRASS[3])


@icon
def milk(c):
    c.rect(3, 4, 8, 10, WHITE[3]).polygon([(5, 1), (9, 1), (11, 5), (3, 5)], SKY).rect(5, 0, 4, 1, WHITE[3])
    return c.rect(9, 5, 2, 9, WHITE[1]).rect(4, 7, 3, 2, INK[1]).rect(6, 11, 3, 2, INK[1])


@icon
def protein(c):
    c.rect(2, 3, 10, 11, INK[2], 2).rect(3, 0, 8, 3, RED).rect(2, 6, 10, 6, GOLD)
    return c.rect(4, 8, 6, 2, RED[1]).rect(4, 7, 1, 4, RED[1]).rect(9, 7, 1, 4, RED[1])


@icon
def notebook(c):
    return specks(book(c, SKY).rect(6, 3, 5, 3, WHITE[3]), WHITE[3], (2, 2), (2, 5), (2, 8), (2, 11))


@icon
def towel(c):
    c.rect(1, 7, 12, 5, SKY[1], 2).rect(1, 2, 12, 6, SKY[3], 2).rect(1, 8, 11, 3, SKY[3])
    return c.rect(3, 2, 1, 10, BLUE).rect(5, 2, 1, 10, BLUE)


@icon
def pillow(c):
    c.polygon([(0, 2), (7, 3), (14, 2), (13, 7), (14, 12), (7, 11), (0, 12), (1, 7)], PINK[3])
    return c.bevelled().lines([(5, 5), (8, 5), (5, 8), (8, 8)], PURPLE)


@icon
def bandage(c):
    c.line(3, 11, 11, 3, SKIN, 5).polygon([(3, 7), (7, 3), (11, 7), (7, 11)], WHITE[3])
    return specks(c, SKIN[1], (2, 11), (4, 12), (11, 2), (12, 4))


@icon
def bouquet(c):
    c.polygon([(1, 5), (13, 5), (7, 15)], SKY[3]).ellipse(1, 2, 12, 6, PINE)
    return c.ball(1, 2, 5, 5, RED).ball(8, 2, 5, 5, GOLD).ball(4, 0, 5, 5, PINK).rect(5, 10, 4, 2, RED)


@icon
def comic(c):
    return book(c, GOLD).rect(5, 1, 6, 2, RED).ball(5, 4, 6, 6, SKIN).rect(5, 4, 7, 2, BLUE).dot(9, 7, INK[0])


@icon
def dictionary(c):
    return (
        book(c, RED)
        .lines([(6, 8), (6, 3), (7, 2), (8, 2), (9, 3), (9, 8)], GOLD[3])
        .rect(6, 5, 4, 1, GOLD[3])
    )


@icon
def potted_plant(c):
    c.rect(6, 4, 1, 6, PINE[1]).ball(0, 3, 6, 4, PINE).ball(8, 3, 6, 4, PINE).ball(4, 0, 5, 6, GRASS)
    return c.rect(4, 10, 6, 4, ORANGE[1]).rect(3, 9, 8, 2, ORANGE)


@icon
def paint_set(c):
    c.ball(0, 1, 14, 12, SAND).ellipse(8, 8, 3, 3, CLEAR)
    return c.rect(2, 5, 2, 2, RED).rect(5, 3, 2, 2, BLUE).rect(9, 4, 2, 2, PINE).rect(4, 9, 2, 2, PURPLE)


@icon
def shogi_piece(c):
    c = c.polygon([(7, 0), (11, 3), (13, 14), (1, 14), (3, 3)], WOOD[3]).bevelled()
    return (
        c.rect(5, 5, 5, 1, INK[0]).rect(5, 8, 5, 1, INK[0]).rect(4, 11, 7, 1, INK[0]).rect(7, 5, 1, 6, INK[0])
    )


@icon
def dumbbell(c):
    c.rect(0, 6, 14, 2, STONE[3]).rect(1, 2, 4, 10, INK[2], 1).rect(9, 2, 4, 10, INK[2], 1)
    return c.rect(2, 3, 1, 7, INK[3]).rect(10, 3, 1, 7, INK[3])


@icon
def headphones(c):
    c.ellipse(1, 0, 12, 14, STONE).ellipse(3, 2, 8, 14, CLEAR).rect(0, 10, 14, 4, CLEAR)
    return c.ball(0, 6, 5, 8, RED).ball(9, 6, 5, 8, RED)


@icon
def microscope(c):
    c.lines([(8, 4), (11, 7), (10, 11)], STONE, 2).line(8, 1, 5, 6, WHITE[3], 3).rect(8, 0, 3, 1, INK[2])
    return c.rect(2, 9, 7, 1, SKY).rect(2, 12, 11, 2, INK[2])


@icon
def game_console(c):
    c.rect(0, 3, 14, 9, PURPLE, 3).rect(5, 4, 5, 5, GRASS[3]).rect(1, 7, 3, 1, WHITE[3]).rect(
        2, 6, 1, 3, WHITE[3]
    )
    return c.dot(12, 6, GOLD).dot(11, 8, RED[3]).rect(3, 11, 8, 1, PURPLE[1])


@icon
def bath_salts(c):
    c.rect(2, 1, 10, 13, GRASS[3]).rect(2, 0, 10, 2, PINE).ellipse(3, 9, 8, 4, RED).ellipse(
        4, 9, 6, 2, GRASS[3]
    )
    for x in (4, 6, 8):
        c.lines([(x + 1, 4), (x, 6), (x + 1, 8)], RED)
    return c


@icon
def telescope(c):
    c.line(7, 7, 4, 13, WOOD).line(7, 7, 10, 13, WOOD).line(1, 8, 4, 6, GOLD, 2)
    return c.line(5, 5, 11, 2, BLUE, 3).line(5, 4, 10, 1, BLUE[3]).rect(12, 1, 1, 3, SKY[3])


@icon
def lucky_charm(c):
    c.polygon([(5, 3), (9, 3), (11, 5), (11, 14), (3, 14), (3, 5)], RED).box(5, 0, 4, 4, WHITE[3])
    return c.rect(5, 6, 4, 7, GOLD[3]).rect(6, 7, 2, 2, RED[1]).rect(6, 10, 2, 2, RED[1])


@icon
def laptop(c):
    c.rect(2, 1, 10, 8, INK[2]).rect(3, 2, 8, 6, SKY).lines([(4, 6), (6, 4), (7, 5), (9, 3)], WHITE[3])
    return c.polygon([(2, 9), (12, 9), (14, 13), (0, 13)], STONE[3]).dither(3, 10, 8, 2, STONE[1])


@icon
def television(c):
    c.rect(0, 1, 14, 10, INK[1]).rect(1, 2, 12, 4, SKY).rect(1, 6, 12, 4, GRASS).rect(4, 12, 6, 1, INK[2])
    return c.polygon([(7, 6), (11, 8), (7, 10), (3, 8)], SAND).dot(10, 3, WHITE[3]).rect(6, 11, 2, 1, INK[2])


@icon
def bonsai(c):
    c.lines([(7, 11), (9, 8), (5, 6), (7, 3)], WOOD[1], 2).ball(3, 0, 8, 4, PINE).ball(0, 4, 6, 4, PINE)
    return c.ball(9, 4, 5, 4, PINE).rect(2, 11, 10, 1, BLUE[3]).rect(3, 12, 8, 2, BLUE)


@icon
def massage_chair(c):
    c.rect(3, 0, 8, 10, WOOD[1], 2).rect(5, 1, 4, 2, SAND[3]).rect(3, 8, 8, 3, WOOD).rect(
        4, 11, 6, 3, WOOD[1]
    )
    c.rect(0, 6, 3, 7, INK[2], 1).rect(11, 6, 3, 7, INK[2], 1)
    return specks(c, WOOD[3], (5, 4), (8, 4), (5, 6), (8, 6)).dot(12, 7, GRASS[3])


icon.add("ball", stitched_ball(Canvas(14, 14)))


@icon
def cap(c):
    c.ball(0, 2, 11, 14, BLUE).rect(0, 10, 14, 4, CLEAR).rect(6, 9, 8, 2, BLUE[1])
    return c.dot(5, 1, RED).rect(6, 5, 2, 3, WHITE[3])


@icon
def megaphone(c):
    c.polygon([(0, 6), (11, 1), (11, 13), (0, 9)], GOLD).line(1, 8, 10, 12, GOLD[1])
    return c.ellipse(9, 1, 5, 12, GOLD[3]).ellipse(10, 3, 3, 8, ORANGE[1]).rect(4, 5, 2, 5, RED)


@icon
def scorebook(c):
    return book(c, PINE).lines([(8, 2), (11, 5), (8, 8), (5, 5), (8, 2)], WHITE[3])


icon.add("wooden_bat", bat(Canvas(14, 14), WOOD, WHITE[3]))


@icon
def spikes(c):
    c.polygon([(0, 3), (6, 3), (8, 6), (13, 7), (14, 10), (0, 10)], INK[2]).rect(0, 10, 14, 1, WHITE[3])
    for x in (1, 4, 9, 12):
        c.rect(x, 11, 1, 2, STONE[3])
    return c.line(2, 8, 5, 5, RED).line(4, 8, 6, 6, RED).rect(1, 3, 4, 1, WHITE[3])


icon.add("glove", mitt(Canvas(14, 14), WOOD))


@icon
def catcher_mask(c):
    c.rect(1, 0, 12, 14, BLUE, 5).rect(3, 3, 8, 8, INK[0], 2)
    return (
        c.rect(1, 3, 12, 1, STONE[3])
        .rect(1, 7, 12, 1, STONE[3])
        .rect(2, 10, 10, 1, STONE[3])
        .rect(6, 7, 2, 6, STONE)
    )


@icon
def speed_gun(c):
    c.line(5, 7, 3, 12, INK[2], 3).rect(0, 1, 12, 7, STONE).rect(11, 0, 3, 9, INK[2]).rect(1, 2, 8, 5, INK[0])
    return c.rect(2, 3, 1, 3, RED[3]).rect(4, 3, 2, 3, RED[3]).rect(7, 3, 1, 3, RED[3])


@icon
def signed_ball(c):
    stitched_ball(c).lines([(3, 7), (6, 4), (5, 8), (8, 5), (8, 8), (11, 6)], BLUE[1])
    return sparkle(c.rect(3, 12, 8, 2, GOLD), 12, 1)


icon.add("master_glove", sparkle(mitt(Canvas(14, 14), RED), 12, 11))
icon.add("golden_bat", sparkle(sparkle(bat(Canvas(14, 14), GOLD, RED), 3, 3), 11, 10))
icon.add(
    "batting_manual", book(Canvas(14, 14), ORANGE).line(5, 9, 7, 6, SAND[3]).line(8, 6, 10, 3, SAND[3], 2)
)
icon.add("pitching_manual", book(Canvas(14, 14), BLUE).ball(5, 3, 6, 6, WHITE).line(8, 4, 8, 7, RED))
icon.add("fielding_manual", book(Canvas(14, 14), PURPLE).ball(6, 2, 5, 7, WOOD).line(5, 5, 6, 7, WOOD[3]))


@icon
def stadium_soil(c):
    c.rect(2, 3, 10, 11, SKY[3], 2).rect(3, 7, 8, 6, WOOD[1]).sprinkle(WOOD[3], WOOD[1], 0.2)
    return c.rect(4, 0, 6, 3, WOOD[3]).rect(3, 3, 8, 1, RED)


@icon
def memory_photo(c):
    c.rect(0, 1, 14, 12, WOOD[3]).rect(1, 2, 12, 10, SKY)
    for x in (2, 6, 10):
        c.rect(x, 5, 2, 1, BLUE[1]).rect(x, 6, 2, 2, SKIN).rect(x - 1 + (x == 2), 8, 3, 4, WHITE[3])
    return c


icon.publish("ICON_ITEM", "item_icons", columns=10)
