"""The digit sheets. Frames 0 to 9 are the figures; the later frames are named below, as in numbers.cpp.

Every figure has a dark outline, so that it reads on windows, plates and the map alike.
"""

from kit import *
from rodovovi_com._digit_shapes import *

SEPARATOR, GOLD_UNIT, YEN, FULL_MARKS_END, PLUS, MINUS, TIMES, FREE, PEOPLE, PERCENT, POINTS = range(10, 21)
SLASH, HALF_PLUS, ROUNDS, FRAMES = 22, 23, 24, 25


class Ink:
    """The upper and the lower colour of a figure, and its outline."""

    def __init__(self, upper, lower, outline):
        self.bands, self.outline = [upper, lower], outline

    def __call__(self, shape):
        filled = Canvas(*shape.size).bands(0, 0, *shape.size, self.bands, blend=0).paint(~shape.solid, CLEAR)
        return filled.outlined(self.outline, corners=True).at(0, 0)

    def word(self, text, font=SMALL):
        return self(lettering(text, font=font))


CHALK = Ink(WHITE[3], WHITE[3], INK[1])
SNOW = Ink(WHITE[3], SKY[3], BLUE[0])
CREAM = Ink(WHITE[3], SAND[3], WOOD[0])
COIN = Ink(GOLD[3], GOLD[2], WOOD[0])
WATER = Ink(SKY[3], SKY[2], BLUE[0])
WARNING = Ink(PINK[3], RED[3], RED[0])
LEAF = Ink(GOLD[3], GRASS[3], PINE[0])
FLAME = Ink(GOLD[3], ORANGE[2], RED[0])
DIMMED = Ink(STONE[3], STONE[2], STONE[0])


def lowered(glyph, dy, dx=0):
    return glyph.at(-dx, -dy)


def digit_sheet(figures, ink, lang):
    """All the frames of a sheet, its signs centred on the figures and its units on their base line."""
    height = figures[0].height + 2
    signs = SIGNS if figures[0].width >= 5 else TINY_SIGNS

    def centred(shape):
        return lowered(ink(shape), (height - shape.height - 1) // 2)

    def based(glyph, lift=0):
        return lowered(glyph, height - glyph.height - lift)

    japanese = lang == "ja"
    frames = dict(enumerate(map(ink, figures)))
    # The digits stand close, so the comma's head sits on their foot and its tail hangs below it.
    frames[SEPARATOR] = based(ink(COMMA), lift=-2)
    frames[PLUS], frames[MINUS] = centred(signs["plus"]), centred(signs["minus"])
    # Half a step of a row of plus signs: the left half of one.
    plus = signs["plus"]
    frames[HALF_PLUS] = centred(plus.cropped(0, 0, (plus.width + 1) // 2, plus.height))
    frames[TIMES] = based(ink(signs["times"]), lift=1)
    frames[GOLD_UNIT], frames[YEN] = based(ink(UNITS["gold"])), based(ink(UNITS["yen"]))
    frames[PEOPLE], frames[PERCENT] = based(ink(UNITS["people"]), 1), based(ink(UNITS["percent"]), 1)
    frames[POINTS] = based(ink(UNITS["points"]) if japanese else ink.word("PT"))
    frames[ROUNDS] = based(ink(UNITS["rounds"] if japanese else signs["times"]))
    frames[SLASH] = based(ink(UNITS["slash"]))
    return frames


# Set by hand, as tall as the heading beside it: the gothic face closes up タダ at the few pixels that fit.
TADA = """
    ..#........#.....#.#
    ..#######..######..#
    .#......#.#.....#...
    .#.#...#..#.#..#....
    #...#.#..#...##.....
    .....#........#.....
    ....#........#......
    ..##.......##.......
    ##.......##.........
"""


def everyday(frames, ink, lang):
    """The mark of what costs nothing. The Japanese stands on the plate shadowed like the heading beside it,
    since an outline would fill the gaps between its strokes."""
    if lang == "ja":
        word = mask(TADA, WHITE[3])
        lit = Canvas(*word.size).bands(0, 0, *word.size, [GOLD[3], GRASS[3]], blend=0).paint(~word.solid, CLEAR)
        # Wider than the outlined marks, it stands two pixels left of its point, clear of the plate's border.
        frames[FREE] = lit.shadowed(colour=BLUE[0]).at(2, 0)
    else:
        word = lettering("FREE", font=SMALL)
        frames[FREE] = lowered(LEAF(word), 8 - word.height)


def lists(frames, ink, lang):
    """Here the counter follows the innings that a pitcher has thrown."""
    if lang == "en":
        frames[ROUNDS] = lowered(ink.word("IP"), 3)


def clock(frames, ink, lang):
    frames[SEPARATOR] = lowered(ink(COLON), 2)


def gains(frames, ink, lang):
    frames[10], frames[11], frames[13] = frames[PLUS], frames[MINUS], COIN(LEVEL)


def losses(frames, ink, lang):
    frames[11] = frames[MINUS]


def averages(frames, ink, lang):
    frames[SEPARATOR] = lowered(ink(POINT), 6)


def date(frames, ink, lang):
    if lang == "ja":
        frames[10], frames[11] = (lowered(ink(CALENDAR[unit]), 1) for unit in ("year", "month"))
    else:
        frames[10], frames[11] = (lowered(ink.word(unit), 4) for unit in ("YR", "MO"))


def scoreline(frames, ink, lang):
    """The dash in the middle of the 34 pixels between two scores."""
    frames[SEPARATOR] = lowered(ink(Canvas(12, 4, WHITE)), 6, dx=10)


def full_marks(frames, ink, lang):
    """A perfect test score, in the two frames after the gold unit: 16 pixels, then 11.

    The medium figures each keep their whole outline, the narrow 1 against the 0: at six pixels a figure
    the two zeros shared an outline and read as one squeezed blot. Only the last 0 and the unit meet, on
    one column of outline, which keeps the mark as wide as the score's frames."""
    mark = Canvas(27, 10)
    for x, digit in ((-1, 1), (5, 0), (12, 0)):
        mark.paste(FLAME(MEDIUM[digit]), x, 1)
    mark.paste(frames[POINTS], 18, 0)
    frames[YEN], frames[FULL_MARKS_END] = (mark.cropped(x, 0, w, 10).at(0, 0) for x, w in ((0, 16), (16, 11)))


HUGE = [figure.enlarged() for figure in BOLD]

# In the order of their numbers: the figures, the ink, and what the sheet does with its spare frames.
SHEETS = [
    (BOLD, CHALK, None),
    (BOLD, CREAM, clock),
    (BOLD, DIMMED, None),
    (BOLD, COIN, None),
    (BOLD, SNOW, everyday),
    (BOLD, FLAME, full_marks),
    (BOLD, LEAF, None),
    (BOLD, WATER, lists),
    (TALL, CHALK, None),
    (TALL, COIN, None),
    (TALL, WARNING, None),
    (BOLD, WARNING, None),
    (MEDIUM, COIN, None),
    (MEDIUM, DIMMED, None),
    (TINY, SNOW, gains),
    (SLIM, COIN, None),
    (SLIM, SNOW, None),
    (MEDIUM, CHALK, averages),
    (TALL, CREAM, date),
    (HUGE, SNOW, scoreline),
    (HUGE, COIN, scoreline),
    (HUGE, FLAME, scoreline),
    (TINY, WARNING, losses),
    # The narrower figures of the lists' blue, for an amount that is too wide for its cell in the bold ones.
    (MEDIUM, WATER, lists),
    # The narrower figures of the slim white ones, for a number too wide for its window in those.
    (CONDENSED, SNOW, None),
]

for number, (figures, ink, special) in enumerate(SHEETS, 1):

    @sheet(f"NUMBER{number:02}")
    def digits(lang):
        frames = digit_sheet(figures, ink, lang)
        if special:
            special(frames, ink, lang)
        return [frames.get(frame) for frame in range(FRAMES)]


# The units that are pictures of their own.


# The fame's unit, written "pt" as the clear points write it, in letters small enough for the mark.
PT = mask(
    """
    .....#.
    ##..###
    #.#..#.
    ##...#.
    #.....#
    #......
    """,
    WHITE,
)


@image("SUBWINDOW_PT00", pack="rodovovi")
def points_mark():
    return Canvas(9, 9).paste(COIN(PT), 0, 1)


@image("SUBWINDOW_PT01", pack="rodovovi")
def list_points_mark():
    return Canvas(9, 9).paste(WATER(PT), 0, 1)


@image("SUBWINDOW_PT02", pack="rodovovi")
def short_points_mark():
    return SNOW.word("P", REGULAR)


@image("SUBWINDOW_STR01", pack="rodovovi")
def speed_mark():
    # As tall as the figures, with an h whose shoulder no one takes for a k.
    kmh = """
        #..........#.#..
        #..........#.#..
        #.#.####..#..##.
        ##..#.#.#.#..#.#
        ##..#.#.#.#..#.#
        #.#.#.#.#.#..#.#
        #.#.#.#.#.#..#.#
        """
    return Canvas(18, 9).paste(SNOW(mask(kmh, WHITE)), 0, 0)


@image("WND_ORDER", pack="rodovovi")
def rank_mark(lang):
    if lang == "en":
        return Canvas(17, 10).paste(SNOW.word("No.", REGULAR), 0, 1)
    place = """
        ..#...#..
        .#.######
        ##.......
        .#..#..#.
        .#..#..#.
        .#..#..#.
        .#....#..
        .#.######
        """
    return SNOW(mask(place, WHITE))
