"""The house banners: a strip of ball park with a slogan."""

from kit import *
from shared.baseball import baseball

WIDTH, HEIGHT = 240, 38

BANNERS = {
    "FRIEND_BANNER_00": (ORANGE, "友だちを誘おう！", "Invite a friend!"),
    "AD_OFF_BANNER_00": (PURPLE, "広告なしで遊ぼう", "Play without ads"),
    "TARVO_BANNER_00": (BLUE, "ほかのゲームも見てね", "More games from us"),
    "TARVO_BANNER_01": (RED, "新作ゲーム登場！", "See what's new!"),
    "TARVO_BANNER_02": (PINE, "攻略のヒントはこちら", "Tips from the dugout"),
    "TARVO_BANNER_03": (PINK, "開発室だより", "News from the studio"),
    "TARVO_BANNER_04": (WOOD, "サイトへ遊びに来てね", "Drop by our site"),
}


def banner(ramp, words):
    strip = Canvas(WIDTH, HEIGHT).bands(0, 0, WIDTH, 28, [SKY[2], SKY[3]]).rect(0, 28, WIDTH, 10, GRASS[2])
    strip.sprinkle(GRASS[3], on=GRASS[2], share=0.1)
    for x in range(0, WIDTH, 12):
        strip.polygon([(x, 0), (x + 10, 0), (x + 5, 7)], (ramp[2], WHITE[3])[x // 12 % 2])
    strip.paste(baseball(24), 6, 10).paste(baseball(24), WIDTH - 30, 10)
    slogan = plate(168, 21, ramp).paste_centred(lettering(words, outline=ramp[0]))
    return strip.paste(slogan, 36, 11).box(0, 0, WIDTH, HEIGHT, ramp[0])


for name, (ramp, japanese, english) in BANNERS.items():

    @image(name)
    def picture(lang, ramp=ramp, words={"ja": japanese, "en": english}):
        return banner(ramp, words[lang])


add_file("friend_banner.txt", "I'm coaching a school baseball club in Persio. Come and play!")
