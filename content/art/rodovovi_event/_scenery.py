"""The pieces that the event backdrops are staged from. Each draws on a scene; y is where it stands."""

from kit import *

WIDTH, HEIGHT = 180, 80

DAY = SKY[1], SKY[2], SKY[2], SKY[3]
DUSK = PURPLE[1], PINK[1], RED[3], ORANGE[3]
NIGHT = INK[0], BLUE[0], BLUE[0], BLUE[1]


def open_air(sky, horizon, ground):
    scene = Canvas(WIDTH, HEIGHT).bands(0, 0, WIDTH, horizon, sky)
    return lay(scene, horizon, HEIGHT, ground)


def lay(scene, top, bottom, ramp):
    """A strip of speckled ground."""
    strip = (
        Canvas(WIDTH, bottom - top, ramp).sprinkle(ramp[3], ramp, 0.03, top).sprinkle(ramp[1], ramp, 0.025)
    )
    return scene.paste(strip.rect(0, 0, WIDTH, 1, ramp[1]), 0, top)


def framed(scene):
    return scene.box(0, 0, WIDTH, HEIGHT, BLUE[0]).box(1, 1, WIDTH - 2, HEIGHT - 2, WHITE[3])


def clouds(scene, places, light=WHITE[3], shade=SKY[3]):
    for x, y in places:
        cloud = Canvas(28, 10)
        for colour, lift in ((shade, 0), (light, 2)):
            for left, top, w, h in ((0, 6, 12, 6), (6, 2, 12, 10), (14, 5, 13, 7)):
                cloud.ellipse(left, top - lift, w, h, colour)
        scene.paste(cloud, x, y)


def stars(scene, sky=NIGHT):
    scene.sprinkle(GOLD[3], sky[0], 0.012).sprinkle(WHITE[1], sky[1], 0.008, 1)


def hills(scene, y, colour, height=14, seed=0):
    far = Canvas(WIDTH, y)
    for x in range(-30, WIDTH, 38):
        rise = int(height * (0.55 + 0.45 * noise(x, seed)))
        far.ellipse(x, y - rise, 66, rise * 3, colour)
    scene.paste(far)


def skyline(scene, y, wall, pane, seed=0, height=22):
    for x in range(-3, WIDTH, 13):
        tall = int(height * (0.4 + 0.6 * noise(x, seed)))
        scene.rect(x, y - tall, 12, tall, wall)
        for row in range(y - tall + 2, y - 1, 4):
            for column in range(x + 2, x + 10, 3):
                if noise(row, column) < 0.7:
                    scene.rect(column, row, 2, 2, pane)


def leafy_tree(scene, x, y, leaves=PINE, size=26):
    crown = Canvas(size, size * 5 // 6)
    for left, top, share in (
        (0.25, 0, 0.5),
        (0, 0.2, 0.5),
        (0.5, 0.2, 0.5),
        (0.08, 0.4, 0.42),
        (0.4, 0.34, 0.48),
    ):
        crown.ball(int(left * size), int(top * size), int(share * size), int(share * size), leaves)
    crown.sprinkle(leaves[3], leaves, 0.08, x).sprinkle(leaves[1], leaves, 0.08, y)
    scene.paste(Canvas(3, size // 2, WOOD).bevelled().outlined().standing(), x, y + 1)
    scene.paste(crown.outlined().standing(), x, y - size // 3)


def fir_tree(scene, x, y, height=26):
    fir = Canvas(height * 2 // 3, height)
    middle = fir.width / 2
    fir.rect(int(middle) - 1, height - 4, 2, 4, WOOD[1])
    for tier in (2, 1, 0):
        top, bottom, half = tier * height / 5, (tier + 1.6) * height / 4.1, middle * (tier + 2) / 4
        fir.polygon([(middle, top), (middle + half, bottom), (middle - half, bottom)], PINE[1])
        fir.polygon([(middle, top), (middle + 1, bottom - 2), (middle - half, bottom - 1)], PINE[2])
    scene.paste(fir.outlined().standing(), x, y)


def palm_tree(scene, x, y, lean=1):
    palm = Canvas(40, 46).lines([(14, 45), (15, 32), (18, 20), (21, 11)], WOOD, 3)
    for dx, dy in ((-17, 6), (-13, -4), (-3, -8), (9, -6), (16, 2), (12, 11), (-9, 12)):
        palm.polygon([(21, 9), (21 + dx * 0.6, 5 + dy * 0.6), (21 + dx, 11 + dy), (21, 13)], PINE)
    palm = palm.ball(17, 12, 4, 4, WOOD).ball(21, 13, 4, 4, WOOD).bevelled().outlined().at(15, 47)
    scene.paste(palm if lean > 0 else palm.flipped(), x, y)


def pane(w, h, glass=SKY):
    sheet = Canvas(w, h, glass).line(1, h - 3, h - 3, 1, glass[3]).rect(w // 2, 0, 1, h, WHITE[2])
    return sheet.box(0, 0, w, h, WHITE[0])


def school(scene, x, y, width=110, wall=WHITE, glass=SKY):
    """The main building around x, with its clock tower."""
    front, middle = Canvas(width, 44), width // 2
    front.rect(0, 15, width, 29, wall).rect(0, 13, width, 3, RED).rect(0, 41, width, 3, STONE)
    front.rect(0, 16, width, 1, wall[1]).rect(0, 28, width, 1, wall[1])
    for offset in range(13, middle - 8, 11):
        for top in (19, 31):
            front.paste(pane(9, 8, glass), middle + offset, top).paste(
                pane(9, 8, glass), middle - offset - 9, top
            )
    front.rect(middle - 10, 7, 20, 37, SAND).rect(middle + 8, 7, 2, 37, SAND[1]).rect(
        middle - 10, 7, 1, 37, SAND[3]
    )
    front.polygon([(middle, 0), (middle + 14, 8), (middle - 14, 8)], RED)
    front.polygon([(middle, 0), (middle + 14, 8), (middle + 4, 8)], RED[1])
    front.paste(clock(), middle - 5, 10).paste(pane(12, 7, glass), middle - 6, 23)
    front.paste(pane(12, 11, BLUE), middle - 6, 33).rect(middle - 8, 31, 16, 2, RED[1])
    scene.paste(front.outlined().standing(), x, y + 1)


def clock():
    return Canvas(9, 9).ellipse(0, 0, 9, 9, WHITE[3]).lines([(4, 1), (4, 4), (6, 4)], INK[1]).outlined(INK[2])


def netting(scene, left, right, y, height, ramp=PINE):
    xs, ys = scene.coordinates()
    inside = (xs >= left) & (xs < right) & (ys >= y - height) & (ys < y)
    scene.paint(inside & (((xs + ys) % 4 == 0) & ((xs - ys) % 4 == 0)), ramp[1])
    for x in range(left, right + 1, 18):
        scene.rect(x, y - height, 1, height, ramp[0])
    scene.rect(left, y - height, right - left, 1, ramp[0]).rect(left, y - 4, right - left + 1, 4, ramp[1])
    scene.rect(left, y - 4, right - left + 1, 1, ramp[2])


def floodlight(scene, x, y, height=36, lit=False):
    scene.rect(x - 1, y - height, 1, height, STONE[2]).rect(x, y - height, 1, height, STONE[0])
    scene.rect(x - 7, y - height - 3, 13, 7, STONE[0])
    for column in range(x - 6, x + 6, 3):
        for row in (y - height - 2, y - height + 1):
            scene.rect(column, row, 2, 2, GOLD[3] if lit else WHITE[3])


def bunting(scene, y, colours=(RED, GOLD, SKY, PINK, GRASS)):
    for number, x in enumerate(range(0, WIDTH, 6)):
        sag = y + round(5 - (x % 60 - 27) ** 2 / 150)
        scene.rect(x, sag, 6, 1, INK[2])
        scene.polygon([(x, sag + 1), (x + 5, sag + 1), (x + 2.5, sag + 7)], colours[number % len(colours)])


def drifting(scene, colours, count=26):
    """Petals, leaves or confetti in the air."""
    for number in range(count):
        x, y = int(noise(number, 1) * WIDTH), int(noise(number, 2) * HEIGHT)
        scene.rect(x, y, 1 + number % 2, 1, colours[number % len(colours)])


def room(wall, floor, skirting=50):
    scene = Canvas(WIDTH, HEIGHT, wall[3]).rect(0, 0, WIDTH, 5, wall[2])
    scene.rect(0, skirting - 11, WIDTH, 11, wall[2]).rect(0, skirting - 11, WIDTH, 1, wall[1])
    scene.rect(0, skirting, WIDTH, HEIGHT, floor[3]).rect(0, skirting - 2, WIDTH, 2, floor[1])
    for y in range(skirting + 4, HEIGHT, 5):
        scene.rect(0, y, WIDTH, 1, floor[2])
        for x in range(y * 7 % 30, WIDTH, 30):
            scene.rect(x, y - 4, 1, 4, floor[2])
    return scene


def curtained_window(scene, x, y, w=34, h=24, cloth=PINE):
    view = (
        Canvas(w, h)
        .bands(0, 0, w, h, DAY[1:])
        .ball(-4, h - 8, 20, 14, GRASS)
        .ball(w - 18, h - 6, 20, 14, GRASS)
    )
    scene.paste(view.rect(w // 2, 0, 1, h, WHITE[3]).box(0, 0, w, h, WHITE[3]).outlined(WOOD[1]), x, y)
    for left in (x - 2, x + w - 2):
        scene.paste(Canvas(5, h + 1, cloth).rect(2, 2, 1, h, cloth[1]).bevelled().outlined(), left, y - 1)
