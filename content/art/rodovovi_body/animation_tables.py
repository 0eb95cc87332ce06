"""The rows of the three tables by which the game puts a figure together, as written cells."""

from kit import export
from shared.figure.body import render
from shared.figure.heads import CELL, CHIN, EXPRESSIONS
from shared.figure.motions import FRAMES, MOTIONS
from shared.figure.sheets import bats, bodies, gloves

LISTS = "file", "frame", "x", "y", "z"
FRAME_NUMBERS = {frame: number for number, frame in enumerate(FRAMES)}

# Depths from the body's. A hat lies one step before its head.
BEHIND_ALL, BEHIND_BODY, BEFORE_BODY, BEFORE_ALL = -6, -4, 2, 6


def parts_of(number, motion, pose, facing):
    """{part: (file, frame, x, y, z)}. The hat is placed from the head, the other parts from the body."""
    mirrored = motion.left_handed
    drawn_facing = facing.mirrored() if mirrored else facing
    frame, rendering = FRAME_NUMBERS[pose, drawn_facing], render(pose, drawn_facing, False)
    bottom = bodies().bottom(frame)
    x, y = rendering.chin
    head_facing = rendering.head_facing.mirrored() if mirrored else rendering.head_facing
    head = EXPRESSIONS.index(pose.face), int(head_facing)
    head_depth = BEHIND_BODY if rendering.over_head else BEFORE_BODY

    def held(prop, layout, used):
        if not used:
            return number, frame, 0, 0, 0
        return number, frame, 0, layout.bottom(frame) - bottom, BEFORE_ALL if prop.in_front else BEHIND_ALL

    return {
        "body": (number, frame, 0, bottom, 0),
        "head": (*head, -x if mirrored else x, y + CELL[1] - CHIN - bottom, head_depth),
        "helmet": (*head, 0, 0, 1),
        "glove": held(rendering.glove, gloves(), motion.glove),
        "bat": held(rendering.bat, bats(), pose.bat),
    }


def animation_row(number, motion, facing):
    frames = [parts_of(number, motion, pose, facing) for pose in motion.poses]
    name = f"{motion.name}_{facing.name.lower()}"
    row = {"key": name, "name": name, "motion": motion.name, "facing": int(facing)}
    row["family"] = motion.family if facing == motion.facings[0] else -1
    row["glove_used"], row["bat_used"] = int(motion.glove), int(bool(motion.poses[0].bat))
    for part in frames[0]:
        for column, values in zip(LISTS, zip(*(frame[part] for frame in frames))):
            row[f"{part}_{column}"] = list(values)
    return row


def motion_row(motion):
    return {
        "key": motion.name,
        "name": motion.name,
        "sheet": "LEFT_HANDED" if motion.left_handed else "RIGHT_HANDED",
        "ends": motion.ends,
        "facings": "eight" if len(motion.facings) > 1 else "one",
        "flags": motion.flags,
    }


export("figure_motions", [motion_row(motion) for motion in MOTIONS])
export("figure_rows", [animation_row(n, m, facing) for n, m in enumerate(MOTIONS) for facing in m.facings])
export(
    "figure_expressions", [{"key": name.lower(), "name": name.lower(), "sheet": name} for name in EXPRESSIONS]
)
