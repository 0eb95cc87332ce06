"""The palette, frames and lettering. This folder is no pack: see them with `build.py --look`."""

from kit import *


@image("PALETTE")
def palette():
    return row_of([Canvas(10, 8, ramp[shade]) for shade in range(4) for ramp in RAMPS.values()], len(RAMPS))


@image("WINDOW")
def shop_window(lang):
    canvas = WINDOW(130, 80).paste(
        title_bar(130, 18).paste_centred(lettering({"ja": "購買部", "en": "School Shop"}[lang]))
    )
    canvas.paste(PANEL(56, 30), 8, 22).paste(well(54, 13), 68, 22).paste(plate(54, 13, PINE), 68, 39)
    canvas.paste(lettering("1,250", WOOD[0]), 92, 25).paste(lettering("LV 3", font=SMALL), 73, 43)
    for x, ramp, pressed in ((8, ORANGE, False), (68, STONE, True)):
        canvas.paste(
            button(54, 17, ramp, pressed).paste_centred(lettering("OK", outline=ramp[0], bold=True)), x, 56
        )
    return canvas


@image("LETTERS")
def letters():
    lines = [
        lettering("ABCDEFGHIJKLMNOPQRSTUVWXYZ 0123456789"),
        lettering("abcdefghijklmnopqrstuvwxyz .,!?:'-+/%&#×¥♪"),
        lettering("Bold Homework Wins 1234567890", bold=True),
        lettering("THE QUICK BROWN FOX JUMPS 0123456789", font=SMALL),
        lettering("ホームラン 三振 練習試合", GOLD, outline=True),
    ]
    return row_of(lines, columns=1)


add_image(
    "HOME_RUN",
    lettering("HOME RUN!", GOLD, outline=RED[0], bold=True, scale=2, spacing=1).outlined(WHITE[3]).shadowed(),
)
add_image("SIGN", WOODEN_SIGN(50, 20).paste_centred(lettering("CLUB", SAND[3], outline=WOOD[0])))
add_image(
    "BALLS", row_of([Canvas(14, 14).ball(0, 0, 14, 14, ramp).outlined() for ramp in (WHITE, RED, GOLD)])
)
add_image(
    "STAR",
    Canvas(17, 16)
    .polygon(
        [(8.5, 0), (11, 5), (17, 6), (13, 10), (14, 16), (8.5, 13), (3, 16), (4, 10), (0, 6), (6, 5)], GOLD
    )
    .bevelled()
    .outlined(),
)
add_image("SKY", Canvas(80, 60).bands(0, 0, 80, 60, [BLUE[3], SKY[2], SKY[3]], blend=8))
