"""The facilities of the sports tab."""

from kit import *
from shared.baseball import baseball
from shared.school.parts import *

GLOVE = prop(
    """
    ....OO.OO
    .OO.OOoOO.OO
    .OOoOOoOOoOO
    .OOoOOoOOoOOnn.OO
    .OOoOOoOOoOOnnOOO
    OOOOOOOOOOOOnnOOO
    OOOOOOoWWWoOOOOOO
    OOOOOoWRWRWoOOOO
    OOOOOoWRWRWoOOOO
    .OOOOOoWWWoOOOO
    .OOOOOOoooOOOO
    ..OOOOOOOOOOO
    ...NNNNNNNNN
    """
)
SHOWER_HEAD = prop(
    """
    .....TTTTTTT
    ....TTTTTTTTT
    ....TT.....TT
    ..TTTTTT...TT
    .TTTTTTTT..TT
    ...........TT
    .S..S..S...TT
    .S..S..S...TT
    ...........TT
    S..S..S..S.TT
    S..S..S..S.TT
    ...........TT
    ...........TT
    """
)


def pit(model, ramp=SAND, base=2):
    """A bed of sand or soil that fills the footprint, edged with timber."""
    w, d = model.wide * TILE - 4, model.deep * TILE - 4
    return model.ground(speckled(ramp, 0.1, base=base), 2, 2, w, d).rim(2, 2, 0, w, d, 1, WOOD, 1)


def pull_up_bars():
    model = pit(Model())
    for x, h, ramp in ((4, 22, RED), (15, 30, GOLD), (26, 30, BLUE)):
        post(model, x, 18, h + 1, ramp)
    return model.box(4, 18, 20, 11, 0.5, 1, WHITE).box(15, 18, 28, 11, 0.5, 1, WHITE)


def shower():
    model = flat_roofed(Model(), 4, 8, 22, 18, 19, checks(SKY, WHITE, 3), BLUE)
    for x, ramp in ((6, BLUE), (16, PINK)):
        model.left(door(8, 14, ramp), x, 7.4, 1, lit=True)
    return model.box(5, 3, 0, 20, 4, 1, planks(WOOD, 2)).sprite(SHOWER_HEAD, 16, 16, 19)


def infirmary():
    model = gabled(Model(), 4, 7, 22, 19, 18, WHITE, PINK, pitch=7)
    right_windows(left_windows(doorway(model, 6, 7, PINK), [17], 7, w=7), 26, [11], w=11)
    sign = Canvas(15, 15).ellipse(0, 0, 15, 15, WHITE[3]).rect(6, 3, 3, 9, PINE).rect(3, 6, 9, 3, PINE)
    return model.sprite(sign.outlined(), 19, 12, 25, lit={PINE[2]: PINE[2]})


def cage_front(model):
    """The netting between the batter and the viewer."""
    model.right(netting(56, 28), 28, 2, 0)
    for y in (2, 30, 58):
        post(model, 28, y, 28, PINE)
    return model


def batting_cage():
    model = Model(1, 2).ground(stripes(GRASS[1], PINE[2], 7, "y"), 2, 2, 26, 56)
    model.ground(speckled(SAND, base=1), 4, 4, 22, 17).box(19, 11, 0, 4, 4, 0.5, WHITE)
    model.right(netting(56, 28), 2, 2, 0).left(netting(26, 28), 2, 58, 0)
    for y in (2, 30, 58):
        post(model, 2, y, 28, PINE)
    model.box(11, 44, 0, 9, 8, 9, RED).rod((15, 48, 12), (15, 39, 12), 2.2, STONE)
    model.cylinder(15, 49, 13, 2.5, 5, GOLD, top_radius=4.5).sprite(baseball(6), 16, 48, 18)
    return cage_front(model.sprite(baseball(5), 22, 30, 0))


def bullpen():
    model = pit(Model(1, 2), SAND, 1).dome(15, 49, 0, 8, 2, WOOD[3], outline=False)
    model.box(12, 48, 2, 6, 2, 0.3, WHITE).box(13, 12, 0, 5, 5, 0.5, WHITE)
    model.box(1, 2, 0, 2, 56, 12, ribbed(BLUE, 8)).box(1, 57, 0, 28, 2, 12, ribbed(BLUE, 8))
    target = Canvas(14, 15, WHITE[3]).box(0, 0, 14, 15, INK[1])
    target.ellipse(2, 2, 10, 11, RED).ellipse(4, 4, 6, 7, WHITE[3]).ellipse(6, 6, 2, 3, RED)
    model.left(target, 8, 5, 2, shadow=True).box(7, 4, 0, 16, 2, 2, INK)
    return model.cylinder(25, 40, 0, 2.4, 5, GOLD, top_radius=3).sprite(baseball(5), 26, 39, 5)


def treadmill_front(model):
    for x in (9, 21):
        post(model, x, 5, 11, WHITE, width=1.5).rod((x, 5, 11), (x, 13, 11), 0.7, RED)
    return model.box(9, 3, 9, 12, 3, 4, RED).left(Canvas(8, 2, SKY[3]), 11, 3, 10)


def treadmill():
    model = Model().box(3, 2, 0, 24, 26, 0.6, checks(GOLD, ORANGE, 6)).box(8, 4, 0, 14, 22, 2, WHITE)
    return treadmill_front(model.ground(stripes(INK[1], INK[2], 2, "y"), 10, 5, 10, 20, z=2))


def sports_shop():
    model = flat_roofed(Model(), 4, 9, 22, 17, 21, WHITE, RED)
    display = window(12, 11, panes=1)
    for x in (2, 5, 8):
        display.rect(x, 2, 2, 5, WOOD[2]).rect(x, 7, 1, 3, WOOD[1])
    model.left(display, 5, 9, 2, lit=True).left(door(8, 13, RED), 18, 9, 1, lit=True)
    awning(model, 4, 9, 19, 22, 4, (BLUE, WHITE)).right(baseball(11), 26, 12, 5)
    return model.sprite(GLOVE, 17, 16, 22)


def weight_room():
    model = flat_roofed(Model(1, 2), 4, 8, 22, 47, 20, ribbed(ORANGE, 5), INK)
    right_windows(doorway(model, 8, 8, STONE, 15, 15, True), 26, (12, 26, 40), w=11, frame=INK)
    model.rod((15, 10, 29), (15, 53, 29), 1.1, WHITE)
    for y, radius, ramp in ((13, 5, INK), (17, 8, RED), (43, 8, RED), (47, 5, INK)):
        model.rod((15, y, 29), (15, y + 3, 29), radius, ramp)
    return model


def trampoline():
    model = Model()
    for x, y in ((6, 8), (22, 6), (24, 22), (16, 4), (26, 14)):
        post(model, x, y, 3, STONE)
    model.cylinder(15, 15, 2, 13, 2, segments(BLUE, GOLD, 15, 15, 12))
    return model.cylinder(15, 15, 2, 10, 2.1, INK[2]).cylinder(15, 15, 2, 3, 2.2, SKY[1])


def pool():
    model = Model(2, 2).ground(checks(WHITE[2], SAND[3], 6)).ground(water(), 8, 8, 44, 44)
    model.rim(6, 6, 0, 48, 48, 2, WHITE)
    for y in (22, 37):
        model.ground(stripes(RED[2], WHITE[3], 3), 8, y, 44, 1)
    for y in (12, 27, 42):
        model.box(2, y, 0, 5, 5, 5, BLUE)
    ring = Canvas(12, 7).ellipse(0, 0, 12, 7, RED).rect(5, 0, 2, 7, WHITE[3]).ellipse(3, 2, 6, 3, CLEAR)
    model.sprite(ring.outlined(), 38, 11, 0).left(fence(60, 9), 0, 59, 0)
    for x in (34, 39):
        model.wire((x, 50, 0), (x, 50, 7), INK[3]).wire((x, 50, 7), (x, 55, 7), INK[3])
    return parasol(model, 55, 54, (ORANGE, WHITE), 7, 18)


def dojo():
    model = Model(2, 2).box(4, 11, 0, 52, 45, 4, planks(WOOD)).steps(22, 5, 0, 16, 6, 4, WOOD, 2)
    model.box(8, 17, 4, 44, 36, 21, WHITE).box(7.5, 16.5, 4, 45, 37, 6, ribbed(WOOD, 3))
    for x, y in ((8, 17), (21, 17), (39, 17), (52, 17), (52, 35), (52, 53)):
        post(model, x, y, 21, WOOD, z=4, width=2)
    model.hip_roof(8, 17, 25, 44, 36, 7, rooftiles(INK), eaves=5, flat_top=24)
    model.gable_roof(16, 24, 32, 28, 22, 10, rooftiles(INK), WHITE)
    right_windows(model.left(door(15, 15, SAND, True), 22.5, 16, 4, lit=True), 52, (22, 40), 12, 9, 7, WOOD)
    model.box(45, 3, 0, 8, 6, 4, WOOD).rod((49, 2, 9), (49, 10, 9), 5, RED)
    return model.rod((49, 1.5, 9), (49, 2, 9), 4.2, flat(SAND[3]))


def sports_lab():
    model = flat_roofed(Model(2, 2), 5, 26, 50, 29, 40, WHITE, BLUE)
    flat_roofed(model, 5, 8, 50, 19, 19, WHITE, BLUE).left(window(46, 13, BLUE, 8), 7, 8, 3, lit=True)
    doorway(model, 23, 8, SKY, 15, 15, True).right(window(42, 11, BLUE, 6), 55, 11, 4, lit=True)
    pulse = Canvas(44, 15, INK[0]).box(0, 0, 44, 15, STONE[2])
    pulse.lines(
        [(2, 8), (11, 8), (14, 2), (18, 12), (21, 6), (23, 8), (30, 8), (33, 4), (36, 8), (41, 8)], GRASS[3]
    )
    model.left(pulse, 8, 26, 23, lit={GRASS[3]: GRASS[2]}).right(
        window(23, 11, BLUE, 3), 55, 29, 24, lit=True
    )
    model.cylinder(42, 42, 40, 1.5, 5, STONE).sphere(42, 42, 49, 6, WHITE)
    for x in (10, 22):
        model.ramp(x, 34, 40, 10, 14, 6, checks(BLUE, SKY[1], 3), low=1)
    return model


FACILITIES = [
    pull_up_bars, shower, infirmary, batting_cage, bullpen, treadmill, sports_shop, weight_room, trampoline,
    pool, dojo, sports_lab,
]  # fmt: skip
