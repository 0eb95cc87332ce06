"""The grounds shown on a tournament's invitation: grander with the grade, coloured by the season."""

from kit import *
from rodovovi_event._scenery import *

WALL_TOP, FIELD_TOP = 44, 52
SHIRTS = WHITE[3], RED[2], GOLD[2], SKY[2], WHITE[2], PINK[2], BLUE[2]
AUTUMN_SKY = SKY[2], SKY[3], SAND[3], ORANGE[3]


def stand(scene, left, right, rows, full, roof=None):
    top = WALL_TOP - rows * 4
    scene.rect(left, top - 1, right - left, rows * 4 + 1, STONE[1]).rect(
        left, top - 2, right - left, 1, STONE[0]
    )
    for y in range(top, WALL_TOP, 4):
        scene.rect(left, y + 3, right - left, 1, STONE[0])
        for x in range(left + 1 + y // 4 % 2, right - 2, 3):
            if noise(x, y) < full:
                scene.rect(x, y, 2, 1, SKIN).rect(x, y + 1, 2, 2, SHIRTS[int(noise(y, x, 3) * len(SHIRTS))])
    if roof:
        scene.paste(Canvas(right - left, 3, roof).bevelled().outlined(), left - 1, top - 6)


def scoreboard(scene, top, innings, flags):
    board = Canvas(innings * 4 + 9, 14, PINE[0]).box(0, 0, innings * 4 + 9, 14, PINE[1])
    for y, team in ((3, RED), (8, SKY)):
        board.rect(2, y, 4, 3, team)
        for inning in range(innings):
            board.rect(8 + inning * 4, y, 2, 3, GOLD[3] if noise(inning, y) < 0.4 else WHITE[1])
    left = (WIDTH - board.width) // 2
    scene.rect(left + 4, top, board.width - 8, WALL_TOP - top, PINE[1]).paste(board.outlined(), left - 1, top)
    for number, ramp in enumerate(flags):
        x = left + (number * 2 + 1) * board.width // (2 * len(flags)) - 2
        scene.rect(x, top - 9, 1, 9, STONE[0]).rect(x + 1, top - 9, 6, 4, ramp).rect(
            x + 4, top - 6, 3, 1, ramp[1]
        )


def field(scene, wall, adverts):
    scene.rect(0, WALL_TOP, WIDTH, FIELD_TOP - WALL_TOP, wall[1]).rect(0, WALL_TOP, WIDTH, 1, GOLD)
    for number, x in enumerate(range(6, WIDTH, 30) if adverts else ()):
        scene.rect(x, WALL_TOP + 2, 18, 5, WHITE).rect(
            x + 2, WALL_TOP + 4, 14, 1, (RED, BLUE, ORANGE)[number % 3]
        )
    for x in range(-200, 380, 40):
        near = (x - 90) * 1.6 + 90
        scene.polygon([(x, FIELD_TOP), (x + 20, FIELD_TOP), (near + 32, HEIGHT), (near, HEIGHT)], GRASS[3])
    lay(scene, 63, HEIGHT, SAND).rect(0, FIELD_TOP, WIDTH, 1, GRASS[0]).rect(0, 76, WIDTH, 1, WHITE[3])
    return scene


def town_ground(sky, leaves):
    scene = open_air(sky, WALL_TOP, GRASS)
    clouds(scene, ((20, 6), (120, 10)))
    hills(scene, WALL_TOP, GRASS[3], 18)
    for number, x in enumerate((8, 32, 56, 124, 148, 172)):
        leafy_tree(scene, x, WALL_TOP + 2, leaves[number % len(leaves)])
    scoreboard(scene, 24, 6, (RED,))
    return field(scene, PINE, adverts=False)


def city_stadium(sky, wall):
    scene = open_air(sky, WALL_TOP, GRASS)
    clouds(scene, ((44, 4), (112, 6)))
    skyline(scene, 34, WHITE[1], SKY[3], height=20)
    for x in (22, 158):
        floodlight(scene, x, 34, 26)
    stand(scene, 0, WIDTH, 3, 0.6)
    scoreboard(scene, 18, 9, (RED, GOLD))
    return field(scene, wall, adverts=True)


def national_stadium(sky, roof, lit=False, flags=(RED, GOLD, SKY)):
    scene = open_air(sky, WALL_TOP, GRASS)
    if sky == NIGHT:
        stars(scene)
    for x in (14, 48, 132, 166):
        floodlight(scene, x, 24, 18, lit)
    stand(scene, 0, WIDTH, 4, 0.95)
    for left in (0, 124):
        stand(scene, left, left + 56, 6, 0.95, roof)
    scoreboard(scene, 14, 11, flags)
    return field(scene, roof, adverts=True)


def with_drifting(scene, *colours):
    drifting(scene, colours, 40)
    return scene


GROUNDS = {
    "SUMMER_G1": town_ground(DAY, (PINE, GRASS)),
    "AUTUMN_G1": town_ground(AUTUMN_SKY, (ORANGE, RED, GOLD)),
    "SUMMER_G2": city_stadium(DAY, BLUE),
    "AUTUMN_G2": with_drifting(city_stadium(AUTUMN_SKY, RED), ORANGE[2], RED[2]),
    "SPRING_G3": with_drifting(national_stadium((SKY[2], SKY[3], PINK[3]), PINK), PINK[2], PINK[3]),
    "SUMMER_G3": national_stadium(DAY, PINE),
    "AUTUMN_G3": national_stadium(DUSK, ORANGE, lit=True),
    "SPECIAL": with_drifting(national_stadium(NIGHT, PURPLE, True, (RED, WHITE, GRASS, GOLD, SKY)), *SHIRTS),
}

for name, scene in GROUNDS.items():
    add_image(f"TOURNAMENT_{name}", framed(scene))
