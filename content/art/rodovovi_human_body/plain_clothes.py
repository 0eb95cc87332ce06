"""Bodies of students, managers and coaches out of baseball kit."""

from kit import *
from shared.figure.outfits import PLAIN_CLOTHES
from shared.figure.sheets import bodies

for name, outfit in PLAIN_CLOTHES.items():
    add_image(name, outfit.on(bodies().sheet(int(outfit.skirt))))
bodies().add_animations("BOY_WINTER")
