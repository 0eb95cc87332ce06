"""The icons of parameters, points, skills, money and the like."""

from kit import *
from shared.motifs import (
    LEGEND, MEGAPHONE, RESEARCH, RESEARCH_RAMPS, STATUS, calendar_leaf, coin, icons, on_tile,
)  # fmt: skip

# The parameters in the order of the sheet: stamina, running, wits, ball speed, control, power, contact, breaking.
STATUS_ORDER = (0, 3, 7, 4, 5, 2, 1, 6)

STATUS_MINI = icons("""
    .rr.rr. .bb.... .lyyy.. ...o... ..rrr.. ..ss... ww...tt .cccc..
    rqrrrrR .bbb... lwlyyy. oooyo.. .rwwwr. .sssS.. wW..ttT cc..cC.
    rrrrrrR .bwbb.. lyyyyY. .oywww. rwrrrwR .ss.... ...ttT. c...CCC
    .rrrrR. .bbwbb. .yyyY.. oywrwww rwrwrwR ss..ss. ..ttT.. c....C.
    ..rrR.. bbbbbbb ..yY... .oywrwW rwrrrwR sssssss .ttT... ....ww.
    ...R... BBBBBBB ..WW... oOOwWW. .RwwwR. ssssssS ktT.... ...wrww
    ....... wwwwwww ..WW... ....... ..RRR.. .SSSSS. kk..... ....wW.
""")

STAR, PADLOCK = icons("""
    ...w... ..WWW..
    ..www.. .W...W.
    wwwwwww .W...W.
    .wwwww. yyyyyyY
    ..www.. yyykyyY
    .ww.ww. yyykyyY
    .w...w. YYYYYYY
""")

HOUSE, DORMITORY, RECOVER, POT, THUMB = icons("""
    .....cC...... ..rrrrrrrrr.. ............. ...W...W..... ......ss.....
    ...cccCCC.... .rqqqqqqqqrR. ..ppp...ppp.. ....W...W.... .....sss.....
    .cccccCCCCC.. rrrrrrrrrrrRR .pwwpp.ppppP. ...W...W..... .....sss.....
    ccccccCCCCCC. .wwwwwwwwwwW. .pwpppwppppP. ......k...... ....sssS.....
    .wwwwwwwwwW.. .wyywyywyywW. .pppppwppppP. ..qqqqqqrrr.. bb.ssssssssS.
    .wccwwwTTwW.. .wyywyywyywW. .pppwwwwwpPP. .RRRRRRRRRRR. bbsssssssSSS.
    .wccwwwTTwW.. .wwwwwwwwwwW. ..ppppwppPP.. krqrrrrrrrRRk bbssssssssss.
    .wwwwwwTTwW.. .wyywTTwyywW. ...pppwpPP... .rqrrrrrrrRR. bbsssssssSSS.
    .wwwwwwTTwW.. .wyywTTwyywW. ....pppPP.... .rrrrrrrrrRR. BBSsssssssS..
    gggggggggggG. .wwwwTTwwwwW. .....pPP..... .rrrrrrrrRRR. BB.SSSSSSSS..
    ............. WWWWWWWWWWWWW ......P...... ..RRRRRRRRR.. .............
""")

# Outs made: a lit out lamp of the count board, crossed through.
OUT_LAMP = grid("""
    ..RRRRRR..
    .RqqrrrrR.
    RqwwrrwwrR
    RqrwwwwrrR
    RrrrwwrrrR
    RrrwwwwrrR
    RrwwrrwwrR
    RrrrrrrrRR
    .RrrrrrRR.
    ..RRRRRR..
""", LEGEND).outlined(RED[0])


def ringed(icon):
    return Canvas(15, 15).paste_centred(icon.outlined(WHITE[3]))


POINTS = [*RESEARCH, coin(9)]
add_image("ICON_STATUS", row_of([on_tile(STATUS[n], SAND) for n in STATUS_ORDER]))
add_image("ICON_STATUS_MINI", row_of(STATUS_MINI))
add_image("ICON_RESEARCH", row_of([
    *POINTS,
    *(on_tile(icon, WHITE) for icon in POINTS),
    *(on_tile(icon, ramp) for icon, ramp in zip(POINTS, (*RESEARCH_RAMPS, ORANGE))),
], columns=len(POINTS), cell=(15, 15)))
add_image("ICON_RESEARCH01", row_of([*POINTS, *map(ringed, POINTS)], columns=len(POINTS), cell=(15, 15)))
add_image("ICON_SEMESTER", row_of([calendar_leaf(n + 1, ramp) for n, ramp in enumerate((PINK, ORANGE, SKY))], cell=(16, 16)))
add_image("ICON_MONEY", coin(9))
add_image("ICON_MONEY01", Canvas(14, 13).paste(coin(8), 4, 0).paste(coin(9), 0, 2))
add_image("ICON_MEGAPHONE", Canvas(13, 12).paste_centred(MEGAPHONE))
add_image("ICON_BONTAI", Canvas(12, 12).paste_centred(OUT_LAMP))
add_image("ICON_TENANT", Canvas(16, 16).paste_centred(HOUSE))
add_image("ICON_DORMITORY", Canvas(16, 16).paste_centred(DORMITORY))
add_image("ICON_RECOVER", Canvas(15, 15).paste_centred(RECOVER))
add_image("ICON_COOKING", Canvas(15, 15).paste_centred(POT))
add_image("ICON_BUILDTAB", Canvas(15, 15).paste_centred(HOUSE))
add_image("ICON_PLAYERINFO", Canvas(18, 18).paste_centred(THUMB, 0, -2))


@image("ICON_SKILL")
def skills():
    """Nothing, an empty slot, a locked slot, then the skill styles."""
    def gem(ramp):
        star = STAR.swapped({WHITE[0]: ramp[1]})
        return Canvas(10, 10).rect(0, 0, 10, 10, ramp[2], radius=2).paste_centred(star).outlined(ramp[0])

    styles = [gem(ramp) for ramp in (RED, BLUE, PINE, ORANGE, PURPLE, GOLD, PINK, SKY, WOOD)]
    return row_of([Canvas(12, 12), well(12, 12, STONE), PADLOCK, *styles], cell=(12, 12))


@image("ICON_SPECIALTY")
def aptitudes():
    """Good, fair and poor."""
    good = Canvas(10, 10).ellipse(0, 0, 10, 10, RED[2]).ellipse(1, 1, 8, 8, WHITE[3]).ellipse(2, 2, 6, 6, RED[2]).ellipse(4, 4, 2, 2, WHITE[3])
    fair = Canvas(10, 10).ellipse(0, 0, 10, 10, PINE[2]).ellipse(2, 2, 6, 6, WHITE[3])
    poor = Canvas(10, 10).polygon([(5, -0.6), (10.3, 10), (-0.3, 10)], BLUE[2]).polygon([(5, 3.4), (7.3, 8), (2.7, 8)], WHITE[3])
    return row_of([good, fair, poor])
