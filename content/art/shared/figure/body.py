"""Renders a pose from any side: the body, and the glove and bat that it holds.

Limbs are strings of small spheres in a depth buffer. Each garment is painted in a stand-in ramp, which
an outfit then swaps for its own colours.
"""

import math
from functools import cache
from typing import NamedTuple

import numpy as np

from kit import BLUE, GOLD, GRASS, INK, ORANGE, PINE, PINK, PURPLE, RED, SAND, SKIN, SKY, STONE, WHITE, WOOD
from kit import Canvas
from kit.canvas import SIDES, moved
from shared.figure import heads
from shared.figure.facing import Facing

SHIRT, SLEEVE, FOREARM, HAND, COLLAR, PLACKET, BADGE, NUMBER = WHITE, BLUE, SKY, SKIN, RED, PINK, GOLD, PURPLE
BELT, TROUSERS, SOCK, SHOE = WOOD, STONE, GRASS, INK
LEATHER, BARREL, GRIP = ORANGE, SAND, PINE

SIZE, FEET = (56, 48), (28, 36)
TILT = 0.22  # pixels down the screen for each pixel nearer
DEGREES = (0, 30, 76, 150, 180)  # by eighths of a turn; every view is eased towards the front or the back
LIGHT = np.array([-0.55, -0.45, 0.7])
BAT_LENGTH = 13
UP = np.array([0, 0, 1.0])

_X, _Y = np.meshgrid(np.arange(SIZE[0]) + 0.5 - FEET[0], np.arange(SIZE[1]) + 0.5 - FEET[1])


class Prop(NamedTuple):
    picture: Canvas
    in_front: bool


class Rendering(NamedTuple):
    """Pictures have their origin between the feet."""

    body: Canvas
    glove: Prop
    bat: Prop  # None when the pose has none
    chin: tuple
    head_facing: Facing
    over_head: bool  # the body is drawn after the head, so that hands can pass before the face
    hands: tuple


def _around(places, origin):
    """The rows or columns that spheres at these places can reach."""
    return slice(max(int(places.min()) + origin - 4, 0), int(places.max()) + origin + 4)


class _Scene:
    def __init__(self, facing):
        angle = math.radians(math.copysign(DEGREES[abs(facing.eighths)], facing.eighths))
        sin, cos = math.sin(angle), math.cos(angle)
        self.view = np.array([[-cos, sin, 0], [sin * TILT, cos * TILT, -1], [sin, cos, 0]])
        self.canvas = Canvas(*SIZE).at(*FEET)
        self.depth = np.full(_X.shape, -np.inf)
        self.limb = np.zeros(_X.shape, int)

    def project(self, point):
        """(x, y, nearness) on the screen."""
        return self.view @ point + (0, 1, 0)

    def rod(self, start, end, radius, paint, limb=0, end_radius=None):
        """`paint` is a ramp, or a function from points on the surface to the first colour of their ramps."""
        start, end = self.project(start), self.project(end)
        shares = np.linspace(0, 1, int(np.linalg.norm(end - start) * 2) + 1)[:, None, None]
        x, y, z = (a + (b - a) * shares for a, b in zip(start, end))
        radii = radius + ((end_radius or radius) - radius) * shares
        area = _around(y, FEET[1]), _around(x, FEET[0])
        dx, dy = _X[area] - x, _Y[area] - y
        squared = radii**2 - dx**2 - dy**2
        bulge = np.sqrt(np.maximum(squared, 0))
        depths = np.where(squared >= 0, z + bulge, -np.inf)
        nearest = depths.argmax(0)[None]
        depth, *normal = (np.take_along_axis(a, nearest, 0)[0] for a in (depths, dx, dy, bulge))
        self._paint(area, depth, np.dstack(normal), paint, limb)

    def ball(self, centre, radius, paint, limb=0):
        """Centred on a pixel corner, so that it has the same shape wherever it is."""
        x, y, z = self.project(centre)
        snapped = np.linalg.solve(self.view, np.array([round(x), round(y) - 1, z]))
        self.rod(snapped, snapped, radius, paint, limb)

    def _paint(self, area, depth, normal, paint, limb):
        seen = depth > self.depth[area]
        light = normal[seen] @ LIGHT / np.linalg.norm(normal[seen], axis=1)
        if callable(paint):
            on_screen = np.stack([_X[area][seen], _Y[area][seen] - 1, depth[seen]])
            ramps = paint(np.linalg.solve(self.view, on_screen).T)
        else:
            ramps = paint[0]
        self.canvas.pixels[area][seen] = ramps + np.digitize(light, (-9, 0.12, 0.9))
        self.depth[area][seen], self.limb[area][seen] = depth[seen], limb

    def shade_creases(self):
        """Darkens whatever lies just behind another limb's edge."""
        crease = np.zeros(_X.shape, bool)
        for dx, dy in SIDES:
            nearer = moved(self.depth, dx, dy, -np.inf) > self.depth + 1.2
            crease |= nearer & (moved(self.limb, dx, dy) != self.limb) & self.canvas.solid
        self.canvas.pixels[crease] = self.canvas.pixels[crease] // 4 * 4 + 1


class _Trunk:
    """The trunk's own axes."""

    def __init__(self, pose):
        twist = math.radians(pose.twist)
        self.hip, self.spine = np.array(pose.hip, float), np.array(pose.spine, float)
        self.along = self.spine / np.linalg.norm(self.spine)
        self.right = np.array([math.cos(twist), math.sin(twist), 0])
        self.front = np.cross(self.along, self.right)
        self.neck = self.hip + self.spine

    def garments(self, points):
        across, ahead, up = ((points - self.hip) @ axis for axis in (self.right, self.front, self.along))
        chest, back = ahead > 0.8, ahead < -0.8
        rules = (
            (up < -0.6, TROUSERS),
            (up < 0.4, BELT),
            (chest & (abs(across) < 0.75), PLACKET),
            ((up > 3.1) & (abs(across) < 2.2), COLLAR),
            (chest & (across < -1.2) & (across > -2.6) & (up > 1.6) & (up < 2.8), BADGE),
            (back & (abs(across) < 1) & (up > 1), NUMBER),
        )
        return np.select([where for where, _ in rules], [ramp[0] for _, ramp in rules], SHIRT[0])


@cache
def render(pose, facing, skirt=False):
    scene, trunk = _Scene(facing), _Trunk(pose)
    for side, hand, foot in ((1, pose.right_hand, pose.right_foot), (-1, pose.left_hand, pose.left_foot)):
        across = trunk.right * side
        scene.rod(trunk.hip + across + trunk.along, trunk.neck + across - trunk.along, 2.7, trunk.garments)
        _add_leg(scene, trunk, side, np.array(foot, float), skirt)
        _add_arm(scene, trunk, side, np.array(hand, float))
    if skirt:
        hem = trunk.hip - trunk.along * 1.2
        scene.rod(hem - trunk.right * 2.9, hem + trunk.right * 2.9, 1.3, TROUSERS)
        scene.rod(hem - trunk.front * 2, hem + trunk.front * 2, 1.3, TROUSERS)
    scene.shade_creases()

    x, y, head_depth = scene.project(trunk.neck + pose.nod)
    chin = round(x), math.floor(y - 0.01)
    head_facing = facing.turned(pose.look)
    over_head = abs(head_facing.eighths) <= 2
    body = _under_chin(scene, chin, head_depth) if over_head else scene.canvas.outlined(grow=False)
    hands = tuple(tuple(round(n) for n in scene.project(np.array(hand))[:2]) for hand in pose[:2])
    bat = _bat(pose, facing, scene) if pose.bat else None
    return Rendering(body, _glove(pose, facing), bat, chin, head_facing, over_head, hands)


def _add_leg(scene, trunk, side, foot, skirt):
    top = trunk.hip + trunk.right * side * 1.9 - trunk.along * 0.8
    slack = max(3.2 - np.linalg.norm(foot - top), 0)
    knee = (top + foot) / 2 + trunk.front * slack * 0.8
    scene.rod(top, knee - UP * 0.3, 1.1 if skirt else 1.5, HAND if skirt else TROUSERS, limb=2 + side)
    scene.rod(knee, foot, 1.1, SOCK, limb=2 + side)
    sole = foot - UP * 0.55
    scene.rod(sole, sole + trunk.front * 0.9, 1.2, SHOE, limb=2 + side)


def _add_arm(scene, trunk, side, hand):
    shoulder = trunk.neck + trunk.right * side * 3.5 - trunk.along * 0.7
    elbow = (shoulder + hand) / 2 + trunk.right * side * 0.4
    scene.rod(shoulder, elbow, 1.25, SLEEVE, limb=6 + side)
    scene.rod(elbow, hand, 1, FOREARM, limb=6 + side)
    scene.ball(hand + scene.view[2] * 0.6, 1.3, HAND, limb=6 + side)


def _under_chin(scene, chin, head_depth):
    """The outlined body, less what the head hides."""
    skull = Canvas(heads.WIDTH, heads.HEIGHT).paint(heads.SKULL, WHITE).outlined().standing()
    hidden = Canvas(*SIZE).paste(skull, FEET[0] + chin[0], FEET[1] + chin[1]).solid
    before_face = scene.canvas.copy().paint((scene.limb < 5) | (scene.depth < head_depth + 4.6), 0)
    before_face.paint(~hidden, 0)
    body = scene.canvas.outlined(grow=False).paint(hidden, 0)
    rim = before_face.outlined(grow=False)
    body.pixels[hidden] = rim.pixels[hidden]
    return body


def _glove(pose, facing):
    scene = _Scene(facing)
    scene.ball(np.array(pose.left_hand, float), 2.2, LEATHER)
    x, y, nearness = scene.project(np.array(pose.left_hand, float))
    scene.canvas.dot(FEET[0] + round(x), FEET[1] + round(y), LEATHER[1])
    return Prop(scene.canvas.outlined(grow=False), nearness > -2.5)


def _bat(pose, facing, figure):
    scene = _Scene(facing)
    grip, along = np.array(pose.left_hand, float), np.array(pose.bat) / np.linalg.norm(pose.bat)
    scene.rod(grip - along, grip + along * 3.5, 0.7, GRIP)
    scene.rod(grip + along * 4, grip + along * BAT_LENGTH, 0.75, BARREL, end_radius=1.45)
    in_front = scene.project(grip + along * 6)[2] > -0.5
    picture = scene.canvas.outlined(grow=False)
    if in_front:
        picture.paint(figure.canvas.pixels // 4 == HAND[0] // 4, 0)
    return Prop(picture, in_front)
