"""Bodies in baseball kit."""

from kit import *
from shared.figure.outfits import PRACTICE_WEAR, UNIFORMS
from shared.figure.sheets import bodies

for name, uniform in UNIFORMS.items():
    add_image(f"UNIFORM_{name}", uniform.outfit.on(bodies().sheet()))
for name, outfit in PRACTICE_WEAR.items():
    add_image(name, outfit.on(bodies().sheet()))
bodies().add_animations("UNIFORM_SKY")
