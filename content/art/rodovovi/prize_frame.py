"""The gilded frame in which an event shows its prize."""

import numpy as np

from kit import *

SIZE = 70


@image("EVENT_BACKMINI")
def prize_frame():
    frame = Canvas(SIZE, SIZE, SAND[3])
    x, y = (axis + 0.5 - SIZE / 2 for axis in frame.coordinates())
    rays = np.floor(np.arctan2(y - 3, x) * 10 / np.pi) % 2 == 0
    frame.paint(rays & (np.hypot(x, y - 3) > 13), GOLD[3])
    for inset, colour in enumerate((GOLD[0], GOLD[2], GOLD[1])):
        frame.box(inset, inset, SIZE - 2 * inset, SIZE - 2 * inset, colour)
    stud = Canvas(5, 5).ball(0, 0, 5, 5, RED).outlined(GOLD[0])
    for left in (0, SIZE - stud.width):
        for top in (0, SIZE - stud.height):
            frame.paste(stud, left, top)
    return frame
