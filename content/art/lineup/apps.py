"""The maker's other apps: an icon for each row of the line-up and a banner for each house advert.

The apps are the studio's own inventions; the row texts and advert texts that go with them are in
content/lineup/.
"""

from kit import *
from shared.baseball import baseball

ICON = 54
BANNER_W, BANNER_H = 64, 60


def tile(w, h, sky, ground=None):
    """A rounded tile with a sky and, if given, a strip of ground."""
    canvas = Canvas(w, h).rect(0, 0, w, h, sky[0], radius=7).rect(1, 1, w - 2, h - 2, sky[2], radius=6)
    canvas.bands(2, 2, w - 4, h // 2, [sky[3], sky[2]], blend=6)
    if ground:
        canvas.rect(1, h * 2 // 3, w - 2, h - h * 2 // 3 - 1, ground[2], radius=0)
        canvas.rect(1, h * 2 // 3, w - 2, 1, ground[3]).rect(1, h - 3, w - 2, 2, ground[1])
    return rounded(canvas, sky[0])


def rounded(canvas, rim):
    """The canvas cut to a rounded tile with a one-pixel rim."""
    w, h = canvas.size
    frame = Canvas(w, h).rect(0, 0, w, h, rim, radius=7)
    inside = Canvas(w, h).rect(1, 1, w - 2, h - 2, WHITE, radius=6).solid
    edge = frame.solid & ~inside
    canvas.pixels[~frame.solid] = 0
    canvas.pixels[edge] = frame.pixels[edge]
    return canvas


def fish(scale=1):
    w, h = 30 * scale, 16 * scale
    body = Canvas(w, h).ellipse(0, 1 * scale, 22 * scale, 14 * scale, SKY[2])
    body.polygon([(20 * scale, 8 * scale), (30 * scale, 0), (28 * scale, 8 * scale), (30 * scale, 16 * scale)],
                 SKY[1])
    body.ellipse(2 * scale, 8 * scale, 18 * scale, 6 * scale, WHITE[3])
    body.rect(5 * scale, 5 * scale, 2 * scale, 2 * scale, INK[0])
    for x in (11, 15):
        body.line(x * scale, 3 * scale, x * scale - 2, 12 * scale, SKY[1])
    return body.bevelled().outlined()


def harbour(w, h):
    canvas = tile(w, h, SKY, WOOD)
    awning = Canvas(w - 8, 9)
    for x in range(0, w - 8, 6):
        awning.rect(x, 0, 6, 7, (RED, WHITE)[x // 6 % 2][2]).rect(x, 7, 6, 2, (RED, WHITE)[x // 6 % 2][1])
    canvas.paste(awning.outlined(), 3, 4)
    crate = Canvas(w - 16, 10).rect(0, 0, w - 16, 10, WOOD[2]).rect(0, 0, w - 16, 2, WOOD[3])
    crate.rect(0, 4, w - 16, 1, WOOD[1]).rect(0, 8, w - 16, 2, WOOD[1])
    canvas.paste(crate.outlined(), 7, h - 17)
    return canvas.paste(fish(), (w - 32) // 2, h - 33)


def bread():
    loaf = Canvas(34, 20).ellipse(0, 0, 34, 22, WOOD[2]).rect(0, 13, 34, 7, WOOD[2])
    loaf.ellipse(3, 2, 28, 10, ORANGE[3])
    for x in (9, 16, 23):
        loaf.line(x, 3, x + 3, 9, WOOD[1])
    return loaf.bevelled().outlined()


def bakery(w, h):
    canvas = tile(w, h, GOLD, WOOD)
    for n, x in enumerate((w // 2 - 6, w // 2, w // 2 + 6)):
        for y in range(4, 14, 2):
            canvas.dot(x + (y // 2 + n) % 2, y, WHITE[3])
    leaf = Canvas(10, 8).ellipse(0, 0, 10, 8, GRASS[2]).line(1, 6, 8, 1, GRASS[1]).outlined()
    canvas.paste(bread(), (w - 36) // 2, h - 33)
    return canvas.paste(leaf, (w + 14) // 2, h - 37)


def planet_farm(w, h):
    canvas = tile(w, h, BLUE)
    for n in range(9):
        x, y = int(noise(n, 1) * (w - 8)) + 4, int(noise(n, 2) * (h // 2)) + 3
        canvas.dot(x, y, GOLD[3] if n % 3 else WHITE[3])
    size = min(w, h) - 20
    world = Canvas(size, size).ball(0, 0, size, size, GRASS)
    # Rows of crops on the little world, and a ring around it: its far half behind, its near half in front.
    for n in range(7):
        x, y = size // 4 + n * size // 14, size // 3 + (n % 3) * 4
        world.dot(x, y, RED[2]).dot(x, y + 1, PINE[1])
    left, top = (w - size - 2) // 2, h - size - 8
    ring = Canvas(w, 12).ellipse(3, 0, w - 6, 12, GOLD[2]).ellipse(6, 2, w - 12, 8, CLEAR).outlined(grow=False)
    canvas.paste(ring.cropped(0, 0, w, 6).at(0, 0), 0, top + size // 2 - 6)
    canvas.paste(world.outlined(), left, top)
    canvas.paste(ring.cropped(0, 6, w, 6).at(0, 0), 0, top + size // 2)
    sprout = Canvas(12, 12).rect(5, 4, 2, 8, GRASS[1]).ellipse(0, 0, 7, 5, GRASS[3]).ellipse(6, 1, 6, 5, GRASS[2])
    return canvas.paste(sprout.outlined(), w // 2 - 6, h - size - 16)


def ferris_wheel(w, h):
    canvas = tile(w, h, PINK, GRASS)
    r = min(w, h) // 2 - 9
    cx, cy = w // 2, h // 2 - 2
    wheel = Canvas(w, h)
    wheel.line(cx, cy, cx - r // 2 - 3, h - 6, WHITE[1], 2).line(cx, cy, cx + r // 2 + 3, h - 6, WHITE[1], 2)
    ring = Canvas(w, h).ellipse(cx - r, cy - r, 2 * r, 2 * r, WHITE[3])
    ring.ellipse(cx - r + 2, cy - r + 2, 2 * r - 4, 2 * r - 4, CLEAR)
    wheel.paste(ring)
    for n, (dx, dy) in enumerate(((0, -1), (1, 0), (0, 1), (-1, 0), (0.7, 0.7), (-0.7, 0.7), (0.7, -0.7),
                                  (-0.7, -0.7))):
        x, y = int(cx + dx * (r - 1)), int(cy + dy * (r - 1))
        wheel.line(cx, cy, x, y, WHITE[2])
        gondola = (RED, GOLD, SKY, PURPLE)[n % 4]
        wheel.rect(x - 2, y - 1, 5, 4, gondola[2])
    wheel.rect(cx - 1, cy - 1, 3, 3, WOOD[1])
    return canvas.paste(wheel.outlined(grow=False))


def thanks(w, h):
    canvas = tile(w, h, RED, GRASS)
    heart = Canvas(22, 20).ellipse(0, 0, 12, 12, PINK[2]).ellipse(10, 0, 12, 12, PINK[2])
    heart.polygon([(0.5, 7), (21.5, 7), (11, 19)], PINK[2])
    heart = heart.bevelled().outlined()
    ball = baseball(min(w, h) // 2)
    canvas.paste(ball, (w - ball.width) // 2 - 6, h - ball.height - 5)
    return canvas.paste(heart, (w - heart.width) // 2 + 9, 5)


# The icon numbers of content/lineup/records.tsv.
ICONS = {1: harbour, 2: bakery, 3: planet_farm, 4: ferris_wheel, 5: thanks}
# The banners of content/lineup/adverts.tsv, named for their game.
BANNERS = {31: harbour, 32: bakery, 33: planet_farm}

for number, draw in ICONS.items():
    add_file(f"{number}.png", draw(ICON, ICON).png())
for game, draw in BANNERS.items():
    add_file(f"gm{game}.png", draw(BANNER_W, BANNER_H).png())
