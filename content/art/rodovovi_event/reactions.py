"""A player and a manager in close-up, overjoyed or in tears. They rise from the bottom of the stage."""

from kit import *

SIZE = 54, 62
FACE = 11, 12, 32, 29
ORIGIN = 27, 58


def part(draw):
    """One shape with its own outline."""
    return draw(Canvas(*SIZE)).outlined(grow=False)


def both_sides(half):
    return half.copy().paste(half.flipped().at(0, 0))


def shirt(cloth, trim):
    def draw(canvas):
        canvas.rect(14, 39, 26, 30, cloth, radius=7).rect(36, 44, 4, 20, cloth[1]).rect(
            16, 42, 3, 6, cloth[3]
        )
        canvas.polygon([(19, 39), (35, 39), (27, 49)], trim).polygon([(22, 39), (32, 39), (27, 45)], SKIN[1])
        return canvas.rect(26, 49, 2, 13, trim)

    return part(draw)


def arms(cloth, glad):
    path = [(16, 46), (8, 41), (5, 31)] if glad else [(16, 46), (11, 51), (11, 60)]
    x, y = path[-1]
    sleeve = part(lambda canvas: canvas.lines(path, cloth, 6).bevelled())
    return both_sides(sleeve.paste(part(lambda canvas: canvas.ball(x - 4, y - 6, 8, 8, SKIN))))


def face(glad):
    skin = part(lambda canvas: canvas.ellipse(*FACE, SKIN[1]).ellipse(11, 12, 31, 27, SKIN))
    half = Canvas(*SIZE)
    if glad:
        half.lines([(17, 28), (19, 25), (21, 25), (23, 28)], INK[0]).lines(
            [(18, 28), (20, 26), (22, 28)], INK[0]
        )
        half.ellipse(14, 30, 6, 3, PINK)
        mouth = (
            Canvas(10, 7)
            .ellipse(0, -7, 10, 14, RED[0])
            .rect(1, 0, 8, 1, WHITE[3])
            .ellipse(2, 3, 6, 4, RED[3])
        )
    else:
        half.rect(18, 29, 3, 9, SKY).rect(18, 29, 1, 8, SKY[3]).line(17, 29, 23, 27, INK[0], 2)
        mouth = Canvas(10, 6).ellipse(1, 2, 8, 9, RED[0]).rect(3, 5, 4, 1, RED[3])
    return skin.paste(both_sides(half)).paste(mouth, 22, 31)


def player(glad):
    def cap(canvas):
        canvas.ball(10, 3, 34, 32, BLUE).rect(0, 19, SIZE[0], 30, CLEAR)
        return canvas.paste(lettering("P", WHITE[3], bold=True), 24, 8)

    ears = both_sides(part(lambda canvas: canvas.ellipse(9, 25, 5, 7, SKIN)))
    hair = both_sides(Canvas(*SIZE).polygon([(10, 18), (18, 18), (14, 23), (12, 28), (10, 25)], WOOD[0]))
    peak = part(lambda canvas: canvas.ellipse(9, 16, 36, 6, BLUE[1]).rect(15, 17, 14, 1, BLUE[3]))
    return stacked(arms(BLUE, glad), shirt(WHITE, BLUE), ears, face(glad), hair, part(cap), peak)


def manager(glad):
    def fringe(canvas):
        canvas.ball(9, 5, 36, 34, WOOD).rect(0, 23, SIZE[0], 30, CLEAR)
        edge = [(13, 24), (16, 17), (19, 22), (24, 16), (27, 21), (33, 15), (37, 21), (39, 18), (41, 24)]
        return canvas.polygon(edge, CLEAR).line(35, 12, 40, 15, GOLD, 2)

    hair = part(lambda canvas: canvas.rect(8, 12, 38, 29, WOOD[1], radius=9))
    front = fringe(Canvas(*SIZE))
    crown = front.outlined(grow=False).paint(hair.solid & ~front.solid & (front.coordinates()[1] > 20), CLEAR)
    return stacked(hair, arms(RED, glad), shirt(RED, WHITE), face(glad), crown)


def stacked(*layers):
    picture = Canvas(*SIZE)
    for layer in layers:
        picture.paste(layer)
    return picture.at(*ORIGIN)


add_sheet("CHARA_GLAD", [player(True), manager(True)])
add_sheet("CHARA_SAD", [player(False), manager(False)])
