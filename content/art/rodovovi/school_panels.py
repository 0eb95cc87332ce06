"""The small panels over the school map, and the marks in its bottom bar."""

from kit import *

# By an area's band; the last is the world's.
BAND_RAMPS = (SKY, PINE, BLUE, RED, ORANGE, PURPLE, GRASS, PINK, WOOD, GOLD, INK, STONE)
FINISH_FLAG = mask("##.....\n#####..\n#######\n#####..\n##.....\n#......\n#......\n#......", GOLD[2])

# Opaque, so that nothing on the map below, a figure or a lesson's meter, shows through the count.
add_image("RESEARCHPOINT_PLATE", Canvas(33, 11).rect(0, 0, 33, 11, BLUE[0], radius=3))
add_image("SUBWINDOW_SCHOOLINFOBACK", WINDOW(82, 50).swapped({SAND[3]: SKY[3], SAND[1]: SKY[2]}))


def ribbon(height, ramp):
    """Dark enough for white text, with a swallow tail and a pennant at its left end."""
    canvas = Canvas(116, height).rect(1, 1, 114, height - 2, ramp[1]).rect(1, 1, 114, 1, ramp[2])
    canvas.polygon([(0, 0), (5, height / 2), (0, height)], CLEAR)
    return canvas.outlined(grow=False).paste(FINISH_FLAG, 7, height // 2 - 4)


add_image("ENTRY_BAND", row_of([ribbon(14, ramp) for ramp in BAND_RAMPS], columns=1))
add_image("ENTRY_TOURNAMENT", ribbon(28, RED).rect(15, 13, 100, 1, RED[0]).rect(4, 26, 111, 1, GOLD[1]))

ARROW = """
    ...#...
    ..###..
    .#####.
    #######
    ..###..
    ..###..
    ..###..
"""
add_image("SUBWINDOW_UPARROW", mask(ARROW, RED[2]).bevelled().outlined(WHITE[3]))
add_image("SUBWINDOW_UPARROW01", mask(ARROW, BLUE[2]).upside_down().bevelled().outlined(WHITE[3]))

add_sheet("BATTINGORDER", [plate(15, 14, PURPLE)])
add_image("LEVEL_LABEL", lettering("Lv", GOLD[3], outline=WOOD[0], bold=True))
add_image("CAPTAIN_MARK", grid("3.3.3\n32321\n22221", {"0123": GOLD}).outlined())
