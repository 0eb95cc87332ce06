"""The marks of build mode. A tile's marks fill the 60 x 30 rectangle around it."""

from kit import *

# By school point: study, sports, play, nature.
POINT_RAMPS = (SKY, RED, GOLD, GRASS)
ROAD_SPAN_FRAME = 7


def rings(*layers):
    """A tile painted inwards: each layer is (how far out it reaches, from 0 to 1, its colour)."""
    canvas = Canvas(60, 30)
    x, y = canvas.coordinates()
    distance = abs(x - 29.5) / 30 + abs(y - 14.5) / 15
    for reach, colour in layers:
        canvas.paint(distance <= reach, colour)
    return canvas


def cursor(ramp):
    return rings((1, ramp[0]), (0.935, ramp[3]), (0.87, ramp[2]), (0.8, ramp[3].alpha(90)))


add_sheet("CURSOR_RECT00", [cursor(GOLD)])
SPAN = rings((0.935, WHITE[3].alpha(220)), (0.87, ORANGE[2].alpha(130)))
add_sheet("CURSOR_RECT01", [cursor(RED)] * ROAD_SPAN_FRAME + [SPAN])
add_sheet("BUILD_RECT", [rings((0.935, r[3]), (0.87, r[2].alpha(130))) for r in POINT_RAMPS])


@image("CURSOR_NO")
def refusal():
    cross = Canvas(18, 18).line(2, 2, 16, 16, RED, 4).line(16, 2, 2, 16, RED, 4)
    return cross.bevelled().outlined().outlined(WHITE[3])


@sheet("BUILD_SELECTMARK", pack="common")
def round_buttons():
    """Cancel, a blank, and the tick that confirms."""

    def disc(ramp, *strokes):
        sign = Canvas(34, 34)
        for points in strokes:
            sign.lines(points, WHITE[3], 3)
        canvas = Canvas(34, 34).ball(5, 5, 24, 24, ramp).outlined(WHITE[3], grow=False).outlined(ramp[0], grow=False)
        return canvas.paste(sign.outlined(ramp[0], grow=False)).centred()

    return [
        disc(RED, [(12, 12), (21, 21)], [(21, 12), (12, 21)]),
        disc(STONE),
        disc(GRASS, [(11, 17), (15, 21), (22, 12)]),
    ]


def four_ways(upward, origins):
    """Turned clockwise a quarter at a time; each origin is given in widths and heights."""
    turned = [upward.turned(quarter) for quarter in range(4)]
    return [c.at(int(c.width * x), int(c.height * y)) for c, (x, y) in zip(turned, origins)]


BRACKET = Canvas(10, 10).rect(0, 0, 10, 3, WHITE[3]).rect(7, 0, 3, 10, WHITE[3]).outlined(BLUE[1])
# The game places the last corner two pixels left of its partners and seven above.
CORNERS = [*four_ways(BRACKET, [(0.5, 0.5)] * 3), BRACKET.turned(3).at(4, -1)]
add_sheet("DRAG_CORNER", CORNERS, pack="rodovovi_com")

POINTER = Canvas(16, 9).polygon([(8, 0), (16, 9), (0, 9)], GOLD).bevelled().outlined().padded(5)
add_sheet("EDGE_ARROW", four_ways(POINTER, [(0.5, 0), (1, 0.5), (0.5, 1), (0, 0.5)]), pack="rodovovi_com")

GLOW = Canvas(4, 24).bands(0, 0, 4, 24, [WHITE[3].alpha(alpha) for alpha in (170, 120, 70)], blend=0)
add_sheet("EDGE_BAND", four_ways(GLOW, [(0, 0), (1, 0), (0, 1), (0, 0)]), pack="rodovovi_com")
