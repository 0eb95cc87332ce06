"""The labels and plates around a student's figures, and the sweat of a tired one."""

from kit import *
from shared.baseball import baseball

# The gothic face is a blur at this size.
KANJI = """
    投        捕        手        内        外        野
    .#..###.. .#....#.# ......##. ....#.... .#....#.. #####.###
    ###.#.#.. ######### .#####... ....#.... .####.#.. #.#.#...#
    .#.#..### .#....#.. ....#.... ######### .#..#.#.. #####..#.
    .#....... .#..##### .#######. #...#...# #...#.##. #.#.#.###
    .#######. .##.#.#.# ....#.... #...#...# .#.#..#.# #####..#.
    ##..#..#. ##..##### ######### #..#.#..# ...#..#.. ..#....#.
    .#...##.. .#..#.#.# ....#.... #.#...#.# ..#...#.. #####..#.
    .#...##.. .#..##### ....#.... #.......# .#....#.. ..#....#.
    ##.##..## ##..#.#.# ..###.... #......## #.....#.. #####.##.
"""
GLYPHS = {
    name: mask("\n".join(rows), WHITE[3])
    for name, *rows in zip(*(line.split() for line in KANJI.strip().split("\n")), strict=True)
}


def tag(width, height, ramp):
    """Dark enough for white or yellow writing."""
    canvas = Canvas(width, height).rect(0, 0, width, height, ramp[0], radius=1)
    return canvas.rect(1, 1, width - 2, height - 2, ramp[1])


def english_label(english, ramp):
    return tag(21, 11, ramp).paste_centred(lettering(english, WHITE[3], SMALL))


def level_label(lang, japanese, english, ramp):
    if lang == "en":
        return english_label(english, ramp)
    return tag(21, 11, ramp).paste(GLYPHS[japanese[0]], 1, 1).paste(GLYPHS[japanese[1]], 11, 1)


# ﾊﾞｯﾀｰ, as the lists write the batter's level beside the label; the gothic face runs its half-width kana
# together at the height that fits.
BATTER = mask(
    """
    .....#.#.....#.....
    .#.#..#.#...####...
    .#.#........#..#...
    .#..#..#.#.#.#.#.##
    #...#....#....#....
    #...#...#....#.....
    #......#...##......
    """,
    WHITE[3],
)


@image("LABEL_BATTER")
def batter_label(lang):
    if lang == "en":
        return english_label("BAT", RED)
    return tag(21, 11, RED).paste(BATTER, 1, 2)


@sheet("LABEL_DEFFENCE")
def defence_labels(lang):
    labels = ("外野", "OF", PINE), ("内野", "IF", ORANGE), ("投手", "PITCH", BLUE), ("捕手", "CATCH", PURPLE)
    return [level_label(lang, *label) for label in labels]


@image("SUBWINDOW_EXP")
def experience():
    return lettering("EXP", GOLD, SMALL, outline=True).at(0, 0)


@image("ICON_STATUS_ALL")
def all_parameters():
    return grid("""
        ......3......
        .....332.....
        .....332.....
        ....33322....
        3333333222222
        .33333222222.
        ..332222221..
        ...3222222...
        ...2222221...
        ..222212221..
        ..2221.1221..
        .221.....111.
        .21.......11.
        """, {"0123": GOLD}).outlined().at(0, 0)


# The game writes the captions on these: yellow on blue for a career, white on the others for one day.
def caption_plate(width, ramp):
    return tag(width, 12, ramp).rect(1, 1, width - 2, 1, ramp[2])


# A perfect average puts its leading 1 five pixels before the point, which stands 24 pixels after the
# plate's left edge; the average's plates end before that 1's outline.
AVERAGE_PLATE_WIDTH = 20


@sheet("PLATE_BATTER")
def batter_plates():
    career, day, mark = caption_plate(22, BLUE), caption_plate(22, PINE), caption_plate(14, PINE)
    average, day_average = caption_plate(AVERAGE_PLATE_WIDTH, BLUE), caption_plate(AVERAGE_PLATE_WIDTH, PINE)
    return [average, career, career, mark, mark, mark, day, day_average, day, day, career, career, day, day]


@sheet("PLATE_PITCHER")
def pitcher_plates(lang):
    mark = caption_plate(14, PINE)
    pitches = caption_plate(14, PINE).paste_centred(baseball(10))
    innings = caption_plate(14, PINE)
    if lang == "en":
        innings.paste_centred(lettering("IP", WHITE[3], SMALL))
    else:
        innings.box(3, 2, 8, 8, WHITE[3]).box(5, 4, 4, 4, WHITE[3])
    return [caption_plate(22, BLUE), pitches, mark, mark, innings]


@sheet("PLATE_PITCHER_LONG")
def long_pitcher_plates():
    career, day = caption_plate(33, BLUE), caption_plate(40, PINE)
    return [career, day, day, career, career]


# The first plate is also stretched, from 23 pixels with caps of 2.
add_image(
    "PLATE_PROFILE",
    Canvas(32, 36).paste(caption_plate(23, BLUE), 0, 0).paste(caption_plate(22, BLUE), 0, 12).paste(caption_plate(32, BLUE), 0, 24),
)
add_animation(
    "PLATE_PROFILE", [[Cut("PLATE_PROFILE", 0, y, width, 12)] for y, width in ((12, 22), (12, 22), (24, 32))]
)


@sheet("EFFECT_SWEAT")
def sweat():
    """Drops that swell, fly off and scatter: three frames to the left, then three to the right."""
    steps = """
        ....... ...3... .3.....
        ....3.. .333... 32.....
        ..332.. 3w32... .......
        ..3w2.. 3322... ....3..
        ..222.. .22.... ...32..
        ....... ....... .......
        ....... ....32. .32....
    """
    columns = zip(*(line.split() for line in steps.strip().split("\n")), strict=True)
    drops = [grid("\n".join(rows), {"0123": SKY, "w": WHITE[3]}).outlined(BLUE[1]) for rows in columns]
    return [drop.at(2, 2) for drop in drops] + [drop.flipped().at(2, 2) for drop in drops]
