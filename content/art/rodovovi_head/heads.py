"""Every face, in all its facings and expressions."""

from functools import partial

from kit import *
from shared.figure.faces import FACES
from shared.figure.heads import head
from shared.figure.sheets import add_head_animations, head_sheet

for name, face in FACES.items():
    add_image(name, head_sheet(partial(head, face)))
add_head_animations("BOY00")
