"""The line-up editor: its field, plates, rows and buttons."""

from kit import *
from rodovovi._match_plates import deep

HOME, FIRST, SECOND, THIRD, MOUND = (189, 143), (252, 112), (189, 81), (126, 112), (189, 112)


def ball_park():
    canvas = Canvas(380, 188, PINE[2])
    x, y = canvas.coordinates()
    reach = ((x - 189) / 178) ** 2 + ((y - 132) / 112) ** 2
    seats = (reach > 1.1) & (y < 120)
    canvas.paint(seats, BLUE[1]).paint(seats & (y % 4 == 3), BLUE[0])
    for seed, ramp in enumerate((RED, GOLD, WHITE, SKY, SKIN, PINK)):
        canvas.paint(seats & (y % 4 < 2) & (noise(x // 2, y // 4, seed) < 0.07), ramp[2])
    canvas.paint((reach > 1) & (reach <= 1.1) & (y < 120), PINE[0]).paint((reach > 1.08) & (reach <= 1.1) & (y < 120), GOLD[2])
    canvas.paint(reach <= 1, SAND[1]).paint(reach <= 0.93, GRASS[1])
    fair = (reach <= 0.93) & (y < HOME[1] + 8 - abs(x - HOME[0]) * 31 / 63)
    canvas.paint(fair, GRASS[2]).paint(fair & ((x + 2 * y) // 30 % 2 == 0), GRASS[3])
    canvas.paint(fair & (((x - 189) / 86) ** 2 + ((y - 112) / 43) ** 2 <= 1), SAND[2]).ellipse(167, 132, 45, 24, SAND[2])
    canvas.polygon([(189.5, 135), (236, 112), (189.5, 89), (143, 112)], GRASS[2]).ellipse(177, 107, 25, 13, SAND[1])
    canvas.ellipse(178, 106, 23, 12, SAND[2]).rect(186, 111, 7, 1, WHITE[3])
    canvas.sprinkle(SAND[1], SAND[2], 0.04).sprinkle(GRASS[2], GRASS[1], 0.04, seed=1).sprinkle(PINE[1], PINE[2], 0.1, seed=2)
    for end in (24, 354):
        canvas.line(*HOME, end, HOME[1] - 81, WHITE[3])
    base = Canvas(8, 4).polygon([(0, 2), (4, -0.5), (8, 2), (4, 4.5)], WHITE[3]).outlined(SAND[0]).centred()
    for point in (HOME, FIRST, SECOND, THIRD):
        canvas.paste(base, *point)
    return canvas


PARK = ball_park()
add_image("EDIT_FIELD_SMALL", PARK.cropped(89, 15, 204, 138).at(0, 0), number=1320)
add_image("EDIT_FIELD", PARK.copy().box(1, 1, 378, 186, WHITE[3]).box(0, 0, 380, 188, PINE[0]), number=1321)

add_image("EDIT_TITLEBACK", Canvas(108, 20).paste(BALLOON(108, 24), 0, -4).rect(3, 16, 102, 1, GOLD[2]), number=1322)
add_sheet("EDIT_TAB", [button(86, 19, BLUE), button(86, 19, ORANGE)], number=1323)

CHEVRON = Canvas(13, 11).polygon([(3, 5.5), (9, 0), (9, 11)], GOLD[2]).bevelled().outlined()
add_sheet("EDIT_TAB_ICON", [CHEVRON, CHEVRON.flipped().at(0, 0)], number=1324)

SIDE_ARROW = Canvas(11, 24).polygon([(0, 12), (11, 0), (11, 24)], GOLD[2]).bevelled().outlined(WOOD[0])
add_image("EDIT_ARROW_LEFT", SIDE_ARROW, number=1325)
add_image("EDIT_ARROW_RIGHT", SIDE_ARROW.flipped().at(0, 0), number=1326)
add_image("EDIT_CARD_ARROW", Canvas(8, 12).polygon([(0, 0), (8, 6), (0, 12)], GOLD[2]).bevelled().outlined(), number=1327)

add_sheet("EDIT_NAMEPLATE", [deep(40, 14, ramp).standing() for ramp in (INK, BLUE, RED)], number=1328)


def card(ramp):
    return Canvas(42, 42).rect(0, 0, 42, 42, ramp[0], radius=3).rect(1, 1, 40, 40, ramp[3], radius=2).rect(2, 2, 38, 38, ramp[1], radius=1)


add_image("EDIT_CARD_BLUE", card(BLUE), number=1329)
add_image("EDIT_CARD_RED", card(RED), number=1330)


def row(paper, edge):
    return Canvas(64, 16, edge[0]).rect(1, 1, 62, 14, paper).rect(1, 14, 62, 1, edge[1])


add_image("EDIT_ORDER_BACK00", row(WHITE[3], WHITE), number=1331)
add_image("EDIT_ORDER_BACK_LIT", row(GOLD[3], GOLD), number=1332)
add_sheet("EDIT_ORDER_BACK01", [plate(16, 16, ramp) for ramp in (PURPLE, ORANGE)], number=1333)
add_image("EDIT_ORDER_NUMBER", plate(15, 13, PURPLE), number=1334)


def pressable(width, height, ramp):
    return [button(width, height, ramp), button(width, height, ramp, pressed=True)]


add_sheet("EDIT_BUTTON", pressable(54, 21, BLUE), number=1335)
add_sheet("EDIT_BUTTON_WIDE", pressable(80, 21, BLUE), number=1336)
add_sheet("EDIT_BUTTON_RECOMMAND", pressable(36, 27, RED), number=1337)

BENCH = grid("""
    333333333333
    222222222221
    .1........1.
    333333333333
    222222222221
    .1........1.
    .1........1.
    """, {"0123": WOOD})
add_image("EDIT_BENCH_ICON", BENCH.outlined(), number=1338)

add_sheet(
    "FORMATION_MARK",
    [
        Canvas(14, 14).ball(0, 0, 14, 14, ramp).paste_centred(lettering(letter, bold=True)).outlined(ramp[0])
        for letter, ramp in (("A", RED), ("B", PINE), ("C", PURPLE))
    ],
    number=1339,
    animation_number=138,
)

add_image("LEVEL_MARK", mask("#......\n#......\n#...#.#\n#...#.#\n###..#.", GOLD[3]).outlined(WOOD[0], corners=True), number=1340)
