"""The screens before the first pitch, and the coach's instruction window."""

from kit import *
from rodovovi._match_plates import deep, label, logo, word
from shared.baseball import baseball

DIGEST = "rodovovi_digest"


@image("TOMATCH_BACK", number=84)
def sky():
    canvas = Canvas(160, 240, SKY[3]).bands(0, 0, 160, 110, [SKY[1], SKY[2], SKY[2], SKY[3]], blend=12)
    for x, y in ((8, 52), (96, 28), (104, 72)):
        canvas.rect(x, y + 7, 44, 7, WHITE[2], radius=3).ellipse(x + 6, y + 2, 18, 11, WHITE[3]).ellipse(x + 17, y - 2, 20, 15, WHITE[3])
    return canvas


@image("TOMATCH_STADUIM", number=90)
def stadium():
    """From home plate: the stands, the fence and the outfield, with the mound in the middle."""
    canvas = Canvas(720, 176)
    x, y = canvas.coordinates()
    for mast in (190, 530):
        canvas.rect(mast - 1, 10, 3, 24, STONE[1]).paste(deep(23, 12, STONE), mast - 11, 0)
        for lamp in range(8):
            canvas.rect(mast - 9 + 5 * (lamp % 4), 2 + 4 * (lamp // 4), 4, 3, GOLD[3])
    level = y + ((x - 360) / 75) ** 2 // -1 * -0.3
    seats = (level >= 28) & (y < 50)
    canvas.paint((level >= 26) & (y < 50), STONE[3]).paint(seats, BLUE[1]).paint(seats & (y % 4 == 3), BLUE[0])
    for seed, ramp in enumerate((RED, GOLD, WHITE, SKY, PINK, ORANGE)):
        fan = seats & (x % 3 < 2) & (noise(x // 3, y // 4, seed) < 0.16)
        canvas.paint(fan & (y % 4 == 0), SKIN[2]).paint(fan & (y % 4 > 0) & (y % 4 < 3), ramp[2])
    canvas.rect(0, 49, 720, 1, GOLD[2]).rect(0, 50, 720, 7, PINE[1]).paint((y >= 50) & (y < 57) & (x % 24 == 0), PINE[0])
    canvas.rect(0, 57, 720, 3, SAND[1]).rect(0, 60, 720, 116, GRASS[2])
    canvas.paint((y >= 60) & ((x - 360) * 3 // (y + 20) % 2 == 0), GRASS[3]).sprinkle(GRASS[1], GRASS[2], 0.02)
    canvas.ellipse(170, 92, 380, 150, SAND[2]).polygon([(360, 116), (490, 160), (360, 204), (230, 160)], GRASS[2])
    canvas.ellipse(334, 151, 52, 20, SAND[1]).ellipse(335, 149, 50, 19, SAND[2]).rect(354, 157, 12, 2, WHITE[3])
    base = Canvas(14, 6).polygon([(0, 3), (7, -0.5), (14, 3), (7, 6.5)], WHITE[3]).outlined(SAND[0]).centred()
    return canvas.sprinkle(SAND[1], SAND[2], 0.03, seed=1).paste(base, 360, 106)


@image("TOMATCH_TOURNAMENTNAMEBACK", number=92)
def heading_ribbon():
    tail = Canvas(18, 15).polygon([(0, 0), (18, 0), (18, 15), (0, 15), (6, 7.5)], RED[1]).outlined()
    band = Canvas(166, 19, RED[2]).bevelled().rect(0, 1, 166, 1, GOLD[2]).rect(0, 17, 166, 1, GOLD[1]).outlined()
    return Canvas(192, 24).paste(tail, 0, 6).paste(tail.flipped().at(0, 0), 172, 6).paste(band, 12, 0)


@image("TOMATCH_STADIUMNAMEBACK", number=129)
def stadium_sign():
    canvas = Canvas(132, 25).paste(deep(132, 19, PINE), 0, 6)
    for x, ramp in ((40, RED), (62, GOLD), (84, BLUE)):
        canvas.rect(x, 0, 1, 6, STONE[0]).polygon([(x + 1, 0), (x + 9, 2.5), (x + 1, 5)], ramp[2])
    return canvas


@image("TOMATCH_PLAYBALL", number=89)
def play_ball(lang):
    def line(japanese, english, ramp):
        return logo(word(lang, japanese, english, [ramp[3], ramp[2], ramp[2]], 17, REGULAR, bold=True, scale=2 if lang == "en" else 1), RED)

    top, bottom = line("プレイ", "PLAY", GOLD), line("ボール", "BALL", ORANGE)
    canvas = Canvas(76, 64).paste(baseball(20).centred(), 38, 11)
    return canvas.paste(top.centred(), 38, 28).paste(bottom.centred(), 38, 48).trimmed().at(0, 0)


def strip(ramp):
    body = Canvas(98, 14).polygon([(0, 0), (98, 0), (93, 14), (0, 14)], ramp[1]).rect(0, 0, 97, 1, ramp[2])
    return body.outlined(ramp[0]).cropped(1, 0, 99, 16).at(0, 0)


add_image("TOMATCH_STRIP_CLUB", strip(BLUE), number=87)
add_image("TOMATCH_STRIP_RIVAL", strip(RED).flipped().at(0, 0), number=88)
add_image("TOMATCH_INNINGBACK", BALLOON(60, 17), number=273)


@sheet("SUBWINDOW_STR02", number=177, animation_number=79)
def record_labels(lang):
    versus = Canvas(15, 14).paste_centred(lettering("VS", GOLD[2], outline=RED[0]))
    return [versus] + [label(lang, 15, 14, *mark, font=REGULAR) for mark in ((RED, "勝", "W"), (BLUE, "敗", "L"))]


add_image(
    "TOMATCH_DIGEST_ICON",
    Canvas(12, 9).polygon([(0, 0), (6, 4.5), (0, 9)], GOLD[2]).polygon([(6, 0), (12, 4.5), (6, 9)], GOLD[2]).bevelled().outlined(),
    number=1341,
)


@image("INSTRUCTION_PANEL", pack=DIGEST, number=14)
def instruction_panel():
    canvas = Canvas(30, 142).rect(0, 0, 30, 142, BLUE[0], radius=4).rect(1, 1, 28, 140, SKY[3], radius=3)
    return canvas.rect(2, 2, 26, 138, BLUE[2], radius=2).bands(2, 6, 26, 130, [BLUE[2], BLUE[2], BLUE[1]], blend=24).rect(3, 136, 24, 4, BLUE[1])


for name, number, ramp in (("", 17, BLUE), ("_LIT", 18, ORANGE), ("_OFF", 23, STONE)):
    face = button(80, 52, ramp).rect(2, 34, 76, 1, ramp[1])
    add_image(f"INSTRUCTION_BUTTON{name}", face, pack=DIGEST, number=number)


@image("BUTTON_LINEUP", pack=DIGEST, number=20)
def line_up_button(lang):
    card = Canvas(12, 9, WHITE[3])
    for y, ramp in ((1, RED), (4, BLUE), (7, PINE)):
        card.rect(1, y, 2, 1, ramp[2]).rect(4, y, 7, 1, STONE[1])
    face = button(29, 29, BLUE).paste(card.outlined(BLUE[0]), 7, 3)
    return face.paste(word(lang, "編成", "TEAM").centred(), 14, 20)


add_image("INSTRUCTION_POINTER", Canvas(8, 7).polygon([(0, 0), (8, 0), (0, 7)], INK[1]).polygon([(1, 0), (7, 0), (1, 5)], WHITE[3]), number=67)

COST = Canvas(6, 6).ball(0, 0, 6, 6, GOLD).outlined()
add_sheet("INSTRUCTION_COST", [COST, COST.tinted(INK)], number=55, animation_number=26)
add_sheet(
    "INSTRUCTION_HELP",
    [Canvas(15, 15).ball(0, 0, 15, 15, ramp).paste_centred(lettering("?", bold=True)).outlined() for ramp in (RED, PINK)],
    number=332,
    animation_number=120,
)
