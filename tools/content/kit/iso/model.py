"""A building or a prop, put together from shapes. A tile is 30 x 30 units; a figure is about 28 tall.

(0, 0, 0) is the left corner of the footprint. The wall at the least y faces left and is lit; the wall
at the greatest x faces right and is shaded. Later shapes win where surfaces coincide.
"""

from dataclasses import dataclass

import numpy as np

from kit.canvas import Canvas
from kit.iso.materials import Material, as_material, flat
from kit.iso.render import TILE, Rendering
from kit.iso.shapes import Ellipsoid, Panel, Polytope, frustum
from kit.palette import GOLD, SKY, shifted

GLASS_GLOW = {SKY[1]: GOLD[1], SKY[2]: GOLD[1], SKY[3]: GOLD[2]}


@dataclass
class Part:
    shape: object
    material: Material
    outline: bool = True  # has a dark line around it
    shadow: bool = True  # casts one
    shadeable: bool = True  # is darkened by the shadows of others


class Model:
    """`wide` tiles along x by `deep` along y. Every shape takes outline=False and shadow=False."""

    def __init__(self, wide=1, deep=1):
        self.wide, self.deep = wide, deep
        self.parts = []

    def render(self, shadows=True):
        return Rendering(self, shadows)

    def add(self, shape, paint, **how):
        self.parts.append(Part(shape, as_material(paint), **how))
        return self

    def ground(self, paint, x=0, y=0, w=None, d=None, z=0):
        """A flat patch without an outline, by default the whole footprint, so tiles join up."""
        w, d = w or self.wide * TILE - x, d or self.deep * TILE - y
        return self._panel(
            Canvas(w, d, SKY), (x, y, z), "up", as_material(paint), outline=False, shadow=False
        )

    def box(self, x, y, z, w, d, h, paint, **how):
        return self.add(Polytope((x, y, z), (x + w, y + d, z + h)), paint, **how)

    def rim(self, x, y, z, w, d, h, paint, thickness=2, **how):
        """Four low walls: a parapet, the edge of a pool or a flower bed."""
        t = thickness
        for px, py, pw, pd in ((x, y + d - t, w, t), (x, y, t, d), (x, y, w, t), (x + w - t, y, t, d)):
            self.box(px, py, z, pw, pd, h, paint, **how)
        return self

    def ramp(self, x, y, z, w, d, h, paint, rises="y", low=0, **how):
        """A wedge from height `low` up to h towards "x", "y", "-x" or "-y": a lean-to roof, a slide."""
        axis = "xy".index(rises[-1])
        normal, foot = np.array([0.0, 0.0, (w, d)[axis]]), np.array([x, y, z + low], float)
        normal[axis] = h - low if rises[0] == "-" else low - h
        foot[axis] += (w, d)[axis] * (rises[0] == "-")
        return self.add(Polytope((x, y, z), (x + w, y + d, z + h), [(normal, foot)]), paint, **how)

    def steps(self, x, y, z, w, d, h, paint, count=3, rises="y", **how):
        """Stairs or a stand, climbing towards "y" or "-x"."""
        for step in range(count):
            inset, height = (d if rises == "y" else w) * step // count, h * (step + 1) // count
            footprint = (x, y + inset, z, w, d - inset) if rises == "y" else (x, y, z, w - inset, d)
            self.box(*footprint, height, paint, **how)
        return self

    def gable_roof(self, x, y, z, w, d, h, paint, wall, ridge="x", eaves=2):
        """Two slopes over the w x d top of a wall at height z, with `wall` filling the gable."""
        across = 1 if ridge == "x" else 0
        low, high = np.array([x, y, z], float), np.array([x + w, y + d, z + h], float)
        peak = (low + high) / 2 + (0, 0, h / 2)
        half, thickness = (w, d)[across] / 2, np.array([0, 0, 2.0])
        slopes = [np.eye(3)[across] * side * h + (0, 0, half) for side in (-1, 1)]
        self.add(Polytope(low, high, [(normal, peak) for normal in slopes]), wall)
        low, high = low - (eaves, eaves, h), high + (eaves, eaves, 2)
        for normal in slopes:
            inner = -np.sign(normal[across]) * np.eye(3)[across]
            self.add(Polytope(low, high, [(normal, peak + thickness), (-normal, peak), (inner, peak)]), paint)
        low[across], high[across], low[2] = peak[across] - 1, peak[across] + 1, peak[2] + 1
        return self.add(Polytope(low, high + (0, 0, 0.5)), paint, outline=False, shadow=False)

    def hip_roof(self, x, y, z, w, d, h, paint, eaves=2, flat_top=0):
        """Four slopes: a pyramid over a square. `flat_top` widens the ridge into a flat."""
        low, high = np.array([x - eaves, y - eaves, z + 1.0]), np.array(
            [x + w + eaves, y + d + eaves, z + 1.0]
        )
        run = (min(w, d) - flat_top) / 2 + eaves
        planes = [((-h, 0, run), low), ((0, -h, run), low), ((h, 0, run), high), ((0, h, run), high)]
        ridge_height = h if flat_top else h - h / run * 0.75
        return self.add(Polytope(low - (0, 0, 1), high + (0, 0, ridge_height), planes), paint)

    def barrel_roof(self, x, y, z, w, d, h, paint, ridge="x", **how):
        """An arched roof, as on a gym."""
        across = np.eye(3)[1 if ridge == "x" else 0]
        half, centre = (d if ridge == "x" else w) / 2, np.array([x + w / 2, y + d / 2, z])
        planes = [
            (
                across * np.cos(a) / half + (0, 0, np.sin(a) / h),
                centre + across * half * np.cos(a) + (0, 0, h * np.sin(a)),
            )
            for a in np.linspace(0, np.pi, 25)
        ]
        return self.add(Polytope((x, y, z), (x + w, y + d, z + h + 1), planes), paint, **how)

    def cylinder(self, x, y, z, radius, h, paint, top_radius=None, sides=24, **how):
        """Upright, around (x, y). A `top_radius` of 0 makes a cone."""
        top_radius = radius if top_radius is None else top_radius
        return self.add(frustum((x, y, z), (x, y, z + h), radius, top_radius, sides), paint, **how)

    def rod(self, start, end, radius, paint, **how):
        """A cylinder between any two points: a rail, a log, a wheel."""
        return self.add(frustum(start, end, radius, radius, 16), paint, **how)

    def wire(self, start, end, colour):
        """A line about one pixel thick, without an outline."""
        return self.add(frustum(start, end, 0.42, 0.42, 8), flat(colour), outline=False, shadow=False)

    def sphere(self, x, y, z, radius, paint, height=None, **how):
        """Around its centre; round on screen unless `height` gives another upright radius."""
        return self.add(Ellipsoid((x, y, z), (radius, radius, height or radius * 1.2)), paint, **how)

    def dome(self, x, y, z, radius, h, paint, **how):
        return self.add(Ellipsoid((x, y, z), (radius, radius, h), floor=z), paint, **how)

    def left(self, canvas, x, y, z, lit=False, shadow=False):
        """A canvas on the wall at y, from x rightwards and z up. With `lit`, its SKY glass glows at night."""
        return self._picture(canvas, (x, y, z), "left", lit, shadow)

    def right(self, canvas, x, y, z, lit=False, shadow=False):
        """A canvas on the wall at x, from y rightwards and z up, one shade darker."""
        return self._picture(canvas, (x, y, z), "right", lit, shadow)

    def floor(self, canvas, x, y, z=0):
        """A canvas lying flat, its width along x: chalk lines, a mat."""
        return self._picture(canvas, (x, y, z), "up", False, False)

    def sprite(self, canvas, x, y, z, lit=False):
        """A canvas facing the viewer, standing on (x, y, z): the hand-drawn prop that tells what this is."""
        half = canvas.width // 2 / 2
        return self._picture(canvas, (x - half, y - half, z), "viewer", lit, False)

    def _picture(self, canvas, corner, facing, lit, shadow):
        self._panel(canvas, corner, facing, None, outline=False, shadow=shadow, shadeable=facing != "viewer")
        part = self.parts[-1]
        glass = GLASS_GLOW if lit is True else lit or {}

        def paint(surface):
            return shifted(part.shape.colours(surface.points), -(facing == "right"), darkest=1)

        def glow(surface):
            colours = part.shape.colours(surface.points)
            return sum((colours == day) * night for day, night in glass.items())

        part.material = Material(paint, glow)
        return self

    def _panel(self, canvas, corner, facing, material, **how):
        axes = {
            "left": ((1, 0, 0), (0, 0, 1), (0, -1, 0)),
            "right": ((0, 1, 0), (0, 0, 1), (1, 0, 0)),
            "up": ((1, 0, 0), (0, 1, 0), (0, 0, 1)),
            "viewer": ((0.5, 0.5, 0), (0, 0, 1), (0.7071, -0.7071, 0)),
        }
        self.parts.append(Part(Panel(canvas, corner, *axes[facing]), material, **how))
        return self
