"""The icons that the tables of pitches, trainings, personalities and club activities choose from."""

from kit import *
from rodovovi._pitches import PITCHES
from shared.baseball import baseball
from shared.motifs import RESEARCH, STATUS, icons, on_tile


def named(names, rows):
    return dict(zip(names.split(), icons(rows), strict=True))


THINGS = named(
    "dumbbell tyre glove mask net stopwatch mat book cone broom pot",
    """
    ........... ...kkkkk... ...t.t.t... ...WWWWW... WWWWWWWWWWW ....rrr.... ........... .bbbbbbbbb. .....o..... .........T. ..W...W....
    ........... ..kWWWWWk.. ..tTtTtTt.. ..WbbbbbW.. WgGgGgGgGgW .....W...W. ........... BbbwwwwwbbB ....ooO.... ........T.. ...W...W...
    .kk.....kk. .kWkkkkkWk. ..tTtTtTt.. .WbWWWWWbW. WGgGgGgGgGW ...bbbbbW.. .......ppp. BbbbbbbbbbB ....ooO.... .......T... .....k.....
    kWk.....kWk kWkk...kkkk t.ttttttT.. .WbkkkkkbW. WgGgwwGgGgW ..bwwkwwb.. ......pPPpP BbbwwwbbbbB ...wwwwW... ......T.... .qqqqqqrrr.
    kWkWWWWWkWk kWk.....kkk ttttwwttT.. .WWWWWWWWW. WGgGwWgGgGW .bwwwkwwwB. ppppppppPpP BbbbbbbbbbB ...ooooO... ....rr..... RRRRRRRRRRR
    kkkWWWWWkkk kWk.....kkk tttwrwwtT.. .WbkkkkkbW. WgGgGgGgGgW .bwwwkkkwB. pwppppppppP BbbbbbbbbbB ..ooooooO.. ..llyrr.... .rqrrrrrRR.
    kkk.....kkk kkk.....kkk .tttwWtTT.. .WbWWWWWbW. WGgGgGgGgGW .bwwwwwwwB. pppppppppP. BbbbbbbbbbB ..wwwwwWW.. .llyyyY.... .rqrrrrrRR.
    .kk.....kk. .kkk...kkk. ..ttttTT... ..WbbbbbW.. WWWWWWWWWWW ..BwwwwwB.. PPPPPPPPP.. BwwwwwwwwwW .oooooooOO. llyyyyY.... .rrrrrrRRR.
    ........... ..kkkkkkk.. ...TTTT.... ...WWWWW... W.........W ...BBBBB... ........... .BBBBBBBBB. OOOOOOOOOOO .y.yYY..... ..RRRRRRR..
    """,
)

OUTINGS = named(
    "flag popper tent poster camera",
    """
    Trrrrr..... ...y..p..c. .....r..... wwwwwrwwwww ...WWW..r..
    Trqrrrrrr.. .c...y..... .....T..... wccccccccCw kkkkkkkkkkk
    Trrwwrrrrrr ...r...y..p ....ooO.... wccyycccCCw kWkkWWWkkkk
    TrrwwrrrrR. ..yr..c.... ...oooOO... wccyyccgCCw kkkWcwcWkkk
    TrrrrrRR... ..yyrr...y. ..oookOOO.. wcgccggggCw kkkWccCWkkk
    TRRRR...... .ryyyrr.... .oookkkOOO. wgggggggggw kkkWcCCWkkk
    T.......... .rryyY..p.. ooookkkOOOO wwwwwwwwwww kkkkWWWkkkk
    T.......... yyrRY...... oookkkkkOOO wkkkwkkwkkw kkkkkkkkkkk
    T.......... YYR........ ggggggggggg WWWWWWWWWWW ...........
    """,
)

# Eyes above, mouth below, on a face of 12 x 12.
EXPRESSIONS = {
    "cheerful": (GOLD, "........ .#....#. .#....#. ........ .######. ..####.."),
    "fiery": (RED, "##....## .##..##. .#....#. ........ ..####.. ..####.."),
    "cool": (SKY, "######## ###..### .#....#. ........ ....###. ........"),
    "earnest": (BLUE, "###..### #.####.# ###..### ........ ..####.. ........"),
    "easygoing": (GRASS, "........ ###..### ........ ........ ..#..#.. ...##..."),
    "shy": (PINK, "........ ..#..#.. ..#..#.. r......r r..##..r ........"),
    "gentle": (SKIN, ".#....#. #.#..#.# ........ ........ .#....#. ..####.."),
    "cheeky": (ORANGE, ".#...... .#...### ........ .######. ....rr.. ....rr.."),
    "timid": (WHITE, ".#....#. #......# .#....#. ........ ..#.#.#. .#.#.#.."),
    "stubborn": (WOOD, "###..### .#....#. ........ ..####.. .#....#. ........"),
    "hungry": (ORANGE, ".#....#. #.#..#.# ........ .######. .#rrrr#. ..####.."),
    "sleepy": (PURPLE, "........ #.#..#.# .#....#. ........ ...##... ...##..."),
    "proud": (GOLD, ".w....w. www..www .w....w. ........ #......# .######."),
    "mysterious": (PURPLE, "###..... #w#...#. ###..... ........ ..#..#.. ...##..."),
    "tearful": (SKY, "###..### .w....w. .w....w. .w.##.w. ..#..#.. ........"),
    "romantic": (PINK, "r.r..r.r rrr..rrr .r....r. ........ ..#..#.. ...##..."),
    "sharp": (PINE, "#......# .##..##. ........ ......#. ..####.. ........"),
    "surprised": (SAND, "##....## ##....## ........ ...##... ..#rr#.. ...##..."),
    "tough": (STONE, "##....## .##..##. ........ .######. .#wwww#. .######."),
    "lucky": (GRASS, ".#...##. .#..#... .....##. ........ .#....#. ..####.."),
    "studious": (SAND, "###..### #w####w# ###..### ........ ...##... ........"),
    "scrappy": (ORANGE, "##....## .##..##. .#....#. ......ww .####.ww ..#w#..."),
    "frosty": (WHITE, "........ .#....#. .#.rr.#. ...rr... .#....#. ..####.."),
    "sunny": (BLUE, ".#....#. #.#..#.# ........ #wwwwww# .#wwww#. ..####.."),
    "rugged": (PINE, "###..### ........ .#....#. r......r .######. ..#ww#.."),
}

ACTIVITY_LEVELS = (WHITE, GRASS, SKY, PURPLE, GOLD)


def pitch(dx, dy, ramp):
    tip = (7.5 + 6.4 * dx / (1.3 if dy else 1), 7.5 + 6.4 * dy / (1.3 if dx else 1))
    back = (7.5 + dx * (0.5 if dy else 1.5), 7.5 + dy * (0.5 if dx else 1.5))
    spread = 3.6 if dx and dy else 5
    wings = [(back[0] + side * spread * dy, back[1] - side * spread * dx) for side in (1, -1)]
    tile = plate(15, 15, ramp).polygon([tip, *wings], WHITE[3])
    return tile.paste(baseball(7).centred(), 7 - 3 * dx, 7 - 3 * dy)


def expression(ramp, rows):
    features = grid(rows.replace(" ", "\n"), {"#": INK[0], "r": RED[1], "w": WHITE[3]})
    return Canvas(12, 12).ball(0, 0, 12, 12, ramp).paste(features, 2, 3).outlined()


def publish(picture, names, cells, size, columns=None):
    add_image(picture, row_of(list(cells.values()), columns, (size, size)))
    export(names, list(cells))


publish("ICON_BREAKBALL", "pitch_icons", {name: pitch(*way) for name, way in PITCHES.items()} | {"none": well(15, 15, STONE)}, 15, 10)
publish("ICON_PERSONALITY", "personality_icons", {name: expression(*look) for name, look in EXPRESSIONS.items()}, 14, 10)

TRAININGS = THINGS | {"bat": STATUS[1], "shoe": STATUS[3], "ball": baseball(11), "target": STATUS[5], "tent": OUTINGS["tent"]}
publish("ICON_TRAINING", "training_icons", {name: on_tile(icon, SKY) for name, icon in TRAININGS.items()}, 15)

# A row for each level. The last four columns are the activities for study, sports, play and nature.
ACTIVITIES = OUTINGS | {name: THINGS[name] for name in ("broom", "pot")} | dict(zip(("study", "sports", "play", "nature"), RESEARCH))
add_image("ICON_CLUBACTIVITY", row_of([on_tile(icon, ramp, 16) for ramp in ACTIVITY_LEVELS for icon in ACTIVITIES.values()], 11))
export("activity_icons", list(ACTIVITIES))
