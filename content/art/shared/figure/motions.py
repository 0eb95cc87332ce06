"""The figure's 39 animations, in the order of the game's animation numbers."""

from itertools import accumulate
from typing import NamedTuple

from shared.figure import poses
from shared.figure.facing import Facing


class Motion(NamedTuple):
    name: str
    poses: tuple
    times: tuple  # how many game frames each pose lasts
    family: int = -1  # the slot under which the game looks up its first row
    either_hand: bool = False  # followed by a left-handed version
    glove: bool = False
    flags: str = ""
    facings: tuple = tuple(Facing)
    left_handed: bool = False

    @property
    def ends(self):
        return list(accumulate(self.times))


_RIGHT_HANDED = (
    Motion("walk", poses.WALK, (4, 4, 4, 4), 0, True, True),
    Motion("run", poses.RUN, (3, 3, 3, 3), 1, True, True),
    Motion("sliding", poses.SLIDING, (3, 3), 2, True),
    Motion("head_sliding", poses.HEAD_SLIDING, (3, 3), 3, True),
    Motion("carried", poses.CARRIED, (10, 15), 4, facings=(Facing.DOWN,)),
    Motion("cheer", poses.CHEER, (6, 6), 5),
    Motion("give", poses.GIVE, (6, 6), 6),
    Motion("high_touch", poses.HIGH_TOUCH, (6, 6), 7),
    Motion("high_touch_run", poses.WAVING_RUN, (4, 4, 4, 4), 8, flags="high_touch_run"),
    Motion("bow", poses.BOW, (6, 14), 9),
    Motion("cry", poses.CRY, (6, 6), 10),
    Motion("defence", poses.DEFENCE, (10, 10), 11, True, True),
    Motion("throw", poses.THROW, (2, 4, 3, 14), 12, True, True, "throw"),
    Motion("batting", poses.BATTING, (10, 10), -1, True),
    Motion("swing1", poses.SWING, (20, 2, 2, 15), 13, True, flags="swing"),
    Motion("swing2", poses.BIG_SWING, (20, 2, 2, 2, 15), 14, True),
    Motion("dead_ball", poses.HIT_BY_PITCH, (2, 4, 15), 15, True),
    Motion("whiff1", poses.WHIFF, (2, 2, 2, 2, 2, 15), 16, True),
    Motion("whiff2", poses.SPINNING_WHIFF, (2, 2, 2, 10, 8, 25), 17, True),
    Motion("whiff3", poses.CAUGHT_LOOKING, (10, 35), 18, True),
    Motion("bunt", poses.BUNT, (10, 14), 19, True),
    Motion("catcher", poses.CATCHER, (10, 10), 20, True, True),
    Motion("applause", poses.APPLAUSE, (3, 3), 21),
    Motion("teach", poses.TEACH, (3, 3), 22, facings=(Facing.DOWN_RIGHT,)),
)


def _versions(motion):
    yield motion
    if motion.either_hand:
        yield motion._replace(name=motion.name + "_left", family=-1, flags="left_hand", left_handed=True)


MOTIONS = [version for motion in _RIGHT_HANDED for version in _versions(motion)]

# The frames of the body, glove and bat sheets. A left-handed frame is the mirror image of one of these.
FRAMES = list(dict.fromkeys((p, facing) for m in _RIGHT_HANDED for p in m.poses for facing in m.facings))
GLOVED = {pose for motion in _RIGHT_HANDED if motion.glove for pose in motion.poses}
