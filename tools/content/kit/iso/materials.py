"""What the surfaces of a model look like. Wherever a material is wanted, a plain ramp will do."""

import numpy as np

from kit.palette import BLUE, GOLD, PINE, SKY, Ramp, colour_of, noise

LIGHT = np.array([-0.45, -0.45, 0.77])
HIGHLIGHT, HALF_LIGHT = 0.68, 0.12


class Surface:
    """The points of a shape that can be seen, as arrays, for a material to colour.

    x, y, z: whole units in the model.    shade: 3 facing up, 2 facing left, 1 facing right.
    u, v:    along and up a wall or a roof; x and y on a floor.    level, sloped: which of those it is.
    across, down: the pixel on screen, for patterns that should not lean.
    """

    def __init__(self, points, normals):
        self.x, self.y, self.z = np.floor(points - normals * 0.01).astype(int).T
        self.light = normals @ LIGHT
        self.shade = 1 + (self.light > HALF_LIGHT) + (self.light > HIGHLIGHT).astype(int)
        self.level = normals[:, 2] > 0.995
        self.sloped = ~self.level & (normals[:, 2] > 0.05)
        along_y = abs(normals[:, 0]) > abs(normals[:, 1])
        self.u = np.where(along_y & ~self.level, self.y, self.x)
        self.v = np.where(self.level, self.y, self.z)
        self.across = np.floor(points[:, 0] + points[:, 1]).astype(int)
        self.down = np.floor((points[:, 0] - points[:, 1]) / 2 - points[:, 2]).astype(int)
        self.normals, self.points = normals, points


class Material:
    """`paint(surface)` gives an array of colours. `glow` is the colour it sheds at night, if any."""

    def __init__(self, paint, glow=0):
        self.paint, self.glow = paint, glow


def as_material(paint):
    if isinstance(paint, Material):
        return paint
    return pattern(paint, lambda s: 0) if isinstance(paint, Ramp) else flat(paint)


def pattern(ramp, steps, darkest=1):
    """A ramp lit as usual, then moved by steps(surface): the way to make a material of your own."""
    return Material(lambda s: np.array(ramp)[np.clip(s.shade + steps(s), darkest, 3)])


def flat(colour):
    """One colour, whichever way it faces."""
    return Material(lambda s: np.full(len(s.x), colour_of(colour)))


def glowing(paint, glow=GOLD[2]):
    return Material(as_material(paint).paint, glow)


def _joints(ramp, is_joint):
    """Lines one shade darker. The shaded side has no darker shade to spare, so it gets a few light ones."""
    return pattern(ramp, lambda s: is_joint(s) * np.where(s.shade > 1, -1, noise(s.u // 4, s.v // 4) < 0.3))


def bricks(ramp, length=8, height=4):
    """Also paving, on a floor."""
    return _joints(
        ramp, lambda s: (s.v % height == 0) | ((s.u + s.v // height * (length // 2)) % length == 0)
    )


def planks(ramp, width=4):
    """Boards that run along the wall."""
    return _joints(ramp, lambda s: s.v % width == 0)


def ribbed(ramp, width=4):
    """Upright boards, shutters, a sheet-metal roof."""
    return _joints(ramp, lambda s: s.u % width == 0)


def rooftiles(ramp, width=5, course=3):
    """Courses of tiles, each with a lit lip."""

    def steps(s):
        run = np.where(abs(s.normals[:, 0]) > abs(s.normals[:, 1]), s.x, s.y)
        lit = s.light > HIGHLIGHT - 0.1
        joint = (s.u + run // (course + 1) * (width // 2)) % width == 0
        lip = run % (course + 1) == 0
        tiles = np.where(lit, 2 + (lip & ~joint) - (joint & ~lip), 1 + (lip & ~joint))
        return np.where(s.sloped, tiles, np.where(s.level, 3, 1)) - s.shade

    return pattern(ramp, steps)


def stripes(first, second, width=4, along="u"):
    """Two paints in turn along u, v, x, y or z: awnings, mown grass, lanes."""
    return _either(first, second, lambda s: getattr(s, along) // width % 2)


def checks(first, second, size=5):
    return _either(first, second, lambda s: (s.u // size + s.v // size) % 2)


def _either(first, second, choose):
    first, second = as_material(first), as_material(second)
    return Material(lambda s: np.where(choose(s), second.paint(s), first.paint(s)))


def speckled(ramp, share=0.06, seed=0, base=2):
    """Ground: shade `base` with short flecks above and below it. Grass, soil, gravel, snow."""

    def steps(s):
        chance = noise((s.across + s.down % 2) // 2, s.down, seed)
        return (chance < share / 2).astype(int) - (chance > 1 - share / 2) + base - 3

    return pattern(ramp, steps)


def foliage(ramp=PINE, seed=0):
    """Leaves: the shades break into each other in small clumps."""

    def steps(s):
        clump = noise((s.across + s.down // 2 % 2) // 3, s.down // 2, seed) - 0.5
        light = s.light + clump * 0.7
        return 1 + (light > HALF_LIGHT + 0.1) + (light > HIGHLIGHT + 0.05).astype(int) - s.shade

    return pattern(ramp, steps)


def water(phase=0):
    """Step `phase` for the frames of an animation."""

    def paint(s):
        chance = noise((s.across + s.down * 3 + phase * 2) // 4, s.down)
        ripples = np.where(chance < 0.05, SKY[3], np.where(chance < 0.2, SKY[2], SKY[1]))
        return np.where(s.shade > 1, ripples, BLUE[2])

    return Material(paint)
