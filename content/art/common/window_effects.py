"""What bursts and twinkles over a window."""

import math

from kit import *


def twinkle(radius, ramp=GOLD):
    size, waist = 2 * radius + 1, max(radius / 3, 0.9)
    c = size / 2
    points = [(c, -0.6), (c + waist, c - waist), (size + 0.6, c), (c + waist, c + waist)]
    star = Canvas(size, size).polygon(points + [(size - x, size - y) for x, y in points], ramp[2])
    star.line(radius, 0, radius, size - 1, ramp[2]).line(0, radius, size - 1, radius, ramp[2])
    arm = radius // 2
    star.line(radius, radius - arm, radius, radius + arm, WHITE[3]).line(radius - arm, radius, radius + arm, radius, WHITE[3])
    return star.outlined(ramp[1]).centred()


def ring_of(spark, radius, count):
    canvas = Canvas(48, 48)
    for n in range(count):
        angle = 2 * math.pi * (n + 0.5) / count
        canvas.paste(spark, round(24 + radius * math.sin(angle)), round(24 + radius * math.cos(angle)))
    return canvas.centred().trimmed()


def rising_crosses(step):
    cross = mask("..#..\n..#..\n#####\n..#..\n..#..", GRASS[3]).outlined(PINE[1])
    canvas = Canvas(26, 34)
    for x, y in ((1, 22), (10, 27), (18, 18)):
        canvas.paste(cross, x, y - 5 * step)
    return canvas.standing().faded(255 if step < 3 else 140)


add_sheet("EFFECT00", [twinkle(radius) for radius in (2, 6, 4, 1)])
add_sheet("EFFECT02", [ring_of(twinkle(size), radius, 6) for size, radius in ((2, 5), (3, 11), (2, 16), (1, 19))])
add_sheet("EFFECT03", [ring_of(twinkle(size, PINK), radius, 4) for size, radius in ((2, 4), (3, 9), (1, 13))])
add_sheet("EFFECT_RECOVER", [rising_crosses(step) for step in range(4)])
add_sheet("SUBWINDOW_KIRAN", [twinkle(radius, SKY) for radius in (2, 5, 4, 2)], pack="rodovovi")


# Set by hand: the gothic face sets スカ wider than the bonus that it stands over.
SUKA = """
    .####....#..
    ....#..#####
    ...#.....#.#
    ..##....#..#
    .#..#...#..#
    #....#.#..#.
"""


@image("SUKA")
def miss(lang):
    """A bonus that came to nothing. It stands centred over the bonus's icon, so it is no wider than the
    room that the bonus box keeps beside the first and the last icon, and clears the next icon of three."""
    shape = mask(SUKA, WHITE[3]) if lang == "ja" else lettering("DUD", WHITE[3], SMALL)
    bands = [SKY[3], SKY[3], SKY[2], SKY[2], SKY[2], SKY[1]]
    letters = Canvas(*shape.size).bands(0, 0, *shape.size, bands, blend=0).paint(~shape.solid, CLEAR)
    return letters.outlined(BLUE[0], corners=True).at(0, 0)


@sheet("EF_LVUP")
def level_up():
    return [lettering("LV UP", ramp, outline=RED[0], bold=True).standing() for ramp in (GOLD, PINK)]


@image("EXCLAMATION_MARK00")
def exclamation():
    spikes = [(10 + (7 if n % 2 else 10.4) * math.sin(n * math.pi / 10), 9.5 + (6.6 if n % 2 else 10) * math.cos(n * math.pi / 10)) for n in range(20)]
    burst = Canvas(20, 19).polygon(spikes, GOLD[2]).ellipse(4, 4, 12, 11, GOLD[3]).outlined(ORANGE[1])
    return burst.paste_centred(mask("####\n####\n####\n####\n.##.\n.##.\n....\n.##.\n.##.", RED[2]))
