"""The umpire's calls in large letters, and the fireworks of a home run."""

import math

from kit import *
from shared.scoreboard import star

# In the order of the game's logos, spelt as the umpire and the notices spell them.
CALLS = (
    ("アウト", "OUT!", RED),
    ("チェンジ", "CHANGE!", SKY),
    ("ファール", "FOUL", GRASS),
    ("プレイボール!", "PLAY BALL!", GOLD),
    ("ホームラン!", "HOME RUN!", ORANGE),
    ("ゲームセット", "GAME SET", PINK),
)
HOME_RUN = CALLS[4]


def call(lang, japanese, english, ramp, scale=2):
    text, font = (japanese, gothic(13)) if lang == "ja" else (english, REGULAR)
    word = lettering(text, ramp, font, outline=True, bold=True, scale=scale)
    return word.outlined(WHITE[3], corners=True).outlined(INK[0]).shadowed(1, 2).at(0, 0)


@sheet("CALL_STR", number=1214)
def calls(lang):
    return [call(lang, *words) for words in CALLS]


@sheet("CALL_STR04", number=1215)
def home_run(lang):
    def starred(ramp, gap):
        word = call(lang, *HOME_RUN[:2], ramp)
        canvas = Canvas(word.width + 2 * (gap + 18), word.height + 12).paste_centred(word)
        for x, y in ((9, 0), (0, canvas.height // 2 - 4), (9, canvas.height - 9)):
            canvas.paste(star().at(0, 0), x, y).paste(star().at(0, 0), canvas.width - 9 - x, y)
        return canvas

    return [call(lang, *HOME_RUN, scale=1), call(lang, *HOME_RUN[:2], WHITE), starred(GOLD, -3), starred(RED, 4), starred(ORANGE, 1)]


def firework(radius, trail):
    canvas = Canvas(60, 60)
    for n in range(16):
        ramp, reach = ((GOLD, 1), (PINK, 0.7), (SKY, 1), (PINK, 0.7))[n % 4]
        dx, dy = math.sin(n * math.pi / 8) * reach, math.cos(n * math.pi / 8) * reach
        tip, tail = ((round(30 + dx * r), round(30 + dy * r)) for r in (radius, radius - trail))
        canvas.line(*tail, *tip, ramp[2], 2).rect(*tip, 2, 2, WHITE[3] if trail else ramp[3])
    return canvas.centred()


add_sheet(
    "EFFECT06",
    [firework(5, 4), firework(14, 8), firework(21, 7), firework(25, 3), firework(27, 0).faded(170)],
    pack="common",
    number=1200,
)
