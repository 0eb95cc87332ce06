"""What takes the club to a match. All face right, and are tall enough to hide those who board."""

from kit import *

SIZE = 104, 44
ORIGIN = SIZE[0] // 2, SIZE[1]


def wheel(diameter):
    tyre = Canvas(diameter, diameter).ellipse(0, 0, diameter, diameter, INK[1])
    return tyre.ball(diameter // 4, diameter // 4, diameter // 2, diameter // 2, STONE).outlined().standing()


def glass(w, h, ramp=SKY):
    return Canvas(w, h).rect(0, 0, w, h, ramp[1]).line(1, h - 2, h - 2, 1, ramp[3], 2).box(0, 0, w, h, INK[2])


def club_name(lang):
    """What the bus's stripe reads, in the player's language."""
    return lettering("チーム", WHITE[3], gothic(8)) if lang == "ja" else lettering("TEAM", WHITE[3], SMALL)


def bus(length, height, paint, stripe, windows, axles, lang):
    body = Canvas(length, height).rect(0, 0, length, height + 4, paint, radius=5)
    body.rect(0, height - 11, length, 11, stripe).rect(0, height - 3, length, 3, STONE)
    body = body.bevelled().rect(0, height - 13, length, 1, GOLD)
    for x in range(4, length - 30, 12):
        body.paste(glass(11, 11, windows), x, 5)
    body.paste(glass(10, height - 8, windows), length - 22, 5).rect(length - 17, 5, 1, height - 8, INK[2])
    body.paste(glass(10, 14, windows), length - 10, 5)
    body.rect(length - 3, height - 8, 3, 3, GOLD[3]).rect(0, height - 9, 2, 4, RED[3])
    name = club_name(lang)
    body.paste(name, length // 2 - 7 - name.size[0] // 2, height - 6 - (name.size[1] + 1) // 2)
    picture = Canvas(*SIZE).paste(body.outlined().standing(), ORIGIN[0], SIZE[1] - 4)
    for axle in axles:
        picture.paste(wheel(10), ORIGIN[0] + axle, SIZE[1])
    return picture


def airliner():
    plane = Canvas(*SIZE).polygon([(3, 1), (12, 1), (28, 16), (7, 18)], RED)
    plane.polygon([(2, 14), (30, 11), (30, 39), (20, 34)], WHITE).rect(26, 11, 58, 28, WHITE)
    plane.ellipse(62, 11, 41, 28, WHITE)
    xs, ys = plane.coordinates()
    hull = plane.pixels == WHITE[2]
    plane.paint(hull & (ys > 32), WHITE[1]).paint(hull & (ys < 15), WHITE[3]).paint(
        hull & (abs(ys - 26) < 2), RED
    )
    for x in range(24, 72, 7):
        plane.rect(x, 18, 4, 5, SKY[1]).dot(x, 18, SKY[3])
    plane.box(74, 16, 9, 17, WHITE[0]).polygon([(88, 16), (96, 16), (100, 22), (88, 22)], BLUE[1])
    wing = Canvas(40, 10).polygon([(18, 0), (40, 0), (14, 10), (0, 10)], STONE).bevelled().outlined()
    engine = Canvas(14, 7).rect(0, 0, 14, 7, RED, radius=3).rect(12, 1, 2, 5, INK).bevelled().outlined()
    plane = plane.ball(8, 5, 6, 6, GOLD).outlined(grow=False).paste(wing, 26, 28).paste(engine, 50, 33)
    return plane.paste(wheel(4), 44, SIZE[1]).paste(wheel(4), 84, SIZE[1])


def vehicles(lang):
    return {
        "BUS": (bus(78, 30, SAND, PINE, SKY, (-25, 12), lang), 82),
        "COACH": (bus(92, 37, WHITE, BLUE, PURPLE, (-35, -23, 18), lang), 96),
        "PLANE": (airliner(), 84),
    }


VEHICLES, ENGLISH = vehicles("ja"), vehicles("en")
for name, (picture, shadow_length) in VEHICLES.items():
    add_image(f"VEHICLE_{name}", picture)
    add_image(f"VEHICLE_{name}", ENGLISH[name][0], english=True)
    shadow = Canvas(*SIZE).ellipse(ORIGIN[0] - shadow_length // 2, SIZE[1] - 7, shadow_length, 7, SHADOW)
    add_image(f"VEHICLE_{name}_SHADOW", shadow)

add_animation("VEHICLE", [cells(f"VEHICLE_{name}", *SIZE, 1, origin=ORIGIN)[0] for name in VEHICLES])
