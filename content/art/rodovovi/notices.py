"""The plates of the notices that slide over the school map."""

from kit import *

PENCIL = grid(
    """
    ......pp.
    .....wppp
    ....32wp.
    ...3221..
    ..3221...
    .s221....
    .ss1.....
    ks.......
    """,
    {"0123": GOLD, "p": PINK, "w": WHITE[3], "s": SAND[2], "k": INK[1]},
).outlined()


@image("TUTORIAL_FRAME")
def tutorial_frame():
    """A slip from the manager's notebook. All but 16 columns on the left and 6 on the right is stretched."""
    slip = BALLOON(160, 17).rect(1, 1, 14, 15, SKY[3]).rect(15, 1, 1, 15, SKY[1])
    return slip.rect(16, 14, 141, 1, SKY[3]).paste(PENCIL, 2, 3)


@image("MONTHREPORT_PANEL")
def month_report_panel():
    """A ledger page with three ruled lines."""
    page = PANEL(108, 42)
    for y in (14, 26):
        page.rect(4, y, 100, 1, SAND[1])
    return page
