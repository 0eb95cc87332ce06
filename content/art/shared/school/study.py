"""The facilities of the study tab."""

from kit import *
from shared.baseball import baseball
from shared.school.parts import *

PENCIL = prop(
    """
    .KKKKK
    .KKKKK
    .TTTTT
    .YYOYY
    .YYOYY
    .YYOYY
    .YYOYY
    .YYOYY
    .YYOYY
    .YYOYY
    .YYOYY
    .YYOYY
    .AAAAA
    ..AAA
    ..III
    ...I
    """
)
OPEN_BOOK = prop(
    """
    .WWWWW.....WWWWW
    RWWWWWWW.WWWWWWWR
    RWttttWWwWWttttWR
    RWWWWWWWwWWWWWWWR
    RWttttWWwWWttttWR
    RWWWWWWWwWWWWWWWR
    RWttttWWwWWtttWWR
    RWWWWWWWwWWWWWWWR
    RRRRRRWWwWWRRRRRR
    .....RRRRRRR
    """
)
NOTES = prop(
    """
    ........KKKKK
    ...KKKKKKKKKK
    ...KKKKKK..KK
    ...KK......KK
    ...KK......KK
    ...KK......KK
    ...KK......KK
    ...KK....KKKK
    .KKKK...KKKKK
    KKKKK...KKKKK
    KKKKK....KKK
    .KKK
    """
)


def study_hut():
    model = gabled(Model(), 4, 8, 20, 18, 17, planks(WOOD), PINE, "y")
    desk = (
        window(12, 9, panes=1).rect(1, 6, 10, 2, WOOD[3]).rect(5, 2, 4, 2, PINE[2]).rect(6, 4, 1, 2, INK[1])
    )
    doorway(model, 6, 8, SAND).right(desk, 24, 11, 5, lit=True)
    return model.sprite(PENCIL, 23, 4, 0)


def english_school(mirrored=False):
    model = flat_roofed(Model(), 4, 7, 22, 19, 19, bricks(RED, 6, 3), WHITE)
    right_windows(left_windows(doorway(model, 6, 7, BLUE), [17], 7, w=7), 26, [11], w=11)
    bubble = (
        Canvas(23, 15).rect(0, 0, 23, 11, WHITE[3], radius=3).polygon([(9, 11), (14, 11), (10, 15)], WHITE[3])
    )
    for x, letter, ramp in zip((3, 9, 15), "ABC", (RED, BLUE, PINE)):
        bubble.paste(lettering(letter, ramp[2]).trimmed().at(0, 0), x, 2)
    bubble = bubble.outlined(BLUE[0])
    return model.sprite(bubble.flipped() if mirrored else bubble, 17, 14, 20)


def bookshop():
    model = hipped(Model(), 4, 9, 22, 17, 21, SAND, PURPLE, 6, flat_top=10)
    model.left(shelves(12, 11), 5, 9, 2).left(door(8, 13, PINE), 18, 9, 1, lit=True)
    awning(model, 4, 9, 20, 22, 4, (PINE, WHITE)).right(window(11, 8), 26, 12, 7, lit=True)
    model.box(5, 2, 0, 10, 4, 6, WOOD).left(shelves(10, 6), 5, 2, 0)
    return model.sprite(OPEN_BOOK, 17, 15, 27)


def art_studio():
    model = walls(Model(1, 2), 4, 16, 22, 40, 18, planks(WHITE))
    for y in (15, 29, 43):
        model.ramp(3, y, 18, 24, 14, 9, ribbed(ORANGE), "-y", low=1).left(window(20, 6), 5, y, 20, lit=True)
    right_windows(doorway(model, 6, 16, RED), 26, (20, 32, 44), w=9)
    palette = Canvas(20, 14).ball(0, 0, 20, 14, WOOD).shaded(1).ellipse(12, 8, 4, 3, CLEAR)
    for (x, y), ramp in zip(((2, 5), (5, 2), (10, 1), (14, 3), (5, 9)), (RED, GOLD, PINE, BLUE, WHITE)):
        palette.rect(x, y, 3, 3, ramp)
    easel = Canvas(13, 18).lines([(2, 17), (6, 0), (10, 17)], WOOD[1]).rect(1, 2, 11, 9, WHITE[3])
    easel.rect(2, 3, 9, 4, SKY).rect(2, 7, 9, 3, GRASS).rect(7, 4, 2, 2, RED).rect(0, 11, 13, 1, WOOD[2])
    return model.sprite(palette.outlined(), 18, 30, 29).sprite(easel.outlined(), 23, 8, 0)


def library():
    model = walls(Model(2, 2), 6, 20, 48, 35, 28, bricks(SAND)).steps(8, 3, 0, 44, 17, 4, WHITE, 4)
    model.box(6, 10, 26, 48, 45, 3, WHITE).gable_roof(6, 10, 29, 48, 45, 12, rooftiles(PINE), WHITE, "y")
    left_windows(model.left(door(13, 16, double=True), 24, 20, 4, lit=True), (11, 41), 20, 9, 8, 12)
    for x in (10, 22, 38, 50):
        model.cylinder(x, 13, 2, 1.8, 24, WHITE)
    return right_windows(model, 54, (24, 34, 44), 7, 8, 15).left(OPEN_BOOK, 21, 7.5, 27)


def music_room():
    model = walls(Model(1, 2), 4, 8, 22, 47, 22, PURPLE).barrel_roof(3, 7, 22, 24, 49, 7, ribbed(INK, 6), "y")
    keys = Canvas(45, 9, WHITE[3])
    for key in range(11):
        keys.rect(key * 4 + 4, 0, 1, 9, WHITE[0])
        if key % 7 not in (2, 6):
            keys.rect(key * 4 + 3, 0, 3, 5, INK[0])
    right_windows(model.right(keys, 26, 9, 2), 26, (11, 22, 33, 44), 13, 8, 7)
    return doorway(model, 9, 8, GOLD, 13, 15, True).sprite(NOTES, 17, 26, 29)


def science_lab():
    model = flat_roofed(Model(1, 2), 4, 8, 22, 47, 20, WHITE, PINE)
    right_windows(doorway(model, 10, 8, PINE, 10), 26, (12, 26, 40), w=11)
    model.cylinder(15, 20, 20, 8, 7, glowing(GRASS, PINE[2]), top_radius=5.2)
    model.cylinder(15, 20, 27, 5.2, 6, flat(SKY[3]), top_radius=2.4).cylinder(
        15, 20, 33, 2.4, 6, flat(SKY[3])
    )
    model.cylinder(15, 20, 39, 3.2, 1.5, SKY)
    for y, ramp in ((36, PINK), (43, GOLD), (50, BLUE)):
        model.cylinder(15, y, 20, 2, 7, ramp).cylinder(15, y, 27, 2, 5, flat(SKY[3]))
    return model.sphere(15, 21, 45, 1.2, GRASS).sphere(17, 22, 50, 1.7, GRASS)


def shogi_hall():
    model = hipped(Model(), 4, 8, 21, 18, 17, ribbed(SAND, 7), INK, 6, eaves=3, flat_top=6)
    right_windows(doorway(model, 8, 8, WOOD, 13, 13, True), 25, [12], w=11, h=7, frame=WOOD)
    piece = Canvas(15, 17).polygon([(7.5, 0), (13, 3), (15, 17), (0, 17), (2, 3)], WOOD[3])
    piece.rect(4, 5, 7, 1, INK[0]).rect(5, 9, 5, 1, INK[0]).rect(3, 13, 9, 1, INK[0]).rect(7, 5, 1, 8, INK[0])
    return model.sprite(piece.bevelled().outlined(), 17, 15, 23)


def computer_room():
    model = flat_roofed(Model(1, 2), 4, 8, 22, 47, 20, ribbed(STONE, 8), BLUE)
    right_windows(doorway(model, 9, 8, BLUE, 13, 14, True), 26, (12, 33), w=19)
    screen = Canvas(22, 20).rect(0, 0, 22, 15, WHITE).rect(9, 15, 4, 3, STONE).rect(5, 18, 12, 2, WHITE)
    screen.rect(2, 2, 18, 10, BLUE[0]).lines([(3, 10), (7, 6), (11, 9), (18, 3)], GRASS[3])
    model.sprite(screen.outlined(), 17, 20, 21, lit={BLUE[0]: BLUE[1], GRASS[3]: GRASS[2]})
    model.wire((15, 47, 20), (15, 47, 42), INK[1])
    for z, reach in ((32, 6), (36, 5), (40, 3)):
        model.wire((15, 47 - reach, z), (15, 47 + reach, z), INK[2])
    return model


def strategy_room():
    model = flat_roofed(Model(), 4, 7, 22, 19, 18, ribbed(BLUE), GOLD)
    right_windows(doorway(model, 11, 7, STONE), 26, [10], w=13, h=6)
    board = Canvas(23, 18).rect(3, 14, 2, 4, WOOD).rect(18, 14, 2, 4, WOOD).rect(0, 0, 23, 15, WOOD[3])
    board.rect(1, 1, 21, 13, PINE[1]).lines([(8, 12), (3, 7), (8, 2), (13, 7), (8, 12)], WHITE[3])
    board.lines([(14, 11), (19, 4), (16, 4)], GOLD[2]).line(19, 4, 19, 7, GOLD[2]).dot(8, 7, RED[3])
    return model.sprite(board.outlined(), 16, 15, 18)


def observatory():
    model = flat_roofed(Model(2, 2), 6, 8, 48, 46, 18, bricks(BLUE), WHITE)
    right_windows(left_windows(doorway(model, 24, 8, GOLD, 13, 14, True), (10, 42), 8), 54, (14, 27, 40))
    slit = Material(lambda s: np.where((abs(s.y - 31) < 4) & (s.x > 27), INK[0], np.array(WHITE)[s.shade]))
    model.cylinder(29, 31, 18, 18, 6, STONE).dome(29, 31, 24, 17, 22, slit)
    model.rod((34, 31, 34), (50, 38, 55), 2.8, GOLD).rod((48, 37, 52.5), (52, 39, 57.5), 3.8, BLUE)
    star = prop("..Y\n.YYY\nYYYYY\n.YYY\n.Y.Y")
    return model.sprite(star, 8, 10, 22, lit={GOLD[2]: GOLD[2], GOLD[3]: GOLD[3]})


def museum():
    model = flat_roofed(Model(2, 2), 5, 14, 50, 41, 26, bricks(RED), SAND)
    model.box(18, 9, 0, 24, 8, 32, SAND).steps(20, 3, 0, 20, 6, 2, STONE, 2)
    model.left(door(15, 17, BLUE, True), 22.5, 9, 2, lit=True).dome(30, 38, 26, 12, 11, checks(SKY, WHITE, 4))
    right_windows(left_windows(model, (8, 45), 14, 7, 7, 13), 55, (19, 31, 43), 7, 8, 13)
    bats = Canvas(28, 24)
    for x0, x1 in ((3, 24), (24, 3)):
        bats.line(x0, 22, x1, 2, WOOD[2], 2).line((x0 + x1) / 2, 12, x1, 2, WOOD[3], 4)
    model.sprite(bats.outlined().paste(baseball(12), 9, 6), 33, 10, 30)
    for x, y, ramp in ((6, 15, GOLD), (6, 54, PINE), (54, 54, BLUE), (54, 30, GOLD)):
        model.wire((x, y, 26), (x, y, 43), INK[1])
        model.sprite(Canvas(9, 6).polygon([(0, 0), (9, 3), (0, 6)], ramp), x + 2.5, y + 2.5, 37)
    return model


FACILITIES = [
    study_hut, english_school, bookshop, art_studio, library, music_room, science_lab, shogi_hall, computer_room,
    strategy_room, observatory, museum,
]  # fmt: skip
