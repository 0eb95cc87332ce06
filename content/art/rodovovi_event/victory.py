"""The champions' logo, the ribbon for the tournament's name and the plate for the school's."""

from kit import *
from shared.baseball import baseball

STAR = mask("...#...\n...#...\n#######\n.#####.\n..###..\n.##.##.\n.#...#.", GOLD).bevelled().outlined()


def laurel():
    branch = Canvas(26, 50).lines([(22, 47), (11, 38), (7, 26), (9, 10)], GOLD[1])
    for x, y in ((7, 2), (2, 11), (10, 12), (0, 21), (8, 22), (2, 31), (11, 31), (8, 40), (16, 38)):
        branch.paste(Canvas(5, 7).ball(0, 0, 5, 7, GRASS).outlined(), x, y)
    return branch


@image("VICTORY00")
def logo(lang):
    colours = [GOLD[3], GOLD[2], GOLD[2], ORANGE[2]]
    if lang == "ja":
        word = lettering("優勝!", colours, gothic(38), bold=True)
    else:
        word = lettering("CHAMPIONS!", colours, bold=True).enlarged()
    word = word.outlined(RED[1], corners=True).outlined(RED[0], corners=True).outlined(WHITE[3])
    picture = Canvas(word.width + 48, 76)
    picture.paste(laurel(), 0, 20).paste(laurel().flipped().at(0, 0), picture.width - 26, 20)
    middle = picture.width // 2
    top = 50 - word.height // 2
    for offset in (-32, -18, 18, 32):
        picture.paste(STAR.centred(), middle + offset, top - 12 + abs(offset) // 6)
    return picture.paste(baseball(17).standing(), middle, top - 1).paste(word.centred(), middle, 50)


@image("VICTORY01")
def ribbon():
    tail = Canvas(22, 18).polygon([(0, 0), (22, 0), (22, 18), (0, 18), (7, 9)], RED[1]).outlined()
    band = Canvas(198, 22, RED).bevelled().rect(0, 2, 198, 1, GOLD).rect(0, 19, 198, 1, GOLD).outlined()
    return Canvas(228, 30).paste(tail, 0, 10).paste(tail.flipped().at(0, 0), 204, 10).paste(band, 14, 3)


@image("VICTORY02")
def name_plate():
    brass = (
        Canvas(150, 20).rect(0, 0, 150, 20, GOLD, radius=3).bevelled().rect(10, 3, 130, 14, GOLD[3], radius=2)
    )
    return brass.ball(3, 8, 4, 4, WOOD).ball(143, 8, 4, 4, WOOD).outlined()
