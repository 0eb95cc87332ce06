"""Heads in eight facings, from a hairstyle, a pair of eyes and a few extras.

Hair is a ring of 32 columns around the skull, each hanging down to some row. Turning the head scrolls
the ring, so every fringe keeps its exact pixels. Rows and columns count from the skull's top left.
"""

import math
from typing import NamedTuple

from kit import BLUE, GOLD, INK, PINK, RED, SKY, WHITE, Canvas, grid, mask
from shared.figure.tones import BLACK, FAIR

WIDTH, HEIGHT = 14, 12
CELL = 26, 24
LEFT, TOP = 6, 6  # of the skull in its cell
CHIN = TOP + HEIGHT + 1  # the first row below the chin's outline
RING = 32
SCROLL = (0, 2, 4, 12, 16)  # by eighths of a turn
EAR = 7  # place on the ring

EXPRESSIONS = "NORMAL", "GLAD", "SURPRISE", "BOW", "CARRYSMBONSHOULDER", "CRY"

SKULL = mask(
    """
    ....######....
    ..##########..
    .############.
    .############.
    .############.
    .############.
    .############.
    .############.
    .############.
    .############.
    ..##########..
    ...########...
    """,
    WHITE,
).solid
HAIR_INSET = (4, 2, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 2)  # by row
CLIPPED_INSET = (4, 2, 1, 1, 1, 1, 1, 1, 1, 1, 2, 3)


class Tuft(NamedTuple):
    """A ball of hair, or of ribbon, so far to the head's right and front of its middle."""

    right: float
    front: float
    row: float
    width: int
    height: int
    ribbon: bool = False


class Hair(NamedTuple):
    fringe: str  # the length of each of the ten columns over the face
    side: int
    back: int
    tufts: tuple = ()
    crest: str = ""  # 16 wide, from the row above the skull; no higher, or it would pierce a cap
    clipped: bool = False  # lies flat on the skull
    bald_to: int = 0  # rows above this one are bare


def _pair(right, *rest, **options):
    return Tuft(right, *rest, **options), Tuft(-right, *rest, **options)


SPIKES = "....#..##..#....\n..#.########.#..\n..############..\n.##############."
TOUSLE = ".....#..##......\n...##########.#.\n.#############..\n.##############."
FLAT_TOP = "....########....\n..############..\n..############..\n..############.."
CURLS = "....##.##.##....\n..############..\n.##############.\n################"
COWLICK = ".......##......."

HAIRSTYLES = {
    "buzz": Hair("4333333334", 6, 9, clipped=True),
    "crew": Hair("5434434345", 7, 10),
    "spiky": Hair("5453545354", 7, 10, crest=SPIKES),
    "tousled": Hair("6545645456", 7, 11, crest=TOUSLE),
    "parted": Hair("5324455566", 7, 10),
    "curtains": Hair("7654224567", 8, 11),
    "bowl": Hair("6555555556", 8, 10),
    "swept": Hair("4322332234", 7, 11),
    "flat_top": Hair("4333333334", 6, 9, crest=FLAT_TOP, clipped=True),
    "curly": Hair("5544554455", 8, 10, _pair(6, -1, 6, 4, 4), CURLS),
    "shaggy": Hair("7656456657", 10, 12, crest=COWLICK),
    "quiff": Hair("4333333334", 8, 10, (Tuft(0, 5, 1, 9, 6),)),
    "afro": Hair("5444444445", 8, 10, (Tuft(0, -1, 2, 20, 14),)),
    "topknot": Hair("4332332334", 7, 10, (Tuft(0, -2, -2, 4, 5), Tuft(0, -1.9, 0, 4, 1, True))),
    "bald": Hair("0000000000", 7, 9, bald_to=4),
    "bob": Hair("6555455556", 11, 12),
    "pixie": Hair("7655543456", 9, 11, crest=COWLICK),
    "long": Hair("7555555557", 14, 15),
    "wavy": Hair("7643455567", 13, 14, _pair(6.5, -1, 11, 4, 5)),
    "ponytail": Hair("6545545456", 8, 10, (Tuft(-1, -9, 8, 5, 9), Tuft(-1, -8.5, 5, 4, 2, True))),
    "pigtails": Hair("6554554556", 8, 10, (*_pair(8, -1, 9, 4, 7), *_pair(7.5, 0, 6, 3, 2, True))),
    "braids": Hair("7654334567", 9, 11, (*_pair(6, 1, 11.5, 3, 6), *_pair(6, 1.1, 12, 3, 1, True))),
    "bun": Hair("6533445556", 8, 10, (Tuft(0, -7, 6, 6, 6),)),
    "side_tail": Hair("6555453456", 8, 10, (Tuft(-8, -1, 8, 4, 9), Tuft(-7, 0, 5, 3, 2, True))),
}

# The eye on the screen's left, rows 5 to 9; the other is its mirror image. b is the brow, i the iris.
EYES = {
    "dot": "...\n...\n..#\n..#\n...",
    "round": "...\n...\n.w#\n.w#\n...",
    "big": "...\n.##\n.wi\n.ii\n...",
    "keen": ".b.\n..b\n.w#\n.w#\n...",
    "bold": "bbb\n...\n.w#\n.w#\n...",
    "gentle": "..b\n.b.\n..#\n..#\n...",
    "sleepy": "...\n...\n###\n.w#\n...",
    "narrow": ".bb\n...\n...\n###\n...",
    "lashes": "...\n###\n.wi\n.wi\n...",
    "bright": "...\n#..\n.##\n.ii\n...",
}
EXPRESSION_EYES = {
    "GLAD": "...\n.#.\n#.#\n...\n...",
    "SURPRISE": ".b.\nwww\nw#w\nwww\n...",
    "BOW": "...\n...\n...\n###\n...",
    "CARRYSMBONSHOULDER": "...\n.#.\n..#\n.#.\n...",
    "CRY": "..b\n...\n###\n.t.\n.t.",
}

# Rows 9 to 11.
MOUTHS = {
    "small": "....\n.mm.\n....",
    "smile": "m..m\n.mm.\n....",
    "grin": "....\nmwwm\n....",
    "firm": "....\nmmm.\n....",
    "smirk": "...m\n.mm.\n....",
    "lips": "....\n.pp.\n....",
    "moustache": "bbbb\nb..b\n....",
    "shout": "....\n.oo.\n.rr.",
}
LAUGH = ".oo.\n.rr.\n...."
EXPRESSION_MOUTHS = {
    "GLAD": LAUGH,
    "SURPRISE": "....\n.oo.\n.oo.",
    "BOW": MOUTHS["small"],
    "CARRYSMBONSHOULDER": LAUGH,
    "CRY": "....\n.oo.\no..o",
}

# By eighths of a turn to the right: the first column of the left eye, of the right eye and of the mouth.
FEATURE_COLUMNS = {0: (2, 9, 5), 1: (4, 10, 7), 2: (8, None, 10)}


class Face(NamedTuple):
    hair: str
    colour: tuple = BLACK
    eyes: str = "round"
    mouth: str = "small"
    extras: str = ""  # any of: blush freckles glasses shades plaster headband hairpin beard
    accent: tuple = RED  # of ribbons, bands and frames
    skin: tuple = FAIR


def head(face, facing, expression="NORMAL"):
    """A cell whose origin is under the middle of the chin."""
    turn, hair = abs(facing.eighths), HAIRSTYLES[face.hair]
    leftwards = facing.eighths < 0
    cell = Canvas(*CELL).at(LEFT + WIDTH // 2, CHIN)
    tufts = _placed_tufts(hair, turn)
    _draw_tufts(cell, face, [tuft for tuft in tufts if tuft[0] < 0])
    _draw_hair_behind(cell, face, hair)
    _draw_skin(cell, face, turn)
    if turn in FEATURE_COLUMNS:
        _draw_features(cell, face, turn, expression)
    _draw_hair(cell, face, hair, turn)
    _draw_tufts(cell, face, [tuft for tuft in tufts if tuft[0] >= 0])
    _draw_hair_extras(cell, face, turn)
    cell = cell.flipped() if leftwards else cell
    _shine(cell, face, hair)
    return _outlined(cell, face)


def ring_place(column, turn):
    """Where a column lies on the ring: 0 in the middle of the face, 15 at the back."""
    place = (column - WIDTH // 2 - SCROLL[turn] + RING // 2) % RING - RING // 2
    return place if place >= 0 else -place - 1


def dot(cell, column, row, colour):
    cell.dot(LEFT + column, TOP + row, colour)


def _hair_length(hair, column, turn):
    place = ring_place(column, turn)
    if place < 5:
        return int(hair.fringe[column - 2 - SCROLL[turn]])
    return hair.side if place <= EAR else hair.back - (place % 3 == 2 and not hair.clipped)


def _draw_skin(cell, face, turn):
    for row, line in enumerate(SKULL):
        for column in line.nonzero()[0]:
            dot(cell, column, row, face.skin[2])
    for column in range(WIDTH):
        if ring_place(column, turn) == (EAR - 1 if turn == 0 else EAR + (turn == 4) * 2):
            dot(cell, column, 7, face.skin[2])
            dot(cell, column, 8, face.skin[1])
    if turn == 2:
        dot(cell, WIDTH - 1, 8, face.skin[2])


def _draw_features(cell, face, turn, expression):
    legend = {
        "#": INK[0], "w": WHITE[3], "i": BLUE[0], "b": face.colour[1], "t": SKY[2], "m": face.skin[0],
        "o": RED[0], "r": RED[2], "p": PINK[1],
    }  # fmt: skip
    extras = face.extras.split()
    left, right, middle = FEATURE_COLUMNS[turn]
    layer = Canvas(*CELL)
    eye = grid(EXPRESSION_EYES.get(expression, EYES[face.eyes]), legend)
    if "beard" in extras:
        layer.rect(LEFT + middle - 2, TOP + 10, 8, 2, face.colour[2])
    eye = _with_eye_extras(eye, face, extras, expression)
    layer.paste(eye, LEFT + left - 1, TOP + 5)
    if right:
        layer.paste(eye.flipped().at(0, 0), LEFT + right - 1, TOP + 5)
    if "glasses" in extras or "shades" in extras:
        frame = INK[0] if "shades" in extras else face.accent[1]
        layer.line(LEFT + left + 4, TOP + 7, LEFT + (right or WIDTH) - 2, TOP + 7, frame)
    mouth = MOUTHS[face.mouth] if face.mouth == "moustache" else EXPRESSION_MOUTHS.get(expression)
    layer.paste(grid(mouth or MOUTHS[face.mouth], legend), LEFT + middle, TOP + 9)
    if "plaster" in extras:
        layer.rect(LEFT + left, TOP + 9, 2, 2, WHITE[3])
    cell.paste(layer.paint(cell.pixels != face.skin[2], 0), 0, 0)


def _with_eye_extras(eye, face, extras, expression):
    """The eye in a patch one pixel wider on each side."""
    patch = Canvas(5, 5)
    if "blush" in extras or expression == "GLAD":
        patch.rect(1, 4, 2, 1, PINK[2])
    if "freckles" in extras:
        patch.dot(1, 4, face.skin[1]).dot(3, 4, face.skin[1])
    if "glasses" in extras:
        patch.rect(0, 1, 5, 4, face.accent[1], radius=1).rect(1, 2, 3, 2, WHITE[3])
        return patch.paste(eye.cropped(0, 2, 3, 2).at(0, 0), 1, 2)
    if "shades" in extras:
        return patch.rect(0, 2, 5, 1, INK[0]).rect(1, 3, 3, 1, INK[0]).dot(2, 2, INK[3])
    return patch.paste(eye, 1, 0)


def _draw_hair_behind(cell, face, hair):
    """What hangs below the jaw, seen past the neck."""
    for row in range(9, min(hair.back, hair.side + 1) if hair.side > 9 else 0):
        cell.rect(LEFT + 1 + HAIR_INSET[row], TOP + row, WIDTH - 2 - 2 * HAIR_INSET[row], 1, face.colour[1])


def _draw_hair(cell, face, hair, turn):
    insets = CLIPPED_INSET if hair.clipped else HAIR_INSET
    for column in range(WIDTH):
        length = _hair_length(hair, column, turn)
        for row in range(hair.bald_to, length):
            inset = CLIPPED_INSET[row] if row > 7 and hair.back < 12 and hair.side < 10 else insets[row]
            if inset <= column < WIDTH - inset:
                tip = row == length - 1 and length > 6
                parting = length > 9 and row > length - 4 and ring_place(column, turn) % 3 == 2
                dot(cell, column, row, _shade_of(face.colour) if tip or parting else face.colour[2])
    if hair.crest:
        cell.paste(mask(hair.crest, face.colour[2]), LEFT - 1, TOP - 1)


def _shade_of(colours):
    return colours[1] if colours[1] != colours[2] else colours[0]


def _placed_tufts(hair, turn):
    """(nearness, middle column, tuft), the farthest first."""
    sin, cos = math.sin(turn * math.pi / 4), math.cos(turn * math.pi / 4)
    placed = [
        (t.front * cos + t.right * sin, WIDTH / 2 + t.front * sin - t.right * cos, t) for t in hair.tufts
    ]
    return sorted((-1 if t.width > WIDTH else near, x, t) for near, x, t in placed)


def _draw_tufts(cell, face, tufts):
    for _, x, tuft in tufts:
        box = round(LEFT + x - tuft.width / 2), round(TOP + tuft.row - tuft.height / 2), *tuft[3:5]
        if tuft.ribbon:
            cell.rect(*box, face.accent[2])
        else:
            cell.ball(*box, face.colour)


def _draw_hair_extras(cell, face, turn):
    extras = face.extras.split()
    if "headband" in extras:
        cell.rect(LEFT, TOP + 3, WIDTH, 1, face.accent[2]).rect(LEFT, TOP + 4, WIDTH, 1, face.accent[1])
    if "hairpin" in extras:
        for column in range(WIDTH // 2 + SCROLL[turn]):
            if column < WIDTH and ring_place(column, turn) in (3, 4):
                dot(cell, column, 4, GOLD[3] if ring_place(column, turn) == 3 else face.accent[2])


def _shine(cell, face, hair):
    colours = face.skin if hair.bald_to else face.colour
    for column, row in ((2, 3), (3, 2), (4, 2), (5, 1), (6, 1), (8, 1)):
        if cell.pixels[TOP + row, LEFT + column] == colours[2]:
            dot(cell, column, row, colours[3])


def _outlined(cell, face):
    """Skin of any tone gets its own outline, rather than that of the ramp it borrows from."""
    skin = cell.copy().paint((cell.pixels != face.skin[2]) & (cell.pixels != face.skin[1]), 0)
    edge = skin.outlined(face.skin[0], grow=False)
    result = cell.outlined(face.colour[0], grow=False)
    return result.paint(edge.solid & ~cell.solid, face.skin[0])
