"""The white bar under a label and its value."""

from kit import *


@image("SUBWINDOW_FUKIDASHI00")
def value_bar():
    """Stretched from its middle, between caps five pixels wide."""
    canvas = Canvas(72, 15).rect(0, 0, 72, 15, BLUE[1], radius=3).rect(1, 1, 70, 13, SKY[3], radius=2)
    return canvas.rect(1, 1, 70, 11, WHITE[3], radius=2)
