"""The lists of matches on offer, a tournament's details and its pairings."""

from kit import *
from rodovovi._match_plates import deep

MONTHS = "JAN FEB MAR APR MAY JUN JUL AUG SEP OCT NOV DEC".split()

add_sheet("TOURNAMENT_TAB", [title_bar(45, 16, ramp) for ramp in (STONE, GOLD)], number=1354)
add_image("TOURNAMENT_ENTERED", deep(43, 13, RED), number=1355)
# The label's 36 pixels stand a pixel clear of the number's window, which holds four of the lists' figures
# three pixels clear of its rounded sides: two pixels from them, the figures' dark outlines seemed to fill it.
add_image("TOURNAMENT_ORDERBACK", deep(68, 19, BLUE).rect(39, 2, 27, 15, WHITE[3], radius=2), number=1356)


@sheet("TOURNAMENT_MONTH", number=1357)
def months(lang):
    def name(month):
        if lang == "ja":
            return lettering(f"{month + 1}月", INK[0], gothic(12))
        return lettering(MONTHS[month], INK[0], bold=True)

    return [name(month).centred() for month in range(12)]


@image("TOURNAMENT_INFO_BACK", number=1358)
def visiting_ground():
    canvas = Canvas(128, 50).bands(0, 0, 128, 22, [SKY[2], SKY[3]]).ellipse(84, 4, 22, 6, WHITE[3]).ellipse(48, 7, 14, 4, WHITE[3])
    for x in range(-4, 128, 11):
        canvas.ball(x, 12 + x % 3, 15, 14, PINE)
    canvas.rect(0, 21, 128, 1, GOLD[2]).rect(0, 22, 128, 5, PINE[1]).rect(0, 27, 128, 23, GRASS[2])
    canvas.ellipse(14, 34, 130, 36, SAND[2]).sprinkle(GRASS[3], GRASS[2], 0.08).sprinkle(SAND[1], SAND[2], 0.04)
    return canvas.box(0, 0, 128, 50, BLUE[0])


@sheet("WINLOSE_MARK", number=1359, animation_number=133)
def win_and_loss():
    return [
        Canvas(10, 10).ellipse(0, 0, 10, 10, ramp[2]).paste_centred(lettering(letter, font=SMALL)).outlined(ramp[0])
        for letter, ramp in (("W", RED), ("L", INK))
    ]
