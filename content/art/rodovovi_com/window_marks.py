"""The list cursor, the talk window, seasons and grades."""

from kit import *
from shared.motifs import SEASONS
from shared.pointers import HAND, HAND_DOWN

GRADES = (("F", STONE), ("E", PURPLE), ("D", SKY), ("C", GRASS), ("B", ORANGE), ("A", RED), ("S", GOLD))

add_sheet("FINGER_R", [HAND.at(1, 0), HAND.flipped().at(0, 0)])
add_image("FINGER_D", HAND_DOWN)
add_image("ICON_SEASON", row_of(SEASONS, cell=(18, 18)))

add_sheet("ICON_RANK", [
    plate(13, 13, ramp).paste_centred(lettering(letter, bold=True, outline=ramp[0])).at(6, 13) for letter, ramp in GRADES
])
add_sheet("ICON_RANK_MINI", [
    lettering(letter, [ramp[3], ramp[2]], bold=True, outline=ramp[0]).at(0, 0) for letter, ramp in GRADES
])


@image("TALK_BACK")
def talk_back():
    """Stretched in nine parts with corners of 10, so the middle is plain."""
    canvas = Canvas(230, 142).rect(0, 0, 230, 142, BLUE[0], radius=6).rect(1, 1, 228, 140, BLUE[1], radius=5)
    return canvas.rect(1, 1, 227, 139, SKY[2], radius=5).rect(2, 2, 226, 138, BLUE[2], radius=4)
