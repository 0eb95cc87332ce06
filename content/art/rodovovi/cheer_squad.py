"""A cheerleader with pompoms and the squad's leader in his long coat, in the four diagonal facings."""

from kit import *
from shared.figure.faces import CHESTNUT
from shared.figure.facing import Facing
from shared.figure.heads import Face
from shared.figure.outfits import Outfit
from shared.figure.poses import HANDS_UP, Pose, both_hands
from shared.figure.tones import BLACK, FAIR, LINEN
from shared.figure.whole import figure, in_cell

CELL, ORIGIN = (32, 30), (16, 27)

POMPOM = grid(
    """
    .3.3.
    33232
    .3232
    32212
    .2.1.
    """,
    {"0123": GOLD},
)
WHITE_GLOVE = Canvas(2, 2, WHITE[3])

DANCE = (
    both_hands(6, 1, 5),
    both_hands(4, 4, 6.5, nod=(0, 0, -1)),
    both_hands(10, 0, 8),
    Pose((11, 0, 15), (-7, 1, 5), left_foot=(-4, 2, 3), face="GLAD"),
    HANDS_UP.but(face="GLAD"),
    Pose((7, 0, 5), (-11, 0, 15), (4, 2, 3), face="GLAD"),
)
PLANTED = Pose(right_foot=(3.6, 0, 1), left_foot=(-3.6, 0, 1))
SALUTE = (
    both_hands(3, -3, 5, PLANTED),
    both_hands(11.5, 0, 14.5, PLANTED),
    PLANTED.but(right_hand=(5, 2, 6), left_hand=(-11, 2, 9), nod=(0, 0, -1)),
)


def add_squad_member(name, face, outfit, poses, held):
    facings, held = list(Facing)[:4], held.outlined().centred()
    frames = [in_cell(figure(face, outfit, p, facing, held=held), *CELL) for facing in facings for p in poses]
    add_image(name, row_of(frames, len(poses)))
    for facing in facings:
        cuts = cells(name, *CELL, len(poses), origin=ORIGIN, start=(0, facing * CELL[1]))
        add_animation(f"{name}_{facing.value}", cuts)


add_squad_member(
    "CHEER_WOMAN",
    Face("ponytail", CHESTNUT, "lashes", "grin", "blush"),
    Outfit(RED, LINEN, FAIR, collar=LINEN, badge=GOLD, belt=RED, sock=FAIR, shoe=LINEN, skirt=True),
    DANCE,
    POMPOM,
)
add_squad_member(
    "CHEER_MAN",
    Face("spiky", BLACK, "keen", "shout", "headband", WHITE),
    Outfit(BLACK, BLACK, placket=GOLD, badge=RED, number=RED),
    SALUTE,
    WHITE_GLOVE,
)
