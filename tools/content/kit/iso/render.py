"""Turns a model into pixels: one ray per pixel, then shadows, outlines and the cut into tiles."""

import numpy as np

from kit.canvas import SIDES, Canvas, moved
from kit.iso.materials import Surface
from kit.iso.shapes import MISS, TOWARDS_VIEWER, project
from kit.palette import OPAQUE, SHADES, SHADOW, shifted

TILE = 30
TOWARDS_SUN = np.array([-0.46, -0.30, 1.0])
OUTLINE_GAP = 2.6  # how much nearer than its neighbour a pixel must be to stand out from it
TIE = 1e-4
NOTHING = -1


class Rendering:
    """`day` is the picture and `lights` what to add to it at night; both have their origin at (0, 0, 0).

    Shadows on bare ground are see-through and stay inside the footprint.
    """

    def __init__(self, model, shadows):
        self.wide, self.deep = model.wide, model.deep
        self._parts = model.parts
        self._frame_view()
        self._trace()
        colours, glow = self._paint()
        if shadows:
            colours = self._shade(colours)
        colours = self._outline(colours)
        origin = (-self._left, -self._top)
        self._day, self._lights = Canvas.of(colours, origin), Canvas.of(glow, origin)
        self.day, self.lights = self._day.trimmed(), self._lights.trimmed()

    def tiles(self, lights=False, origin=(0, 0)):
        """[frame, mirrored frame] per tile, in a footprint's order: x rising, then y falling.

        Each pixel belongs to the tile it stands on. `origin` is where the game's position for a tile lies in
        the 60 x 30 box around its diamond: (0, 0) on the school map, (0, 15) in a ball park.
        """
        whole = self._lights if lights else self._day
        columns, rows = (
            np.clip(self._points[..., axis] // TILE, 0, n - 1)
            for axis, n in enumerate((self.wide, self.deep))
        )
        result = []
        for x in range(self.wide):
            for y in reversed(range(self.deep)):
                piece = whole.copy().paint((columns != x) | (rows != y), 0)
                left, top = whole.origin[0] + TILE * (x + y), whole.origin[1] + TILE // 2 * (x - y - 1)
                frames = piece.at(left, top), piece.at(left + 2 * TILE, top).flipped()
                result.append(
                    [f.at(f.origin[0] + origin[0], f.origin[1] + origin[1]).trimmed() for f in frames]
                )
        return result

    def _frame_view(self):
        footprint = [
            (0, 0, 0),
            (self.wide * TILE, 0, 0),
            (0, self.deep * TILE, 0),
            (self.wide * TILE, self.deep * TILE, 0),
        ]
        xs, ys = project(np.vstack([footprint, *(part.shape.corners() for part in self._parts)]))
        self._left, self._top = int(np.floor(xs.min())) - 1, int(np.floor(ys.min())) - 1
        across, down = np.meshgrid(
            np.arange(self._left, xs.max() + 1) + 0.5, np.arange(self._top, ys.max() + 1) + 0.5
        )
        # Each ray is named by where it meets the ground, so its depth at a hit is that point's height.
        self._ground = np.dstack([across / 2 + down, across / 2 - down, np.zeros_like(across)])

    def _trace(self):
        self._depth = np.full(self._ground.shape[:2], MISS)
        self._owner = np.full(self._depth.shape, NOTHING)
        self._normals = np.zeros(self._ground.shape) + (0, 0, 1)
        for number, part in enumerate(self._parts):
            xs, ys = project(part.shape.corners())
            area = tuple(
                slice(int(v.min() - start), int(v.max() - start) + 1)
                for v, start in ((ys, self._top), (xs, self._left))
            )
            shape = self._depth[area].shape
            depth, normals = part.shape.exit(self._ground[area].reshape(-1, 3), TOWARDS_VIEWER)
            depth, normals = depth.reshape(shape), normals.reshape(*shape, 3)
            nearer = (depth > MISS) & (depth >= self._depth[area] - TIE)
            self._depth[area][nearer], self._owner[area][nearer] = depth[nearer], number
            self._normals[area][nearer] = normals[nearer]
        self._points = (
            self._ground + np.where(self._owner == NOTHING, 0, self._depth)[..., None] * TOWARDS_VIEWER
        )

    def _paint(self):
        colours, glow = np.zeros((2, *self._owner.shape), np.uint16)
        for number in np.unique(self._owner[self._owner != NOTHING]):
            seen, material = self._owner == number, self._parts[number].material
            surface = Surface(self._points[seen], self._normals[seen])
            colours[seen] = material.paint(surface)
            glow[seen] = material.glow(surface) if callable(material.glow) else material.glow
        return colours, glow

    def _shade(self, colours):
        x, y = self._points[..., 0], self._points[..., 1]
        bare = (
            (self._owner == NOTHING) & (x >= 0) & (x < self.wide * TILE) & (y >= 0) & (y < self.deep * TILE)
        )
        exposed = bare | self._of_parts("shadeable") & (self._normals @ TOWARDS_SUN > 0.1)
        origins, owners = (self._points + self._normals * 0.3)[exposed], self._owner[exposed]
        blocked = np.zeros(len(origins), bool)
        footprints = origins[:, :2] - origins[:, 2:] * TOWARDS_SUN[:2]
        for number, part in enumerate(self._parts):
            if part.shadow:
                corners = part.shape.corners()
                cast = corners[:, :2] - corners[:, 2:] * TOWARDS_SUN[:2]
                near = (
                    ~blocked
                    & (owners != number)
                    & ((footprints >= cast.min(0)) & (footprints <= cast.max(0))).all(1)
                )
                blocked[near] = part.shape.exit(origins[near], TOWARDS_SUN)[0] > 0
        dark = np.zeros_like(exposed)
        dark[exposed] = blocked
        return np.where(dark & bare, SHADOW, shifted(colours, -1 * dark, darkest=1)).astype(np.uint16)

    def _outline(self, colours):
        """Darkens the pixels just outside each outlined part, where it stands out from what is behind."""
        outlined = self._of_parts("outline")
        floor = (self._owner == NOTHING) | ~outlined & (self._normals[..., 2] > 0.99)
        result, points, nearest = colours.copy(), self._points.copy(), np.full(colours.shape, MISS)
        for dx, dy in SIDES:
            depth, beside = moved(self._depth, dx, dy, MISS), moved(colours, dx, dy)
            margin = np.where(floor, -TIE, OUTLINE_GAP)
            other = moved(outlined, dx, dy) & (moved(self._owner, dx, dy) != self._owner) & (beside >= OPAQUE)
            edge = other & (depth > self._depth + margin) & (depth > nearest)
            result[edge], nearest[edge] = shifted(beside[edge], -SHADES), depth[edge]
            points[edge] = moved(self._points, dx, dy)[edge]
        self._points = points
        return result

    def _of_parts(self, quality):
        """Per pixel, whether the part seen there has a quality."""
        return np.array([getattr(part, quality) for part in self._parts] + [False])[self._owner]
