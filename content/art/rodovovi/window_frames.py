"""What windows are made of: the page, the hint plate, the title bar, the corners of panels, the popup bar
and the button."""

from kit import *


@image("SUBWINDOW_BACK", pack="rodovovi_com")
def page():
    """Stretched to each window's size, so it has a rim and no pattern."""
    canvas = Canvas(160, 120, SAND[3])
    canvas.rect(0, 118, 160, 2, SAND[2]).rect(158, 0, 2, 120, SAND[2])
    return canvas.rect(0, 0, 160, 2, WHITE[3]).rect(0, 0, 2, 118, WHITE[3])


@image("HINT_PLATE", pack="rodovovi_com")
def hint_plate():
    """Dark, for the white hints at the foot of a window, which the light page would swallow. Stretched from
    its five-pixel rims. Nearly black, which the red hint needs as much as the white ones."""
    plate = Canvas(20, 20).rect(0, 0, 20, 20, INK[1], radius=4).rect(1, 1, 18, 18, INK[0], radius=3)
    return plate.rect(3, 1, 14, 1, INK[1])


@image("SUBWINDOW_BAR")
def title():
    """Light, for dark blue titles. Plain at the ends, where the page arrows lie."""
    bar = Canvas(230, 19).bands(0, 0, 230, 19, [SKY[3], SKY[3], SKY[3], SKY[2]], blend=3)
    bar.rect(0, 1, 230, 1, WHITE[3]).rect(0, 16, 230, 1, SKY[2]).rect(0, 17, 230, 1, SKY[1])
    return bar.box(0, 0, 230, 19, SKY[0])


def corners(top_left, inside):
    """Clockwise from the top left. With `inside`, each is placed by the panel's own corner."""
    size = top_left.width
    pieces = [top_left, top_left.flipped(), top_left.flipped().upside_down(), top_left.upside_down()]
    origins = [(0, 0), (size, 0), (size, size), (0, size)] if inside else [(0, 0)] * 4
    return [piece.at(*origin) for piece, origin in zip(pieces, origins)]


@sheet("SUBWINDOW_CONNER")
def panel_corners():
    rows = """
        .ssss
        sbbww
        sbbws
        swwww
        swsww
        """
    return corners(grid(rows, s=STONE[2], b=SKY[1], w=WHITE[3]), inside=True)


@sheet("SUBWINDOW_CONNER01")
def talk_corners():
    """Four corners, then the tail that points at the speaker."""
    rows = """
        .iii
        iiss
        isww
        isww
        """
    tail = """
        swwwwwwws
        iwwwwwwsi
        .iwwwwwsi
        ..iwwwwsi
        ...iiwwsi
        .....iisi
        .......ii
        """
    colours = {"i": INK[2], "s": STONE[3], "w": WHITE[3]}
    return corners(grid(rows, **colours), inside=True) + [grid(tail, **colours).at(4, 1)]


@sheet("MENU_CONNER")
def menu_corners():
    rows = """
        ..ww
        .wii
        wiis
        wisi
        """
    return corners(grid(rows, w=WHITE[3], i=INK[1], s=STONE[2]), inside=False)


@image("HELP_BAR")
def help_bar():
    """Its last row is a shadow, which the build mode's box leaves off."""
    bar = Canvas(162, 19).rect(1, 2, 161, 17, SHADOW, radius=4).rect(0, 0, 162, 18, ORANGE[0], radius=4)
    bar.rect(1, 1, 160, 16, ORANGE[3], radius=3)
    return bar.rect(2, 2, 158, 14, SAND[3], radius=2).rect(3, 2, 156, 7, WHITE[3])


@image("SELECT_BUTTON")
def select_button():
    """At rest, and below it selected; both carry a white label."""

    def body(ramp, rim):
        canvas = Canvas(73, 21).rect(0, 2, 73, 19, SHADOW, radius=5).rect(0, 0, 73, 20, ramp[0], radius=5)
        canvas.rect(1, 1, 71, 18, ramp[1], radius=4).rect(1, 1, 71, 16, rim, radius=4)
        return canvas.rect(2, 2, 69, 15, ramp[2], radius=3).rect(4, 3, 1, 2, WHITE[3]).dot(3, 4, WHITE[3])

    return row_of([body(BLUE, BLUE[3]), body(ORANGE, GOLD[3])], columns=1)
