"""Models to copy from. This folder is no pack: see them with `build.py --look`."""

from kit import *

CONE = grid(
    """
    ....33....
    ..333322..
    .33322222.
    .33222221.
    .22222211.
    wwwwwxxxx1
    wwwwxxxxxx
    .bdcdcbcb.
    ..cdcbcb..
    ..dcdcbb..
    ...dcbb...
    ...cdcb...
    ....cb....
    """,
    {"0123": PINK, "abcd": WOOD, "w": WHITE[3], "x": WHITE[1]},
).outlined()


def clubhouse():
    model = Model(2, 2).ground(speckled(GRASS)).ground(bricks(SAND, 10, 5), 22, 0, 16, 16)
    model.box(7, 17, 0, 42, 32, 3, STONE).box(8, 18, 3, 40, 30, 21, planks(SAND))
    model.gable_roof(8, 18, 24, 40, 30, 12, rooftiles(RED), SAND)
    model.box(14, 35, 30, 6, 6, 12, bricks(STONE, 6, 3)).box(24, 14, 0, 12, 4, 2, STONE)
    model.left(door(), 25, 18, 3, lit=True)
    for x in (12, 37):
        model.left(window(9, 9), x, 18, 9, lit=True)
    for y in (22, 35):
        model.right(window(9, 9), 48, y, 9, lit=True)
    bush(model, 8, 10)
    bush(model, 15, 11, 3, PINK)
    return lamp_post(model, 54, 4, 20)


def school():
    model = Model(3, 2).ground(speckled(SAND))
    model.box(5, 20, 0, 80, 34, 4, STONE).box(5, 20, 4, 80, 34, 34, WHITE)
    model.ground(speckled(STONE), 5, 20, 80, 34, z=38).rim(4, 19, 37, 82, 36, 3, STONE)
    for z in (8, 23):
        for x in (8, 21, 58, 71):
            model.left(window(11, 10), x, 20, z, lit=True)
        for y in (24, 39):
            model.right(window(11, 10), 85, y, z, lit=True)
    model.box(35, 14, 0, 20, 20, 54, bricks(ORANGE)).hip_roof(35, 14, 54, 20, 20, 12, rooftiles(BLUE))
    clock = Canvas(11, 11).ellipse(0, 0, 11, 11, WHITE[3]).lines([(5, 2), (5, 5), (7, 5)], INK[0])
    model.left(clock.outlined(WOOD[0]), 39, 14, 36).left(window(12, 10), 39, 14, 23, lit=True)
    model.left(door(15, 16, BLUE, double=True), 38, 14, 2, lit=True).steps(36, 8, 0, 18, 6, 2, STONE, 2)
    return model


def ice_cream_stand():
    model = Model().box(5, 9, 0, 20, 16, 20, ribbed(SKY)).box(4, 8, 20, 22, 18, 2, WHITE)
    model.left(Canvas(16, 9, INK[1]), 7, 9, 8).box(6, 6, 7, 18, 3, 1, WOOD)
    awning(model, 5, 9, 21, 20, 5, (PINK, WHITE))
    return model.right(door(8, 14, PINK), 25, 13, 0, lit=True).sprite(CONE, 15, 17, 22)


def pool():
    model = Model(2, 2).ground(checks(WHITE[2], STONE[3], 6)).ground(water(), 8, 8, 44, 44)
    model.rim(6, 6, 0, 48, 48, 2, WHITE)
    for y in (22, 37):
        model.ground(stripes(RED[2], WHITE[3], 3), 8, y, 44, 1)
    for y in (12, 27, 42):
        model.box(2, y, 0, 5, 5, 5, BLUE)
    return model.left(mesh(60, 16), 0, 60, 0)


def gym():
    model = Model(2, 2).box(5, 8, 0, 48, 44, 22, ribbed(SAND, 6))
    model.barrel_roof(3, 6, 22, 52, 48, 13, ribbed(PINE, 6)).right(door(17, 15, RED, double=True), 53, 21, 0)
    for x in (9, 23, 37):
        model.left(window(11, 8), x, 8, 9, lit=True)
    return model.right(lettering("GYM", WHITE[3], outline=PINE[0]), 55, 20, 23)


def grove():
    model = Model(2, 2).ground(speckled(GRASS)).left(fence(60), 0, 1, 0, shadow=True)
    tree(model, 14, 18)
    tree(model, 44, 16, 9, PINK)
    return pine(model, 40, 48)


for build in (clubhouse, school, ice_cream_stand, pool, gym, grove):
    add_image(build.__name__.upper(), build().render().day)

house = clubhouse().render()
add_image("CLUBHOUSE_LIGHTS", house.lights)
for number, frames in enumerate(house.tiles()):
    add_sheet(f"CLUBHOUSE_{number}", frames)
