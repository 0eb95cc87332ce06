"""What the school's models are put together from."""

import textwrap

import numpy as np

from kit import *

_INITIALS = {
    "I": INK, "T": STONE, "W": WHITE, "A": SAND, "R": RED, "O": ORANGE, "Y": GOLD, "G": GRASS, "P": PINE,
    "S": SKY, "B": BLUE, "V": PURPLE, "K": PINK, "N": WOOD, "F": SKIN,
}  # fmt: skip
_LEGEND = {
    "#": INK[0],
    **{letter: ramp[2] for letter, ramp in _INITIALS.items()},
    **{letter.lower(): ramp[1] for letter, ramp in _INITIALS.items()},
}


def drawing(text):
    """A grid whose rows may end early. A capital is a ramp's own colour and a small letter its shade."""
    rows = textwrap.dedent(text).strip("\n").rstrip().split("\n")
    return grid("\n".join(row.ljust(max(map(len, rows)), ".") for row in rows), _LEGEND)


def prop(text):
    """A `drawing` given body and an outline, to stand on a roof or in a yard."""
    return drawing(text).bevelled().outlined()


def walls(model, x, y, w, d, h, paint):
    """A storey on a stone footing."""
    return model.box(x - 0.5, y - 0.5, 0, w + 1, d + 1, 2, STONE).box(x, y, 2, w, d, h - 2, paint)


def flat_roofed(model, x, y, w, d, h, paint, trim):
    walls(model, x, y, w, d, h, paint).ground(speckled(STONE), x, y, w, d, z=h)
    return model.rim(x - 1, y - 1, h - 1, w + 2, d + 2, 3, trim)


def gabled(model, x, y, w, d, h, paint, roof, ridge="x", pitch=8):
    return walls(model, x, y, w, d, h, paint).gable_roof(x, y, h, w, d, pitch, rooftiles(roof), paint, ridge)


def hipped(model, x, y, w, d, h, paint, roof, pitch=8, **how):
    return walls(model, x, y, w, d, h, paint).hip_roof(x, y, h, w, d, pitch, rooftiles(roof), **how)


def doorway(model, x, y, ramp=WOOD, w=9, h=14, double=False):
    """A door in the left wall at y, with its step."""
    model.box(x - 1, y - 3, 0, w + 2, 3, 1, STONE)
    return model.left(door(w, h, ramp, double), x, y - 0.6, 1, lit=True)


def left_windows(model, xs, y, z=6, w=8, h=8, frame=WHITE):
    for x in xs:
        model.left(window(w, h, frame), x, y, z, lit=True)
    return model


def right_windows(model, x, ys, z=6, w=8, h=8, frame=WHITE):
    for y in ys:
        model.right(window(w, h, frame), x, y, z, lit=True)
    return model


def post(model, x, y, h, paint=STONE, z=0, width=1):
    return model.box(x - width / 2, y - width / 2, z, width, width, h, paint)


def flower(ramp):
    return grid("3.3.2\n33222\n32221\n.211.\ng.g.g\n.ggg.", {"0123": ramp, "g": GRASS[3]})


def tulips(model, spots, ramps, z=0):
    for number, (x, y) in enumerate(spots):
        model.sprite(flower(ramps[number % len(ramps)]), x, y, z)
    return model


def potted(model, x, y, leaves=PINE):
    return bush(model.cylinder(x, y, 0, 1.6, 3, ORANGE, top_radius=2.1), x, y, 2.6, leaves, z=3)


def rock(model, x, y, size=3, ramp=STONE):
    return model.dome(x, y, 0, size, size * 1.3, ramp)


def parasol(model, x, y, colours, radius=6, h=14):
    model.wire((x, y, 0), (x, y, h), WOOD[1])
    return model.cylinder(x, y, h, radius, 4, segments(*colours, x, y), top_radius=0.5)


def segments(first, second, x, y, count=10):
    """Wedges of two ramps around the upright axis through (x, y)."""

    def paint(s):
        turn = np.arctan2(s.points[:, 1] - y, s.points[:, 0] - x) / (2 * np.pi)
        odd = np.floor(turn * count) % 2 == 1
        return np.where(odd, np.array(second)[s.shade], np.array(first)[s.shade])

    return Material(paint)


def puffs(model, x, y, z, count=3):
    """Steam or smoke, rising and drifting."""
    for n in range(count):
        size = 3 + n
        model.sprite(
            Canvas(size + 1, size).ball(0, 0, size + 1, size, WHITE), x + n % 2 + n / 2, y, z + n * 5
        )
    return model


def clock_face(size=11):
    middle = size // 2
    face = Canvas(size, size).ellipse(0, 0, size, size, WHITE[3])
    return face.lines([(middle, 2), (middle, middle), (middle + 2, middle)], INK[0]).outlined(WOOD[0])


CLOCK_GLOW = {WHITE[3]: GOLD[1]}


def netting(w, h, ramp=PINE):
    """Open enough to watch a figure through."""
    canvas = Canvas(w, h)
    x, y = canvas.coordinates()
    canvas.paint((x % 4 == 0) | (y % 4 == 0), ramp[1].alpha(150))
    return canvas.rect(0, 0, w, 1, ramp[3]).rect(0, 1, w, 1, ramp[1])


def shelves(w, h):
    """Rows of book spines."""
    canvas = Canvas(w, h, WOOD[0])
    for y in range(1, h - 3, 5):
        for x in range(1, w - 1):
            ramp = (RED, BLUE, GOLD, PINE, WHITE, ORANGE)[int(noise(x, y) * 6)]
            short = noise(y, x) < 0.3
            canvas.rect(x, y + short, 1, 4 - short, ramp)
        canvas.rect(0, y + 4, w, 1, WOOD[2])
    return canvas


def words(text, ramp, mirrored, **how):
    """Lettering that still reads when the facility is built the other way round."""
    canvas = lettering(text, ramp, **how)
    return canvas.flipped() if mirrored else canvas
