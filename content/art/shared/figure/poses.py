"""Every pose of a right-handed figure. Points are (to its right, ahead, up) in pixels from between its feet."""

from typing import NamedTuple


class Pose(NamedTuple):
    right_hand: tuple = (5.2, 0.3, 4.6)
    left_hand: tuple = (-5.2, 0.3, 4.6)
    right_foot: tuple = (2.3, 0, 1)
    left_foot: tuple = (-2.3, 0, 1)
    hip: tuple = (0, 0, 4.5)
    spine: tuple = (0, 0, 4)  # from the hip to between the shoulders
    twist: float = 0  # degrees that the trunk is turned to the left
    look: int = 0  # eighths of a turn that the head is turned to the left
    nod: tuple = (0, 0, 0)  # the head's offset from the neck
    bat: tuple = None  # direction from the left hand
    face: str = "NORMAL"

    def other_side(self):
        """With right and left exchanged, for the second step of a stride."""
        limbs = self.left_hand, self.right_hand, self.left_foot, self.right_foot, self.hip, self.spine
        return Pose(*((-r, f, u) for r, f, u in limbs), -self.twist, -self.look, *self[8:])

    def but(self, **changes):
        return self._replace(**changes)


def both_hands(right, ahead, up, pose=Pose(), **changes):
    return pose.but(right_hand=(right, ahead, up), left_hand=(-right, ahead, up), **changes)


def gripping(hands, bat, **changes):
    """Both hands on the bat, the right one above the left."""
    size = sum(part * part for part in bat) ** 0.5
    upper = tuple(place + part * 1.8 / size for place, part in zip(hands, bat))
    return BOX._replace(left_hand=hands, right_hand=upper, bat=bat, **changes)


STAND = Pose()
STEP = Pose((4.8, -2.4, 5), (-4.8, 2.6, 5.2), (2.5, 2, 1), (-2.5, -1.8, 2), nod=(0, 0, -1))
WALK = STAND, STEP, STAND, STEP.other_side()

STRIDE = Pose((4.8, -3.6, 7), (-4.4, 4.4, 7.4), (2.6, 3.2, 2), (-2.6, -3.6, 3.6), (0, 0, 5.4), (0, 1, 4))
RUN = STAND, STRIDE, both_hands(5, 1.4, 5.6, spine=(0, 1, 4)), STRIDE.other_side()
RAISED_HAND = 10.5, -1, 14
WAVING_RUN = tuple(pose.but(right_hand=(10.5, -1, 14 + step % 2)) for step, pose in enumerate(RUN))

SLIDE = Pose((7, -3, 9), (-5, -5, 2), (0, 8, 2.4), (-3.5, 6.5, 2), (0, 1, 2.8), (0, -2.6, 3))
SLIDING = SLIDE, SLIDE.but(right_hand=(8, -3, 11), right_foot=(0, 8.5, 2))
DIVE = both_hands(4.4, 11, 1.6, Pose(hip=(0, -3, 2.4), spine=(0, 4, 0.6)), nod=(0, 2, -1))
HEAD_SLIDING = tuple(DIVE.but(right_foot=(2, -8, 3 + n), left_foot=(-2, -8, 4 - 2 * n)) for n in (0, 1))

TOSSED = both_hands(8, 1, 7, right_foot=(3.5, 3, 2.5), left_foot=(-3.5, 3, 2.5), face="CARRYSMBONSHOULDER")
CARRIED = TOSSED, both_hands(9.5, 1, 14, TOSSED, right_foot=(5, 2, 3), left_foot=(-5, 2, 3))

HANDS_UP = both_hands(11, 0, 14.5, right_foot=(2.6, 0, 1), left_foot=(-2.6, 0, 1))
CHEER = both_hands(6.4, 2, 8, nod=(0, 0, -1)), HANDS_UP
GIVE = both_hands(3, 3.5, 5.6), both_hands(3.4, 6.5, 8)
HIGH_TOUCH = STAND.but(right_hand=(8, 0, 8)), STAND.but(right_hand=RAISED_HAND)
BOW = STAND, both_hands(4.4, 1, 3.6, spine=(0, 2, 3.2), nod=(0, 1.5, -1.5), face="BOW")
CRY = both_hands(4.6, 5, 9, nod=(0, 0, -1), face="CRY"), both_hands(5.4, 5, 8, nod=(0, 0, -2), face="CRY")
APPLAUSE = both_hands(4.6, 4, 7.2), both_hands(1, 4.6, 7.2)
TEACH = tuple(Pose((4.4, 0, 5), (-8.5, 3, up)) for up in (8, 11))

READY = Pose((4.6, 3, 4), (-3.6, 4.6, 3.6), (3.2, 0, 1), (-3.2, 0, 1), (0, -0.6, 3.8), (0, 1.4, 3.7))
DEFENCE = READY, Pose((5, 2, 7), (-7, 5, 12), (2.8, -1, 1), (-2.8, 1, 1))
CROUCH = Pose((4.6, 0, 3), (-1.5, 7.5, 5), (3.8, 0, 1), (-3.8, 2, 1), (0, -1, 2.2), (0, 0.8, 3.8))
CATCHER = CROUCH, CROUCH.but(left_hand=(-2.5, 9, 10))

THROW = (
    Pose((1.5, 3.6, 6.6), (-1, 4, 6.6), twist=-20),
    Pose((4, -11.5, 12), (1, 5.5, 8), (0, -1.4, 1), (1.5, 3.2, 4.4), (0, -1, 4.8), (0, -1, 4), -70),
    Pose((6, 12, 11), (-5, -1, 6), (1.5, -4.4, 1.2), (-1.5, 4.6, 1), (0, 1, 3.8), (0, 1.6, 3.8), 10),
    Pose((-1, 7, 4), (-4.5, -3, 6.6), (2, -4, 4.6), (-1.5, 3.6, 1), (0, 1.6, 4.2), (0, 2.6, 3.2), 40),
)

# The batter's "ahead" is towards the pitcher; the plate is to his right.
BOX = Pose(right_foot=(0, -2.8, 1), left_foot=(0, 2.8, 1), twist=-80, look=-1)
STANCE = gripping((3.6, -4.6, 6.6), (0.1, -0.62, 1))
WAGGLE = gripping((3.6, -4.6, 6), (0.1, -0.9, 1), nod=(0, 0, -1))
LOAD = gripping((3, -5.4, 7), (0, -1, 0.45), left_foot=(0, 1.6, 3), hip=(0, -1, 4.5), twist=-100)
OPEN = {"right_foot": (0, -3.4, 1.2), "left_foot": (0, 4, 1), "hip": (0, 0.4, 4)}
CONTACT = gripping((4, 3, 5.6), (0.8, 1, -0.1), twist=-40, **OPEN)
EXTEND = gripping((1.5, 5.5, 7), (0, 1, 0.5), twist=5, look=0, **OPEN)
FINISH = gripping((-1.5, -5.5, 8), (0.6, -1, 0.65), twist=45, look=0, **OPEN)
ADMIRE = FINISH.but(right_hand=(6, 4, 9), bat=(-1, 0.3, 1), left_hand=(-6, 4, 8), twist=20)
SPUN = gripping((-4, -3, 6), (0.5, -1, 0), twist=110, look=2, left_foot=(0, 1, 1), face="SURPRISE")
STAGGER = SPUN.but(twist=200, look=4, right_foot=(-1, -4, 3), bat=(1, -0.2, -0.1), spine=(0, 1, 3.8))
SEATED = Pose(
    (3, -5, 2), (3, 5, 2), (4.5, -3, 1.4), (4.5, 3, 1.4), (0, 0, 2), (-0.6, 0, 3.8), -85, -2,
    bat=(0.3, 1, -0.05), face="SURPRISE",
)  # fmt: skip
DROOP = BOX.but(
    right_hand=(1, -5, 4), left_hand=(2, 5, 4.4), bat=(0.3, 1, -0.35), nod=(0, 0, -2), look=-2, face="BOW"
)
SQUARE = {
    "right_foot": (2.6, -1.6, 1),
    "left_foot": (-2, 1.6, 1),
    "twist": -25,
    "look": 0,
    "hip": (0, 0, 3.8),
}

BATTING = STANCE, WAGGLE
SWING = STANCE, CONTACT, EXTEND, FINISH
BIG_SWING = STANCE, LOAD, CONTACT, EXTEND, ADMIRE
HIT_BY_PITCH = (
    STANCE,
    STANCE.but(spine=(-1, -1.6, 3.6), left_foot=(0, 3, 3), face="SURPRISE"),
    SEATED.but(face="CRY"),
)
WHIFF = STANCE, CONTACT, EXTEND, FINISH, FINISH, FINISH.but(look=-1, face="SURPRISE")
SPINNING_WHIFF = STANCE, CONTACT, SPUN, STAGGER, SEATED, SEATED.but(face="BOW", nod=(0, 0, -1))
CAUGHT_LOOKING = STANCE.but(face="SURPRISE"), DROOP
BUNT = (
    gripping((2, 4, 5.6), (0.6, 0.6, 1), **SQUARE),
    gripping((0, 3.5, 6), (0.8, 1, 0), **SQUARE).but(right_hand=(3, 7, 6)),
)
