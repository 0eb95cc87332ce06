"""Spectators, each dressed by a seed. They are half a player's height, so that they stay in the background."""

from kit import *

FACE = """
    ..hhhh..
    .hhHHhh.
    hhhhhhhh
    hffffffh
    .fefeff.
    .ffffff.
    ..ffff..
    .sSSSSs.
    sSSSSSSs
    fSSSSSsf
    """
BACK = """
    ..hhhh..
    .hhHHhh.
    hhHHhhhh
    hhhhhhhh
    fhhhhhhf
    .hhhhhh.
    ..ffff..
    .sSSSSs.
    sSSSSSSs
    fSSSSSsf
    """
LEGS = ".llllll.\n.ll..ll.\n.ee..ee."
HAIR = (INK, INK, WOOD, WOOD, WOOD, STONE)
SHIRTS = (WHITE, WHITE, GOLD, SKY, PINK, GRASS, ORANGE)


def pick(choices, *seed):
    return choices[int(noise(*seed) * len(choices))]


def spectator(seed, facing_viewer=True, team=None, standing=False):
    """Most of those on a `team`'s side wear its colour."""
    hair = pick(HAIR, seed, 1)
    shirt = team if team and noise(seed, 2) < 0.45 else pick(SHIRTS, seed, 3)
    rows = (FACE if facing_viewer else BACK).split() + (LEGS.split() if standing else [])
    colours = {"h": hair[1], "H": hair[2], "f": SKIN[2], "e": INK[0], "S": shirt[2], "s": shirt[1]}
    person = Canvas(12, len(rows) + 3).paste(grid("\n".join(rows), colours, l=INK[2]), 2, 3)
    if noise(seed, 4) < 0.45:
        cap = pick((team or ORANGE, team or SKY, WHITE), seed, 5)
        person.rect(4, 3, 4, 1, cap[3]).rect(3, 4, 6, 1, cap[2]).rect(2, 5, 8, 1, cap[1])
    if noise(seed, 6) < 0.25:
        person.rect(10, 7, 1, 4, SKIN[2]).rect(10, 4, 1, 3, GOLD[2]).rect(9, 1, 3, 3, GOLD[3])
    return person.outlined()


def gather(model, side, out, z, seed, turnout=1.0, **how):
    """A row of up to three spectators along a side."""
    for place, along in enumerate((5, 15, 25)):
        if noise(seed, place, 9) < turnout:
            model.sprite(spectator(seed * 3 + place, side.faces_viewer, **how), *side.point(along, out), z)
    return model
