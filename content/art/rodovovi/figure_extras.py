"""What goes with a figure on the maps: its shadow, its aura, its name plate and the ball."""

from kit import *

# The seam of a spinning ball, an eighth of a turn apart.
SEAMS = (
    ((2, 0), (1, 1), (1, 2), (2, 3)),
    ((1, 0), (1, 1), (2, 2), (3, 2)),
    ((0, 1), (1, 2), (2, 2), (3, 1)),
    ((2, 0), (2, 1), (1, 2), (0, 2)),
)

# The left half of an aura's flame in each of its two frames, from the feet up to the tip.
FLAMES = (
    ((9, 37), (4, 33), (1, 26), (0, 17), (3, 20), (3, 8), (7, 12), (9, 3), (11, 7), (14, 0)),
    ((9, 37), (4, 34), (0, 24), (2, 25), (1, 12), (5, 15), (6, 4), (10, 9), (12, 4), (14, 2)),
)


@sheet("BALL00")
def ball():
    frames = []
    for seam in SEAMS:
        leather = grid("""
            .33.
            3333
            3332
            .22.
            """, {"0123": WHITE})
        for x, y in seam:
            leather.dot(x, y, RED[2])
        frames.append(leather.outlined(INK[1]).centred())
    # On snow the usual shadow would be lost.
    shadows = (SHADOW, BLUE[0].alpha(170))
    return frames + [Canvas(6, 4).ellipse(0, 0, 6, 4, shade).centred() for shade in shadows]


@sheet("SHADOW")
def shadow():
    return [Canvas(16, 7).ellipse(0, 0, 16, 7, SHADOW).at(8, 3)]


def flame(outline, inset=0):
    """The outline and its mirror image, drawn `inset` pixels smaller."""
    half = [(14 - (14 - x) * (14 - inset) / 14, 37 - (37 - y) * (37 - 2 * inset) / 37) for x, y in outline]
    return half + [(28 - x, y) for x, y in reversed(half)]


def aura(ramp, glow):
    frames = []
    for outline in FLAMES:
        fire = Canvas(29, 38)
        for inset, colour in ((0, ramp[2].alpha(220)), (2, ramp[3].alpha(220)), (4, glow.alpha(200))):
            fire.polygon(flame(outline, inset), colour)
        frames.append(fire.outlined(ramp[1]).at(15, 35))
    return frames


add_sheet("AURA_RED", aura(RED, GOLD[3]))
add_sheet("AURA_BLUE", aura(BLUE, SKY[3]))


@image("CURSORINFO_BACK00")
def name_plate():
    return plate(96, 19, BLUE)
