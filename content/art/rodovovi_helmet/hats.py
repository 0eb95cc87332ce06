"""Three hats for each uniform. The heads' animations cut them up."""

from kit import *
from shared.figure.hats import cap, catchers_mask, helmet
from shared.figure.outfits import UNIFORMS
from shared.figure.sheets import head_sheet

for name, kit in UNIFORMS.items():
    add_image(f"HELMET_{name}", head_sheet(lambda facing, _: helmet(facing, kit.cap, kit.badge)))
    add_image(f"CAP_{name}", head_sheet(lambda facing, _: cap(facing, kit.cap, kit.peak, kit.badge)))
    add_image(f"MASK_{name}", head_sheet(lambda facing, _: catchers_mask(facing, kit.cap)))
