"""A picture in palette colours, and the ways to draw on it and to derive others from it.

Verbs (`rect`, `paste`) change the canvas and return it, so they chain. Past participles (`outlined`,
`flipped`) return a new one. Coordinates are pixels from the top left; drawing outside is cut off.
"""

import io
import textwrap

import numpy as np
from PIL import Image

from kit.palette import CLEAR, OPAQUE, RGB, SHADES, SHADOW, Ramp, colour_of, nearest, noise, shifted

SIDES = ((1, 0), (-1, 0), (0, 1), (0, -1))
CORNERS = ((1, 1), (-1, 1), (1, -1), (-1, -1))
BAYER = np.array([[0, 8, 2, 10], [12, 4, 14, 6], [3, 11, 1, 9], [15, 7, 13, 5]]) / 16


def moved(array, dx, dy, fill=0):
    """The array with its content moved right and down."""
    result = np.full_like(array, fill)
    h, w = array.shape[:2]
    if abs(dx) < w and abs(dy) < h:
        source = array[max(-dy, 0) : h - max(dy, 0), max(-dx, 0) : w - max(dx, 0)]
        result[max(dy, 0) : h + min(dy, 0), max(dx, 0) : w + min(dx, 0)] = source
    return result


def _over(top, under):
    """Opaque pixels cover; see-through ones tint what is opaque below to the nearest palette colour."""
    result = np.where(top > 0, top, under)
    mixed = (top > 0) & (top < OPAQUE) & (under >= OPAQUE)
    if mixed.any():
        share = (top[mixed] >> 8)[:, None] / 255
        result[mixed] = OPAQUE | nearest(
            RGB[top[mixed] & 255] * share + RGB[under[mixed] & 255] * (1 - share)
        )
    return result


class Canvas:
    """`origin` is the point that lands on the position where a frame is drawn or the canvas is pasted."""

    def __init__(self, width, height, fill=CLEAR):
        self.pixels = np.full((height, width), colour_of(fill), np.uint16)
        self.origin = (0, 0)

    @staticmethod
    def of(pixels, origin=(0, 0)):
        canvas = Canvas(0, 0)
        canvas.pixels, canvas.origin = np.array(pixels, np.uint16), origin
        return canvas

    width = property(lambda self: self.pixels.shape[1])
    height = property(lambda self: self.pixels.shape[0])
    size = property(lambda self: (self.width, self.height))
    solid = property(lambda self: self.pixels >= OPAQUE)

    def coordinates(self):
        """Arrays of every pixel's x and y, for `paint`."""
        return np.meshgrid(np.arange(self.width), np.arange(self.height))

    def png(self):
        rgba = np.dstack([RGB[self.pixels & 255], (self.pixels >> 8).astype(np.uint8)])
        data = io.BytesIO()
        Image.fromarray(rgba, "RGBA").save(data, "PNG")
        return data.getvalue()

    # Drawing. Painting with CLEAR erases.

    def paint(self, where, colour):
        """Sets the pixels of a boolean array."""
        self.pixels[where] = colour_of(colour)
        return self

    def dot(self, x, y, colour):
        return self.rect(x, y, 1, 1, colour)

    def rect(self, x, y, w, h, colour, radius=0):
        if not radius:
            return self.paint((slice(max(y, 0), max(y + h, 0)), slice(max(x, 0), max(x + w, 0))), colour)
        px, py = self.coordinates()
        dx = np.maximum(abs(px + 0.5 - x - w / 2) - (w / 2 - radius), 0)
        dy = np.maximum(abs(py + 0.5 - y - h / 2) - (h / 2 - radius), 0)
        return self.paint(np.hypot(dx, dy) <= radius - 0.35, colour)

    def box(self, x, y, w, h, colour):
        """The one-pixel edge of a rectangle."""
        right, bottom = x + w - 1, y + h - 1
        return self.lines([(x, y), (right, y), (right, bottom), (x, bottom), (x, y)], colour)

    def line(self, x0, y0, x1, y1, colour, thickness=1):
        steps = max(abs(x1 - x0), abs(y1 - y0), 1)
        for step in range(round(steps) + 1):
            x, y = (int(np.floor(a + (b - a) * step / steps + 0.5)) for a, b in ((x0, x1), (y0, y1)))
            self.rect(x - thickness // 2, y - thickness // 2, thickness, thickness, colour)
        return self

    def lines(self, points, colour, thickness=1):
        for start, end in zip(points, points[1:]):
            self.line(*start, *end, colour, thickness)
        return self

    def ellipse(self, x, y, w, h, colour):
        u, v = self._within(x, y, w, h)
        return self.paint(u * u + v * v <= 1, colour)

    def ball(self, x, y, w, h, ramp):
        """An ellipse shaded as a solid lit from the upper left."""
        u, v = self._within(x, y, w, h)
        inside = u * u + v * v <= 1
        self.paint(inside, ramp[1]).paint(inside & (np.hypot(u + 0.2, v + 0.22) < 0.93), ramp[2])
        return self.paint(np.hypot(u + 0.34, v + 0.38) < 0.36, ramp[3])

    def polygon(self, points, colour):
        """Fills the pixels whose centres lie inside; (0, 0) is the top left corner of the first pixel."""
        x, y = (axis + 0.5 for axis in self.coordinates())
        inside = np.zeros(x.shape, bool)
        for (x0, y0), (x1, y1) in zip(points, [*points[1:], points[0]]):
            if y0 != y1:
                inside ^= ((y0 <= y) != (y1 <= y)) & (x < x0 + (y - y0) * (x1 - x0) / (y1 - y0))
        return self.paint(inside, colour)

    def bands(self, x, y, w, h, colours, blend=4):
        """Horizontal bands of colour, dithered into each other over `blend` rows: skies, title bars."""
        px, py = self.coordinates()
        band = (py + 0.5 - y + (BAYER[py % 4, px % 4] - 15 / 32) * blend) * len(colours) // h
        shades = np.array([colour_of(colour) for colour in colours], np.uint16)
        inside = (px >= x) & (px < x + w) & (py >= y) & (py < y + h)
        self.pixels[inside] = shades[np.clip(band, 0, len(colours) - 1).astype(int)][inside]
        return self

    def dither(self, x, y, w, h, colour, share=0.5):
        px, py = self.coordinates()
        inside = (px >= x) & (px < x + w) & (py >= y) & (py < y + h)
        return self.paint(inside & (BAYER[py % 4, px % 4] < share), colour)

    def sprinkle(self, colour, on, share=0.05, seed=0):
        """Specks of one colour on the pixels of another."""
        return self.paint((self.pixels == colour_of(on)) & (noise(*self.coordinates(), seed) < share), colour)

    def paste(self, other, x=0, y=0):
        """Draws another canvas with its origin at (x, y)."""
        x, y = x - other.origin[0], y - other.origin[1]
        left, top = max(x, 0), max(y, 0)
        right, bottom = min(x + other.width, self.width), min(y + other.height, self.height)
        if left < right and top < bottom:
            area = slice(top, bottom), slice(left, right)
            self.pixels[area] = _over(
                other.pixels[top - y : bottom - y, left - x : right - x], self.pixels[area]
            )
        return self

    def paste_centred(self, other, dx=0, dy=0):
        x, y = (self.width - other.width) // 2, (self.height - other.height) // 2
        return self.paste(other.at(0, 0), x + dx, y + dy)

    # New canvases.

    def copy(self):
        return Canvas.of(self.pixels, self.origin)

    def at(self, x, y):
        """The same picture with its origin at (x, y)."""
        return Canvas.of(self.pixels, (x, y))

    def centred(self):
        return self.at(self.width // 2, self.height // 2)

    def standing(self):
        """With the origin under the middle of the bottom edge."""
        return self.at(self.width // 2, self.height)

    def cropped(self, x, y, w, h):
        """Any rectangle; what lies outside the canvas is clear."""
        result = Canvas(w, h).paste(self.at(x, y))
        return result.at(self.origin[0] - x, self.origin[1] - y)

    def padded(self, margin):
        return self.cropped(-margin, -margin, self.width + 2 * margin, self.height + 2 * margin)

    def trimmed(self):
        """Without its clear margins; one clear pixel when nothing is drawn."""
        ys, xs = np.nonzero(self.pixels)
        if not len(xs):
            return Canvas(1, 1)
        x, y = int(xs.min()), int(ys.min())
        return self.cropped(x, y, int(xs.max()) + 1 - x, int(ys.max()) + 1 - y)

    def flipped(self):
        """Mirrored left to right, about the origin."""
        return Canvas.of(self.pixels[:, ::-1], (self.width - self.origin[0], self.origin[1]))

    def upside_down(self):
        return Canvas.of(self.pixels[::-1], self.origin)

    def turned(self, quarters=1):
        """Turned clockwise."""
        return Canvas.of(np.rot90(self.pixels, -quarters))

    def scaled(self, factor):
        pixels = self.pixels.repeat(factor, 0).repeat(factor, 1)
        return Canvas.of(pixels, (self.origin[0] * factor, self.origin[1] * factor))

    def enlarged(self):
        """Twice the size with its diagonals kept smooth: for logos and large lettering."""
        centre = self.pixels
        left, right, up, down = (moved(centre, dx, dy) for dx, dy in SIDES)
        result = self.scaled(2)
        for row, vertical in enumerate((up, down)):
            for column, horizontal in enumerate((left, right)):
                rounded = (vertical == horizontal) & (up != down) & (left != right)
                result.pixels[row::2, column::2] = np.where(rounded, vertical, centre)
        return result

    def tiled(self, width, height):
        repeats = height // self.height + 1, width // self.width + 1
        return Canvas.of(np.tile(self.pixels, repeats)[:height, :width])

    def outlined(self, colour=None, corners=False, grow=True):
        """With a one-pixel line around the opaque parts, by default in the darkest shade of what it meets.

        The canvas grows by a pixel all round unless `grow` is off; then leave that margin yourself.
        """
        result = self.padded(1) if grow else self.copy()
        if grow and self.origin == (0, 0):
            result.origin = (0, 0)
        body = np.where(result.solid, result.pixels, 0)
        for dx, dy in SIDES + CORNERS * corners:
            beside = moved(body, dx, dy)
            edge = (beside > 0) & ~result.solid
            result.pixels[edge] = shifted(beside[edge], -SHADES) if colour is None else colour_of(colour)
        return result

    def bevelled(self):
        """Flat shapes given body: lighter along their upper left edges, darker along the lower right."""
        ramps = self.pixels // SHADES
        lit = (ramps != moved(ramps, 0, 1)) | (ramps != moved(ramps, 1, 0))
        dark = (ramps != moved(ramps, 0, -1)) | (ramps != moved(ramps, -1, 0))
        return Canvas.of(shifted(self.pixels, lit.astype(int) - dark, darkest=1), self.origin)

    def shadowed(self, dx=1, dy=1, colour=SHADOW):
        """With a drop shadow, the canvas grown to the right and below to hold it."""
        result = self.cropped(0, 0, self.width + dx, self.height + dy)
        return result.paint((moved(result.pixels, dx, dy) > 0) & (result.pixels == 0), colour)

    def swapped(self, swaps):
        """With {old: new} ramps or colours exchanged all at once. A ramp may become any four colours."""
        pixels = self.pixels.copy()
        for old, new in swaps.items():
            if isinstance(old, Ramp):
                pairs = zip(old, new if isinstance(new, (tuple, list)) else [new] * SHADES)
            else:
                pairs = [(old, colour_of(new))]
            for before, after in pairs:
                pixels[self.pixels == before] = after
        return Canvas.of(pixels, self.origin)

    def shaded(self, steps):
        """Every colour moved along its ramp; negative is darker."""
        return Canvas.of(shifted(self.pixels, steps), self.origin)

    def tinted(self, ramp):
        """In the shades of one ramp, by brightness: STONE for what is locked, GOLD for a trophy."""
        brightness = RGB[self.pixels & 255] @ np.array([0.3, 0.59, 0.11])
        places = np.array(ramp, np.uint16)[np.digitize(brightness, (95, 150, 205))] & 255
        return Canvas.of(np.where(self.pixels > 0, self.pixels & OPAQUE | places, 0), self.origin)

    def silhouette(self, colour):
        return self.copy().paint(self.pixels > 0, colour)

    def faded(self, alpha):
        opacity = (self.pixels >> 8).astype(np.int32) * alpha // 255
        return Canvas.of(np.where(opacity > 0, opacity << 8 | self.pixels & 255, 0), self.origin)

    def _within(self, x, y, w, h):
        """Every pixel's place in a rectangle, from -1 to 1."""
        px, py = self.coordinates()
        return (px + 0.5 - x - w / 2) / (w / 2 - 0.1), (py + 0.5 - y - h / 2) / (h / 2 - 0.1)


def grid(text, legend=None, **letters):
    """A canvas from rows of characters. "." and " " are clear; a key of four characters takes a ramp.

    grid("..rR..", r=RED[1], R=RED)      grid(rows, {"0123": RED, "#": INK[0]})
    """
    colours = {".": CLEAR, " ": CLEAR}
    for characters, paint in {**(legend or {}), **letters}.items():
        colours.update(zip(characters, paint) if len(characters) > 1 else {characters: colour_of(paint)})
    rows = [row.rstrip() for row in textwrap.dedent(text).strip("\n").rstrip().split("\n")]
    for number, row in enumerate(rows, 1):
        if len(row) != len(rows[0]):
            raise ValueError(f"row {number} of the grid is {len(row)} wide, the first is {len(rows[0])}")
        if strays := set(row) - set(colours):
            raise ValueError(f'row {number} of the grid has "{min(strays)}", which the legend lacks')
    return Canvas.of([[colours[character] for character in row] for row in rows])


def mask(text, colour):
    """A one-colour grid, drawn with #."""
    return grid(text, {"#": colour})


def row_of(canvases, columns=None, cell=None):
    """Canvases in equal cells, `columns` to a row. With a `cell` size, each is centred in its cell."""
    columns = columns or len(canvases)
    w, h = cell or (max(c.width for c in canvases), max(c.height for c in canvases))
    result = Canvas(w * columns, h * -(-len(canvases) // columns))
    for number, canvas in enumerate(canvases):
        if canvas.width > w or canvas.height > h:
            raise ValueError(f"picture {number} is {canvas.width}x{canvas.height}, its cell is {w}x{h}")
        placed = Canvas(w, h).paste_centred(canvas) if cell else canvas.at(0, 0)
        result.paste(placed, number % columns * w, number // columns * h)
    return result
