"""What shows through the dormitory's windows, behind and in front of the residents' faces."""

from kit import *

from shared.school.grounds import (
    DORMITORY_LEFT, DORMITORY_RIGHT, HALL_WINDOW, HALL_WINDOWS, ROOM_WINDOW, ROOM_WINDOWS,
)  # fmt: skip

# Where the game draws the first window of each wall, from the left corner of the footprint.
ROOM_POINT, HALL_POINT = (64, 0), (34, 0)


def drawn_at(model, point):
    picture = model.render(False).day
    return picture.at(picture.origin[0] + point[0], picture.origin[1] + point[1])


def in_room(canvas, inset=0):
    """A pixel larger than the opening all round, so that no gap shows."""
    y, z = ROOM_WINDOWS[0]
    return drawn_at(Model().right(canvas, DORMITORY_RIGHT, y - 1 + inset, z - 1), ROOM_POINT)


def in_hall(canvas):
    x, z = HALL_WINDOWS[0]
    return drawn_at(Model().left(canvas, x - 1, DORMITORY_LEFT, z - 1), HALL_POINT)


def room(ramp):
    w, h = ROOM_WINDOW
    return in_room(Canvas(w + 2, h + 2, ramp[3]).rect(0, 0, w + 2, 3, ramp[2]).rect(9, 4, 4, 4, RED[3]))


def curtain(inset, w):
    cloth = Canvas(w, ROOM_WINDOW[1] + 2, GRASS[3])
    return in_room(cloth.paint(cloth.coordinates()[0] % 3 == 1, GRASS[2]), inset)


HALL = window(HALL_WINDOW[0] + 2, HALL_WINDOW[1] + 2)
add_sheet("DORMITORY_PANE", [room(SKY)])
add_sheet("DORMITORY_PANE_LIT", [room(GOLD)])
add_sheet("DORMITORY_CURTAIN", [curtain(0, 8), curtain(0, 16), curtain(8, 8)])
add_sheet("DORMITORY_SIDE_WINDOW", [in_hall(HALL)])
add_sheet("DORMITORY_SIDE_LIGHT", [in_hall(HALL.swapped({SKY: GOLD}))])

SNORE = mask("####\n..#.\n.#..\n####", WHITE[3]).outlined(BLUE[1])
snores = Canvas(16, 16)
add_sheet("DORMITORY_SLEEP", [snores.paste(SNORE, n * 5, 10 - n * 5).at(2, 14) for n in range(3)])
