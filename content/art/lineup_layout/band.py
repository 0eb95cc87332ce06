"""The band behind the recommended app: rows of colour only, since the screen stretches it across."""

from kit import *

WIDTH, HEIGHT = 8, 77


@sheet("BG")
def band():
    rows = [(0, 1, BLUE[0]), (1, 2, SKY[3]), (3, 2, SKY[2]), (5, 66, BLUE[1]), (71, 2, BLUE[2]), (73, 2, SKY[2]),
            (75, 1, SKY[3]), (76, 1, BLUE[0])]
    canvas = Canvas(WIDTH, HEIGHT)
    for top, height, colour in rows:
        canvas.rect(0, top, WIDTH, height, colour)
    return [canvas]
