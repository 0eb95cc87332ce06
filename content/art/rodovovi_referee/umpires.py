"""The four umpires and their gestures."""

from kit import *
from shared.figure.faces import UMPIRE_FACES
from shared.figure.facing import Facing
from shared.figure.hats import cap
from shared.figure.outfits import UMPIRE
from shared.figure.poses import STAND, STEP, Pose, both_hands
from shared.figure.tones import CHARCOAL
from shared.figure.whole import figure, in_cell

APART = Pose(right_foot=(3.2, 0, 1), left_foot=(-3.2, 0, 1))
SET = both_hands(4.4, 2.4, 3.4, APART, hip=(0, -0.8, 3.8), spine=(0, 1.6, 3.6))

# The game draws the set position from RUN; both it and WALK have three frames to a facing.
GESTURES = {
    "WALK": (STAND, STEP, STEP.other_side()),
    "RUN": (SET, SET.but(nod=(0, 0, -1)), SET.but(nod=(0, 1, -1))),
    "SETUP": (SET,),
    "OUT": (APART.but(right_hand=(10.5, 0, 17), left_hand=(-4, 2, 6)),),
    "SAFE": (APART.but(right_hand=(12, 0, 8), left_hand=(-12, 0, 8)),),
    "TIME": (APART.but(right_hand=(11, 0, 15), left_hand=(-11, 0, 15)),),
    "PLAYBALL": (APART.but(right_hand=(12, 1, 11)),),
}
CALLS = {"OUT", "SAFE", "TIME", "PLAYBALL"}
TO_THE_CROWD = {Facing.LEFT: Facing.DOWN_LEFT, Facing.RIGHT: Facing.DOWN_RIGHT}  # no call reads side-on
CELL, ORIGIN, COLUMNS = (30, 30), (15, 27), 8


def umpire(face, gesture, pose, facing):
    if gesture in CALLS:
        face, facing = face._replace(mouth="shout"), TO_THE_CROWD.get(facing, facing)
    return in_cell(figure(face, UMPIRE, pose, facing, hat=lambda turned: cap(turned, CHARCOAL, CHARCOAL)))


for base, face in enumerate(UMPIRE_FACES):
    frames = [
        umpire(face, name, p, facing) for name, poses in GESTURES.items() for facing in Facing for p in poses
    ]
    add_image(f"UMPIRE{base}", row_of(frames, COLUMNS))

row = 0
for name, poses in GESTURES.items():
    add_animation(
        name, cells("UMPIRE0", *CELL, len(poses) * len(Facing), COLUMNS, ORIGIN, (0, row * CELL[1]))
    )
    row += len(poses)
