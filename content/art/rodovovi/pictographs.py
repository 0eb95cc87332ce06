"""The small pictures that stand in a line of text."""

from kit import *
from shared.motifs import (
    FACES, MEGAPHONE, RESEARCH, RESEARCH_RAMPS, SEASONS, STATUS, calendar_leaf, coin, on_tile,
)  # fmt: skip


def add_pictographs(name, number, frames, **how):
    add_sheet(name, frames, number=AUTO, animation_number=number, **how)


add_pictographs("PICT_RESEARCH", 25, [
    *(Canvas(15, 15).paste_centred(icon) for icon in RESEARCH),
    *(on_tile(icon, WHITE) for icon in RESEARCH),
    *(on_tile(icon, ramp) for icon, ramp in zip(RESEARCH, RESEARCH_RAMPS)),
])
add_pictographs("PICT_FACE", 110, FACES)
add_pictographs("PICT_STATUS", 125, [on_tile(icon, SAND) for icon in STATUS])
add_pictographs("PICT_ASSIST", 126, [MEGAPHONE])
add_pictographs("PICT_MONEY", 127, [coin(9), coin(11)])
add_pictographs("PICT_SEMESTER", 130, [calendar_leaf(n + 1, ramp) for n, ramp in enumerate((PINK, ORANGE, SKY))])
add_pictographs("PICT_SEASON", 46, SEASONS, pack="rodovovi_com")
