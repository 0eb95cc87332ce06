"""The screens after a match: stamps, rows of figures and the results of each plate appearance."""

from kit import *
from rodovovi._match_plates import deep, label, logo, word


@sheet("SUBWINDOW_FM_WINLOSE", number=1342)
def stamps(lang):
    def stamp(japanese, english, ramp):
        letters = word(lang, japanese, english, [ramp[3], ramp[2], ramp[2]], 20, REGULAR, bold=True, scale=2 if lang == "en" else 1)
        return logo(letters, ramp).centred()

    return [stamp("勝利", "WIN", GOLD), stamp("敗北", "LOSS", BLUE), stamp("引分", "DRAW", GRASS)]


@image("STR_CALLEDGAME", number=1343)
def called_game(lang):
    return label(lang, 76, 15, RED, "コールド", "MERCY RULE", font=REGULAR)


add_image("SUBWINDOW_TITLEBACK", Canvas(48, 19, BLUE[0]).rect(1, 0, 46, 18, WHITE[3]).rect(1, 16, 46, 2, WHITE[1]), number=1344)

CORNER = grid("""
    11111111
    13322221
    13211111
    122....1
    121.2...
    121.....
    121.....
    1111....
    """, {"0123": GOLD})
add_sheet("SUBWINDOW_CONNER03", [CORNER.turned(n).at(*origin) for n, origin in enumerate(((0, 0), (8, 0), (8, 8), (0, 8)))], number=1345)


@image("SUBWINDOW_EXP_BACK", number=1346)
def experience_row():
    return deep(248, 25, BLUE).rect(106, 2, 59, 21, BLUE[0], radius=2).rect(196, 2, 50, 21, SAND[3], radius=2)


add_sheet("EXP_LVUP", [lettering("LV UP", ramp[3], SMALL, outline=RED[0]).at(0, 0) for ramp in (GOLD, WHITE)], number=1347)
add_image("SUBWINDOW_FM_BATTER_BACK", Canvas(64, 17, WHITE[0]).rect(1, 0, 62, 16, SAND[3]), number=1348)


@sheet("SUBWINDOW_FM_BATTER_STR00", number=1349)
def batting_units(lang):
    return [Canvas(15, 12).paste_centred(word(lang, *unit, BLUE[1])) for unit in (("打", "AB"), ("安", "H"), ("点", "RBI"))]


@image("SUBWINDOW_FM_BATTER_STR01", number=1350)
def today(lang):
    return Canvas(22, 13).paste_centred(word(lang, "打席", "TODAY", WOOD[1], 11, spacing=1))


@sheet("SUBWINDOW_FM_PITCHER_STR00", number=1351)
def pitching_labels(lang):
    return [label(lang, 26, 14, PINE, *names) for names in (("投球", "THREW"), ("被安", "HITS"), ("失点", "RUNS"))]


@sheet("STR_WINLOSE_PITCHER", number=1352)
def decisions(lang):
    return [label(lang, 56, 14, *mark, font=REGULAR) for mark in ((RED, "勝利投手", "WINNER"), (BLUE, "敗戦投手", "LOSER"))]


# In the order of the frames that the match gives its results.
APPEARANCES = (
    (PINE, "犠飛", "SAC FLY"), (PINE, "犠打", "BUNT"), (PINE, "死球", "HBP"), (PINE, "四球", "WALK"),
    (INK, "三振", "K"), (RED, "2ﾗﾝ", "2-RUN"), (RED, "3ﾗﾝ", "3-RUN"), (ORANGE, "三塁打", "TRIPLE"),
    (ORANGE, "二塁打", "DOUBLE"), (PURPLE, "失策", "ERROR"), (STONE, "凡退", "OUT"), (ORANGE, "安打", "SINGLE"),
    (RED, "本塁打", "HOMER"), (RED, "満塁", "SLAM"),
)  # fmt: skip


@sheet("BATTINGRECORD_STR", number=41, animation_number=1353)
def appearances(lang):
    # "二塁" alone is the base: the hits take three letters, a size smaller and close set to fit the cell.
    def fitted(japanese):
        return {"size": 11, "spacing": 0} if lang == "ja" and len(japanese) > 2 else {}

    return [label(lang, 31, 14, ramp, japanese, english, **fitted(japanese)) for ramp, japanese, english in APPEARANCES]
