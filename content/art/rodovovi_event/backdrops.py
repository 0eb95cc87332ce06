"""The stages of the event windows. Figures stand about six pixels above the bottom edge."""

from kit import *
from rodovovi_event._scenery import *
from shared.baseball import baseball


# The final score's text box covers the practice field down to this row, so the outfield wall starts
# here: what the box leaves showing is the wall and the ground, and nothing that stands behind the wall
# is cut by the box's edge.
WALL_TOP = 44


def outfield_wall(scene, top, pad, height=6):
    """A padded wall with a painted top line, from `top` down; its foot throws a row of shadow."""
    scene.rect(0, top, WIDTH, height, pad[1]).rect(0, top + 1, WIDTH, 1, pad[2])
    for x in range(9, WIDTH, 18):
        scene.rect(x, top + 2, 1, height - 2, pad[0])
    scene.rect(0, top, WIDTH, 1, GOLD[3]).rect(0, top + height, WIDTH, 1, pad[0])
    return top + height + 1


def practice_field(sky, far, grass, earth, pad, lit):
    scene = open_air(sky, 42, grass)
    if lit:
        scene.ellipse(78, 18, 24, 24, GOLD[3])
        clouds(scene, ((14, 12), (112, 7), (142, 19)), PINK[2], PINK[1])
    else:
        clouds(scene, ((12, 7), (76, 13), (140, 5)))
    hills(scene, 42, far)
    for x in (10, 30, 150, 171):
        leafy_tree(scene, x, WALL_TOP - 1, size=24 + x % 3 * 2)
    netting(scene, 0, WIDTH, WALL_TOP + 4, 15)
    for x in (50, 131):
        floodlight(scene, x, WALL_TOP, 33, lit)
    track = outfield_wall(scene, WALL_TOP, pad)
    lay(scene, track, track + 3, earth)
    infield = Canvas(WIDTH, HEIGHT).ellipse(-10, 56, 200, 68, earth)
    scene.paste(infield.sprinkle(earth[1], earth, 0.03).sprinkle(earth[3], earth, 0.03, 1))
    scene.lines([(16, 66), (90, 77), (164, 66)], WHITE[3]).ellipse(78, 60, 24, 6, earth[1])
    scene.rect(87, 62, 6, 1, WHITE[3]).rect(13, 64, 6, 3, WHITE[3]).rect(162, 64, 6, 3, WHITE[3])
    return framed(scene)


add_image("BACK00", practice_field(DAY, GRASS[3], GRASS, SAND, BLUE, lit=False))
add_image("BACK01", practice_field(DUSK, PURPLE[2], PINE, WOOD, BLUE, lit=True))


def brick_wall(w, h):
    wall = Canvas(w, h, ORANGE[1])
    for y in range(2, h, 3):
        for x in range(y % 2 * 3 - 3, w, 6):
            wall.rect(x, y, 5, 2, ORANGE[2] if noise(x, y) < 0.7 else RED[3])
    return wall.rect(0, 0, w, 2, STONE[3]).outlined()


@image("BACK02")
def road_outside_school():
    scene = open_air(DAY, 44, GRASS)
    clouds(scene, ((96, 6), (146, 14)))
    hills(scene, 44, GRASS[3])
    school(scene, 44, 46, 90)
    for x in (108, 138, 168):
        leafy_tree(scene, x, 46)
    lay(scene, 51, 66, SAND)
    for left, w in ((0, 30), (58, 122)):
        scene.paste(brick_wall(w, 8), left - 1, 42)
    scene.rect(0, 65, WIDTH, 2, STONE[3]).rect(0, 67, WIDTH, 13, STONE[1]).rect(0, 67, WIDTH, 1, STONE[0])
    for x in range(4, WIDTH, 22):
        scene.rect(x, 75, 11, 1, WHITE[2])
    return framed(scene)


def shop_front(wall, cloth, goods):
    shop = Canvas(42, 44, wall[3]).rect(0, 0, 42, 4, cloth[1]).rect(40, 4, 2, 40, wall[2])
    shop.paste(pane(11, 9), 5, 7).paste(pane(11, 9), 25, 7).paste(pane(11, 17, BLUE), 28, 27)
    shop.rect(3, 26, 23, 12, INK[2]).rect(2, 37, 25, 7, WOOD).rect(2, 37, 25, 1, WOOD[3])
    for x in range(4, 24, 5):
        shop.ball(x, 33, 5, 5, goods[x % len(goods)])
    for number, x in enumerate(range(0, 42, 3)):
        ramp = WHITE if number % 2 else cloth
        shop.rect(x, 19, 3, 7, ramp).rect(x, 19, 3, 2, ramp[1]).dot(x + 1, 26, ramp)
    return shop.outlined(INK[2])


@image("BACK03")
def shopping_street():
    scene = open_air(DAY, 55, STONE).rect(0, 56, WIDTH, 24, STONE[3])
    for y in range(56, HEIGHT, 5):
        for x in range(y % 2 * 7 - 7, WIDTH, 14):
            scene.rect(x, y, 13, 4, SAND[2] if noise(x, y) < 0.35 else SAND[3])
    shops = (
        (SAND, PINE, (RED, ORANGE)),
        (PINK, RED, (PINK, GOLD)),
        (WHITE, BLUE, (SKY,)),
        (GOLD, ORANGE, (WOOD,)),
    )
    for number, shop in enumerate(shops):
        scene.paste(shop_front(*shop), 1 + number * 45, 10)
    bunting(scene, 2)
    return framed(scene)


@image("BACK04")
def club_room():
    scene = room(SAND, WOOD)
    for x in (5, 17, 29):
        locker = Canvas(11, 36, STONE).bevelled().rect(8, 18, 1, 4, INK[1]).rect(3, 12, 5, 3, WHITE[3])
        scene.paste(locker.rect(3, 4, 5, 1, STONE[0]).rect(3, 7, 5, 1, STONE[0]).outlined(), x, 16)
    scene.paste(baseball(7), 9, 10).paste(clock(), 48, 10)
    curtained_window(scene, 70, 10, 40, 25)
    scene.paste(
        Canvas(22, 10).polygon([(0, 0), (22, 5), (0, 10)], RED).rect(2, 3, 4, 4, GOLD).outlined(), 118, 9
    )
    scene.paste(
        Canvas(32, 28, WOOD).bevelled().rect(2, 2, 28, 11, WOOD[0]).rect(2, 15, 28, 11, WOOD[0]).outlined(),
        142,
        24,
    )
    for number, x in enumerate(range(146, 171, 4)):
        scene.rect(x, 29 + number % 3, 3, 9 - number % 3, (RED, SKY, GOLD, PINE)[number % 4])
    for x in (146, 155, 164):
        scene.paste(baseball(7), x, 44)
    cup = grid("3333221\n3.322.1\n.33221.\n..321..\n...2...\n..221..\n.wwwww.", {"0123": GOLD, "w": WOOD[1]})
    scene.paste(cup.outlined(), 148, 16).paste(cup.swapped({GOLD: STONE}).outlined(), 161, 16)
    for x, ramp in ((129, SAND), (135, STONE)):
        scene.paste(Canvas(3, 20).rect(0, 8, 3, 12, ramp).rect(1, 0, 1, 8, ramp).bevelled().outlined(), x, 32)
    return framed(scene)


@image("BACK05")
def school_in_blossom():
    scene = open_air(DAY, 46, GRASS)
    clouds(scene, ((28, 5), (124, 4)))
    school(scene, 90, 49)
    lay(scene, 55, HEIGHT, SAND).polygon([(82, 50), (98, 50), (106, 57), (74, 57)], SAND)
    for x in (*range(40, 76, 7), *range(106, 140, 7)):
        scene.paste(
            Canvas(8, 5).ball(0, 0, 8, 7, PINE).dot(2 + x % 3, 2, (RED[3], GOLD)[x % 2]).outlined(), x - 2, 47
        )
    for x in (16, 164):
        leafy_tree(scene, x, 56, PINK, 42)
    drifting(scene, (PINK[2], PINK[3]))
    return framed(scene)


@image("BACK06")
def beach():
    scene = open_air(DAY, 32, SAND).bands(0, 32, WIDTH, 22, (BLUE[2], SKY[1], SKY[2]))
    clouds(scene, ((44, 20), (104, 8), (62, 22)))
    for number in range(30):
        scene.rect(int(noise(number) * WIDTH), 34 + number * 18 // 30, 4, 1, SKY[3])
    for x in range(-6, WIDTH, 20):
        scene.ellipse(x, 51, 24, 7, WHITE[3]).ellipse(x + 2, 50, 20, 5, SKY[2])
    boat = Canvas(12, 12).polygon([(6, 0), (11, 9), (6, 9)], WHITE[3]).polygon([(5, 2), (5, 9), (1, 9)], GOLD)
    scene.paste(boat.rect(1, 10, 10, 2, RED), 120, 25)
    palm_tree(scene, 14, 63)
    parasol = (
        Canvas(30, 10).ellipse(0, 0, 30, 20, RED).ellipse(5, 0, 20, 24, WHITE[3]).ellipse(11, 0, 8, 26, RED)
    )
    scene.rect(158, 42, 1, 21, WOOD[1]).paste(parasol.outlined(), 142, 33)
    return framed(scene)


@image("BACK07")
def mountain_camp():
    scene = open_air(DAY, 50, GRASS)
    for x, top, half in ((140, 16, 52), (72, 6, 64)):
        peak = Canvas(WIDTH, 50).polygon([(x, top), (x + half, 50), (x - half, 50)], BLUE[3])
        peak.polygon([(x, top), (x + half, 50), (x + 12, 50), (x + 2, top + 18)], BLUE[2])
        xs, ys = peak.coordinates()
        snow = ys < top + 9 + abs(xs % 8 - 4)
        peak.paint(snow & (peak.pixels == BLUE[3]), WHITE[3]).paint(snow & (peak.pixels == BLUE[2]), WHITE[1])
        scene.paste(peak)
    clouds(scene, ((8, 14), (98, 24)))
    hills(scene, 51, PINE[3], 9)
    for x, height in ((8, 36), (24, 26), (42, 20), (112, 20), (172, 36)):
        fir_tree(scene, x, 48 + height // 4, height)
    tent = Canvas(38, 22).polygon([(12, 0), (28, 0), (38, 22), (0, 22)], ORANGE[1])
    tent.polygon([(12, 0), (24, 22), (0, 22)], ORANGE[3]).polygon([(12, 8), (17, 22), (7, 22)], WOOD[0])
    scene.paste(tent.outlined(), 122, 36).sprinkle(WHITE[3], GRASS, 0.006, 5).sprinkle(GOLD, GRASS, 0.006, 6)
    return framed(scene)


@image("BACK08")
def classroom():
    scene = room(WHITE, WOOD)
    board = (
        Canvas(84, 28, PINE[1]).box(0, 0, 84, 28, WOOD).rect(0, 26, 84, 2, WOOD[3]).rect(66, 24, 7, 2, GOLD)
    )
    board.paste(lettering("3-1=2", WHITE[2]), 6, 5).rect(6, 16, 24, 1, PINE[3]).rect(6, 20, 16, 1, PINE[3])
    board.lines([(62, 4), (74, 12), (62, 21), (50, 12), (62, 4)], WHITE[2]).rect(61, 12, 3, 1, PINK)
    scene.paste(board.outlined(), 48, 8).paste(clock(), 138, 7)
    curtained_window(scene, 8, 9, 30, 26, GOLD)
    notices = (
        Canvas(22, 18, SAND[1]).rect(2, 2, 8, 11, WHITE[3]).rect(12, 3, 8, 6, PINK).rect(12, 11, 7, 5, SKY)
    )
    scene.paste(notices.outlined(), 151, 16)
    desk = Canvas(20, 12).rect(0, 0, 20, 3, SAND).rect(2, 3, 16, 3, STONE[1]).rect(4, 0, 7, 1, WHITE[3])
    for x in range(8, WIDTH, 35):
        scene.paste(desk.rect(1, 3, 1, 9, STONE).rect(18, 3, 1, 9, STONE).outlined(), x, 44)
    return framed(scene)


@image("BACK09")
def shrine():
    scene = open_air(DAY, 50, STONE).swapped({STONE: (*STONE[1:], WHITE[2])})
    for x, leaves in ((46, PINE), (134, PINE), (14, ORANGE), (166, RED)):
        leafy_tree(scene, x, 52, leaves, 40)
    hall = Canvas(56, 32).rect(9, 13, 38, 16, SAND).rect(21, 17, 14, 12, WOOD[0]).rect(5, 29, 46, 3, STONE)
    hall.polygon([(14, 0), (42, 0), (48, 9), (56, 14), (0, 14), (8, 9)], INK[3]).rect(23, 24, 10, 5, WOOD)
    scene.paste(hall.ball(26, 16, 4, 4, GOLD).bevelled().outlined(), 61, 19)
    gate = Canvas(76, 50).rect(11, 4, 5, 46, RED).rect(60, 4, 5, 46, RED).rect(5, 12, 66, 3, RED)
    gate.rect(2, 3, 72, 3, RED).rect(0, 0, 76, 3, INK).rect(10, 45, 7, 5, INK).rect(59, 45, 7, 5, INK)
    scene.polygon([(80, 53), (100, 53), (118, 80), (62, 80)], SAND[3])
    scene.paste(gate.rect(35, 5, 6, 8, GOLD).bevelled().outlined(), 51, 8)
    lantern = Canvas(11, 20).polygon([(5.5, 0), (11, 5), (0, 5)], STONE).rect(2, 5, 7, 6, STONE)
    lantern.rect(4, 11, 3, 7, STONE).rect(1, 17, 9, 3, STONE).rect(4, 6, 3, 3, GOLD[3])
    for x in (30, 137):
        scene.paste(lantern.bevelled().outlined(), x, 39)
    drifting(scene, (ORANGE[2], RED[2]), 16)
    return framed(scene)
