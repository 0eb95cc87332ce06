"""Gloves, frame for frame with the bodies."""

from kit import *
from shared.figure.body import LEATHER
from shared.figure.outfits import GLOVES
from shared.figure.sheets import gloves

for name, colours in GLOVES.items():
    add_image(f"GLOVE_{name}", gloves().sheet().swapped({LEATHER: colours}))
gloves().add_animations("GLOVE_TAN")
