"""The buttons beside a live match: its menu, and the camera, player card and fast-forward switches."""

from kit import *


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


@image("BUTTON_MENU", number=33)
def menu_button():
    return button(33, 20).paste_centred(lettering("MENU", outline=BLUE[0]), 0, -1)


for variant, ramp in enumerate((BLUE, ORANGE)):
    live = button(33, 20, ramp).paste_centred(lettering("LIVE", outline=ramp[0]), 0, -1)
    add_image(f"BUTTON_LIVE0{variant}", live, pack="rodovovi_digest", number=8 + variant)
