"""How the club woos a sponsor, and how that goes."""

from kit import *
from shared.baseball import baseball
from shared.motifs import icons

BALLOONS, FLAME, PHONE, LETTER, DRESS, FLOWERS = icons("""
    ..qrr......... ......r....... ..rrrrrrrrrr.. .............. ....pp..pp.... ..pp....yy....
    .qwrrr..ccc... ......rr...... .rqqqqqqqqrrR. wwwwwwwwwwwwww ...pppwwpPP... .pwpp..ylyy...
    .qrrrR.cwccC.. .....rrr...r.. rrrR......rrRR wWwwwwwwwwwwWw ..ppppppppPP.. .pppP..yyyY.q.
    .rrrrR.ccccC.. ..r..rrrr..r.. rrRR.r..r.rRRR wwWwwwwwwwwWww ..pp.pppP.PP.. ..PP.qr.YY.qwr
    ..rRR..cccCC.. ..rrrrorrrrr.. ....rrrrrr.... wwwWwwwwwwWwww .....pppP..... ...gqwrr.g..rR
    ...R.ly.CCC... .rrrroorrrrrR. ...rrwwwwrR... wwwwWrrwrrwwww .....rrrR..... .g.grrrRg..g..
    ...Wlwyy.W.... .rrrooooorrrR. ..rrwwkkwwrR.. wwwwwrrrrrwwww ....ppppPP.... .ggg.RR.gggg..
    ...WyyyY.W.... .rrooyyooorrR. ..rrwkwwkwrR.. wwwwwwrrrwwwww ...pppppppP... ..ccgggggcC...
    ....WYY.W..... .rrooyyyoorRR. .rrrwwkkwwrRR. wwwwWwwrwWwwww ..ppppppppPP.. ...cccccCC....
    .....WW.W..... .RroyyllyorRR. .rrrrwwwwrrRR. wwWWwwwwwwWWww .pppppppppPPP. ....cccCC.....
    ......WW...... ..RroyllyoRR.. .rrrrrrrrrRRR. WWWWWWWWWWWWWW .pPppPppPpPPP. .....rrr......
    ......W....... ...RRooooRR... .RRRRRRRRRRRR. .............. .wwwwwwwwwwWW. ....rcCCr.....
""")

MOUTHS = {
    GOLD: "#......#\n########\n.######.\n..####..",
    GRASS: "........\n.######.\n........\n........",
    SKY: "........\n..####..\n.#....#.\n#......#",
}


def face(ramp, mouth):
    canvas = Canvas(18, 18).ball(0, 0, 18, 18, ramp).rect(5, 5, 2, 3, INK[1]).rect(11, 5, 2, 3, INK[1])
    return canvas.paste(mask(mouth, RED[0]), 5, 10).outlined()


add_image("ICON_SPONSOR_RESULT", row_of([face(*look) for look in MOUTHS.items()]))
add_image("ICON_SPONSOR_ITEM", row_of([BALLOONS, baseball(14), FLAME, PHONE, LETTER, DRESS, FLOWERS], cell=(18, 18)))
add_image("ICON_SPONSOR_CHECK", Canvas(13, 13).ball(0, 0, 13, 13, RED).lines([(4, 7), (6, 9), (10, 5)], WHITE[3], 2).outlined())
