"""The ground, the woods and the town around the school, each in four seasons."""

from typing import NamedTuple

from kit import *
from shared.school.parts import *

SNOW = Ramp((WHITE[0], WHITE[1], WHITE[2], WHITE[3]))
BLOSSOM = Ramp((PINK[0], PINK[2], PINK[3], WHITE[3]))


class Season(NamedTuple):
    suffix: str  # of a tile's key
    lawn: tuple  # the school's ground: its colour, its flecks, and what lies scattered on it
    wild: tuple  # the same for the land outside
    leaves: Ramp
    blossom: Ramp
    crop: Ramp
    snowy: bool = False


SEASONS = [
    Season("", (GRASS[2], GRASS[3], PINK[3]), (GRASS[1], GRASS[2], GOLD[3]), GRASS, BLOSSOM, GRASS),
    Season("_summer", (PINE[3], GRASS[2], GRASS[3]), (PINE[2], GRASS[1], WHITE[2]), PINE, GRASS, PINE),
    Season("_autumn", (GRASS[3], SAND[2], ORANGE[2]), (SAND[1], SAND[2], ORANGE[2]), ORANGE, RED, GOLD),
    Season("_winter", (WHITE[2], WHITE[3], WHITE[1]), (WHITE[1], WHITE[2], WHITE[3]), SNOW, SNOW, SNOW, True),
]


def turf(colours, seed, scatter=0.006, edged=False):
    """`edged` dots the tile's back edges, so that the player can count tiles."""
    colour, fleck, scattered = colours

    def paint(s):
        chance = noise((s.across + s.down % 2) // 2, s.down, seed)
        flecked = chance < 0.05
        if edged:
            flecked |= ((s.x == 0) | (s.y == TILE - 1)) & (s.across % 4 < 2)
        return np.where(chance > 1 - scatter, scattered, np.where(flecked, fleck, colour))

    return Model().ground(Material(paint))


def lawn(season):
    return turf(season.lawn, 1, edged=True)


def plain(season):
    return turf(season.wild, 2, 0)


def meadow(season):
    model = turf(season.wild, 3, 0.02)
    tuft = mask("#.#.#\n.###.", season.wild[1])
    for x, y in ((8, 9), (21, 12), (13, 22)):
        model.sprite(tuft, x, y, 0)
    return model if season.snowy else tulips(model, [(9, 16), (21, 20)], (season.blossom, GOLD))


def field(season):
    soil = stripes(WHITE[2], WHITE[1], 5, "y") if season.snowy else stripes(WOOD[2], WOOD[1], 5, "y")
    model = Model().ground(soil)
    for x in range(4, 30, 7):
        for y in (4, 14, 24):
            model.dome(x, y, 0, 2, 2.5, season.crop, shadow=False)
    return model


def oak(season):
    return tree(Model(), 15, 15, 13, season.leaves, seed=1)


def cherry(season):
    return tree(Model(), 15, 15, 12, season.blossom, seed=2)


def fir(season):
    needles = Ramp((PINE[0], PINE[1], WHITE[1], WHITE[3])) if season.snowy else PINE
    return pine(pine(Model(), 11, 19, 12, needles), 23, 9, 6, needles)


def shrubs(season):
    return rock(bush(bush(Model(), 10, 17, 6, season.leaves), 20, 20, 4.5, season.blossom), 19, 8)


def bamboo(season):
    model = Model()
    spray = drawing("..GGG.GGG\nGGGGGGGGGGG\n...GGPGG\n..GG...GG").bevelled()
    spray = spray.swapped({GRASS: WHITE}) if season.snowy else spray
    for n, (x, y) in enumerate(((6, 7), (11, 21), (22, 16), (18, 4))):
        h = 30 + int(noise(n, 5) * 14)
        model.box(x - 1, y - 1, 0, 1.5, 1.5, h, stripes(GRASS[3], GRASS[2], 4, "z"))
        for level in range(2):
            side = (-1.5, 1.5)[(n + level) % 2]
            model.sprite(spray.outlined(), x + side + 1, y + side - 1, h - 3 - level * 8)
    return model


def stacked_pipes(season):
    model = Model()
    for y, z in ((11, 4), (19, 4), (15, 11)):
        model.rod((5, y, z), (24, y, z), 4, SNOW if season.snowy and z > 4 else STONE)
        model.rod((24, y, z), (24.2, y, z), 2.6, flat(INK[1]))
    return model


def cottage(wall, roof, ridge):
    def house(season):
        model = gabled(Model(), 4, 7, 21, 19, 17, wall, SNOW if season.snowy else roof, ridge)
        left_windows(doorway(model, 6, 7, roof, 8, 13), [16], 7, w=7, h=7)
        return bush(right_windows(model, 25, [12], w=10, h=7), 26, 4, 2.6, season.leaves)

    return house


def town_house(season):
    model = hipped(Model(), 4, 6, 22, 20, 29, WHITE, SNOW if season.snowy else PINE)
    left_windows(left_windows(doorway(model, 6, 6, RED, 8, 13), [16], 6, h=7), (6, 16), 6, 19, h=7)
    for z in (6, 19):
        right_windows(model, 26, (8, 17), z, 7, 7)
    return model


def town_shop(season):
    model = flat_roofed(Model(), 4, 9, 22, 17, 20, bricks(SAND), SNOW if season.snowy else ORANGE)
    model.left(window(19, 11, panes=3), 5.5, 9, 2).right(door(9, 14, PINE), 26, 13, 1)
    for x, ramp in ((6, RED), (13, GRASS), (20, ORANGE)):
        model.box(x, 3, 0, 5, 4, 3, WOOD).box(x + 0.5, 3.5, 3, 4, 3, 1, ramp)
    return awning(model, 4, 9, 19, 22, 4, (PINE, WHITE)).box(9, 16, 20, 7, 6, 4, WHITE)


GROUNDS = {build.__name__: build for build in (lawn, plain, meadow, field)}
SCENERY = {
    **{
        build.__name__: build
        for build in (oak, cherry, fir, shrubs, bamboo, stacked_pipes, town_house, town_shop)
    },
    "red_house": cottage(planks(SAND), RED, "x"),
    "blue_house": cottage(planks(WHITE), BLUE, "y"),
}
