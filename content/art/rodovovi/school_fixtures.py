"""What the school map draws on top of its tiles: kerbs, gates, building sites and the map's edge."""

from kit import *
from shared.school.parts import netting, post
from shared.school.sports import cage_front, treadmill_front
from shared.school.tiles import on_tile

KERB_WIDTH = 3
FAR = TILE - KERB_WIDTH
# Each piece: its footprint on the tile, where the game puts it, and its rectangle in the picture.
KERB_PIECES = (
    ((0, FAR, TILE, KERB_WIDTH), (26, -2), (34, 0, 34, 18)),
    ((FAR, 0, KERB_WIDTH, TILE), (26, 11), (34, 18, 34, 18)),
    ((0, 0, TILE, KERB_WIDTH), (0, 11), (0, 18, 34, 18)),
    ((0, 0, KERB_WIDTH, TILE), (0, -2), (0, 0, 34, 18)),
    ((0, FAR, KERB_WIDTH, KERB_WIDTH), (26, -2), (68, 0, 8, 5)),
    ((FAR, 0, KERB_WIDTH, KERB_WIDTH), (26, 24), (68, 5, 8, 5)),
    ((0, 0, KERB_WIDTH, KERB_WIDTH), (0, 11), (68, 10, 8, 5)),
    ((FAR, FAR, KERB_WIDTH, KERB_WIDTH), (52, 11), (68, 15, 8, 5)),
)
# In the order of the `kerb` column of the tile table.
KERBS = {
    "A00": checks(SAND[1], SAND[2], 5),
    "A01": checks(WOOD[2], WOOD[3], 5),
    "A03": WHITE,
    "A04": foliage(PINE),
    "A05": STONE,
    "A10": checks(WHITE[3], STONE[2], 5),
    "A06": checks(STONE[1], STONE[2], 3),
    "A07": WOOD,
    "A08": checks(WOOD[0], WOOD[1], 6),
}
for name, paint in KERBS.items():
    picture = Canvas(76, 36)
    for (x, y, w, d), (left, top), (u, v, width, height) in KERB_PIECES:
        piece = on_tile(Model().box(x, y, 0, w, d, 1, paint, outline=False), shadows=False)
        picture.paste(Canvas(width, height).paste(piece, -left, -top), u, v)
    add_image(f"MAPCHIP_{name}_EDGE", picture)

LEAF = Canvas(TILE, 14).box(0, 1, TILE, 12, PINE[1]).rect(0, 1, TILE, 1, PINE[3]).rect(0, 9, TILE, 1, PINE[1])
for x in range(2, TILE, 3):
    LEAF.rect(x, 1, 1, 12, PINE[1]).dot(x, 0, GOLD[2])
LEAF.rect(3, 12, 2, 2, INK[0]).rect(TILE - 5, 12, 2, 2, INK[0])

add_sheet("SCHOOLGATE_LB", [Model().left(LEAF, -TILE / 2, 0, 0).render().day])
add_sheet("SCHOOLGATE_RB", [Model().right(LEAF, 0, -TILE / 2, 0).render().day])
add_sheet("SCHOOLGATE_LB_RAIL", [on_tile(Model().ground(STONE[1], 0, 4, TILE + 2, 2))])
add_sheet("SCHOOLGATE_RB_RAIL", [on_tile(Model().ground(STONE[1], 25, 0, 2, TILE))])


def building_site(stage):
    """Stakes and timber, then a frame, then sheets over the frame."""
    model = Model().ground(speckled(SAND, 0.2, base=1))
    barrier = Canvas(TILE - 2, 6, GOLD)
    x, y = barrier.coordinates()
    barrier.paint((x + y) // 3 % 2 == 0, INK[1]).paint((y > 2) & (x % 9 > 0), CLEAR)
    model.left(barrier, 1, 1, 0).right(barrier, 29, 1, 0).rim(5, 6, 0, 19, 19, 2, STONE)
    if stage == 0:
        return model.box(9, 14, 0, 12, 6, 5, planks(WOOD, 2)).cylinder(13, 10, 0, 2.5, 8, RED, top_radius=0.4)
    for x in (6, 23):
        for y in (7, 24):
            post(model, x, y, 26, WOOD, width=1.5)
    for z in (12, 24):
        model.rim(5.5, 6.5, z, 18, 18, 1, WOOD, 1)
    return model.box(5, 6, 2, 19, 19, 20, ribbed(SKY, 6)) if stage == 2 else model


def single_cut(name, canvas):
    """Adds a picture of its own for one frame of an animation."""
    add_image(name, canvas)
    return Cut(name, 0, 0, *canvas.size, -canvas.origin[0], -canvas.origin[1])


add_animation(
    "BUILDING_SITE", [single_cut(f"BUILDING_SITE0{n}", on_tile(building_site(n))) for n in range(3)]
)

STRATA = Canvas(TILE, 22).bands(0, 0, TILE, 22, (WOOD[3], WOOD[2], WOOD[2], WOOD[1]), blend=3)
STRATA.sprinkle(SAND[1], WOOD[2], 0.04).rect(0, 0, TILE, 1, WOOD[1]).rect(0, 21, TILE, 1, WOOD[0])
for x, y in ((4, 9), (19, 14), (24, 6)):
    STRATA.ball(x, y, 4, 3, STONE)
add_sheet("CLIFF", [on_tile(Model().left(STRATA, 0, 0, -22)), on_tile(Model().right(STRATA, TILE, 0, -22))])

# Drawn over the users of an open-air facility: the batting cage's near and far tile, and the treadmill.
FRONTS = cage_front(Model(1, 2)).render(False).tiles()[::-1] + treadmill_front(Model()).render(False).tiles()
add_sheet("TENANT_OVERLAP", [frames[0] for frames in FRONTS])
add_sheet("TENANT_OVERLAP_INVERSION", [frames[1] for frames in FRONTS])


# The practice ground's fence, with floodlights halfway along its two outfield sides.
def fence_side(side, h, mast=False):
    model = Model()
    net = netting(TILE, h).rect(0, h - 5, TILE, 5, PINE[2]).rect(0, h - 5, TILE, 1, PINE[3])
    net.rect(0, 0, 1, h, PINE[0]).rect(TILE - 1, 0, 1, h, PINE[0])
    if side in ("north", "south"):
        model.left(net, 0, TILE - 1 if side == "north" else 1, 0)
    else:
        model.right(net, TILE - 1 if side == "east" else 1, 0, 0)
    if mast:
        lamps = Canvas(11, 7, STONE[1]).box(0, 0, 11, 7, STONE[0])
        for x in (1, 4, 7):
            lamps.rect(x + 1, 1, 2, 2, GOLD[3]).rect(x + 1, 4, 2, 2, GOLD[3])
        x, y = (15, TILE - 1) if side == "north" else (TILE - 1, 15)
        post(model, x, y, MAST_HEIGHT).sprite(lamps, x + 1, y - 1, MAST_HEIGHT)
    return on_tile(model, shadows=False)


def floodlight(x, y):
    halo = Canvas(25, 21).ellipse(0, 0, 25, 21, GOLD[1].alpha(70)).ellipse(5, 5, 15, 11, GOLD[2].alpha(150))
    return on_tile(
        Model().sprite(halo.rect(8, 8, 9, 5, GOLD[3]), x + 1, y - 1, MAST_HEIGHT - 7), shadows=False
    )


MAST_HEIGHT = 38
FENCES = {
    "00": fence_side("north", 14),
    "01": fence_side("east", 10),
    "02": fence_side("south", 10),
    "03": fence_side("west", 14),
    "04": fence_side("north", 22, mast=True),
    "04_END": fence_side("north", 22),
    "05": fence_side("east", 10, mast=True),
    "05_END": fence_side("east", 22),
}
add_animation("PGROUND_FENCE", [single_cut(f"PGROUND_FENCE{name}", piece) for name, piece in FENCES.items()])
add_animation(
    "TENANTLIGHT_FENCE",
    [
        single_cut("PGROUND_FENCE04_LIGHT", floodlight(15, TILE - 1)),
        single_cut("PGROUND_FENCE05_LIGHT", floodlight(TILE - 1, 15)),
    ],
)
add_image("PGROUND_MOUND", Canvas(22, 11).ball(0, 0, 22, 11, SAND).rect(10, 3, 2, 4, WHITE[3]))
