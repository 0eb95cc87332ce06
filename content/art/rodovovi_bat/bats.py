"""Bats, frame for frame with the bodies."""

from kit import *
from shared.figure.body import BARREL, GRIP
from shared.figure.outfits import BATS
from shared.figure.sheets import bats

for name, colours in BATS.items():
    add_image(f"BAT_{name}", bats().sheet().swapped({BARREL: colours, GRIP: INK}))
bats().add_animations("BAT_WOOD")
