"""The pair of arrows either side of a value that the player steps through; touched, they light up."""

from kit import *

RIGHT = grid(
    """
    11.....
    1321...
    133321.
    1333332
    133322.
    1322...
    22.....
    """,
    {"0123": ORANGE},
).outlined()
RIGHT_LIT = RIGHT.swapped({ORANGE[1]: GOLD[2], ORANGE[2]: GOLD[3], ORANGE[3]: GOLD[3]})
LEFT, LEFT_LIT = RIGHT.flipped(), RIGHT_LIT.flipped()

# Frame 1 points right and frame 3 left; a touched arrow shows the frame two further on.
add_sheet(
    "SELECTOR_ARROW",
    [LEFT_LIT, RIGHT, RIGHT_LIT, LEFT, RIGHT_LIT, LEFT_LIT],
    number=AUTO,
    animation_number=101,
)
