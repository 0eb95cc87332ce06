"""The art kit. An art source begins with `from kit import *`; docs/art_kit.md is the guide."""

from artwork import AUTO, Cut
from kit.canvas import Canvas, grid, mask, row_of
from kit.frames import BALLOON, PANEL, WINDOW, WOODEN_SIGN, NinePatch, button, plate, title_bar, well
from kit.iso.fittings import awning, bush, door, fence, lamp_post, mesh, pine, tree, window

from kit.iso.materials import (
    Material, bricks, checks, flat, foliage, glowing, pattern, planks, ribbed, rooftiles, speckled, stripes,
    water,
)  # fmt: skip
from kit.iso.model import TILE, Model
from kit.lettering import REGULAR, SMALL, gothic, lettering

from kit.output import (
    add_animation, add_file, add_image, add_sheet, animation, cells, export, image, sheet,
)  # fmt: skip
from kit.palette import (
    BLUE, CLEAR, GOLD, GRASS, INK, ORANGE, PINE, PINK, PURPLE, RAMPS, RED, SAND, SHADOW, SKIN, SKY, STONE,
    WHITE, WOOD, Colour, Ramp, noise,
)  # fmt: skip
