"""Things that many models need: windows, doors and nets as canvases for walls; awnings, trees, lamps."""

from kit.canvas import Canvas
from kit.iso.materials import foliage, glowing, stripes
from kit.palette import GOLD, INK, PINE, RED, SKY, STONE, WHITE, WOOD, noise

# A tree's clumps of leaves, in units of its size: across the screen, towards the viewer, height, radius.
CROWN = (
    (0, 0, 2.0, 0.7),
    (-0.12, 0, 2.65, 0.45),
    (0.24, 0, 2.5, 0.42),
    (-0.4, 0.1, 2.25, 0.4),
    (0.46, 0, 1.9, 0.42),
    (-0.46, 0.1, 1.7, 0.4),
    (0.22, 0.3, 1.75, 0.42),
    (-0.14, 0.36, 1.85, 0.42),
)


def window(w=8, h=9, frame=WHITE, panes=2):
    """Glass with a glint, a shadow under the lintel and a sill. Place it with lit=True."""
    canvas = Canvas(w, h, SKY[2])
    x, y = canvas.coordinates()
    canvas.paint((x + y) % 9 // 2 == 3, SKY[3]).rect(0, 1, w, 1, SKY[1]).rect(1, 0, 1, h, SKY[1])
    for pane in range(1, panes):
        canvas.rect(w * pane // panes, 0, 1, h, frame[3])
    return canvas.box(0, 0, w, h, frame[0]).rect(0, h - 1, w, 1, frame[3])


def door(w=9, h=15, ramp=WOOD, double=False, glass=True):
    canvas = Canvas(w, h + 1, ramp[2]).rect(0, 1, w, 1, ramp[1])
    leaves = [(0, w // 2 + 1), (w // 2, w - w // 2)] if double else [(0, w)]
    for x, width in leaves:
        if glass:
            canvas.rect(x + 2, 3, width - 4, h // 3, SKY[2]).rect(x + 2, 3, width - 4, 1, SKY[1])
        canvas.rect(x + 2, h - 4, width - 4, 2, ramp[1]).box(x, 0, width, h + 1, ramp[0])
    for x in (w // 2 - 1, w // 2 + 1) if double else (w - 3,):
        canvas.dot(x, h * 3 // 5, GOLD[3])
    return canvas.cropped(0, 0, w, h)


def mesh(w, h, ramp=PINE, post_every=15):
    """Netting between posts; the clear holes show what is behind."""
    canvas = Canvas(w, h)
    x, y = canvas.coordinates()
    canvas.paint((x % 3 == 0) | (y % 3 == 0), ramp[2]).rect(0, 0, w, 1, ramp[3]).rect(0, 1, w, 1, ramp[1])
    return canvas.paint((x % post_every == 0) | (x == w - 1), ramp[0])


def fence(w, h=8, ramp=WHITE):
    """A picket fence."""
    canvas = Canvas(w, h).rect(0, 2, w, 1, ramp[1]).rect(0, h - 3, w, 1, ramp[1])
    for x in range(0, w - 1, 4):
        canvas.rect(x, 0, 1, h, ramp[3]).rect(x + 1, 1, 1, h - 1, ramp[1]).rect(x, h - 1, 2, 1, ramp[0])
    return canvas


def awning(model, x, y, z, length, depth=6, colours=(RED, WHITE), side="left"):
    """A striped canopy hung at height z on the left wall at y, or on the right wall at x."""
    if side == "left":
        corner, size, rises = (x, y - depth), (length, depth), "y"
    else:
        corner, size, rises = (x, y), (depth, length), "-x"
    cloth = stripes(*colours, width=3, along="x" if side == "left" else "y")
    return model.ramp(*corner, z - 5, *size, 5, cloth, rises, low=2)


def tree(model, x, y, size=10, leaves=PINE, z=0, seed=0):
    """A round tree whose crown is about 3 * size pixels wide."""
    model.cylinder(x, y, z, size * 0.2, size * 1.4, WOOD, top_radius=size * 0.14)
    for number, (across, forward, height, radius) in enumerate(CROWN):
        radius *= size * (0.92 + 0.16 * noise(number, seed))
        centre = x + (across + forward) * size, y + (across - forward) * size, z + height * size
        model.sphere(*centre, radius, foliage(leaves, seed), height=radius)
    return model


def pine(model, x, y, size=10, leaves=PINE, z=0):
    model.cylinder(x, y, z, size * 0.17, size, WOOD)
    for height, radius in ((0.8, 0.9), (1.6, 0.72), (2.4, 0.52)):
        model.cylinder(x, y, z + height * size, radius * size, size * 1.3, foliage(leaves), top_radius=0)
    return model


def bush(model, x, y, size=4, leaves=PINE, z=0, seed=0):
    return model.sphere(x, y, z + size * 0.6, size, foliage(leaves, seed), height=size)


def lamp_post(model, x, y, height=26):
    model.cylinder(x, y, 0, 1.5, 3, STONE).box(x - 0.5, y - 0.5, 3, 1, 1, height - 3, INK, outline=False)
    return model.box(x - 1.5, y - 1.5, height, 3, 3, 4, glowing(GOLD)).hip_roof(
        x - 2, y - 2, height + 4, 4, 4, 2, INK, eaves=0
    )
