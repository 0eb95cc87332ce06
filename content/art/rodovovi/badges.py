"""Plates and badges that say what a player or a school is."""

from kit import *
from shared.motifs import icons
from shared.trophies import cup

# Colour; short Japanese and English; long Japanese. A long English plate reads as the short one, so that a
# screen showing both names a position one way.
POSITIONS = (
    (RED, "投", "P", "投手"), (SKY, "捕", "C", "捕手"),
    (ORANGE, "一", "1B", "一塁"), (ORANGE, "二", "2B", "二塁"),
    (ORANGE, "三", "3B", "三塁"), (ORANGE, "遊", "SS", "遊撃"),
    (PINE, "左", "LF", "左翼"), (PINE, "中", "CF", "中堅"), (PINE, "右", "RF", "右翼"),
)  # fmt: skip
SUBSTITUTES = ((PURPLE, "打", "PH"), (PURPLE, "走", "PR"), (STONE, "控", "SB"), (STONE, "-", "-"))

# By area id.
AREAS = (
    (SKY, "北海道", "HOK"), (PINE, "東北", "TOH"), (BLUE, "北陸", "HKR"), (RED, "関東", "KAN"),
    (ORANGE, "東海", "TOK"), (PURPLE, "近畿", "KIN"), (GRASS, "中国", "CHU"), (PINK, "四国", "SHI"),
    (WOOD, "九州", "KYU"), (GOLD, "全国", "ALL"), (INK, "世界", "WORLD"), (STONE, "地元", "HOME"),
)  # fmt: skip

YEAR_KANJI = ".#.....\n.######\n#..#...\n.#####.\n.#.#...\n#######\n...#..."
METALS = (ORANGE, WHITE, GOLD)


def dark_plate(width, height, ramp):
    """Deep enough in colour for white letters."""
    return plate(width, height, ramp).swapped({ramp[2]: ramp[1], ramp[3]: ramp[2]})


def labelled(width, height, ramp, text, font, spacing=1):
    return dark_plate(width, height, ramp).paste_centred(lettering(text, font=font, spacing=spacing))


@sheet("ICON_DEFFENCE")
def positions(lang):
    rows = [row[:3] for row in POSITIONS] + list(SUBSTITUTES)
    return [labelled(15, 14, ramp, *((ja, gothic(12)) if lang == "ja" else (en, REGULAR))) for ramp, ja, en in rows]


@sheet("ICON_DEFFENCE_LONG")
def position_names(lang):
    rows = [(ramp, ja, en, REGULAR) for ramp, _, en, ja in POSITIONS] + [(STONE, "控え", "BENCH", SMALL)]
    return [
        labelled(31, 14, ramp, *((ja, gothic(12)) if lang == "ja" else (en, font))) for ramp, ja, en, font in rows
    ]


# The gothic face turns these kanji into blots at 12 pixels, so each is drawn by hand to fill the plate's
# inside, 24 x 12: two kanji of 10 to 13 pixels or three of 6 or 8, a pixel apart.
AREA_KANJI_THREE = """
    北     海       道
    .#.#.. #...#... ...#..#.
    .#.#.. .#.##### #.######
    .#.#.# ...#.... .#..#...
    .#.##. #..##### ...####.
    .#.#.. .#.#.#.# ...#..#.
    ##.#.. ...#...# ##.####.
    .#.#.. ..###### .#.#..#.
    .#.#.. ...#.#.# .#.####.
    .#.#.. .#.#...# .#.#..#.
    .#.#.. .#.##### .#.####.
    ##.#.# #..#...# #.#.....
    .#..## #.....## #..#####
"""
AREA_KANJI_TWO = """
    関          東          近         畿
    ####...#### .....#..... ........#. .#...#....#.#
    #..#...#..# ########### #....###.. #...#.....#..
    ####...#### .....#..... .#..#..... .#...#....#.#
    #.........# .#########. ....#..... ###.###...#..
    #..#...#..# .#...#...#. ....###### #############
    #..#####..# .#########. ###.#...#. ..........#..
    #....#....# .#...#...#. ..#.#...#. #####.....#.#
    #.#######.# .#########. ..#.#...#. #.#.#.....##.
    #....#....# ....###.... ..##....#. #####.....#..
    #...#.#...# ...#.#.#... ..#.....#. #.#.#....#.#.
    #..#...#..# .##..#..##. .#.#...... #####...#...#
    #........## #....#....# #...###### .......#....#
"""
AREA_GLYPHS = {
    name: mask("\n".join(rows), WHITE[3])
    for kanji in (AREA_KANJI_THREE, AREA_KANJI_TWO)
    for name, *rows in zip(*(line.split() for line in kanji.strip().split("\n")), strict=True)
}


def area_plate(ramp, name, lang):
    """The kanji drawn by hand stand a pixel apart; any other name is set in the gothic face."""
    if lang == "en":
        return labelled(28, 16, ramp, name, SMALL)
    if not all(kanji in AREA_GLYPHS for kanji in name):
        return labelled(28, 16, ramp, name, gothic(12))
    glyphs = [AREA_GLYPHS[kanji] for kanji in name]
    letters = Canvas(sum(glyph.width for glyph in glyphs) + len(glyphs) - 1, max(glyph.height for glyph in glyphs))
    x = 0
    for glyph in glyphs:
        letters.paste(glyph, x, 0)
        x += glyph.width + 1
    return dark_plate(28, 16, ramp).paste_centred(letters)


@image("ICON_AREA")
def areas(lang):
    plates = [area_plate(ramp, ja if lang == "ja" else en, lang) for ramp, ja, en in AREAS]
    plates[2], plates[3] = plates[3], plates[2]  # as the game looks them up
    return row_of(plates, columns=1)


@sheet("SCHOOLYEAR")
def school_years(lang):
    def badge(year, ramp):
        unit = mask(YEAR_KANJI, WHITE[3]) if lang == "ja" else lettering(("ST", "ND", "RD")[year], font=SMALL)
        return dark_plate(19, 11, ramp).paste_centred(lettering(str(year + 1)), -4).paste(unit, 9, 9 - unit.height)

    return [badge(year, ramp) for ramp in (RED, PINE, BLUE) for year in range(3)]


@sheet("EDIT_ORDER_ARM")
def hands():
    (hand,) = icons("""
        ..s.s.s.
        ..s.s.s.
        s.sssss.
        sssssss.
        .sssssS.
        ..ssSS..
    """)
    return [dark_plate(29, 13, ramp).paste(side.at(0, 0), 4, 3) for ramp, side in ((BLUE, hand), (RED, hand.flipped()))]


@image("PRACTICEPOLICY_METER")
def practice_meter():
    canvas = Canvas(30, 18)
    for n, ramp in enumerate((ORANGE, RED, SKY, GRASS, GOLD)):
        canvas.paste(plate(5, 9, INK), 6 * n, 0).paste(plate(5, 9, ramp), 6 * n, 9)
    return canvas


@sheet("ICON_TROPHY")
def trophy_states():
    """Never entered, entered, then third, second and first."""
    flag = Canvas(11, 12).rect(1, 0, 1, 12, WOOD[2]).polygon([(2, 0), (11, 3.5), (2, 7.5)], SKY[2]).bevelled().outlined()
    unwon = cup(11, STONE).silhouette(STONE[2].alpha(150))
    return [Canvas(13, 15).paste_centred(state) for state in (unwon, flag, *(cup(11, metal) for metal in METALS))]


@image("ICON_MEDAL")
def medals():
    def medal(metal):
        return Canvas(12, 12).line(3, 0, 5, 4, RED[2], 2).line(9, 0, 7, 4, BLUE[2], 2).ball(2, 4, 8, 8, metal).outlined()

    return row_of([medal(metal) for metal in METALS])


# The trophy room stands one in each 24-pixel row, its foot one pixel above the row's bottom.
add_sheet("ICON_TROPHY2", [cup(20, metal).standing() for metal in METALS])
add_image("EDIT_CATEGORYBACK00", dark_plate(59, 15, BLUE))
add_image("ICON_WINLOSE", row_of([dark_plate(28, 13, ramp) for ramp in (RED, BLUE)], columns=1))
add_image("BATTINGORDER_BACK", dark_plate(11, 13, PURPLE), pack="rodovovi_digest")
