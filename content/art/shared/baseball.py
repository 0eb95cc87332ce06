"""A baseball of any size."""

import numpy as np

from kit import INK, RED, WHITE, Canvas


def baseball(size):
    """`size` pixels across, outline included."""
    inner = size - 2
    ball = Canvas(inner, inner).ball(0, 0, inner, inner, WHITE)
    x, y = (axis + 0.5 - inner / 2 for axis in ball.coordinates())
    seam_x = inner * 0.78 - np.sqrt(np.maximum((inner * 0.56) ** 2 - y**2, 0))
    seams = (abs(abs(x) - seam_x) < 0.5) & ball.solid
    return ball.paint(seams, RED[2]).outlined(INK[1])
