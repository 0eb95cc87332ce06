"""What floats over the school map during lessons and after practice, and the dash's cone."""

from kit import *
from shared.figure.tones import dark

WINDOW_SIZE = 33, 32


def classroom(furnish):
    """A framed corner of a room; the meter goes over its floor."""
    width, height = WINDOW_SIZE
    room = Canvas(width, height).rect(0, 0, width, height, WOOD[0], radius=2)
    room.rect(1, 1, width - 2, height - 2, WHITE[3], radius=1).rect(2, 2, width - 4, 12, SAND[3])
    room.rect(2, 14, width - 4, 1, WOOD[1]).rect(2, 15, width - 4, height - 17, WOOD[3])
    room.rect(2, 19, width - 4, 1, WOOD[2]).rect(2, 24, width - 4, 1, WOOD[2])
    furnish(room)
    return room


def with_window(room):
    room.rect(4, 3, 11, 8, WHITE[3]).rect(5, 4, 4, 6, SKY[3]).rect(10, 4, 4, 6, SKY[3])
    room.rect(5, 8, 4, 2, GRASS[2]).rect(10, 9, 4, 1, GRASS[2])


def with_blackboard(room):
    room.rect(12, 3, 18, 10, WOOD[1]).rect(13, 4, 16, 8, PINE[1])
    room.lines([(24, 5), (27, 8), (24, 11), (21, 8), (24, 5)], WHITE[3]).dot(24, 8, GOLD[3])


add_image("STUDY_BACK", classroom(with_window))
add_image("STUDY_BACK_TEACHER", classroom(with_blackboard))

# The game draws the head, with its chin at (17, 11) of these frames.
DESK_SIZE = 28, 26
OPEN_BOOK = grid(
    """
    .333.3333.
    3113231133
    3333233333
    rrrrrrrrrr
    """,
    {"0123": WHITE, "r": RED[1]},
)
PENCIL = grid("..p\n.g.\nk..", {"p": PINK[2], "g": GOLD[2], "k": INK[1]})


class Clothes:
    def __init__(self, shirt, collar, tie, legs, short_sleeves):
        self.shirt, self.collar, self.tie, self.legs = shirt, collar, tie, legs
        self.forearm = SKIN if short_sleeves else shirt


def seated(clothes):
    scene = Canvas(*DESK_SIZE)
    chair = Canvas(*DESK_SIZE).rect(22, 12, 2, 7, WOOD[2]).rect(15, 19, 9, 1, WOOD[2])
    scene.paste(chair.outlined(grow=False)).rect(23, 21, 1, 4, STONE[1]).rect(17, 21, 1, 4, STONE[1])
    body = Canvas(*DESK_SIZE).rect(14, 11, 8, 6, clothes.shirt[2]).rect(20, 12, 2, 5, clothes.shirt[1])
    body.rect(13, 17, 9, 2, clothes.legs).rect(13, 19, 3, 3, clothes.legs).rect(12, 22, 4, 1, INK[1])
    body.rect(15, 11, 5, 2, clothes.collar).rect(16, 12, 2, 3, clothes.tie)
    scene.paste(body.outlined(INK[1], grow=False))

    desk = Canvas(*DESK_SIZE).rect(1, 14, 13, 4, WOOD[3]).rect(1, 18, 13, 1, WOOD[1])
    scene.rect(2, 19, 1, 6, STONE[1]).rect(10, 19, 1, 6, STONE[1]).rect(2, 22, 9, 1, STONE[2])
    return scene.paste(desk.outlined(WOOD[0], grow=False)).paste(OPEN_BOOK, 2, 13)


def with_arms(clothes, *arms):
    """Each arm is its shoulder, elbow and hand."""
    scene = seated(clothes)
    for shoulder, elbow, hand in arms:
        arm = Canvas(*DESK_SIZE).line(*shoulder, *elbow, clothes.shirt[2], 2)
        arm.line(*elbow, *hand, clothes.forearm[2], 2).rect(*hand, 2, 2, SKIN[2])
        scene.paste(arm.outlined(INK[1], grow=False))
    return scene


def desk_frames(clothes):
    def writing(x):
        return with_arms(clothes, ((19, 13), (16, 15), (x, 14))).paste(PENCIL, x - 2, 12)

    def dozing(snore):
        # On the front of the desk, clear of the thought mark and the homework count in the window's corner.
        scene = with_arms(clothes, ((19, 14), (16, 16), (11, 15)))
        return scene.paste(lettering("Z", BLUE[2], SMALL, outline=WHITE[3]), 4 - 2 * snore, 17)

    glad = with_arms(clothes, ((12, 12), (9, 10), (7, 5)), ((21, 12), (24, 10), (25, 5)))
    slumped = with_arms(clothes, ((20, 13), (21, 16), (21, 19)))
    for x, length in ((12, 3), (14, 4), (16, 3)):
        slumped.rect(x, 1, 1, length, PURPLE[1])
    sitting = with_arms(clothes, ((19, 13), (18, 16), (15, 16)))
    return [writing(9), writing(11), dozing(0), dozing(1), sitting, glad, slumped]


PALE_SHIRT = WHITE[0], WHITE[1], WHITE[3], WHITE[3]
UNIFORMS = {
    "MAN_SUMMER": Clothes(PALE_SHIRT, WHITE[3], BLUE[2], INK[2], True),
    "MAN": Clothes(dark(BLUE), WHITE[3], RED[2], INK[2], False),
    "WOMAN_SUMMER": Clothes(PALE_SHIRT, BLUE[2], RED[2], BLUE[1], True),
    "WOMAN": Clothes(dark(BLUE), WHITE[3], RED[2], RED[1], False),
}
for name, uniform in UNIFORMS.items():
    add_image(f"STUDY_DESK_{name}", row_of(desk_frames(uniform)))
add_animation("STUDY_DESK", cells("STUDY_DESK_MAN", *DESK_SIZE, count=7))


@sheet("STUDY_MARK")
def thought():
    """A line of writing that grows under a pencil."""
    frames = []
    for written in (1, 3, 5):
        page = Canvas(14, 13).paste(BALLOON(14, 13)).rect(3, 9, written, 1, BLUE[1])
        tip = 3 + written
        page.line(tip + 1, 7, tip + 3, 4, GOLD[2]).line(tip + 2, 7, tip + 4, 4, ORANGE[2])
        frames.append(page.dot(tip + 1, 8, INK[1]).rect(tip + 3, 3, 2, 1, PINK[2]))
    return frames


@sheet("HOMEWORK_MARK")
def homework():
    """From a tall pile of workbooks down to the last one."""
    frames = []
    for books in (3, 2, 1):
        pile = Canvas(11, 13)
        for i, (ramp, x) in enumerate(((RED, 0), (GRASS, 1), (GOLD, 0))[:books]):
            book = Canvas(10, 5).rect(0, 0, 10, 5, ramp[0], radius=1).rect(1, 1, 8, 3, ramp[2])
            pile.paste(book.rect(3, 2, 6, 1, WHITE[3]).rect(1, 1, 2, 1, ramp[3]), x, 8 - 4 * i)
        frames.append(pile)
    return frames


@image("SCHOOL_BALLOON")
def balloon():
    tail = grid("0333330\n.03330.\n..030..\n...0...", {"0123": WHITE})
    return Canvas(33, 25).paste(BALLOON(33, 22)).paste(tail, 13, 21)


@sheet("PRACTICE_LVUP")
def level_up():
    return [
        Canvas(23, 9).paste_centred(lettering("LV UP", colour, SMALL, outline=edge)).at(0, 2)
        for colour, edge in ((GOLD[3], RED[1]), (WHITE[3], ORANGE[1]))
    ]


@sheet("PRACTICE_CONE")
def cone():
    shape = grid(
        """
        ...3...
        ..321..
        ..wws..
        ..wws..
        .33221.
        .32221.
        1122211
        ..111..
        """,
        {"0123": ORANGE, "w": WHITE[3], "s": WHITE[1]},
    )
    return [shape.outlined(ORANGE[0]).at(4, 7)]
