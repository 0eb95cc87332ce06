"""Switches, marks and backdrops of the screens about club members and their training."""

from kit import *
from shared.baseball import baseball
from shared.figure import poses
from shared.figure.faces import FACES
from shared.figure.facing import Facing
from shared.figure.outfits import UNIFORMS
from shared.figure.whole import figure


def pompom(ramp):
    ball = Canvas(11, 11).ball(0, 0, 11, 11, ramp)
    return ball.sprinkle(ramp[3], ramp[2], 0.3).sprinkle(ramp[1], ramp[2], 0.2, 1).outlined().centred()


@sheet("TRAINING_ASSISTSWITCH")
def cheer_switch():
    """On and off: a cheerleader over a sliding switch."""

    def switch(on):
        girl = figure(FACES["GIRL00"], UNIFORMS["RED"].outfit, poses.HANDS_UP if on else poses.STAND, Facing.DOWN)
        scene = Canvas(39, 48).paste(girl, 19, 29)
        for x in (7, 31):
            scene.paste(pompom(GOLD), x, 10 if on else 23)
        if not on:
            scene = scene.tinted(STONE)
        ramp = GRASS if on else STONE
        scene.rect(0, 33, 39, 14, ramp[0], radius=6).rect(1, 34, 37, 12, ramp[1], radius=5)
        scene.paste(lettering("ON" if on else "OFF"), 8 if on else 16, 37)
        return scene.paste(Canvas(10, 10).ball(0, 0, 10, 10, WHITE).outlined(ramp[0]), 27 if on else 2, 35).at(0, 0)

    return [switch(True), switch(False)]


add_image(
    "SUBWINDOW_TRAINING_NAMEBACK",
    Canvas(57, 17).rect(0, 0, 57, 17, SKY[0], radius=2).rect(1, 1, 55, 15, WHITE[3], radius=1).rect(2, 14, 53, 2, SKY[3]),
)


@sheet("EFFECT_LVUP")
def level_up():
    return [lettering("LV UP", ramp, outline=RED[0], bold=True).standing() for ramp in (GOLD, PINK)]


@image("PLAYEREXPLAIN_FIELD")
def field():
    """Seen from behind home plate, with room at the top for the manager."""
    width, height, home = 206, 140, (102, 122)
    canvas = Canvas(width, height, PINE[1]).sprinkle(PINE[2], PINE[1], 0.04)
    grass = Canvas(width, height).ellipse(-30, 22, width + 60, 190, GRASS)
    for y in range(0, height, 16):
        stripe = Canvas(width, height).rect(0, y, width, 8, GRASS[3])
        grass.paint(grass.solid & stripe.solid, GRASS[3])
    canvas.paste(Canvas(width, height).ellipse(-34, 19, width + 68, 196, SAND[1])).paste(grass)
    canvas.polygon([(102, 135), (18, 88), (50, 58), (102, 46), (154, 58), (186, 88)], SAND)
    canvas.polygon([(102, 114), (52, 87), (102, 62), (152, 87)], GRASS).ellipse(90, 80, 24, 14, SAND)
    for edge in (0, width - 1):
        canvas.line(*home, edge, 68, WHITE[3])
    for x, y in (home, (166, 88), (102, 54), (38, 88)):
        canvas.polygon([(x, y - 3), (x + 5, y), (x, y + 3), (x - 5, y)], WHITE[3])
    return canvas.box(0, 0, width, height, BLUE[0]).box(1, 1, width - 2, height - 2, WHITE[3])


@sheet("RECOMMANDEDIT_LEVEL")
def emphasis_levels():
    """Much, some and little; first plain, then chosen."""
    marks = (
        "..#####..\n.#.....#.\n#..###..#\n#.#...#.#\n#.#...#.#\n#.#...#.#\n#..###..#\n.#.....#.\n..#####..",
        "..###..\n.#...#.\n#.....#\n#.....#\n#.....#\n.#...#.\n..###..",
        "...#...\n...#...\n..#.#..\n..#.#..\n.#...#.\n.#...#.\n#######",
    )
    styles = ((STONE, STONE[0]), (ORANGE, WHITE[3]))
    return [plate(17, 15, ramp).paste_centred(mask(mark, ink)) for ramp, ink in styles for mark in marks]


add_sheet(
    "RECOMMANDEDIT_TEAM",
    [plate(13, 13, ramp).paste_centred(lettering(letter, bold=True, outline=ramp[0])) for letter, ramp in zip("ABC", (RED, BLUE, PINE))],
)


@sheet("PRACTICEPOLICY_FACE")
def effort_faces():
    """Easy-going, ordinary and strained."""
    looks = (
        (GRASS, ".#...#.\n#.#.#.#\n.......\n.#...#.\n..###.."),
        (GOLD, ".#...#.\n.#...#.\n.......\n.......\n..###.."),
        (RED, "##...##\n..#.#..\n##...##\n..###..\n.#...#."),
    )
    return [Canvas(11, 11).ball(0, 0, 11, 11, ramp).paste(mask(rows, INK[1]), 2, 3).outlined().centred() for ramp, rows in looks]


add_image("TRAININGCOMBI_UNKNOWN", Canvas(12, 12).ball(0, 0, 12, 12, STONE).outlined().paste_centred(lettering("?")))


@sheet("TRAININGCOMBI_NOBODY")
def missing_member():
    shape = figure(FACES["BOY00"], UNIFORMS["RED"].outfit, poses.STAND, Facing.DOWN).silhouette(STONE[2])
    return [shape.paste(lettering("?"), shape.origin[0] - 2, shape.origin[1] - 18)]


@sheet("PLAYERINFO_TAB")
def card_tabs():
    """The batter's page and the pitcher's."""
    bat = Canvas(14, 14).polygon([(1, 12), (10, 0), (14, 3.5), (2.5, 13.5)], GOLD).bevelled().rect(0, 12, 3, 2, RED)
    return [Canvas(18, 18).paste_centred(mark).at(0, 9) for mark in (bat.outlined(WOOD[0]), baseball(14))]
