"""The digest: its line score, its small diamond, the balloons of its feed and the panels around them."""

from kit import *
from shared.baseball import baseball
from shared.scoreboard import board, deep_plate, small_bat, star

# The diamond is drawn at half size, like the figures on it.
HOME, FIRST, SECOND, THIRD, MOUND = (50, 86), (170, 148), (292, 86), (170, 24), (171, 86)
INNING_X, INNING_WIDTH = 68, 17
TOTALS = (("R", 246, 8, GOLD), ("H", 265, 8, SKY), ("E", 280, 6, SKY))
CARD_SIZE = (186, 53)


def words(lang, japanese, english, colour, outline, size=13):
    if lang == "ja":
        return lettering(japanese, colour, gothic(size), outline=outline, spacing=0).trimmed()
    return lettering(english, colour, outline=outline, bold=size >= 13)


@image("FIELD", number=0)
def field():
    canvas = Canvas(340, 160, GRASS[2])
    x, y = canvas.coordinates()
    canvas.paint((x + 2 * y) // 44 % 2 == 0, GRASS[3]).sprinkle(GRASS[1], GRASS[2], 0.02)
    canvas.polygon([(14, 86), (170, 5), (328, 86), (170, 167)], SAND[2]).ellipse(8, 62, 88, 48, SAND[2])
    canvas.polygon([(86, 86), (170, 42), (256, 86), (170, 130)], GRASS[2]).ellipse(62, 72, 38, 28, SAND[2])
    canvas.ellipse(MOUND[0] - 24, MOUND[1] - 11, 48, 24, SAND[1]).ellipse(MOUND[0] - 23, MOUND[1] - 12, 46, 22, SAND[2])
    canvas.sprinkle(SAND[1], SAND[2], 0.03, seed=1).rect(MOUND[0] - 1, MOUND[1] - 4, 3, 8, WHITE[3])
    for end in (160, 0):
        canvas.line(*HOME, HOME[0] + round(abs(end - HOME[1]) * 120 / 62), end, WHITE[3], 2)
    for bx, by in (HOME, FIRST, SECOND, THIRD):
        base = Canvas(16, 8).polygon([(0, 4), (8, 0), (16, 4), (8, 8)], WHITE[3]).outlined(SAND[0])
        canvas.paste(base.centred(), bx, by)
    frame = board(170, 80).rect(2, 2, 166, 76, CLEAR).scaled(2)
    return canvas.paste(frame).paint((frame.pixels == 0) & ((x < 4) | (x >= 336) | (y < 4) | (y >= 156)), CLEAR)


@image("SCOREBOARD", number=1)
def line_score():
    canvas = board(290, 49, PINE).rect(2, 13, 286, 1, PINE[1])
    canvas.paste(baseball(9).at(0, 0), 33, 3).paste(deep_plate(58, 15, BLUE), 9, 15).paste(deep_plate(58, 15, RED), 9, 31)
    # The innings' numbers are the game's to write, for the board turns its page after the tenth.
    columns = [("", INNING_X + 8 + INNING_WIDTH * n, 8, WHITE) for n in range(10)]
    for title, centre, half, ramp in columns + list(TOTALS):
        if title:
            canvas.paste(lettering(title, ramp[3]).centred(), centre, 7)
        for top in (15, 31):
            canvas.rect(centre - half, top, 2 * half, 15, INK[1] if ramp is WHITE else INK[0], radius=1)
    return canvas


@image("SCOREBOARD_INNINGSHORT", number=3)
def unplayed_innings():
    """Hatches the cells after the sixth, which a six-inning match leaves empty unless it goes into extras."""
    canvas = Canvas(71, 32)
    x, y = canvas.coordinates()
    in_cell = (x >= 3) & ((x - 3) % INNING_WIDTH < 16) & (y % 16 > 0)
    return canvas.paint(in_cell, INK[0]).paint(in_cell & ((x + y) % 4 == 0), INK[1])


add_image("SCOREBOARD_OBJ00", small_bat(10), number=4)


@image("BACK", number=2)
def backdrop():
    canvas = Canvas(48, 48, SKY[2])
    x, y = canvas.coordinates()
    canvas.paint((x + y) // 12 % 2 == 0, SKY[3])
    ball = baseball(13).tinted(SKY).centred()
    return canvas.paste(ball, 12, 18).paste(ball, 36, 41)


BALLOON_BODY = Canvas(116, 14).rect(4, 1, 111, 12, WHITE[3], radius=2).rect(6, 12, 107, 1, WHITE[1])
BALLOON_BODY = BALLOON_BODY.polygon([(0.5, 7.5), (5, 4), (5, 10)], WHITE[3]).outlined(BLUE[0], grow=False)
add_image("FUKIDASHI_L", BALLOON_BODY, number=6)
add_image("FUKIDASHI_R", BALLOON_BODY.flipped().at(0, 0), number=7)


@sheet("SITUATION", columns=1, number=8, animation_number=0)
def sides(lang):
    """Named as the digest's lines name the halves of an inning; 撃 wants the full height of the panel."""
    panels = ("攻撃", "AT BAT", ORANGE), ("守備", "FIELDING", BLUE)

    def side(ja, en, ramp):
        if lang == "ja":
            word = lettering(ja, WHITE[3], gothic(16), outline=ramp[0], spacing=2).trimmed()
        else:
            word = words(lang, ja, en, WHITE[3], ramp[0])
        return Canvas(90, 20).paste(deep_plate(90, 18, ramp), 0, 1).paste_centred(word)

    return [side(*panel) for panel in panels]


def notice(word, ramp):
    canvas = plate(112, 19, ramp).paste_centred(word)
    return canvas.paste(star().at(0, 0), 6, 5).paste(star().at(0, 0), 97, 5)


@image("SITUATION_CHANCE", number=9)
def chance(lang):
    return notice(words(lang, "チャンス!", "CHANCE!", WHITE[3], ORANGE[0]), ORANGE)


@image("SITUATION_PINCH", number=10)
def pinch(lang):
    return notice(words(lang, "ピンチ!", "DANGER!", WHITE[3], RED[0]), RED).swapped({GOLD: SKY})


@sheet("SUBWINDOW_DIGEST_STR", number=19, animation_number=1)
def stakes(lang):
    """Set by its top-left corner: in the corner of the coach's window, and standing on the coach's button."""
    return [
        words(lang, ja, en, ramp[3], ramp[0], 11).outlined(WHITE[3]).at(0, 0)
        for ja, en, ramp in (("ピンチ", "DANGER", RED), ("チャンス", "CHANCE", GOLD))
    ]


def offence_back(ramp):
    """An arrow from the batter's card to the pitcher's."""
    width, height = CARD_SIZE
    canvas = Canvas(width, height).polygon([(1, 1), (160, 1), (185, height / 2), (160, height - 1), (1, height - 1)], ramp[2])
    for x in (116, 140):
        canvas.polygon([(x, 1), (x + 10, 1), (x + 35, height / 2), (x + 10, height - 1), (x, height - 1), (x + 25, height / 2)], ramp[3])
    canvas = canvas.outlined(ramp[0], grow=False)
    return canvas.paste(small_bat(30).at(0, 0), 116, 12).paste(baseball(13).at(0, 0), 148, 20)


add_image("OFFENCE_BACK_L", offence_back(BLUE), number=1202)
add_image("OFFENCE_BACK_R", offence_back(RED).flipped().at(0, 0), number=16)
add_image("RUNNER_TAG", deep_plate(32, 11, INK), number=21)
@image("CONTINUEHIT", number=22)
def hits_in_a_row(lang):
    """Follows the number of hits in a row, inside the field's frame."""
    if lang == "ja":
        return lettering("連打", GOLD[3], gothic(10), outline=RED[0], spacing=0).padded(1).at(0, 0)
    return lettering("HITS!", GOLD[3], SMALL, outline=RED[0]).padded(1).at(0, 0)
