"""Hands that bob by themselves, and the mark that invites a tap."""

from kit import *
from shared.pointers import HAND, HAND_DOWN

BOB = (0, 0, 0, 2, 2, 2)

add_sheet("FINGER_R", [HAND.at(11 - step, 4) for step in BOB], number=AUTO, animation_number=24)
add_sheet("FINGER_L", [HAND.at(11 - step, 4).flipped() for step in BOB], number=AUTO, animation_number=25)
add_sheet("FINGER_D", [HAND_DOWN.at(4, 13 - step) for step in BOB], number=AUTO, animation_number=26)

add_sheet("ARROW01", [grid("3333332\n.32221.\n..221..\n...1...", {"0123": RED}).outlined().centred()])
