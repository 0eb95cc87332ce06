"""The dust of a demolition and the twinkle over a present."""

from kit import *


@sheet("DESTRUCT")
def dust():
    """Placed at the top left of a tile's box: a burst, a cloud, and its last wisps."""
    stages = [
        [(30, 12, 20), (19, 16, 13), (41, 16, 13), (30, 20, 13)],
        [(30, -1, 22), (15, 7, 20), (45, 7, 20), (30, 11, 24), (18, 18, 15), (42, 18, 15)],
        [(30, -11, 13), (10, -1, 11), (50, -1, 11), (22, 7, 8), (39, 9, 7), (8, 15, 6), (52, 15, 6)],
    ]
    frames = []
    for stage, puffs in enumerate(stages):
        cloud = Canvas(64, 52)
        for x, y, size in puffs:
            puff = Canvas(size, size).ball(0, 0, size, size, WHITE).outlined(STONE[1]).centred()
            cloud.paste(puff, x + 2, y + 22)
        for side in (-1, 1):
            chip = Canvas(3, 2, WOOD[3]).outlined().centred()
            cloud.paste(chip, 32 + side * (13 + 7 * stage), (20, 10, 28)[stage] + 2 * side)
        frames.append(cloud.faded(200 if stage == 2 else 255).at(2, 22))
    return frames


@sheet("EFFECT01")
def twinkle():
    def star(reach):
        size = 2 * reach + 1
        canvas = Canvas(size, size)
        x, y = (abs(axis - reach) for axis in canvas.coordinates())
        canvas.paint(x**0.6 + y**0.6 <= reach**0.6 + 0.01, GOLD[3]).paint(x + y < reach / 2, WHITE[3])
        return canvas.outlined(GOLD[1]).centred()

    def scene(*stars):
        canvas = Canvas(23, 23)
        for x, y, reach in stars:
            canvas.paste(star(reach), 11 + x, 11 + y)
        return canvas.centred()

    return [scene((0, 0, 4)), scene((0, 0, 8), (7, -7, 2)), scene((0, 0, 2), (7, -7, 3), (-7, 6, 2))]
