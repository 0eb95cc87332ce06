"""The buttons beside a live match: its menu, its switches, the coach's button and the way to the digest."""

from kit import *
from shared.scoreboard import speech_tag


def disc(ramp):
    return Canvas(24, 24).ellipse(0, 0, 24, 24, WHITE[2]).ball(2, 2, 20, 20, ramp).outlined(ramp[0])


add_image("CAMERA_BACK00", disc(BLUE), number=11)
add_image("CAMERA_BACK01", disc(ORANGE), number=12)


@sheet("CAMERA_OBJ00", number=13, animation_number=6)
def switch_icons():
    white = WHITE[3]
    camera = Canvas(14, 12).ellipse(0, 0, 5, 5, STONE[3]).ellipse(5, 0, 5, 5, STONE[3]).rect(0, 5, 10, 7, white)
    camera.polygon([(10, 8.5), (14, 5), (14, 12)], GOLD[2]).rect(2, 7, 2, 2, RED[2])
    card = Canvas(14, 11, white).rect(2, 2, 4, 2, RED[2]).rect(2, 4, 4, 3, SKIN[2]).rect(1, 7, 6, 3, BLUE[2])
    for y in (2, 5, 8):
        card.rect(8, y, 5, 1, STONE[1])
    forward = Canvas(14, 12)
    for x in (1, 7):
        forward.polygon([(x, 0), (x + 7, 6), (x, 12)], white)
    return [Canvas(18, 18).paste_centred(icon.outlined(INK[1])) for icon in (camera, card, forward)]


# Set by hand: the gothic face runs the strokes of ﾒ and ﾆ together at the size the button has room for.
MENU_JA = """
    .....#...................
    .....#..####.............
    #...#....................
    .#..#....................
    ..##..........####..#####
    ...#.............#.......
    ..#.#............#.......
    .#.....######.#####......
    #........................
"""


@image("BUTTON_MENU", number=33)
def menu_button(lang):
    # The button stands against the right edge of the view, so the word keeps to its 33 pixels: メニュー would
    # fit only at 8 pixels, which no one can read, so Japanese has the half-width ﾒﾆｭｰ of the soft key.
    if lang == "ja":
        word = mask(MENU_JA, WHITE[3]).trimmed().outlined(BLUE[0], corners=True)
    else:
        word = lettering("MENU", outline=BLUE[0])
    return button(33, 20).paste_centred(word, 0, -1)


for variant, ramp in enumerate((BLUE, ORANGE)):
    live = button(33, 20, ramp).paste_centred(lettering("LIVE", outline=ramp[0]), 0, -1)
    add_image(f"BUTTON_LIVE0{variant}", live, pack="rodovovi_digest", number=1200 + variant)

add_image("FUKIDASHI_CAMERAMODE", speech_tag(45, 15, SKY, tail=29), number=1201)
add_image("BUTTON_DIGEST", button(170, 24), number=1200)
add_image("BUTTON_DIGEST_PRESSED", button(170, 24, ORANGE, pressed=True), number=276)


def coach_button(ramp):
    return button(85, 26, ramp).paste(well(20, 19, SKY), 2, 2)


add_sheet(
    "TOUCHBUTTON_BACK",
    [coach_button(ramp) for ramp in (BLUE, RED, ORANGE, STONE)],
    pack="rodovovi_digest",
    number=1203,
    animation_number=2,
)
