"""The townspeople who can sponsor the club, named by their keys: one figure, dressed for each trade."""

from kit import *
from rodovovi._icon_sheet import IconSheet

figures = IconSheet(20, 25)


def person(coat, trousers=INK, hair=INK, long_hair=False):
    c = Canvas(18, 23)
    if long_hair:
        c.rect(2, 5, 14, 10, hair[1], 2)
    c.rect(6, 19, 6, 3, trousers[1]).rect(5, 22, 3, 1, WOOD[1]).rect(10, 22, 3, 1, WOOD[1])
    c.rect(5, 14, 8, 6, coat).rect(12, 14, 1, 6, coat[1]).rect(3, 15, 2, 3, coat).rect(13, 15, 2, 3, coat[1])
    c.rect(3, 18, 2, 1, SKIN).rect(13, 18, 2, 1, SKIN).rect(3, 4, 12, 10, SKIN, 3).rect(6, 13, 6, 1, SKIN[1])
    if hair:
        c.paste(Canvas(18, 7).ball(2, 2, 14, 11, hair)).rect(13, 7, 2, 2, hair[1]).dot(3, 7, hair[1])
    else:
        c.rect(5, 5, 3, 1, SKIN[3]).rect(14, 7, 1, 3, WHITE).rect(3, 7, 1, 2, WHITE)
    c.rect(6, 8, 1, 2, INK[0]).rect(10, 8, 1, 2, INK[0]).dot(4, 10, PINK).dot(12, 10, PINK)
    return c.rect(7, 11, 3, 1, RED[1])


def apron(c, ramp):
    return c.rect(6, 15, 6, 6, ramp).dot(6, 14, ramp).dot(11, 14, ramp).rect(8, 17, 3, 2, ramp[1])


def tie(c, ramp):
    return c.rect(7, 14, 4, 3, WHITE[3]).rect(8, 14, 2, 4, ramp)


def glasses(c, ramp=INK):
    for x in (5, 9):
        c.rect(x, 8, 3, 2, SKY[3]).rect(x, 7, 3, 1, ramp[1]).rect(x + 1, 8, 1, 2, INK[0])
    return c.dot(8, 8, ramp[1])


def moustache(c, colour):
    return c.rect(6, 11, 5, 1, colour).dot(5, 12, colour).dot(11, 12, colour)


def peaked_cap(c, ramp):
    return c.rect(3, 1, 12, 5, ramp, 2).rect(1, 5, 11, 1, ramp[1]).rect(5, 2, 4, 1, ramp[3])


def brimmed_hat(c, ramp, band, top=1):
    return c.rect(4, top, 10, 5 - top, ramp).rect(4, 4, 10, 1, band).rect(0, 5, 18, 1, ramp[1])


def headband(c, colour):
    return c.rect(3, 5, 12, 1, colour).rect(15, 3, 2, 2, colour)


def toque(c):
    return (
        c.rect(4, 3, 10, 3, WHITE).ball(2, 0, 7, 4, WHITE).ball(9, 0, 7, 4, WHITE).rect(6, 0, 6, 3, WHITE[3])
    )


FIGURES = {
    "greengrocer": peaked_cap(apron(person(WHITE), PINE), PINE)
    .line(1, 19, 1, 15, ORANGE, 2)
    .rect(0, 12, 2, 2, GRASS),
    "baker": apron(person(SAND, hair=ORANGE, long_hair=True), PINK)
    .rect(3, 2, 12, 3, PINK, 2)
    .ball(0, 12, 3, 9, ORANGE),
    "barber": moustache(person(SKY, hair=None), INK[1])
    .rect(0, 12, 3, 8, WHITE[3])
    .line(0, 14, 2, 12, RED)
    .line(0, 18, 2, 16, BLUE),
    "bookseller": glasses(person(PURPLE, hair=WOOD, long_hair=True), RED)
    .rect(1, 15, 5, 5, RED)
    .rect(1, 19, 5, 1, WHITE[3]),
    "fishmonger": headband(apron(person(WHITE), BLUE), WHITE[3])
    .ball(0, 14, 4, 6, SKY)
    .rect(0, 20, 4, 1, SKY[1]),
    "bathhouse": person(PINK, PINK, WHITE)
    .ball(6, 0, 6, 4, WHITE)
    .rect(5, 17, 8, 2, PURPLE)
    .rect(0, 16, 4, 4, GOLD),
    "doctor": glasses(tie(person(WHITE, hair=STONE), SKY)).rect(3, 5, 12, 1, INK[2]).ball(4, 2, 4, 4, SKY),
    "carpenter": peaked_cap(person(STONE, BLUE), GOLD).rect(2, 14, 1, 6, WOOD[3]).rect(0, 13, 4, 2, INK[3]),
    "farmer": brimmed_hat(apron(person(RED, BLUE, WOOD, True), BLUE), GOLD, RED).ball(0, 16, 4, 4, RED),
    "chef": toque(moustache(person(WHITE, hair=WOOD), WOOD[1])).rect(6, 14, 6, 1, RED).dot(9, 15, RED),
    "bus_company": peaked_cap(tie(person(BLUE, BLUE), GOLD), BLUE).rect(6, 3, 2, 2, GOLD),
    "newspaper": peaked_cap(person(SAND, WOOD), WOOD).rect(5, 15, 7, 4, INK[1]).rect(7, 16, 3, 2, SKY),
    "radio": person(GOLD, BLUE, PINK, True)
    .rect(1, 7, 2, 4, SKY)
    .rect(15, 7, 2, 4, SKY)
    .rect(2, 15, 1, 4, INK[2])
    .ball(1, 13, 3, 3, STONE),
    "inventor": glasses(person(WHITE, hair=WHITE), GOLD)
    .ball(0, 3, 4, 5, WHITE)
    .ball(14, 3, 4, 5, WHITE)
    .ball(0, 14, 4, 4, GOLD),
    "banker": glasses(tie(person(INK), RED)).rect(0, 18, 5, 4, WOOD).dot(2, 19, GOLD),
    "tycoon": brimmed_hat(moustache(tie(person(PURPLE, hair=WHITE), GOLD), WHITE[3]), INK, RED, 0).rect(
        2, 17, 1, 6, GOLD
    ),
}

for key, figure in FIGURES.items():
    figures.add(key, figure)
figures.publish("CHARA_SPONSOR", "sponsor_figures", columns=10)
