"""The friends screens: the two club managers who greet, talk, clap and jump, the ticket that the bonus
gives, its digits, and the small marks of the windows."""

from kit import *
from shared.baseball import baseball
from shared.figure import poses
from shared.figure.faces import FACES
from shared.figure.facing import Facing
from shared.figure.outfits import PLAIN_CLOTHES
from shared.figure.whole import figure

# The index fixes these numbers; the screens draw them by name.
TRIAL, STUDENT, OBJ01, EXCLAMATION_MARK00, EFFECT00, FOUNDATION = range(6)
JUMP_ASSIST00, JUMP_ASSIST01 = 6, 7
# Pixels from the point that places the exclamation mark to the bubble's left edge.
MARK_INSET = 7
TALK_ASSIST00D, TALK_ASSIST00R, TALK_ASSIST01D, TALK_ASSIST01R = 8, 9, 10, 11
CLAP_ASSIST00D, CLAP_ASSIST00R, CLAP_ASSIST01D, CLAP_ASSIST01R = 12, 13, 14, 15
TICKET, NUM_TICKET, GET = 16, 17, 18

# Assistant 00 is the boy manager, 01 the girl; D faces down to the left, R down to the right.
ASSISTANTS = {
    "00": (FACES["MANAGER_BOY0"], PLAIN_CLOTHES["MANAGER_BOY"]),
    "01": (FACES["MANAGER_GIRL1"], PLAIN_CLOTHES["MANAGER_GIRL"]),
}
FACINGS = {"D": Facing.DOWN_LEFT, "R": Facing.DOWN_RIGHT}

TALK = [poses.STAND, poses.STAND, poses.GIVE[0], poses.GIVE[0], poses.STAND, poses.STAND, poses.GIVE[1], poses.GIVE[1]]
CLAP = [poses.APPLAUSE[0], poses.APPLAUSE[0], poses.APPLAUSE[1], poses.APPLAUSE[1], poses.APPLAUSE[0], poses.APPLAUSE[1]]
# Height above the ground of each step of the jump, and whether the arms are up.
JUMP = [(0, False), (0, False), (3, True), (7, True), (9, True), (7, True), (3, True), (0, False), (0, False), (0, False)]


def assistant(who, facing, pose, lift=0):
    face, outfit = ASSISTANTS[who]
    body = figure(face, outfit, pose, FACINGS[facing])
    return body.at(body.origin[0], body.origin[1] + lift)


for who in ASSISTANTS:
    for facing in FACINGS:
        talk_number = {"00D": TALK_ASSIST00D, "00R": TALK_ASSIST00R, "01D": TALK_ASSIST01D, "01R": TALK_ASSIST01R}
        clap_number = {"00D": CLAP_ASSIST00D, "00R": CLAP_ASSIST00R, "01D": CLAP_ASSIST01D, "01R": CLAP_ASSIST01R}
        key = who + facing
        add_sheet(f"TALK_ASSIST{key}", [assistant(who, facing, pose) for pose in TALK], number=AUTO,
                  animation_number=talk_number[key])
        add_sheet(f"CLAP_ASSIST{key}", [assistant(who, facing, pose) for pose in CLAP], number=AUTO,
                  animation_number=clap_number[key])
    jump = [assistant(who, "R", poses.HANDS_UP if up else poses.STAND, lift) for lift, up in JUMP]
    add_sheet(f"JUMP_ASSIST{who}", jump, number=AUTO, animation_number=JUMP_ASSIST00 + int(who))

add_sheet(
    "STUDENT",
    [
        figure(FACES["BOY03"], PLAIN_CLOTHES["BOY_SUMMER"], poses.STAND, Facing.DOWN),
        figure(FACES["GIRL01"], PLAIN_CLOTHES["GIRL_SUMMER"], poses.HIGH_TOUCH[1], Facing.DOWN_LEFT),
        figure(FACES["BOY07"], PLAIN_CLOTHES["BOY_WINTER"], poses.HIGH_TOUCH[1], Facing.DOWN_RIGHT),
    ],
    number=AUTO,
    animation_number=STUDENT,
)


def foundation():
    """The little stage that the jumping manager stands on: sky, a fence, and a patch of the infield."""
    stage = Canvas(80, 66).rect(0, 0, 80, 66, SKY[3])
    stage.bands(0, 0, 80, 40, [SKY[3], SKY[2]])
    for x in range(2, 80, 9):
        stage.rect(x, 30, 6, 14, WOOD[2]).rect(x, 30, 6, 1, WOOD[3]).rect(x + 5, 31, 1, 13, WOOD[1])
    stage.rect(0, 42, 80, 24, GRASS[2])
    stage.ellipse(14, 50, 52, 12, SAND[2]).ellipse(18, 51, 44, 8, SAND[3])
    for x in range(0, 80, 4):
        stage.dot(x + (x // 4) % 2, 44 + (x * 7) % 5, GRASS[3])
    return stage.outlined(BLUE[0], grow=False)


add_sheet("FOUNDATION", [foundation().at(0, 0)], number=AUTO, animation_number=FOUNDATION)


def ticket_picture(shine):
    ticket = Canvas(22, 14).rect(0, 0, 22, 14, GOLD[2], radius=2)
    ticket.rect(1, 1, 20, 1, GOLD[3]).rect(1, 12, 20, 1, GOLD[1])
    for y in range(2, 13, 3):
        ticket.dot(6, y, GOLD[1])
    ticket.paste(lettering("P", RED[1], font=SMALL), 12, 4)
    if shine:
        ticket.line(14, 2, 18, 6, WHITE[3]).line(15, 2, 19, 6, GOLD[3])
    return ticket.outlined(ORANGE[0]).at(0, 0)


add_sheet("TICKET", [ticket_picture(False)] * 6 + [ticket_picture(True)] * 2, number=AUTO, animation_number=TICKET)

add_sheet(
    "NUM_TICKET",
    [lettering(str(digit), [GOLD[3], GOLD[2], ORANGE[2]], font=REGULAR, outline=ORANGE[0]).at(0, 0)
     for digit in range(10)],
    number=AUTO,
    animation_number=NUM_TICKET,
)

add_sheet("GET", [lettering("GET", [WHITE[3], GOLD[3], GOLD[2]], font=REGULAR, outline=RED[0]).at(0, 0)], number=AUTO,
          animation_number=GET)


def exclamation():
    """A speech bubble with a red mark: something for the player to answer."""
    bubble = grid(
        """
        ..33332..
        .3333322.
        333rr3222
        333rr3222
        333rr2222
        333rr2221
        333322221
        333rr2211
        .3222221.
        ..22211..
        ...21....
        ..21.....
        """,
        {"0123": WHITE, "r": RED[2]},
    )
    mark = bubble.outlined(BLUE[0])
    # Placed by the top left of a cell a little wider than itself, so that the error form's text box, which
    # reaches 6 pixels past the right mark's point, stops short of the bubble.
    return mark.at(-MARK_INSET, mark.height // 2)


add_sheet("EXCLAMATION_MARK00", [exclamation()], number=AUTO, animation_number=EXCLAMATION_MARK00)


def burst(step):
    size = 12 + 8 * step
    canvas = Canvas(size + 8, size + 8)
    middle = (size + 8) / 2
    for ray in range(8):
        import math

        angle = math.pi * ray / 4
        inner, outer = 2 + 3 * step, 6 + 4 * step
        x1, y1 = middle + inner * math.cos(angle), middle + inner * math.sin(angle)
        x2, y2 = middle + outer * math.cos(angle), middle + outer * math.sin(angle)
        canvas.line(x1, y1, x2, y2, (GOLD[3] if ray % 2 else WHITE[3]).alpha(255 - 50 * step))
    if step < 2:
        canvas.ellipse(middle - 2, middle - 2, 4, 4, WHITE[3])
    return canvas.centred()


add_sheet("EFFECT00", [burst(step) for step in range(4)], number=AUTO, animation_number=EFFECT00)

add_sheet("OBJ01", [baseball(10).outlined(STONE[0]).centred()], number=AUTO, animation_number=OBJ01)


def trial():
    tag = plate(66, 13, PINK)
    tag.paste_centred(lettering("FRIEND?", WHITE[3], font=SMALL))
    return tag.at(0, 0)


add_sheet("TRIAL", [trial()], number=AUTO, animation_number=TRIAL)
