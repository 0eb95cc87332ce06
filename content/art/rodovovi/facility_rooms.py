"""The places that the facility windows look into: office, shop, clubroom, dormitory rooms and the lawn."""

from kit import *
from shared.baseball import baseball

GOODS = (RED, GOLD, SKY, PINE, PINK, ORANGE, PURPLE, BLUE)


def room(width, height, floor_y, wall, floor):
    """A papered wall with a wainscot, over floorboards."""
    canvas = Canvas(width, height, wall[3])
    for x in range(3, width, 8):
        canvas.dither(x, 0, 1, floor_y, wall[2], 0.5)
    canvas.rect(0, floor_y - 4, width, 4, WOOD[2]).rect(0, floor_y - 4, width, 1, WOOD[3]).rect(0, floor_y - 1, width, 1, WOOD[0])
    canvas.rect(0, floor_y, width, height - floor_y, floor[3])
    for n, y in enumerate(range(floor_y + 4, height + 4, 5)):
        canvas.rect(0, y, width, 1, floor[2])
        for x in range(n % 3 * 11, width, 33):
            canvas.rect(x, y - 4, 1, 4, floor[2])
    return canvas


def window(width, height, curtain):
    view = Canvas(width, height).bands(0, 0, width, height, [SKY[2], SKY[3]])
    view.ellipse(width // 5, 3, 12, 4, WHITE[3]).ellipse(width // 5 + 4, 1, 6, 4, WHITE[3])
    for x in range(-3, width, 9):
        view.ball(x, height - 7 + x % 2, 12, 12, GRASS)
    view.rect(width // 2, 0, 1, height, WHITE[3]).box(0, 0, width, height, WHITE[3])
    for x in (0, width - 4):
        view.rect(x, 0, 4, height, curtain[2]).rect(x + 1, 0, 1, height, curtain[3]).rect(x + 3, 0, 1, height, curtain[1])
    return view.outlined(WOOD[1])


def shelves(width, rows, stock):
    case = Canvas(width, rows * 11 + 2, WOOD[2])
    for row in range(rows):
        top = 2 + 11 * row
        case.rect(2, top, width - 4, 9, WOOD[0]).rect(0, top + 9, width, 1, WOOD[3])
        stock(case, row, top + 9, width)
    return case.outlined(WOOD[0])


def books(case, row, foot, width):
    for n, x in enumerate(range(3, width - 5, 3)):
        ramp, tall = GOODS[(n * 3 + row * 5) % 8], 6 + (n * 5 + row) % 3
        case.rect(x, foot - tall, 2, tall, ramp[2]).rect(x, foot - tall + 1, 2, 1, ramp[3])


def groceries(case, row, foot, width):
    for n, x in enumerate(range(4, width - 8, 7)):
        ramp = GOODS[(n // 2 + row * 3) % 8]
        if (n // 2 + row) % 2:
            case.rect(x + 1, foot - 6, 3, 6, ramp[2]).rect(x + 2, foot - 8, 1, 2, WHITE[3]).rect(x + 1, foot - 4, 3, 2, WHITE[3])
        else:
            case.rect(x, foot - 6, 6, 6, ramp[2]).rect(x, foot - 6, 6, 1, ramp[3]).rect(x + 2, foot - 4, 2, 2, WHITE[3])


def potted_plant():
    plant = Canvas(16, 26).rect(4, 18, 8, 8, ORANGE[1]).rect(3, 17, 10, 2, ORANGE[2]).rect(7, 10, 2, 7, WOOD[1])
    return plant.ball(0, 5, 10, 9, PINE).ball(6, 5, 10, 9, PINE).ball(3, 0, 10, 10, GRASS).outlined()


def pennant(ramp):
    return Canvas(20, 9).polygon([(0, 0), (20, 4.5), (0, 9)], ramp[2]).rect(0, 0, 2, 9, WHITE[3]).rect(5, 4, 6, 1, GOLD[3]).outlined()


def bat_rack():
    rack = Canvas(22, 24)
    for x, ramp in ((2, WOOD), (9, STONE), (16, GOLD)):
        rack.rect(x + 1, 0, 1, 10, INK[2]).rect(x, 0, 3, 1, INK[2]).rect(x, 10, 3, 13, ramp[2]).rect(x, 10, 1, 13, ramp[3])
    return rack.rect(0, 15, 22, 2, WOOD[1]).rect(0, 22, 22, 2, WOOD[1]).outlined()


def certificate():
    sheet = Canvas(18, 13, GOLD[1]).rect(1, 1, 16, 11, WHITE[3]).rect(6, 3, 6, 1, INK[2])
    return sheet.rect(3, 6, 12, 1, STONE[2]).rect(3, 8, 8, 1, STONE[2]).rect(13, 8, 2, 2, RED[2]).outlined(WOOD[0])


@image("OFFICE")
def office():
    canvas = room(216, 90, 52, SAND, WOOD).paste(window(60, 32, RED), 45, 7).paste(shelves(32, 4, books), 4, 10)
    canvas.rect(32, 62, 150, 24, RED[1], 3).box(35, 64, 144, 20, GOLD[2]).dither(37, 66, 140, 16, RED[2], 0.25)
    canvas.paste(certificate(), 116, 10).paste(certificate(), 140, 10).paste(potted_plant(), 112, 29)
    cabinet = Canvas(36, 17, WOOD[2]).rect(0, 0, 36, 2, WOOD[3]).box(2, 4, 15, 11, WOOD[1]).box(19, 4, 15, 11, WOOD[1])
    canvas.paste(cabinet.dot(15, 9, GOLD[3]).dot(20, 9, GOLD[3]).outlined(WOOD[0]), 175, 39)
    return canvas.paste(Canvas(22, 24).rect(0, 0, 22, 24, PINE[1], 5).rect(2, 2, 18, 20, PINE[2], 4).outlined(), 64, 37)


@image("OFFICE_DESK")
def office_desk():
    desk = Canvas(62, 24).rect(0, 7, 62, 5, WOOD[2]).rect(0, 7, 62, 1, WOOD[3]).rect(2, 12, 58, 12, WOOD[1])
    desk.box(5, 14, 16, 8, WOOD[0]).box(41, 14, 16, 8, WOOD[0]).rect(25, 15, 12, 4, GOLD[2]).rect(27, 16, 8, 1, WOOD[0])
    desk.rect(46, 4, 11, 5, WHITE[3]).rect(46, 6, 11, 1, WHITE[1]).rect(15, 5, 4, 4, PINE[3])
    return desk.rect(6, 3, 1, 6, GOLD[1]).rect(2, 0, 9, 4, PINE[2], 1).outlined()


@image("SHOP_INTERIOR")
def shop_interior():
    canvas = room(188, 62, 52, SAND, WOOD).paste(shelves(64, 3, groceries), 88, 14).paste(bat_rack(), 159, 27)
    canvas.paste(pennant(BLUE), 5, 15).paste(pennant(PINE), 62, 12).paste(baseball(9), 166, 14)
    for n, x in enumerate(range(0, 188, 12)):
        ramp = WHITE if n % 2 else RED
        canvas.ellipse(x, 3, 12, 8, ramp[2]).rect(x, 0, 12, 6, ramp[3] if n % 2 else ramp[2])
    return canvas.box(0, 0, 188, 62, WOOD[0])


@image("SHOP_COUNTER")
def shop_counter():
    counter = Canvas(82, 26).rect(0, 11, 82, 3, WOOD[3]).rect(1, 14, 80, 12, WOOD[2]).rect(1, 14, 80, 1, WOOD[1])
    for x in range(10, 80, 10):
        counter.rect(x, 15, 1, 11, WOOD[1])
    counter.rect(5, 5, 16, 6, STONE[2]).rect(8, 0, 10, 5, STONE[1]).rect(9, 1, 8, 3, GRASS[3]).dither(7, 7, 12, 2, WHITE[3], 0.5)
    return counter.rect(62, 7, 15, 4, ORANGE[1]).ball(63, 4, 5, 5, RED).ball(67, 3, 5, 5, GOLD).ball(71, 4, 5, 5, RED).outlined()


@image("CLUBROOM")
def clubroom():
    canvas = room(216, 56, 38, SAND, WOOD).paste(window(40, 22, BLUE), 146, 5).paste(bat_rack(), 190, 16)
    for n in range(4):
        locker = Canvas(13, 33, SKY[2]).rect(0, 0, 1, 33, SKY[3]).rect(12, 0, 1, 33, SKY[1]).rect(9, 16, 1, 4, WHITE[3])
        for y in (4, 6, 8):
            locker.rect(3, y, 7, 1, SKY[1])
        canvas.paste(locker.outlined(SKY[0]), 6 + 14 * n, 7)
    bench = Canvas(36, 9).rect(0, 0, 36, 3, WOOD[2]).rect(3, 3, 2, 6, STONE[1]).rect(31, 3, 2, 6, STONE[1])
    return canvas.paste(pennant(RED), 70, 8).paste(bench.outlined(), 148, 35).paste(baseball(7), 72, 42)


@sheet("DORMITORY_ROOM")
def dormitory_rooms():
    """Vacant, then lived in."""
    def bed(ramp):
        frame = Canvas(16, 15).rect(0, 0, 16, 13, WOOD[1], 1).rect(1, 3, 14, 10, WHITE[3]).rect(1, 13, 14, 2, WOOD[1])
        return frame.rect(1, 7, 14, 6, ramp[2]).rect(1, 7, 14, 1, ramp[3]).outlined()

    vacant = room(59, 47, 30, STONE, STONE).paste(window(22, 14, STONE), 18, 6).paste(bed(WHITE), 2, 23)
    lived_in = room(59, 47, 30, SAND, WOOD).paste(window(22, 14, PINE), 18, 6).paste(bed(BLUE), 2, 23)
    return [canvas.box(0, 0, 59, 47, WOOD[0]) for canvas in (vacant, lived_in)]


def lawn(width, height, horizon):
    canvas = Canvas(width, height).bands(0, 0, width, horizon, [SKY[2], SKY[3]])
    for n, x in enumerate(range(12, width, 62)):
        y = 4 + n % 2 * 6
        canvas.ellipse(x, y + 3, 24, 6, WHITE[3]).ellipse(x + 6, y, 11, 7, WHITE[3])
    for n, x in enumerate(range(-6, width, 11)):
        canvas.ball(x, horizon - 8 + n * 7 % 4, 16, 16, PINE)
    return canvas.rect(0, horizon, width, height - horizon, GRASS[2]).sprinkle(GRASS[3], GRASS[2], 0.04)


add_image("FACILITY_BACKDROP", lawn(103, 89, 32))
add_image("FACILITY_FIELD", lawn(222, 76, 32))
