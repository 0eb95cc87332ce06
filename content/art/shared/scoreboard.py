"""What the boards, cards and tags of a match are made of."""

from kit import *


def board(width, height, ramp=INK, rim=STONE):
    """A dark panel in a metal frame, for white writing."""
    canvas = Canvas(width, height).rect(0, 0, width, height, INK[0], radius=2)
    canvas.rect(1, 1, width - 2, height - 2, rim[1], radius=1).rect(2, 1, width - 4, 1, rim[3])
    return canvas.rect(1, 2, 1, height - 4, rim[2]).rect(2, 2, width - 4, height - 4, ramp[0 if ramp is not INK else 1])


def deep_plate(width, height, ramp):
    canvas = Canvas(width, height).rect(0, 0, width, height, ramp[0], radius=2)
    return canvas.rect(1, 1, width - 2, height - 2, ramp[1], radius=1).rect(2, 1, width - 4, 1, ramp[2])


def speech_tag(width, height, ramp, tail, light=False):
    """A label whose tail points down from x = `tail`."""
    fill = ramp[3 if light else 1]
    canvas = Canvas(width, height + 3).rect(1, 1, width - 2, height - 2, fill, radius=1)
    canvas.polygon([(tail - 3, height - 1), (tail + 4, height - 1), (tail + 0.5, height + 2.5)], fill)
    return canvas.rect(2, 1, width - 4, 1, WHITE[3] if light else ramp[2]).outlined(ramp[0], grow=False)


def small_bat(length):
    """Held at the lower left."""
    canvas = Canvas(length, length).line(1, length - 2, length - 3, 2, WOOD[2])
    canvas.line(length // 2, length // 2 - 1, length - 3, 2, WOOD[3], 2).line(1, length - 2, 2, length - 3, WHITE[2])
    return canvas.outlined(WOOD[0], grow=False)


def star(ramp=GOLD):
    rows = "...3...\n..332..\n3333222\n.33222.\n..222..\n.22.11.\n.2...1."
    return grid(rows, {"0123": ramp}).outlined()
