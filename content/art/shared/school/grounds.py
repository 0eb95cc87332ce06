"""The school's own buildings and its ornaments."""

from kit import *
from shared.baseball import baseball
from shared.school.boundary import wall
from shared.school.land import SEASONS
from shared.school.parts import *


def school():
    model = Model(4, 2)
    for x in (4, 74):
        walls(model, x, 18, 42, 36, 40, SAND).box(x - 0.5, 17.5, 20, 43, 37, 2, WHITE, outline=False)
        for z in (7, 26):
            left_windows(model, (x + 3, x + 16, x + 29), 18, z, 11, 10)
    model.box(46, 18, 0, 28, 36, 40, SAND).hip_roof(4, 18, 40, 112, 36, 13, rooftiles(BLUE), eaves=3)
    for z in (7, 26):
        right_windows(model, 116, (23, 39), z, 11, 10)
    walls(model, 46, 12, 28, 24, 58, bricks(RED, 6, 3)).box(45, 11, 56, 30, 26, 2, WHITE)
    model.hip_roof(46, 12, 58, 28, 24, 14, rooftiles(BLUE))
    model.left(clock_face(13), 53, 12, 39, lit=CLOCK_GLOW)
    left_windows(model, (50, 62), 12, 26, 8, 10)
    model.steps(49, 3, 0, 22, 9, 2, STONE, 2).left(door(19, 16, WOOD, double=True), 51, 11.4, 2, lit=True)
    model.box(47, 7, 19, 26, 5, 2, WHITE)
    for x in (48, 72):
        post(model, x, 8, 19, WHITE, width=2)
    model.wire((60, 24, 70), (60, 24, 86), INK[1])
    model.sprite(drawing("RRR\nRRRRRR\nRWRRRRRRR\nrrrrrr\nrrr"), 62.5, 26.5, 80)
    for x in (8, 16, 24, 32, 40, 81, 89, 97, 105, 113):
        bush(model, x, 12, 3.6, PINK if x in (16, 32, 89, 105) else PINE, seed=x)
    return model


def gate():
    """A length of the south wall, behind the stone that bears the school's crest."""
    model = wall("south").box(4, 8, 0, 22, 10, 2, STONE).box(6, 11, 2, 18, 5, 13, bricks(RED, 6, 3))
    crest = Canvas(14, 9, GOLD[2]).box(0, 0, 14, 9, GOLD[0]).paste_centred(baseball(7))
    model.box(5, 10, 15, 20, 7, 2, WHITE).left(crest, 8, 11, 4)
    return tulips(model, [(7, 5), (12, 5), (17, 5), (22, 5)], (GOLD, PINK))


def practice_ground():
    """The bases lie where the base-running drill turns."""
    home, far = 26, 74
    model = Model(4, 4).ground(speckled(SAND, 0.1, base=1))
    markings = Canvas(120, 120)
    x, row = markings.coordinates()
    y = 119 - row
    outfield = np.hypot(x - 40, y - 40) > 60
    infield = (x > home + 6) & (x < far - 6) & (y > home + 6) & (y < far - 6)
    grass = (outfield & (x < 115) & (y < 115)) | infield
    markings.paint(grass, GRASS[1]).paint(grass & ((x + y) // 12 % 2 == 0), GRASS[2])
    markings.paint((abs(y - home) < 1) & (x >= home) & (x < 115), WHITE[3])
    markings.paint((abs(x - home) < 1) & (y >= home) & (y < 115), WHITE[3])
    markings.paint(abs(np.hypot(x - home, y - home) - 11) < 0.6, WHITE[2])
    markings.paint((np.minimum(x, y) < 2) | (np.maximum(x, y) > 117), WOOD[2])
    model.floor(markings, 0, 0)
    for bx, by in ((home, home), (far, home), (far, far), (home, far)):
        model.box(bx - 2, by - 2, 0, 5, 5, 0.6, WHITE, shadow=False)
    return model


# The map shows the residents through these: (place along the wall, height), and the size of each.
ROOM_WINDOWS, ROOM_WINDOW = [(7 + 22 * (room % 2), 8 + 19 * (room // 2)) for room in range(4)], (14, 13)
HALL_WINDOWS, HALL_WINDOW = [(37, 9), (37, 27)], (14, 11)
DORMITORY_RIGHT, DORMITORY_LEFT = 56, 3


def dormitory(glass=None):
    """`glass` replaces the windows with one colour, to be cut out."""
    right, left = DORMITORY_RIGHT, DORMITORY_LEFT
    model = walls(Model(2, 2), 14, left, 42, 48, 44, planks(WHITE, 5))
    model.box(13.5, left - 0.5, 23, 43, 49, 1, WOOD, outline=False)
    model.gable_roof(14, left, 44, 42, 48, 13, rooftiles(ORANGE), planks(WOOD, 3), "y")
    model.left(baseball(9), 31, left, 44)
    for place, spots, (w, h) in (
        (model.right, ROOM_WINDOWS, ROOM_WINDOW),
        (model.left, HALL_WINDOWS, HALL_WINDOW),
    ):
        pane = Canvas(w, h, glass) if glass else window(w, h)
        framed = Canvas(w + 2, h + 2, WOOD[2]).paste(pane, 1, 1)
        for along, z in spots:
            place(framed, *((right, along - 1) if place == model.right else (along - 1, left)), z - 1)
    doorway(model, 19, left, ORANGE, 12, 17).left(window(10, 9, WOOD), 20, left, 28)
    model.box(3, 12, 0, 8, 8, 9, WHITE).left(Canvas(5, 5).ellipse(0, 0, 5, 5, SKY[1]), 4.5, 12, 2)
    return potted(model, 9, 5)


def shade_tree(season=SEASONS[0]):
    bed = Model().cylinder(15, 15, 0, 7, 1.5, STONE).cylinder(15, 15, 0, 5.5, 1.6, WOOD[1])
    return tree(bed, 15, 15, 13, season.leaves)


def cherry_tree(season=SEASONS[0]):
    """Blossom in spring, leaves in summer, red in autumn, and snow on the branches in winter."""
    petals = {"": PINK[3], "_autumn": RED[2], "_winter": WHITE[3]}.get(season.suffix)
    model = Model()
    if petals:
        model.floor(Canvas(24, 24).sprinkle(petals, CLEAR, 0.1), 3, 3)
    return tree(model, 15, 15, 14, season.blossom, seed=3)


def flower_bed():
    model = Model().box(5, 5, 0, 20, 20, 3, speckled(PINE, 0.4)).rim(3, 3, 0, 24, 24, 3, bricks(SAND, 5, 3))
    return tulips(model, [(x, y) for x in (8, 15, 22) for y in (8, 15, 22)], (RED, GOLD, PINK), 3)


def plinth():
    model = Model().box(6, 6, 0, 18, 18, 2, STONE).box(9, 9, 2, 12, 12, 10, WHITE)
    return model.box(8, 8, 12, 14, 14, 2, STONE).left(
        Canvas(8, 4, GOLD[1]).rect(1, 1, 6, 1, GOLD[0]), 11, 9, 5
    )


def founder_statue():
    reader = prop(
        """
        ......nnnnn
        .....nnnnnnn
        .....NNNNNnn
        .....#NN#NNn
        .....NNNNNN
        ......NNNN
        AA.AA..NNNN
        AAaAA.NNNNNN
        AAaAANNNNnNN
        .NNNNNNNnNNN
        .....nnnNNNN
        ......NNNNNN
        ......nnnnnn
        ......NNNNNN
        ......NN..NN
        ......NN..NN
        ......NN..NN
        .....NNN.NNN
        """
    )
    return plinth().sprite(reader, 15, 14, 14)


def baseball_monument():
    return plinth().cylinder(15, 15, 14, 3, 3, GOLD, top_radius=5).sprite(baseball(22), 18, 12, 18)


def clock_tower():
    model = walls(Model().box(5, 5, 0, 20, 20, 1, STONE), 9, 9, 12, 12, 32, bricks(ORANGE, 6, 3))
    model.box(7, 7, 32, 16, 16, 16, WHITE).hip_roof(7, 7, 48, 16, 16, 14, rooftiles(PINE))
    model.left(clock_face(), 8.5, 7, 33, lit=CLOCK_GLOW).right(
        clock_face(), 23, 8.5, 33, lit={WHITE[3]: GOLD[1]}
    )
    return model.left(door(7, 11, glass=False), 11.5, 8.4, 1).sphere(15, 15, 63, 1.3, GOLD)


def fountain(phase):
    model = Model().cylinder(15, 15, 0, 13, 4, WHITE).cylinder(15, 15, 0, 11, 4.1, water(phase))
    model.cylinder(15, 15, 4, 2, 8, WHITE).cylinder(15, 15, 11, 3, 3, WHITE, top_radius=6)
    model.cylinder(15, 15, 13, 4.8, 1.1, water(phase))
    spray = Canvas(27, 27).rect(12, 3 - phase % 2, 3, 14, SKY[2]).rect(13, 2 - phase % 2, 1, 15, WHITE[3])
    for step in range(24):
        for side in (-1, 1):
            colour = WHITE[3] if (step - phase * 2) % 6 < 3 else SKY[1]
            spray.rect(13 + side * round(step / 2), round(1 + (step - 7) ** 2 / 12), 1, 2, colour)
    return model.sprite(spray, 21, 9, 6)


def windmill(phase):
    model = Model().cylinder(13, 17, 0, 9, 3, STONE).cylinder(13, 17, 3, 8, 27, planks(SAND), top_radius=5.5)
    model.cylinder(13, 17, 30, 7.5, 10, RED, top_radius=0).sprite(door(7, 11), 20, 10, 0)
    sails = Canvas(41, 41)
    for arm in range(4):
        angle = np.pi / 2 * (arm + phase / 3) + 0.25
        along, across = np.array([np.cos(angle), np.sin(angle)]), np.array([-np.sin(angle), np.cos(angle)])
        sails.polygon(
            [20.5 + along * a + across * b for a, b in ((5, 0), (19, 0), (19, 6), (6, 5))], WHITE[3]
        )
        sails.line(20, 20, *(20 + along * 19), WOOD[1])
    return model.sprite(sails.ball(18, 18, 5, 5, RED).outlined(), 21, 9, 16)


FACILITIES = [
    school, gate, practice_ground, dormitory, shade_tree, flower_bed, cherry_tree, founder_statue, clock_tower,
    baseball_monument,
]  # fmt: skip
MOVING = [fountain, windmill]
