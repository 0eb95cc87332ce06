"""The gauges. Most pictures hold an empty frame with the fill below it; meters.cpp cuts them up."""

from kit import *

# Stamina, speed, wits, batting, pitching, then the levels of pitcher, catcher, fielder and batter.
PARAMETER_RAMPS = [ORANGE, SKY, GRASS, RED, BLUE, PURPLE, PINK, PINE, GOLD]
# Study, sports, play and nature, in the rows that the school's information window also uses.
SCHOOL_POINT_RAMPS = [PARAMETER_RAMPS[row] for row in (3, 1, 8, 2)]


def fill(width, height, ramp):
    bar = Canvas(width, height, ramp[2]).rect(0, 0, width, max(height // 3, 1), ramp[3])
    return bar.rect(0, height - 1, width, 1, ramp[1]) if height > 2 else bar


def trough(width, height, rim):
    """An empty gauge whose hollow begins `rim` pixels in."""
    frame = Canvas(width, height).rect(0, 0, width, height, INK[1], radius=2 if rim > 1 else 0)
    frame.rect(1, 1, width - 2, height - 2, WHITE[3]).rect(1, height - 2, width - 2, 1, WHITE[1])
    if rim > 2:
        frame.rect(2, 2, width - 4, height - 4, INK[1])
    inner = width - 2 * rim
    return frame.rect(rim, rim, inner, height - 2 * rim, INK[3]).rect(rim, rim, inner, 1, INK[2])


def stacked(*rows):
    """Each row is a canvas and its distance from the left edge."""
    sheet = Canvas(max(x + row.width for row, x in rows), sum(row.height for row, _ in rows))
    y = 0
    for row, x in rows:
        sheet.paste(row, x, y)
        y += row.height
    return sheet


add_image("METER_STATUS", stacked((trough(34, 10, 2), 0), (fill(30, 6, GRASS), 2)))
add_image("METER_PARAM_FRAME", trough(44, 12, 3))
add_image("METER_PARAM_FILL", row_of([fill(37, 6, ramp) for ramp in PARAMETER_RAMPS], columns=1))
add_image("METER_PARAM_MINI", stacked((trough(23, 6, 1), 0), (fill(21, 4, RED), 1), (fill(21, 4, SKY), 1)))
add_image("METER_TRAINING_FRAME", trough(50, 8, 1))
add_image("METER_ENERGY", stacked((trough(37, 6, 1).shadowed(), 0), (fill(35, 4, GOLD), 1)))
add_image("METER_STUDY", stacked((trough(29, 7, 2), 0), (fill(25, 3, SKY), 0)))
add_image("METER_EXP_FRAME", trough(29, 7, 2).swapped({WHITE: GOLD}))
add_image("METER_EXP_FILL", row_of([fill(25, 3, ramp) for ramp in PARAMETER_RAMPS], columns=1))
add_image("METER_ASSIST_PLAIN_FRAME", Canvas(36, 11).paste(trough(26, 9, 2), 5, 1))
add_image("METER_ASSIST_FILL", row_of([fill(22, 5, GOLD), fill(22, 5, PINK)], columns=1))
add_image("METER_ASSIST_MAX", lettering("MAX", GOLD[3], SMALL, outline=RED[1]))
add_image(
    "METER_SCHOOL_POINT",
    stacked(
        (trough(21, 6, 2).rect(2, 2, 18, 2, INK[2]), 0),
        *((fill(18, 2, ramp), 1) for ramp in SCHOOL_POINT_RAMPS),
    ),
)


@image("METER_ACTIVITY")
def activity():
    stripes = fill(116, 5, GRASS)
    x, y = stripes.coordinates()
    return stacked((trough(120, 9, 2), 0), (stripes.paint(((x + y) % 8 < 3) & (y < 4), GOLD[3]), 0))


@image("METER_ASSISTBAR")
def tug_of_cheers():
    """The rivals' red fills the frame, and the club's blue is drawn over it."""

    def chevrons(ramp, lean):
        bar = fill(164, 11, ramp)
        x, y = bar.coordinates()
        return bar.paint(((x + lean * abs(y - 5)) % 12 < 3) & (y > 2) & (y < 10), ramp[3])

    return stacked((Canvas(166, 13, INK[0]).paste(chevrons(RED, -1), 1, 1), 0), (chevrons(BLUE, 1), 1))


@image("METER_ASSIST_FRAME")
def megaphone_gauge():
    megaphone = """
        .......3w
        .....332w
        ...33222w
        ww322222w
        ww222221w
        ...11211w
        ...1.111w
        ...1...1w
        """
    horn = grid(megaphone, {"0123": RED, "w": WHITE[3]}).outlined(RED[0])
    return Canvas(38, 11).paste(trough(26, 9, 2), 10, 1).paste(horn, 0, 0)


def battery(width, height, cap):
    """An upright gauge with a cap `cap` pixels high."""
    canvas = Canvas(width, height).rect(width // 2 - 3, 0, 6, cap + 1, INK[1])
    return canvas.rect(width // 2 - 2, 1, 4, cap, STONE[3]).paste(trough(width, height - cap, 2), 0, cap)


def charge(width, height):
    column = Canvas(width, height, GRASS[2]).rect(1, 0, width // 4, height, GRASS[3])
    column.rect(width - 1, 0, 1, height, GRASS[1])
    for y in range(height - 5, 0, -4 if height > 10 else -height):
        column.rect(0, y, width, 1, GRASS[1])
    return column


@image("METER_PHYSICAL")
def stamina():
    """The case, its empty tube, and the full tube."""
    case = battery(14, 27, 2)
    tube = case.cropped(2, 4, 10, 21).at(0, 0)
    return Canvas(40, 27).paste(case).paste(tube, 16, 4).paste(charge(10, 21), 30, 4)


@image("METER_PHYSICAL_MINI")
def small_stamina():
    return Canvas(18, 15).paste(battery(10, 15, 1)).paste(charge(6, 10), 12, 5)


@sheet("METER_DORMITORY")
def dormitory_cells():
    """Empty, blue and yellow; neighbours share an edge."""
    cells = [Canvas(5, 5, INK[3]), fill(5, 5, SKY), fill(5, 5, GOLD)]
    return [cell.outlined(INK[1], corners=True) for cell in cells]


@image("METER_TRAINING_UP")
def rising_bars():
    """Five steps, lit and unlit."""

    def bars(ramps):
        canvas = Canvas(19, 11)
        for step, ramp in enumerate(ramps):
            top = 8 - 2 * step
            canvas.rect(4 * step, top, 3, 11 - top, ramp[1]).rect(4 * step, top, 2, 10 - top, ramp[2])
        return canvas

    return row_of([bars([SKY, GRASS, GOLD, ORANGE, RED]), bars([STONE] * 5)], columns=1)
