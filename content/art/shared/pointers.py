"""The gloved hand that points at things."""

from kit import *

HAND = grid(
    """
    ....ww.....
    b.wwww.....
    bwwwwwwwwww
    bwwwwwwWWWW
    BwwwwwwW...
    BwwwwWWW...
    B.WWWWW....
    """,
    {"w": WHITE[3], "W": WHITE[1], "b": RED[2], "B": RED[1]},
).outlined(INK[1])
HAND_DOWN = HAND.turned(1).flipped().at(0, 0)
