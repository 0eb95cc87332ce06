"""Lets one model serve all four sides of a ball park.

Home plate is in the south-west corner: third base is to its north (+y), first base to its east (+x).
"""

from kit import *
from shared.school.tiles import add_tiles, on_tile


class Side:
    """Places on a tile are `along` the wall and `out` from the field."""

    def __init__(self, name, axis, outwards):
        self.name, self.axis, self.outwards = name, axis, outwards
        self.faces_viewer = name in ("west", "north")

    def point(self, along, out):
        across = out if self.outwards > 0 else TILE - out
        return (across, along) if self.axis == "x" else (along, across)

    def box(self, model, along, out, z, length, depth, h, paint, outline=False):
        (x0, y0), (x1, y1) = self.point(along, out), self.point(along + length, out + depth)
        size = abs(x1 - x0), abs(y1 - y0), h
        return model.box(min(x0, x1), min(y0, y1), z, *size, paint, outline=outline, shadow=False)

    def hang(self, model, canvas, out, z=0, along=0):
        """Stands a canvas parallel to the wall."""
        return (model.right if self.axis == "x" else model.left)(canvas, *self.point(along, out), z)


WEST, SOUTH, EAST, NORTH = SIDES = (
    Side("west", "x", -1),
    Side("south", "y", -1),
    Side("east", "x", 1),
    Side("north", "y", 1),
)


def add_park_tiles(picture, tiles, english=None):
    """`tiles` is {key: a one-tile model, or a canvas with its origin where the map draws a tile}; `english`
    holds those of them that English play shows in other words."""

    def framed(tiles):
        return {key: [on_tile(tile) if isinstance(tile, Model) else tile] for key, tile in tiles.items()}

    add_tiles(picture, framed(tiles), table="park", english=framed(english or {}))
