"""One icon for each dormitory meal, named by its key."""

from kit import *
from rodovovi._icon_sheet import IconSheet
from rodovovi._tableware import bowl, curry_plate, dish, specks

icon = IconSheet(16, 16)


@icon
def set_meal(c):
    c.rect(0, 10, 14, 3, WOOD).ball(0, 2, 7, 7, WHITE).rect(0, 6, 7, 4, BLUE, 2)
    return c.rect(8, 5, 6, 5, RED[1], 2).rect(9, 5, 4, 2, ORANGE[3]).rect(2, 11, 10, 1, SAND[3])


@icon
def udon(c):
    return specks(bowl(c, BLUE, SAND[3]).rect(6, 4, 5, 3, ORANGE), PINE, (3, 5), (4, 6))


@icon
def fried_noodles(c):
    dish(c).ball(2, 3, 10, 8, WOOD).line(3, 7, 9, 5, WOOD[3]).line(5, 9, 10, 7, WOOD[3])
    return specks(c, GRASS, (4, 5), (8, 8), (10, 6)).rect(6, 2, 3, 2, RED)


@icon
def fish_dinner(c):
    c.rect(0, 6, 14, 6, WHITE[3], 1).polygon([(9, 7), (14, 4), (14, 10)], BLUE[1]).ball(1, 4, 10, 6, BLUE)
    return c.rect(2, 8, 7, 1, SAND).dot(3, 6, WHITE[3]).rect(9, 10, 3, 1, GOLD)


@icon
def dumplings(c):
    dish(c, SKY)
    for x in (1, 5, 9):
        c.ball(x, 3, 4, 8, SAND).rect(x + 2, 5, 1, 4, ORANGE[1])
    return c


@icon
def pork_cutlet(c):
    dish(c).ball(6, 2, 7, 6, GRASS).ball(1, 5, 11, 6, ORANGE)
    return c.rect(4, 6, 1, 4, SAND[3]).rect(7, 6, 1, 4, SAND[3]).rect(2, 7, 8, 1, WOOD[1])


@icon
def omelette_rice(c):
    dish(c).ball(1, 4, 12, 7, GOLD).lines([(4, 7), (5, 5), (7, 8), (9, 6)], RED)
    return c.rect(9, 0, 1, 5, WOOD[3]).rect(10, 0, 3, 2, BLUE[3])


icon.add("spicy_curry", curry_plate(Canvas(14, 14), RED).line(9, 3, 12, 1, RED, 2).dot(13, 0, GRASS))


@icon
def hamburg_steak(c):
    dish(c, STONE).ball(1, 3, 10, 8, WOOD).ellipse(3, 3, 6, 4, WHITE[3]).rect(5, 4, 2, 2, GOLD)
    return c.ball(10, 5, 3, 3, PINE).rect(10, 9, 2, 2, ORANGE)


@icon
def pasta(c):
    dish(c).ball(2, 4, 10, 7, GOLD).line(3, 9, 10, 8, GOLD[1])
    return c.ball(4, 2, 6, 5, RED).rect(7, 1, 2, 2, GRASS)


@icon
def hot_pot(c):
    bowl(c, WOOD, ORANGE[3]).rect(2, 5, 3, 2, GRASS).rect(6, 4, 2, 2, WHITE[3]).rect(9, 5, 2, 2, RED)
    return c.line(5, 0, 4, 1, WHITE).line(9, 0, 8, 1, WHITE)


@icon
def eel_bowl(c):
    c.rect(0, 2, 14, 11, INK[1]).box(0, 2, 14, 9, RED).rect(1, 3, 12, 7, WHITE[3]).rect(6, 11, 2, 1, GOLD)
    for y in (3, 7):
        c.rect(2, y, 10, 3, WOOD).rect(3, y, 8, 1, ORANGE).rect(5, y, 1, 3, WOOD[1]).rect(9, y, 1, 3, WOOD[1])
    return c


icon.publish("ICON_DORMITORY_MEAL", "meal_icons", columns=15)
