"""The facilities of the play tab."""

from kit import *
from shared.school.parts import *

CONE = prop(
    """
    .....RR
    ...KKRRKK
    ..KKKKKKKK
    .KKKKKKKKKK
    .KKKKKKKKKK
    .WKWWKKWWKW
    WWWWWWWWWWWW
    WWWWWWWWWWWW
    .NONONONONO
    ..ONONONON
    ..NONONONO
    ...NONONO
    ....NONO
    ....ONON
    .....NO
    """
)
LOAF = prop(
    """
    .....OOOOOOOOOO
    ..OOOOAOOOAOOOAOOO
    .OOOOAAOOAAOOAAOOOO
    OOOOAAOOAAOOAAOOOOOO
    OOOOAOOOAOOOAOOOOOOO
    OOOOOOOOOOOOOOOOOOOO
    .AAAAAAAAAAAAAAAAAA
    ...AAAAAAAAAAAAAA
    """
)
CUP = prop(
    """
    ..WWWWWWWWWW
    .WWnnnnnnnnWW
    .WWWnnnnnnWWWWWW
    .WWWWWWWWWWWW..WW
    .RRRRRRRRRRRR..WW
    .WWWWWWWWWWWW.WW
    ..WWWWWWWWWWWWW
    ...WWWWWWWW
    SSSSSSSSSSSSSSS
    ..SSSSSSSSSSS
    """
)
CURRY = prop(
    """
    ....WWWW
    ..WWWWWWWNNNN
    .WWWWWWWNNONNNN
    SWWWWWWNNNNNYNONS
    SSWWWWNNONNNNNNSS
    .SSSSSSSSSSSSSSS
    ...SSSSSSSSSSS
    """
)
BOWL = prop(
    """
    ...........NN.NN
    ..........NN.NN
    ...YYYYYYNNYNN
    .YYYKKYYYYYYYGGYY
    WYYYKKYYWWYYYYYYYW
    WWWWWWWWWWWWWWWWWW
    .RRRRRRRRRRRRRRRR
    .RWRWRWRWRWRWRWRR
    ..RRRRRRRRRRRRRR
    ....RRRRRRRRRR
    .....WWWWWWWW
    """
)
MEAT = prop(
    """
    ........OOOOOOOO
    ......OOOOOOOOOOOO
    WW...OOOOnOOOnOOOKK...WW
    WWW..OOOnOOOnOOOKKKK.WWW
    .WWWWOOnOOOnOOOOKKWWWWW
    .WWWWOOOOOOOOOOOKKWWWWW
    WWW..OOOOOOOOOOOKKKK.WWW
    WW...oOOOOOOOOOOOKK...WW
    ......oooooooooooo
    ........oooooooo
    """
)
HORSE = prop(
    """
    ..Y
    .WWY
    W#WWY
    WWWWYRR
    ..WWWRRWWY
    ..WWWWWWWY
    .WW....WW
    .W......W
    """
)
NEON = {PINK[2]: PINK[2], PINK[3]: PINK[2], GOLD[2]: GOLD[2], GOLD[3]: GOLD[2], SKY[2]: SKY[1]}


def bulbs(w, h, fill):
    """A board edged with lamps."""
    board = Canvas(w, h, fill)
    x, y = board.coordinates()
    return board.paint(((y == 0) | (y == h - 1)) & (x % 2 == 0), GOLD[3])


def vending_machine():
    model = Model().box(2, 10, 0, 26, 14, 1, STONE)
    for x, ramp in ((3, RED), (16, BLUE)):
        front = Canvas(9, 17).rect(0, 0, 9, 10, SKY[3]).rect(1, 14, 7, 2, INK[0]).rect(6, 11, 2, 2, GOLD)
        for n, can in enumerate((ORANGE, PINE, RED, BLUE, GOLD, PINK)):
            front.rect(1 + n % 3 * 3, 1 + n // 3 * 5, 2, 3, can)
        model.box(x, 14, 1, 11, 8, 21, ramp).left(front, x + 1, 14, 3, lit={SKY[3]: SKY[2]})
    return model.cylinder(26, 6, 0, 2.4, 7, WHITE).cylinder(26, 6, 7, 1.3, 0.2, INK[0])


def ice_cream_stand():
    model = Model().box(5, 9, 0, 20, 16, 20, ribbed(SKY)).box(4, 8, 20, 22, 18, 2, WHITE)
    counter = Canvas(16, 9, INK[1])
    for x, ramp in ((1, PINK), (6, GRASS), (11, GOLD)):
        counter.ball(x, 5, 4, 5, ramp)
    model.left(counter, 7, 9, 7, lit={INK[1]: GOLD[1]}).box(6, 7, 6, 18, 2, 1, WOOD)
    awning(model, 5, 9, 22, 20, 4, (PINK, WHITE))
    return model.right(door(8, 14, PINK), 25, 13, 0, lit=True).sprite(CONE, 15, 17, 22)


def bakery():
    model = gabled(Model(), 4, 8, 22, 18, 18, bricks(SAND, 6, 3), RED, pitch=7)
    buns = window(11, 9, WOOD, 1).rect(2, 5, 3, 3, ORANGE).rect(6, 5, 3, 3, WOOD)
    doorway(model, 17, 8, w=8).left(buns, 5, 8, 4, lit=True).right(window(9, 8, WOOD), 26, 12, 6, lit=True)
    puffs(model.box(6, 19, 20, 5, 5, 14, bricks(ORANGE, 5, 3)), 9, 21, 35, 2)
    return model.sprite(LOAF, 22, 12, 26)


def cafe():
    model = Model(1, 2).box(2, 2, 0, 26, 24, 1, planks(WOOD, 3))
    hipped(model, 4, 26, 22, 30, 21, planks(SAND), PINE, 6, flat_top=10)
    right_windows(left_windows(doorway(model, 17, 26, PINE, 8), [6], 26, w=9), 26, (29, 42), 4, 11, 9, WOOD)
    awning(model, 26, 27, 19, 28, 3, (WOOD, SAND), "right").sprite(CUP, 17, 38, 27)
    model.cylinder(11, 10, 1, 0.8, 5, INK).cylinder(11, 10, 6, 4, 1, WHITE)
    for x, y in ((5, 5), (18, 12)):
        model.cylinder(x, y, 1, 1.8, 3, RED)
    return potted(parasol(model, 11, 10, (ORANGE, WHITE), 8, 17), 26, 4)


def curry_house():
    model = flat_roofed(Model(), 4, 7, 22, 19, 18, ORANGE, WHITE)
    model.sphere(13, 19, 25, 8, GOLD, 8).cylinder(13, 19, 32, 2.5, 7, GOLD, top_radius=0)
    arch = Canvas(7, 11).rect(0, 0, 7, 20, WHITE[3], radius=3).rect(1, 1, 5, 20, SKY[1], radius=3)
    doorway(model, 6, 7, RED).left(arch, 17, 7, 4, lit=True)
    for y in (9, 17):
        model.right(arch, 26, y, 4, lit=True)
    return model.sprite(CURRY, 25, 8, 19)


def ramen_shop():
    model = gabled(Model(), 4, 9, 21, 17, 19, ribbed(WOOD, 3), INK, pitch=5)
    curtain = Canvas(15, 6, RED).rect(5, 2, 1, 4, CLEAR).rect(10, 2, 1, 4, CLEAR).rect(7, 2, 2, 2, WHITE[3])
    doorway(model, 6, 9, SAND, 15, 14, True).left(curtain, 6, 7.5, 10)
    right_windows(model, 25, [13], w=10, h=6, frame=WOOD)
    model.sphere(26, 6, 11, 2.6, glowing(planks(RED, 2), RED[2]), 4.5).cylinder(26, 6, 15, 1.4, 1, INK)
    return puffs(model.sprite(BOWL, 18, 14, 25), 15, 13, 37, 2)


def corner_store():
    model = flat_roofed(Model(1, 2), 4, 8, 21, 47, 21, WHITE, WHITE)
    for z, ramp in ((15, PURPLE), (17, GOLD), (19, SKY)):
        model.box(3, 7, z, 23, 49, 2, glowing(ramp, ramp[1]), outline=False)
    doorway(model, 8, 8, STONE, 13, 13, True).right(window(41, 11, panes=5), 25, 11, 3, lit=True)
    model.right(shelves(39, 6), 25.1, 12, 3).box(9, 40, 21, 9, 8, 5, STONE)
    sign = Canvas(15, 20).rect(6, 10, 3, 10, STONE).rect(0, 0, 15, 11, PURPLE, radius=2)
    sign.polygon([(3, 4), (12, 4), (11, 10), (4, 10)], GOLD).lines([(5, 4), (6, 1), (8, 1), (9, 4)], WHITE[3])
    return model.sprite(sign.outlined(), 16, 20, 21, lit=NEON)


def arcade():
    model = flat_roofed(Model(1, 2), 4, 8, 22, 47, 23, INK, glowing(PINK, PINK[1]))
    doorway(model, 8, 8, PURPLE, 15, 14, True).left(bulbs(20, 4, PINK), 5, 8, 16, lit=NEON)
    for y, ramp in ((11, PINK), (26, GOLD), (41, SKY)):
        star = drawing("....W\n...WWW\nWWWWWWWWW\n.WW#W#WW\n..WWWWW\n.WWW.WWW\n.W.....W").swapped(
            {WHITE: ramp}
        )
        model.right(star, 26, y + 1, 9, lit=NEON)
    model.right(bulbs(45, 3, PURPLE), 26, 9, 3, lit=NEON).box(7, 16, 23, 16, 31, 4, BLUE)
    model.cylinder(15, 23, 27, 1.2, 10, WHITE).sphere(15, 23, 40, 4.5, RED)
    return model.cylinder(15, 34, 27, 2.8, 2, GOLD).cylinder(15, 42, 27, 2.8, 2, GRASS)


def karaoke():
    model = flat_roofed(Model(), 4, 7, 22, 19, 20, ribbed(PINK, 5), glowing(PURPLE, PURPLE[1]))
    doorway(model, 10, 7, PURPLE, 10, 13).left(bulbs(20, 3, PURPLE), 5, 7, 15, lit=NEON)
    speaker = Canvas(9, 13, INK[1]).ball(1, 5, 7, 7, STONE).rect(3, 1, 3, 3, STONE).rect(4, 8, 1, 1, INK[0])
    model.right(speaker, 26, 12, 3).rod((13, 14, 20), (16, 18, 34), 2, INK)
    return model.rod((15.6, 17.5, 32), (16, 18, 34), 3, GOLD).sphere(17, 19, 39, 4.8, checks(WHITE, STONE, 2))


def grill_house():
    model = gabled(Model(1, 2), 4, 8, 22, 47, 20, bricks(RED, 6, 3), WOOD, "y", 7)
    right_windows(doorway(model, 9, 8, INK, 13, 14, True), 26, (12, 26, 40), w=11, frame=INK)
    puffs(model.cylinder(11, 48, 22, 2.5, 13, STONE), 11, 48, 36).sprite(MEAT, 18, 22, 28)
    return model.sphere(27, 5, 12, 2, glowing(GOLD), 3)


def cinema():
    model = flat_roofed(Model(2, 2), 5, 14, 50, 41, 34, ribbed(RED, 10), GOLD)
    model.ground(RED[2], 22, 1, 16, 13).left(door(19, 15, GOLD, True), 21, 13.4, 1, lit=True)
    model.box(12, 8, 19, 36, 6, 9, GOLD).left(
        bulbs(36, 9, RED[1]).rect(2, 2, 32, 5, WHITE[3]), 12, 8, 19, lit=NEON
    )
    model.left(Canvas(28, 1).dither(0, 0, 28, 1, INK[0], 0.6), 16, 7.9, 23)
    for n, (sky, hero) in enumerate(((BLUE, GOLD), (PINK, WHITE), (GRASS, ORANGE))):
        poster = (
            Canvas(10, 16, sky).ball(2, 3, 6, 6, hero).rect(2, 11, 6, 2, WHITE[3]).box(0, 0, 10, 16, GOLD[2])
        )
        model.right(poster, 55, 17 + n * 12.5, 8)
        if n < 2:
            model.left(poster, 8 + n * 35, 14, 3)
    reel = Canvas(32, 23).rect(11, 20, 21, 3, INK).ellipse(0, 0, 23, 23, WHITE).rect(10, 10, 3, 3, INK)
    for x, y in ((9, 2), (2, 7), (15, 7), (4, 14), (13, 14)):
        reel.ellipse(x, y, 6, 6, INK[1])
    return model.sprite(reel.outlined(), 34, 34, 34)


def carousel():
    model = (
        Model(2, 2)
        .cylinder(30, 30, 0, 27, 2, PINK)
        .cylinder(30, 30, 2, 24, 2, segments(SAND, WOOD, 30, 30, 16))
    )
    model.cylinder(30, 30, 4, 5, 32, glowing(segments(SKY, WHITE, 30, 30), GOLD[1]))
    for n in range(8):
        x, y = 30 + 20 * np.cos(n * np.pi / 4), 30 + 20 * np.sin(n * np.pi / 4)
        horse = HORSE.swapped({WHITE: (WHITE, PINK, SAND)[n % 3]})
        model.wire((x, y, 4), (x, y, 36), GOLD[1]).sprite(horse, x + 1, y - 1, 7 + n % 2 * 4)
    model.cylinder(30, 30, 35, 24, 4, glowing(segments(GOLD, ORANGE, 30, 30, 32)), shadow=False)
    model.cylinder(30, 30, 39, 24, 19, segments(RED, WHITE, 30, 30, 16), top_radius=0, shadow=False)
    return model.sphere(30, 30, 59, 2, GOLD)


FACILITIES = [
    vending_machine, ice_cream_stand, bakery, cafe, curry_house, ramen_shop, corner_store, arcade, karaoke,
    grill_house, cinema, carousel,
]  # fmt: skip
