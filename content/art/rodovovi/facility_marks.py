"""What floats over a facility: its use meter, bonus items, rises, level-ups and the cursor's panel."""

from kit import *
from shared.motifs import RESEARCH_RAMPS

ARROW = grid("""
    ...3...
    ..332..
    .33222.
    3322221
    ..321..
    ..321..
    ..321..
    ..211..
    """, {"1": ORANGE[2], "2": GOLD[2], "3": GOLD[3]}).outlined(RED[0])


@sheet("TENANT_PARAM_CAPTION")
def captions(lang):
    words = {
        "ja": ("勉強", "ｽﾎﾟｰﾂ", "遊び", "自然", "練習効果"),
        "en": ("Study", "Sports", "Play", "Nature", "Practice"),
    }[lang]
    letters = [lettering(word, WHITE[3], outline=ramp[0], bold=lang == "en") for word, ramp in zip(words, (*RESEARCH_RAMPS, RED))]
    return [word.at(0, 0 if lang == "ja" else -3) for word in letters]


@sheet("TENANT_LVUP_MARK")
def ready_to_level_up():
    sign = Canvas(46, 19).paste(plate(46, 15, GOLD))
    for row in range(4):
        sign.rect(19 + row, 14 + row, 8 - 2 * row, 1, GOLD[0]).rect(20 + row, 13 + row, 6 - 2 * row, 2, GOLD[1])
    sign.paste(ARROW.swapped({GOLD: RED, ORANGE[2]: RED[1]}), 3, 2).paste(lettering("LV UP", RED[1]), 14, 4)
    return [sign.at(23, 9)]


@sheet("TENANT_LVUP", pack="common")
def levelled_up():
    # Both languages call it "LV UP", as the sign over the facility and the talks about that sign do.
    def words(colour, y):
        letters = lettering("LV UP!", colour, outline=RED[0], bold=True).outlined(WHITE[3])
        return letters.at(letters.size[0] // 2, -y)

    return [words(WHITE, 10), words(GOLD, 1), words(WHITE, 6), words(GOLD, 4)]


# The use display

CELL = 15


@image("TENANTUSE_STRIP")
def group_strip():
    """Cut to as many cells as the group has members."""
    cell = Canvas(CELL + 1, CELL).rect(0, 0, CELL + 1, CELL, BLUE[0], radius=1)
    cell.bands(1, 1, CELL - 1, CELL - 2, [WHITE[3], SKY[3]], blend=4)
    strip = Canvas(CELL * 8 + 1, CELL)
    for n in range(8):
        strip.paste(cell, CELL * n, 0)
    return strip


@sheet("TENANTUSE_METER")
def use_meter():
    """The frame, then a mark of earlier uses, of this use, and of a use by four."""
    frame = Canvas(64, 9).rect(0, 0, 64, 9, BLUE[0], radius=2).rect(1, 1, 62, 7, WHITE[3], radius=1)
    frame.rect(2, 2, 60, 5, BLUE[0])
    for mark in range(15):
        frame.rect(3 + 4 * mark - (mark == 14), 2, 3, 5, BLUE[1])
    marks = [Canvas(3, 5, ramp[2]).rect(0, 0, 3, 1, ramp[3]).dot(0, 1, ramp[3]).rect(0, 4, 3, 1, ramp[1]) for ramp in (GRASS, GOLD, PINK)]
    return [frame.at(32, -2), *(mark.at(-7, 0) for mark in marks)]


def present(rows):
    legend = {"1": RED[1], "2": RED[2], "3": RED[3], "a": GOLD[1], "b": GOLD[2], "c": GOLD[3], "k": RED[0]}
    return grid(rows, legend).outlined().outlined(WHITE[3])


@sheet("TENANT_BONUS")
def bonus_item():
    wrapped = present("""
        ..ccb....cbb..
        .cb.bb..cb.ba.
        ..bbbabbbbaa..
        333333cb333332
        322222cb222221
        111111ba111111
        .32222cb22221.
        .32222cb22221.
        .32222cb22221.
        .32222cb22221.
        .22222cb22211.
        .11111ba11111.
        """)
    opened = present("""
        33..............22
        .333kkkkkkkkkk221.
        ..33kkkkkkkkkk21..
        ...32222cb22221...
        ...32222cb22221...
        ...32222cb22221...
        ...32222cb22221...
        ...22222cb22211...
        ...11111ba11111...
        """)
    return [wrapped.at(9, 8), opened.at(11, 5)]


@image("CURSORINFO_BACK01")
def cursor_panel():
    return plate(102, 31, BLUE).rect(3, 17, 96, 11, BLUE[1], radius=2)


add_image("CURSORINFO_FUKIDASHI", grid("""
    0111110
    .01110.
    ..010..
    ...0...
    """, {"01": BLUE}))


# Marks on the ground. A tile is a diamond of 60 x 30, drawn from the top left corner of its box.

LEFT, TOP, RIGHT, BOTTOM = (0, 15), (30, 0), (60, 15), (30, 30)


@sheet("AROUND_BONUS", pack="common")
def rising_edge():
    """Four phases for each edge: upper right, lower right, lower left, upper left."""
    headroom = 26

    def edge(start, end, phase):
        canvas = Canvas(61, 31 + headroom)
        for x in range(start[0], end[0]):
            y = start[1] + (end[1] - start[1]) * (x - start[0]) // 30 + headroom
            height = (4, 9, 7, 3)[phase]
            canvas.rect(x, y - height, 1, height, GOLD[3].alpha(130)).rect(x, y - 1, 1, 2, GOLD[3 if phase < 3 else 2])
        middle = (start[0] + end[0]) // 2, (start[1] + end[1]) // 2
        return canvas.paste(ARROW, middle[0] - 4, middle[1] + headroom - 11 - 4 * phase).at(0, headroom)

    return [edge(*ends, phase) for ends in ((TOP, RIGHT), (BOTTOM, RIGHT), (LEFT, BOTTOM), (LEFT, TOP)) for phase in range(4)]


@image("EXTEND_AREA")
def land_for_sale():
    def diamond(inset):
        return [(2 * inset, 15), (30, inset), (60 - 2 * inset, 15), (30, 30 - inset)]

    return Canvas(60, 30).polygon(diamond(1), GOLD[3]).polygon(diamond(2), CLEAR).polygon(diamond(2), GOLD[2].alpha(110))
