"""The one palette: ramps of four shades whose shadows lean blue and whose lights lean yellow.

Shade 0 is for outlines, 1 for the side away from the light, 2 is the colour itself, 3 its highlight.
A colour is a number, alpha * 256 + its place in the palette, so a picture cannot leave the palette.
"""

import numpy as np

SHADES = 4
OPAQUE = 255 << 8

_RAMPS = {
    "INK": ("1c1a33", "2f3050", "484d6e", "69708f"),
    "STONE": ("4b5170", "858da6", "b0b6c2", "d6d8d6"),
    "WHITE": ("666f99", "bcc6e2", "ebeff5", "ffffff"),
    "SAND": ("7d5a4e", "cfa878", "ecd3a0", "fdf3d4"),
    "RED": ("681f42", "b4344a", "e9544a", "ff8f70"),
    "ORANGE": ("7c3a32", "cf6529", "f7952f", "ffc466"),
    "GOLD": ("85562c", "d8a02a", "fad43e", "fff59a"),
    "GRASS": ("2d6646", "56a548", "7cc64e", "aade66"),
    "PINE": ("173c45", "226b52", "35955b", "6cc069"),
    "SKY": ("2f5a9c", "4c9fe2", "80ccf4", "caf1fa"),
    "BLUE": ("1f2462", "2d49a6", "3e76dc", "72aaf4"),
    "PURPLE": ("3b2562", "6a46a2", "9c6ed0", "cfa8ec"),
    "PINK": ("86375f", "da6590", "f89db5", "ffd6d8"),
    "WOOD": ("472a33", "7e4d39", "b07646", "d9a466"),
    "SKIN": ("8e4c4a", "de9672", "f9c69a", "ffe6c2"),
}

RGB = np.array([list(bytes.fromhex(code)) for ramp in _RAMPS.values() for code in ramp], np.uint8)


class Colour(int):
    def alpha(self, alpha):
        """The same colour, see-through: 0 to 255."""
        return Colour(alpha << 8 | self & 255) if alpha else CLEAR

    def lighter(self, steps=1):
        return Colour(shifted(np.array(self), steps))

    def darker(self, steps=1):
        return self.lighter(-steps)


class Ramp(tuple):
    """Four colours, darkest first. Where one colour is wanted, a ramp stands for its shade 2."""


def colour_of(paint):
    return paint[2] if isinstance(paint, Ramp) else paint


def shifted(pixels, steps, darkest=0):
    """Pixels moved along their own ramps, but not below shade `darkest` unless they already are."""
    pixels = pixels.astype(np.int32)
    shade = pixels % SHADES
    moved = np.clip(shade + steps, np.minimum(shade, darkest), SHADES - 1)
    return np.where(pixels > 0, pixels - shade + moved, 0).astype(np.uint16)


def nearest(rgb):
    """The places in the palette of the colours closest to an (..., 3) array."""
    distances = (np.asarray(rgb, np.float32)[..., None, :] - RGB) ** 2 @ np.array([3, 4, 2], np.float32)
    return distances.argmin(-1).astype(np.uint16)


def noise(*coordinates):
    """A repeatable value from 0 up to 1 for whole numbers or arrays of them; use it in place of random."""
    value = np.int64(0x2545F491)
    for coordinate in coordinates:
        value = (value ^ (np.asarray(coordinate).astype(np.int64) & 0x7FFFFFFF)) * 0x45D9F3B & 0x7FFFFFFF
        value = (value ^ value >> 15) * 0x2C1B3C6D & 0x7FFFFFFF
        value = value ^ value >> 13
    return (value & 0xFFFF) / 0x10000


RAMPS = {
    name: Ramp(Colour(OPAQUE | number * SHADES + shade) for shade in range(SHADES))
    for number, name in enumerate(_RAMPS)
}
INK, STONE, WHITE, SAND, RED, ORANGE, GOLD, GRASS, PINE, SKY, BLUE, PURPLE, PINK, WOOD, SKIN = RAMPS.values()

CLEAR = Colour(0)
SHADOW = BLUE[0].alpha(72)
