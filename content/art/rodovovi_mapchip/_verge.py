"""The ground outside the fence. A tile has only one picture, so scenery brings its own."""

from kit import *
from shared.school.land import turf


def verge():
    return turf((GRASS[1], GRASS[2], PINE[2]), 2, 0.01)


def paving():
    return Model().ground(Material(lambda s: SAND[3] - ((s.x % 15 == 0) | (s.y % 15 == 0))))
