"""The boards and cards over a live match."""

from kit import *
from rodovovi._pitches import PITCHES
from shared.baseball import baseball
from shared.scoreboard import board, deep_plate, small_bat, speech_tag

COUNTS = {"B": (GRASS, 3), "S": (GOLD, 2), "O": (RED, 3)}
BASES = [(38, 21), (45, 14), (38, 7), (31, 14)]

PITCH_NAMES = {
    "straight": ("ｽﾄﾚｰﾄ", "FASTBALL"), "slider": ("ｽﾗｲﾀﾞｰ", "SLIDER"), "curve": ("ｶｰﾌﾞ", "CURVE"),
    "fork": ("ﾌｫｰｸ", "FORK"), "sinker": ("ｼﾝｶｰ", "SINKER"), "shoot": ("ｼｭｰﾄ", "2-SEAM"),
    "changeup": ("ﾁｪﾝｼﾞ", "CHANGEUP"), "cutter": ("ｶｯﾄ", "CUTTER"), "knuckle": ("ﾅｯｸﾙ", "KNUCKLE"),
    "splitter": ("ｽﾌﾟﾘｯﾄ", "SPLITTER"),
}  # fmt: skip


def lamp(ramp, size=4):
    return Canvas(size, size).rect(0, 0, size, size, ramp[2]).bevelled().dot(1, 1, WHITE[3])


@image("COUNT_BOARD", number=2)
def count_board():
    canvas = board(52, 30)
    for row, (letter, (ramp, lamps)) in enumerate(COUNTS.items()):
        canvas.paste(lettering(letter, ramp[3], SMALL), 5, 5 + 8 * row + (row == 0))
        for n in range(lamps):
            canvas.rect(10 + 7 * n, 5 + 8 * row, 6, 6, INK[0]).rect(11 + 7 * n, 6 + 8 * row, 4, 4, INK[2])
    canvas.polygon([(x + 0.5, y + 0.5) for x, y in BASES], PINE[2]).lines(BASES + BASES[:1], SAND[2])
    for x, y in BASES:
        canvas.rect(x - 1, y, 3, 1, WHITE[3]).rect(x, y - 1, 1, 3, WHITE[3])
    return canvas.dot(38, 14, SAND[2])


add_sheet("COUNT_OBJ00", [lamp(ramp) for ramp, _ in COUNTS.values()], number=3, animation_number=2)
add_sheet("COUNT_OBJ01", [Canvas(5, 5).ball(0, 0, 5, 5, ORANGE).outlined().centred()], number=4, animation_number=3)
add_sheet("COUNT_OBJ02", [lamp(ramp, 5) for ramp, _ in COUNTS.values()], number=1202)

add_image("BALLTYPE_BACK", Canvas(52, 25).paste(deep_plate(52, 12, BLUE)).paste(deep_plate(52, 13, INK), 0, 12), number=1203)


@sheet("BALLTYPE_STR", animation="BALLTYPE_STR01", number=1204)
def pitch_names(lang):
    def name(japanese, english):
        word = lettering(japanese, WHITE[3], gothic(12), spacing=0) if lang == "ja" else lettering(english, WHITE[3], SMALL)
        return Canvas(word.width + 1, 12).paste_centred(word.trimmed(), 1)

    return [name(*PITCH_NAMES[pitch]) for pitch in PITCHES]


@image("SCOREBOARD_BACK", number=1205)
def score_strip():
    canvas = board(224, 21).paste(deep_plate(88, 16, BLUE), 13, 3).paste(deep_plate(88, 16, RED), 123, 3)
    return canvas.paste_centred(baseball(13), 0, -1)


@image("SCOREBOARD_BACK01", number=1206)
def score_tab():
    canvas = board(74, 22)
    return canvas.rect(3, 6, 17, 13, INK[0], radius=1).rect(53, 6, 17, 13, INK[0], radius=1)


ARROW_UP = mask("...#...\n..###..\n.#####.\n#######", GOLD[2]).bevelled().outlined()
add_sheet("SCOREBOARD_OBJ00", [small_bat(11).at(1, -2), small_bat(11).flipped().at(0, -2)], number=1207)
add_sheet("SCOREBOARD_OBJ01", [ARROW_UP.upside_down().at(4, -2), ARROW_UP.at(4, -2)], number=1208)
add_image("SUBWINDOW_FUKIDASHI_BACKBLUE", speech_tag(40, 13, SKY, tail=20, light=True), number=1209)
add_image(
    "SUBWINDOW_SCORE_BATU",
    Canvas(10, 10).line(2, 2, 7, 7, WHITE[3], 2).line(7, 2, 2, 7, WHITE[3], 2).outlined(INK[0], grow=False),
    number=1210,
)

add_image("INFO_BACK00", deep_plate(100, 19, BLUE).rect(2, 2, 20, 16, BLUE[0]).rect(3, 3, 18, 14, SKY[3]), number=27)
add_image("INFO_BACK01", deep_plate(12, 19, ORANGE), number=1211)
# The rail under the batter's record line: opaque and framed, so that it ends where the line does.
add_image("INFO_BACK02", Canvas(148, 9).paste(deep_plate(150, 9, INK), -2, 0), number=1212)
add_image("CAPTAIN_MARK01", Canvas(5, 7).rect(0, 0, 5, 7, RED[1], radius=1).paste_centred(lettering("C", GOLD[3], SMALL)), number=1213)

add_image("TEAM_PLATE", board(85, 18, BLUE, SKY), number=108)
add_image("VERSUS", Canvas(34, 12).paste_centred(lettering("VS", GOLD, outline=RED[0], bold=True)).rect(1, 5, 7, 2, GOLD[2]).rect(26, 5, 7, 2, GOLD[2]), number=113)
