"""One icon for each kind of entry in the year's calendar."""

from kit import *
from rodovovi._icon_sheet import IconSheet

icon = IconSheet(15, 15)


def pennant(c, ramp):
    c.polygon([(2, 0), (13, 4.5), (2, 9)], ramp).line(2, 8, 11, 5, ramp[1])
    return c.rect(1, 0, 1, 13, WOOD[3]).ball(3, 3, 3, 3, WHITE)


@icon
def ceremony(c):
    for x, y in ((4, 0), (0, 3), (8, 3), (1, 8), (7, 8)):
        c.ball(x, y, 5, 5, PINK)
    return c.rect(4, 4, 5, 5, PINK[3]).ellipse(5, 5, 3, 3, GOLD)


icon.add("summer", pennant(Canvas(13, 13), BLUE))
icon.add("autumn", pennant(Canvas(13, 13), ORANGE))


@icon
def national(c):
    c.box(0, 1, 13, 4, GOLD[1]).rect(5, 7, 3, 4, GOLD[1]).ball(2, -5, 9, 13, GOLD)
    return c.rect(3, 1, 1, 4, GOLD[3]).rect(3, 10, 7, 3, WOOD[1]).rect(5, 11, 3, 1, GOLD[3])


@icon
def test(c):
    c.rect(1, 0, 10, 13, WHITE[3]).ellipse(3, 1, 6, 6, RED).ellipse(4, 2, 4, 4, WHITE[3])
    return c.rect(3, 8, 6, 1, STONE[1]).rect(3, 10, 4, 1, STONE[1]).line(9, 11, 12, 6, PINE, 2)


@icon
def budget(c):
    c.polygon([(3, 0), (10, 0), (6.5, 6)], SAND).ball(1, 3, 11, 10, SAND).rect(4, 3, 5, 1, RED)
    return c.ball(4, 6, 5, 5, GOLD).dot(6, 8, GOLD[0])


@icon
def holiday(c):
    c.line(6, 0, 6, 12, GOLD).line(0, 6, 12, 6, GOLD).line(2, 2, 10, 10, GOLD).line(2, 10, 10, 2, GOLD)
    return c.ball(3, 3, 7, 7, ORANGE)


icon.publish("ICON_SCHEDULE", "schedule_icons")
