"""The facilities of the nature tab."""

from kit import *
from shared.school.parts import *

SCARECROW = prop(
    """
    ....YYY
    ..YYYYYYY
    ....WWW
    ....#W#
    ....WWW
    YBBBBBBBBBY
    ...BBRBB
    ...BBBBB
    ...Y.N.Y
    .....N
    .....N
    .....N
    """
)
RABBIT = prop(
    """
    .WW.WW
    .WK.KW
    .WK.KW
    .WWWWW
    WWWWWWW
    WRWWRWWWW
    WWKWWWWWWW
    .WWWWWWWWWW
    .WWWWWWWWWW
    .WW.WWWWW
    """
)
COW = prop(
    """
    .A...A
    IWWWWWI
    .WWWIIWWWIIIWWWW
    .#WW#IWWIIIIWWWWW
    .WWWWWWWWIIWWWIIW
    KKKKKWWWWWWWWIIIW
    K#K#KWWIIWWWWWIWI
    .KKKYWIIIWWWWWWW
    .....WWWWWWKKWWW
    .....WW.WW...WW
    .....II.II...II
    """
)
SEEDLING = drawing("G.G\nPGP\n.P")
CARP = drawing("O..OOWO\n.OOOWWOO\nO..OOOO")


def vegetable_patch():
    model = Model().ground(speckled(WOOD, 0.15, base=1), 2, 2, 26, 26)
    for y, crop in ((6, GRASS), (14, ORANGE), (22, RED)):
        model.box(3, y - 2, 0, 24, 4, 1, WOOD, outline=False)
        for x in (6, 12, 18, 24):
            model.sphere(x, y, 2, 2 if crop is GRASS else 1.3, crop).sprite(SEEDLING, x, y, 4)
    return model.sprite(SCARECROW, 5, 26, 5).wire((5, 26, 0), (5, 26, 6), WOOD[0])


def florist():
    model = hipped(Model(), 4, 11, 22, 15, 21, planks(WHITE), GRASS, 6, flat_top=6)
    model.left(window(11, 10), 5, 11, 4, lit=True).left(door(8, 14, PINE), 17, 11, 1, lit=True)
    awning(model, 4, 11, 20, 22, 4, (GOLD, WHITE)).right(window(9, 8), 26, 14, 7, lit=True)
    for x, y, ramp in ((4, 5, RED), (10, 4, GOLD), (16, 3, PURPLE), (28, 8, PINK), (28, 22, RED)):
        potted(model, x, y, ramp)
    bloom = Canvas(15, 18).rect(7, 12, 2, 6, PINE).rect(9, 15, 3, 2, PINE)
    for x, y in ((4, 0), (0, 3), (8, 3), (1, 8), (7, 8)):
        bloom.ball(x, y, 7, 6, PINK)
    return model.sprite(bloom.ball(5, 5, 5, 5, GOLD).outlined(), 16, 18, 26)


def rabbit_hutch():
    model = (
        Model().ground(speckled(GOLD, 0.3, base=1), 2, 2, 26, 26).box(3, 16, 0, 20, 11, 15, planks(WOOD, 3))
    )
    model.gable_roof(3, 16, 15, 20, 11, 5, ribbed(RED, 3), WOOD)
    model.left(Canvas(16, 9, INK[1]).paste(mesh(16, 9, WHITE, 8)), 5, 16, 3)
    model.left(fence(28, 5), 1, 1, 0).right(fence(28, 5), 29, 1, 0).sprite(RABBIT, 21, 9, 0)
    return model.sprite(prop("G.OOO\n.GOOOOO\nG.OO"), 10, 7, 0)


def fishing_pond():
    model = Model(1, 2).ground(water(), 3, 3, 24, 50).rim(2, 2, 0, 26, 52, 2, bricks(STONE, 5, 4))
    model.box(8, 42, 0, 14, 17, 2, planks(WOOD, 3)).cylinder(25, 56, 0, 2, 5, RED, top_radius=2.6)
    model.wire((21, 46, 2), (21, 34, 20), WOOD[0]).wire((21, 34, 20), (21, 30, 1), WHITE[3]).sphere(
        21, 30, 1, 1, RED
    )
    model.sprite(CARP, 12, 12, 0).sprite(CARP.flipped().swapped({ORANGE: RED}), 13, 28, 0)
    for x, y in ((21, 9), (8, 20)):
        model.cylinder(x, y, 0, 2.4, 0.3, GRASS)
    return bush(rock(model, 3, 52, 3), 4, 57, 3)


def orchard():
    model = Model(1, 2).ground(speckled(GRASS, 0.2, base=1), 2, 2, 26, 56)
    for y, fruit in ((13, RED), (47, ORANGE)):
        tree(model, 10, y, 11, GRASS, seed=y)
        for across, z in ((-5, 24), (-1, 31), (0, 22), (4, 28), (5, 21)):
            model.sprite(Canvas(3, 3).ball(0, 0, 3, 3, fruit).outlined(), 18 + across, y - 8 + across, z + 4)
    for y in (42, 47):
        model.wire((27, y, 0), (20, y, 18), SAND[2])
    for step in range(1, 5):
        model.wire((27 - step * 1.5, 42, step * 4), (27 - step * 1.5, 47, step * 4), SAND[3])
    return model.box(21, 5, 0, 6, 7, 4, planks(WOOD, 2)).box(22, 6, 4, 4, 5, 1, checks(RED[2], RED[3], 2))


def rice_paddy():
    model = Model(1, 2).ground(water(1), 2, 2, 26, 56).rim(1, 1, 0, 28, 58, 1.5, speckled(GRASS, 0.3))
    for x in range(6, 27, 6):
        for y in range(6, 52, 7):
            model.sprite(SEEDLING, x, y, 0)
    for x in (4, 26):
        post(model, x, 57, 13, WOOD)
    return model.box(5, 56, 5, 20, 2, 7, ribbed(GOLD, 2))


def tea_house():
    model = walls(Model(), 3, 11, 18, 16, 16, ribbed(SAND, 9))
    model.hip_roof(
        3, 11, 16, 18, 16, 13, ribbed(Ramp((WOOD[0], WOOD[2], WOOD[3], SAND[2])), 2), eaves=3, flat_top=4
    )
    moon = Canvas(9, 9).ellipse(0, 0, 9, 9, WOOD[1]).ellipse(1, 1, 7, 7, SKY[3]).rect(4, 0, 1, 9, WOOD[1])
    doorway(model, 5, 11, WHITE, 9, 11).right(moon, 21, 15, 4, lit=True).box(17, 2, 0, 10, 4, 4, RED)
    return rock(parasol(model, 26, 8, (RED, RED), 7, 17), 5, 4, 2)


def greenhouse():
    model = Model(1, 2).box(3, 6, 0, 24, 50, 3, bricks(ORANGE, 6, 3)).ground(WOOD[1], 4, 7, 22, 48, z=3)

    def glass(s):
        bar = (s.u % 8 == 3) | (s.z % 9 == 3)
        return np.where(bar, np.array(WHITE)[s.shade], np.array(SKY)[np.maximum(s.shade, 2)])

    model.box(4, 7, 3, 22, 48, 18, glowing(Material(glass), PINE[1]))
    model.barrel_roof(4, 7, 21, 22, 48, 9, glowing(Material(glass), PINE[1]), "y")
    palm = Canvas(15, 16).rect(7, 5, 2, 11, WOOD[2])
    for x, y in ((0, 7), (1, 2), (7, 0), (13, 2), (14, 7)):
        palm.lines([(7, 5), ((7 + x) / 2, (5 + y) / 2 - 1), (x, y)], PINE[3], 2)
    for y in (8, 24, 40):
        model.right(palm, 26, y, 3)
    return potted(doorway(model, 10, 6, PINE, 10, 15), 25, 3, RED)


def campsite():
    model = Model(2, 2).cylinder(
        30, 29, 0, 26, 0.1, speckled(SAND, 0.15, base=1), outline=False, shadow=False
    )
    pine(pine(model, 9, 50, 10), 25, 54, 7)
    for x, y, w, ramp in ((5, 14, 20, ORANGE), (34, 34, 20, BLUE)):
        model.gable_roof(x, y, 0, w, 18, 17, ramp, ramp, "y", eaves=0)
        flap = Canvas(10, 12).polygon([(5, 0), (10, 12), (0, 12)], INK[1])
        model.left(flap, x + 5, y - 0.1, 0, lit={INK[1]: GOLD[1]})
    for n in range(7):
        rock(model, 41 + 6 * np.cos(n * 0.9), 16 + 6 * np.sin(n * 0.9), 1.6)
    fire = drawing("...R\n..RR\n..RORR\n.ROOOR\nROOYOOR\nROYYYOR\n.OYYYO\nnNnNnNn").outlined()
    model.sprite(fire, 42, 15, 0, lit={RED[2]: RED[2], ORANGE[2]: ORANGE[2], GOLD[2]: GOLD[3]})
    return model.rod((24, 6, 2), (34, 4, 2), 2, WOOD).rod((54, 16, 2), (54, 27, 2), 2, WOOD)


def pasture():
    model = Model(2, 2).ground(speckled(GRASS, 0.2, base=3), 1, 1, 58, 58)
    gabled(model, 20, 37, 26, 19, 19, ribbed(RED, 3), STONE, "y", 10)
    doors = (
        Canvas(14, 14, RED[1])
        .box(0, 0, 14, 14, WHITE[3])
        .line(0, 0, 13, 13, WHITE[3])
        .line(0, 13, 13, 0, WHITE[3])
    )
    right_windows(model.left(doors, 26, 36.4, 1), 46, [42])
    model.cylinder(10, 47, 0, 7, 34, planks(WHITE, 5)).dome(10, 47, 34, 7.5, 8, BLUE)
    model.left(fence(58, 7), 1, 1, 0).right(fence(58, 7), 59, 1, 0).right(fence(38, 7), 1, 1, 0)
    model.sprite(COW, 20, 17, 0).sprite(COW.flipped().swapped({INK: WOOD}), 43, 14, 0)
    return model.rod((53, 34, 4), (53, 41, 4), 4, GOLD)


def shrine():
    model = (
        Model(1, 2)
        .ground(speckled(STONE, 0.3, base=3), 2, 2, 26, 56)
        .ground(bricks(STONE, 8, 5), 11, 2, 8, 34)
    )
    model.box(4, 35, 0, 22, 22, 4, STONE).box(6, 39, 4, 18, 16, 17, WHITE)
    for x, y in ((6, 39), (24, 39), (24, 55)):
        post(model, x, y, 17, RED, z=4, width=2)
    model.gable_roof(6, 38, 21, 18, 17, 9, ribbed(PINE, 3), GOLD, "y", eaves=4)
    model.left(door(11, 12, RED, True), 9.5, 39, 4, lit=True).sphere(15, 35, 19, 2, GOLD).box(
        11, 31, 0, 8, 4, 5, WOOD
    )
    for x in (7, 23):
        model.cylinder(x, 7, 0, 1.4, 24, RED).cylinder(x, 7, 0, 1.8, 3, INK)
    model.box(4, 6, 17, 22, 2, 2, RED).box(2, 6, 23, 26, 2, 2, RED).box(1, 5.5, 25, 28, 3, 1, INK)
    model.cylinder(26, 24, 0, 1, 6, STONE).box(24.5, 22.5, 6, 3, 3, 3, glowing(GOLD))
    return model.hip_roof(24.5, 22.5, 9, 3, 3, 3, STONE, eaves=1)


def hot_spring():
    model = Model(2, 2).ground(bricks(STONE, 8, 6), 1, 1, 58, 58)
    gabled(model, 4, 40, 28, 17, 19, planks(WOOD), BLUE, pitch=7).box(32, 56, 0, 27, 1, 15, ribbed(GOLD, 2))
    for x, ramp in ((7, BLUE), (19, RED)):
        model.left(
            Canvas(10, 14, INK[1]).rect(0, 0, 10, 8, ramp).rect(4, 2, 2, 3, WHITE[3]),
            x,
            39.4,
            1,
            lit={INK[1]: GOLD[1]},
        )
    bath = Material(lambda s: np.where(noise(s.across // 4, s.down) < 0.2, SKY[3], SKY[2]), SKY[0])
    model.cylinder(35, 21, 0, 18, 1, bath)
    for n in range(17):
        rock(model, 35 + 18 * np.cos(n * 0.37), 21 + 17 * np.sin(n * 0.37), 2.6 + 1.6 * noise(n))
    model.cylinder(9, 12, 0, 2.6, 3, GOLD, top_radius=3.2)
    puffs(puffs(model, 30, 16, 5), 43, 26, 4)
    return tree(model, 52, 48, 7, RED)


FACILITIES = [
    vegetable_patch, florist, rabbit_hutch, fishing_pond, orchard, rice_paddy, tea_house, greenhouse, campsite,
    pasture, shrine, hot_spring,
]  # fmt: skip
