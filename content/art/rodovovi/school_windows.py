"""Scenes, plates and marks of the windows about the school."""

from kit import *
from rodovovi_event._scenery import DAY, clouds, pane
from shared.baseball import baseball


@image("NEWGAME_BACK")
def school_road():
    """The new club lines up here, under the blossom."""
    scene = Canvas(218, 30).bands(0, 0, 218, 19, DAY[1:])
    clouds(scene, [(118, 0), (186, 2)])
    scene.rect(2, 3, 66, 16, WHITE[2]).rect(1, 2, 68, 2, RED[1])
    for x in range(5, 62, 9):
        scene.paste(pane(5, 4), x, 7)
    for x in (74, 112, 150, 188):
        crown = Canvas(22, 13).ball(0, 3, 12, 9, PINK).ball(10, 3, 12, 9, PINK).ball(4, 0, 14, 12, PINK)
        scene.rect(x + 10, 11, 2, 8, WOOD[1]).paste(crown.sprinkle(WHITE[3], PINK[2], 0.12, x), x, 1)
    scene.rect(0, 16, 218, 4, GRASS[2]).rect(0, 19, 218, 1, GRASS[1]).rect(0, 20, 218, 10, SAND[2])
    scene.sprinkle(GRASS[3], GRASS[2], 0.15).sprinkle(SAND[3], SAND[2], 0.08).sprinkle(PINK[3], SAND[2], 0.02, 5)
    return scene.box(0, 0, 218, 30, BLUE[0])


@image("SPONSOR_BACK")
def shop_front():
    scene = Canvas(72, 66, SAND[3]).rect(0, 45, 72, 21, STONE[3]).rect(0, 43, 72, 2, WOOD[1])
    for y in range(50, 66, 6):
        scene.rect(0, y, 72, 1, STONE[2])
        for x in range(y % 12, 72, 12):
            scene.rect(x, y - 5, 1, 5, STONE[2])
    scene.paste(pane(16, 13), 4, 25).rect(50, 23, 16, 21, WOOD[1]).paste(pane(8, 7), 53, 26).dot(52, 37, GOLD[2])
    for index, x in enumerate(range(0, 72, 8)):
        cloth = WHITE if index % 2 else RED
        scene.rect(x, 0, 8, 16, cloth[2]).ellipse(x, 12, 8, 8, cloth[2]).rect(x, 0, 8, 3, cloth[1])
    pot = Canvas(10, 14).ball(0, 0, 10, 9, GRASS).rect(2, 9, 6, 5, ORANGE[1]).dot(3, 3, PINK[3]).dot(7, 5, PINK[3])
    return scene.paste(pot.outlined(), 5, 38).box(0, 0, 72, 66, BLUE[0])


@image("SCHOOLINFO_PITCHER_BACK")
def mound():
    panel = Canvas(217, 50).rect(0, 0, 217, 50, BLUE[0], radius=2).rect(1, 1, 215, 48, SKY[3], radius=2)
    panel.rect(1, 18, 110, 14, GRASS[2]).sprinkle(GRASS[3], GRASS[2], 0.08)
    return panel.ellipse(63, 23, 26, 9, WOOD[3]).rect(1, 32, 110, 17, BLUE[1])


# The kanji for matches, wins and losses.
RECORD_KANJI = """
    #.#.#..#.#.  ###.#.#..#.  ####..#....
    .......#..#  #.#.######.  #..#..#####
    #####.#####  ###...#....  ####.#...#.
    #.#.#..#...  #.#.#######  #..##.#..#.
    #####..#.#.  ###..#...#.  ####..#..#.
    #.#.#..#.#.  #.#.#.#...#  #..#...##..
    #####...#..  #.#.######.  ####...##..
    ..#....##.#  #.#...#..#.  .......##..
    #####.#..##  #.#..#...#.  #..#..#..#.
    ..#..#....#  #.#.#..##..  #..#.#....#
"""


@sheet("RECORD_UNIT")
def record_units(lang):
    """Matches, wins and losses, and then matches again for a dark plate."""
    rows = [line.split() for line in RECORD_KANJI.strip().splitlines()]
    frames = []
    for index, word, colour in ((0, "GP", INK[1]), (1, "W", RED[1]), (2, "L", BLUE[1]), (0, "GP", WHITE[3])):
        kanji = mask("\n".join(row[index] for row in rows), colour)
        mark = kanji if lang == "ja" else lettering(word, colour).trimmed().at(0, 0)
        frames.append(Canvas(12, 11).paste(mark, 0, 10 - mark.height))
    return frames


@sheet("PERIOD_ARROW")
def period_arrows():
    arrow = Canvas(4, 7).polygon([(4, -0.5), (4, 7.5), (0, 3.5)], WHITE[3])
    return [button(13, 13, ORANGE).paste_centred(side) for side in (arrow, arrow.flipped())]


@image("SUBWINDOW_TRAINING_FINISH")
def finish_banner(lang):
    word = lettering("終了!", GOLD, gothic(13), outline=RED[0]) if lang == "ja" else lettering("FINISH!", GOLD, outline=RED[0], bold=True)
    return plate(72, 18, RED).paste_centred(word)


@image("SUBWINDOW_BUILD_DESTRUCT")
def pickaxe_and_rubble():
    picture = Canvas(40, 34)
    for x, y, w, h in ((2, 22, 14, 11), (20, 24, 12, 9), (11, 26, 11, 8), (32, 28, 6, 5)):
        picture.paste(Canvas(w, h).ball(0, 0, w, h, STONE).outlined(grow=False), x, y)
    tool = Canvas(40, 34).line(34, 20, 14, 5, WOOD[2], 3)
    tool.lines([(7, 19), (9, 10), (14, 4), (22, 1)], WHITE[1], 3).lines([(7, 17), (9, 9), (14, 3)], WHITE[3])
    return picture.paste(tool.outlined(), 0, 0)


@image("SUBWINDOW_BUILD_TENANTMOVE")
def house_on_the_move():
    house = Canvas(24, 22).rect(3, 9, 18, 13, SAND[3]).rect(17, 9, 4, 13, SAND[2]).rect(13, 14, 4, 8, WOOD[1])
    house.rect(6, 13, 4, 4, SKY[2]).polygon([(0, 10), (6, 0), (18, 0), (24, 10)], RED[2]).rect(1, 9, 22, 1, RED[1])
    arrow = Canvas(14, 13).rect(0, 4, 8, 5, GOLD[2]).polygon([(7, 0), (14, 6.5), (7, 13)], GOLD[2]).bevelled()
    picture = Canvas(44, 32).paste(house.outlined(), 2, 1).rect(0, 24, 30, 3, WOOD[1])
    for x in (4, 19):
        picture.ball(x, 25, 7, 7, STONE)
    return picture.paste(arrow.outlined(), 28, 8)


@image("POINTS_PLATE")
def points_plate():
    """Stretched between caps seven pixels wide. The last five columns are a bare strip of its middle."""
    frame = Canvas(25, 18).rect(0, 0, 25, 18, ORANGE[1], radius=4).rect(1, 1, 23, 16, GOLD[3], radius=3)
    frame.rect(2, 2, 21, 13, WHITE[3], radius=2)
    return Canvas(30, 18).paste(frame).paste(frame.cropped(10, 0, 5, 18).at(0, 0), 25, 0)


@image("SCHOOL_EMBLEM")
def emblem():
    shield = Canvas(13, 14).polygon([(0, 0), (13, 0), (13, 9), (6.5, 14), (0, 9)], RED[2]).bevelled()
    return shield.paste(baseball(9), 2, 2).outlined(GOLD[2])


@image("REMARK_BALLOON", pack="rodovovi_digest")
def remark_balloon():
    """Points to its left, and is stretched between caps ten pixels wide."""
    body = Canvas(116, 14).rect(4, 1, 111, 12, WHITE[3], radius=3).polygon([(0.5, 8.5), (5, 4), (5, 10)], WHITE[3])
    return body.outlined(BLUE[1], grow=False)


add_image("POINTS_MARK", Canvas(12, 11).paste(lettering("pt", ORANGE[1]).at(0, 0), 0, 2))
add_image("NAME_PLATE", Canvas(72, 18).rect(0, 0, 72, 15, SKY[1], radius=3).rect(1, 1, 70, 13, WHITE[3], radius=2))
add_image("SCHOOL_UNKNOWN", Canvas(11, 11).ball(0, 0, 11, 11, STONE).paste_centred(lettering("?", WHITE[3])))
