"""The shapes a model is made of. Each tells where rays enter and leave it.

x runs to the lower right of the screen, y to the upper right and z up. One unit of x or y is one pixel
across and half a pixel up or down; one unit of z is one pixel up.
"""

import itertools

import numpy as np

TOWARDS_VIEWER = np.array([1.0, -1.0, 1.0])
MISS = -np.inf


def project(points):
    x, y, z = np.moveaxis(np.asarray(points, float), -1, 0)
    return x + y, (x - y) / 2 - z


class Shape:
    """`low` and `high` are opposite corners of a box around it."""

    def __init__(self, low, high):
        self.low, self.high = np.array(low, float), np.array(high, float)

    def corners(self):
        return np.array(list(itertools.product(*zip(self.low, self.high))))

    def exit(self, origins, direction):
        """Per ray origin + t * direction: the greatest t in the shape (or MISS), and the normal there."""
        raise NotImplementedError


class Polytope(Shape):
    """What lies behind every one of `planes`, each (outward normal, a point on it)."""

    def __init__(self, low, high, planes=()):
        super().__init__(low, high)
        planes = [*planes, *((-axis, low) for axis in np.eye(3)), *((axis, high) for axis in np.eye(3))]
        self.normals = np.array([np.array(normal) / np.linalg.norm(normal) for normal, _ in planes])
        self.offsets = (self.normals * np.array([point for _, point in planes], float)).sum(1)

    def exit(self, origins, direction):
        speed = self.normals @ direction
        room = self.offsets - origins @ self.normals.T
        leaving, entering = speed > 1e-9, speed < -1e-9
        exits = room[:, leaving] / speed[leaving]
        first = (room[:, entering] / speed[entering]).max(1)
        hit = (first < exits.min(1)) & (room[:, ~leaving & ~entering] >= 0).all(1)
        return np.where(hit, exits.min(1), MISS), self.normals[leaving][exits.argmin(1)]


def frustum(start, end, start_radius, end_radius, sides=24):
    """A cylinder or a cone between two points."""
    start, end = np.array(start, float), np.array(end, float)
    length = np.linalg.norm(end - start)
    axis = (end - start) / length
    across = np.cross(axis, (0, 1, 0) if abs(axis[1]) < 0.9 else (1, 0, 0))
    across /= np.linalg.norm(across)
    planes = [(-axis, start), (axis, end)]
    for angle in np.linspace(0, 2 * np.pi, sides, endpoint=False):
        outward = across * np.cos(angle) + np.cross(axis, across) * np.sin(angle)
        planes.append((outward + axis * (start_radius - end_radius) / length, start + outward * start_radius))
    reach = max(start_radius, end_radius) / np.cos(np.pi / sides) + 0.01
    return Polytope(np.minimum(start, end) - reach, np.maximum(start, end) + reach, planes)


class Ellipsoid(Shape):
    """Cut off below height `floor`, which makes domes and barrel roofs."""

    def __init__(self, centre, radii, floor=-np.inf):
        self.centre, self.radii = np.array(centre, float), np.array(radii, float)
        low = self.centre - self.radii
        super().__init__((*low[:2], max(low[2], floor)), self.centre + self.radii)

    def exit(self, origins, direction):
        start, step = (origins - self.centre) / self.radii, direction / self.radii
        middle = -(start @ step) / (step @ step)
        room = middle**2 - ((start**2).sum(1) - 1) / (step @ step)
        t = middle + np.sqrt(np.maximum(room, 0))
        normals = (start + t[:, None] * step) / self.radii
        hit = (room > 0) & (origins[:, 2] + t * direction[2] >= self.low[2])
        return np.where(hit, t, MISS), normals / np.linalg.norm(normals, axis=1, keepdims=True)


class Panel(Shape):
    """A canvas in a plane, a pixel to a unit, from its lower left `corner`. Clear pixels let rays through."""

    def __init__(self, canvas, corner, rightwards, upwards, normal):
        self.pixels = canvas.pixels[::-1]
        self.corner, self.normal = np.array(corner, float), np.array(normal, float)
        self.axes = np.array([rightwards, upwards], float)
        far = self.corner + canvas.width * self.axes[0] + canvas.height * self.axes[1]
        super().__init__(np.minimum(self.corner, far), np.maximum(self.corner, far))

    def colours(self, points):
        along = (points - self.corner) @ self.axes.T / (self.axes**2).sum(1)
        u, v = np.floor(along + 1e-6).astype(int).T
        inside = (u >= 0) & (u < self.pixels.shape[1]) & (v >= 0) & (v < self.pixels.shape[0])
        return np.where(inside, self.pixels[v * inside, u * inside], 0)

    def exit(self, origins, direction):
        t = (self.corner - origins) @ self.normal / (direction @ self.normal)
        hit = self.colours(origins + t[:, None] * direction) > 0
        return np.where(hit, t, MISS), np.broadcast_to(self.normal, origins.shape)
