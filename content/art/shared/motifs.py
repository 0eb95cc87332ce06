"""The emblems that mean the same wherever they appear: in a line of text, on a list, on a button."""

from kit import *

LEGEND = {
    "w": WHITE[3], "W": WHITE[1], "r": RED[2], "R": RED[1], "q": RED[3], "b": BLUE[2], "B": BLUE[1], "y": GOLD[2],
    "Y": GOLD[1], "l": GOLD[3], "g": GRASS[2], "G": PINE[2], "o": ORANGE[2], "O": ORANGE[1], "t": WOOD[3],
    "T": WOOD[2], "k": INK[1], "p": PINK[2], "P": PINK[1], "s": SKIN[2], "S": SKIN[1], "c": SKY[2], "C": SKY[1],
}


def icons(rows):
    """Pictures written side by side, a space apart, each outlined."""
    columns = zip(*(line.split() for line in rows.strip().split("\n")), strict=True)
    return [grid("\n".join(column), LEGEND).outlined().at(0, 0) for column in columns]


def on_tile(icon, ramp, size=15):
    tile = Canvas(size, size).rect(0, 0, size, size, ramp[1], radius=2).rect(1, 1, size - 2, size - 2, ramp[3], radius=1)
    return tile.paste_centred(icon)


# Study, sports, play, nature.
RESEARCH = icons("""
    .......pp ...www... ....ppppp .....gggg
    ......WpP .rwwwwwr. ...pppppP ...gggggG
    .....ylW. .wrwwwrw. ...pP...P ..ggggGgG
    ....ylyY. wwrwwwrwW ...p....P .ggggGggG
    ...ylyY.. wwrwwwrwW ...p....P .gggGggG.
    ..ylyY... wwrwwwrWW ...p..ppP .ggGgggG.
    .ssyY.... .wrwwWrW. .ppp.pppP .gGggGG..
    .sss..... .rWWWWWr. pppP..PP. .GGGG....
    k........ ...WWW... .PP...... G........
""")
RESEARCH_RAMPS = (BLUE, RED, GOLD, GRASS)

# Stamina, contact, power, running, ball speed, control, breaking balls, wits.
STATUS = icons("""
    .rr...rr. .......tt ...ss.... .bb...... ....o.... ..rrrrr.. ..cccc... ..lyyyy..
    rqqr.rrrR ww....ttT ..sssS... .bbbb.... ..ooyo... .rwwwwwr. .cc..cC.. .lwlyyyy.
    rqrrrrrrR wW...ttTT ..ssS.... .bwbb.... oooywww.. rwwrrrwwR cc....C.. .llyyyyY.
    rrrrrrrrR ....ttTT. .ss...... .bbwbb... .oywrwww. rwrwwwrwR c...CCCCC .yyyyyyY.
    .rrrrrrR. ...ttTT.. .ss..sss. .bbbwbbb. oyywwrwW. rwrwrwrwR c....CCC. .yyyyyYY.
    ..rrrrR.. ..ttT.... sssssssss bbbbbbbbb .oywwrwW. rwrwwwrwR ......C.. ..yyyYY..
    ...rrR... .tT...... ssssssssS BBBBBBBBB ooOywWW.. rwwrrrwwR .....ww.. ...yYY...
    ....R.... kk....... sssssssSS wwwwwwwww ..OOO.... .RwwwwwR. ....wrww. ...WWW...
    ......... kk....... .SSSSSSS. .k.k..k.k ......... ..RRRRR.. .....wW.. ....W....
""")

# Spring, summer, autumn, winter.
SEASONS = icons("""
    ....pp.pp.... ......o...... ......o...... ......c......
    ....ppppp.... ..o...o...o.. .....ooO..... ....c.c.c....
    ....ppppp.... ...o.....o... ..o..ooO..O.. .....ccc.....
    .ppp.ppp.ppp. .....lyy..... ..oo.ooO.OO.. .c.c..c..c.c.
    pppppPpPppppp ....llyyy.... ...ooorOOO... ..cc..w..cc..
    .pppppypppppP ...llyyyyy... oo..oorOO..OO .cccc.w.cccc.
    ppppPyyyPpppP oo.lyyyyyo.oo .oooorrrOOOO. .....www.....
    .PP.ppypp.PP. ...yyyyyyo... ..ooorrrOOO.. .CCCC.w.CCCC.
    ...ppPpPpp... ....yyyoo.... ....oorOO.... ..CC..w..CC..
    ..pppp.pppp.. .....ooo..... ...ooO.OOO... .C.C..C..C.C.
    ..pppP.pppP.. ...o.....o... ..oO..T..OO.. .....CCC.....
    ..p.PP.PP.P.. ..o...o...o.. ......T...... ....C.C.C....
    ............. ......o...... ......T...... ......C......
""")

# An easy, a fair and a gruelling practice.
FACES = icons("""
    ..ggggg.. ..yyyyy.. ..qqqqq.c
    .ggggggg. .yyyyyyy. .qqqqqqcc
    ggkgggkgg yykyyykyy qkkqqqkkC
    ggkgggkgg yykyyykyy qqqkqkqqq
    ggggggggg yyyyyyyyy qqqqqqqqq
    ggkgggkgG yyyyyyyyY qqqkkkqqr
    .ggkkkgG. .yykkkyY. .qkqqqkr.
    ..GGGGG.. ..YYYYY.. ..rrrrr..
""")

MEGAPHONE = grid("""
    .......qr.
    ....qqqrrw
    yyqqrrrrrw
    YYrrrrrrRw
    ..k.RRRRRW
    ..k....RR.
""", LEGEND).outlined().at(0, 0)


def coin(size):
    canvas = Canvas(size, size).ball(0, 0, size, size, GOLD)
    return canvas.rect(size // 2, 2, 1, size - 4, GOLD[1]).outlined().at(0, 0)


def calendar_leaf(number, ramp):
    leaf = Canvas(13, 13, WHITE[3]).rect(0, 0, 13, 3, ramp[2]).dot(3, 1, WHITE[3]).dot(9, 1, WHITE[3])
    return leaf.paste_centred(lettering(str(number), ramp[1], bold=True), 0, 2).outlined(ramp[0]).at(0, 0)
