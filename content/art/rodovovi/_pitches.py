"""The pitches, in the order of the cells of their icons and of their names."""

from kit import *

# Which way each pitch breaks, and its colour. The cell after them is the empty slot.
PITCHES = {
    "straight": (0, -1, RED), "slider": (1, 0, BLUE), "curve": (1, 1, PINE), "fork": (0, 1, PURPLE),
    "sinker": (-1, 1, ORANGE), "shoot": (-1, 0, PINK), "changeup": (0, 1, SKY), "cutter": (1, -1, GOLD),
    "knuckle": (-1, -1, WOOD), "splitter": (0, 1, INK),
}  # fmt: skip
