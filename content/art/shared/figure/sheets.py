"""Lays the frames out for the packs, where one animation cuts up every picture of its pack.

When the game draws a figure scaled, it takes each sprite to be centred on its position and to stand on
it. So every cut is made that way, and the animation table carries the offsets.
"""

from functools import cache

import numpy as np

from kit import Canvas, Cut, add_animation, row_of
from shared.figure.body import render
from shared.figure.facing import Facing
from shared.figure.heads import CELL, EXPRESSIONS
from shared.figure.motions import FRAMES, GLOVED

SHEET_WIDTH = 512


class Layout:
    """Room for each frame in all of several `versions`, each a list of pictures or None."""

    def __init__(self, *versions):
        self.versions = versions
        self.bounds = [_bounds(pictures) if pictures[0] else None for pictures in zip(*versions)]
        self.corners, x, y, self.height = [], 0, 0, 0
        for half_width, top, bottom in (bounds or (0, 0, 0) for bounds in self.bounds):
            if x + 2 * half_width > SHEET_WIDTH:
                x, y = 0, self.height + 1
            self.corners.append((x, y))
            x, self.height = x + 2 * half_width + bool(half_width), max(self.height, y + bottom - top)

    def bottom(self, frame):
        """How far below the feet the frame's sprite must be drawn."""
        return self.bounds[frame][2] if self.bounds[frame] else 0

    @cache
    def sheet(self, version=0):
        sheet = Canvas(SHEET_WIDTH, self.height)
        for picture, bounds, (u, v) in zip(self.versions[version], self.bounds, self.corners):
            if bounds:
                sheet.paste(picture, u + bounds[0], v - bounds[1])
        return sheet

    def add_animations(self, image):
        for name, mirrored in (("RIGHT_HANDED", False), ("LEFT_HANDED", True)):
            cuts = [
                bounds and _standing_cut(image, *corner, 2 * bounds[0], bounds[2] - bounds[1], mirrored)
                for bounds, corner in zip(self.bounds, self.corners)
            ]
            add_animation(name, cuts)


def _bounds(pictures):
    ys, xs = np.nonzero(sum(picture.solid for picture in pictures))
    x, y = pictures[0].origin
    return int(max(x - xs.min(), xs.max() + 1 - x)), int(ys.min() - y), int(ys.max() + 1 - y)


def _standing_cut(image, u, v, w, h, mirrored=False):
    return Cut(image, u, v, w, h, -w // 2, -h, mirrored)


@cache
def bodies():
    """Version 0 wears trousers and version 1 a skirt."""
    return Layout(*([render(*frame, skirt).body for frame in FRAMES] for skirt in (False, True)))


@cache
def gloves():
    return Layout([render(*frame, False).glove.picture if frame[0] in GLOVED else None for frame in FRAMES])


@cache
def bats():
    return Layout([render(*frame, False).bat.picture if frame[0].bat else None for frame in FRAMES])


def head_sheet(draw):
    """`draw(facing, expression)` for every facing, with a row for each expression."""
    return row_of([draw(facing, expression) for expression in EXPRESSIONS for facing in Facing], len(Facing))


def add_head_animations(image):
    w, h = CELL
    for row, expression in enumerate(EXPRESSIONS):
        add_animation(expression, [_standing_cut(image, facing * w, row * h, w, h) for facing in Facing])
