"""What surrounds the parks: trees, the river, the town, floodlights and the scoreboards."""

from kit import *
from rodovovi_mapchip._crowd import spectator
from rodovovi_mapchip._sides import add_park_tiles
from rodovovi_mapchip._terraces import pennant
from rodovovi_mapchip._verge import paving, verge
from shared.school import land
from shared.school.parts import parasol, rock, tulips
from shared.school.tiles import on_tile

SPRING, SUMMER = land.SEASONS[0], land.SEASONS[1]
# The point on the scoreboard's picture from which the game places the names, runs, lamps and clock hands.
SCORE_ORIGIN = (2, 122)
INNINGS = 10


def on_verge(model):
    model.parts[:0] = verge().parts
    return model


def shore():
    model = Model().ground(speckled(SAND, 0.25)).ground(water(), 0, 20)
    model.ground(flat(SKY[3]), 0, 19, TILE, 1).ground(speckled(GRASS, base=1), 0, 0, TILE, 5)
    return rock(model, 20, 13, 2)


def boat():
    model = Model().ground(water()).rim(3, 10, 0, 24, 11, 4, WHITE, 1.5).box(4, 11, 0, 22, 9, 1, WOOD)
    return model.sprite(spectator(5), 13, 15, 2)


def strollers(model, seed):
    for number, place in enumerate(((9, 11), (18, 17))):
        model.sprite(spectator(seed + number, standing=True), *place, 0)
    return model


def flower_bed():
    model = verge().box(3, 3, 0, 24, 24, 2, WHITE).box(5, 5, 2, 20, 20, 0.2, speckled(PINE, 0.3))
    return tulips(model, [(x, y) for x in (8, 15, 22) for y in (8, 15, 22)], (RED, GOLD, PINK, WHITE), 2)


def stall():
    model = paving().box(7, 9, 0, 16, 10, 9, stripes(RED, WHITE, 3))
    return parasol(model, 15, 18, (GOLD, WHITE), 11, 22).sprite(spectator(31, False, standing=True), 20, 3, 0)


def fountain():
    model = paving().cylinder(15, 15, 0, 13, 4, WHITE).cylinder(15, 15, 4, 11, 0.2, water(), outline=False)
    return model.cylinder(15, 15, 4, 2, 10, WHITE).dome(15, 15, 13, 6, 6, SKY)


def floodlight():
    lamps = Canvas(31, 21, INK[2]).box(0, 0, 31, 21, STONE[3])
    for x in range(2, 28, 7):
        for y in range(2, 18, 6):
            lamps.rect(x, y, 6, 5, GOLD[3], radius=1).rect(x + 1, y + 1, 2, 2, WHITE[3])
    model = paving().box(9, 9, 0, 12, 12, 5, STONE).cylinder(15, 15, 5, 3, 85, WHITE, top_radius=1.6)
    return model.sprite(lamps.outlined(), 17, 13, 86)


def scoreboard(body, trim, title, lang):
    """Faces the viewer and reaches over the next three tiles to its right.

    `title` is the board's message in Japanese and in English. It keeps to the band under the rows, since
    the stadium's name plate stands over the lower half of the board when the match opens.
    """
    left, base = SCORE_ORIGIN
    board = Canvas(240, base + 17)

    def panel(x, y, w, h, colour):
        board.rect(left + x, base + y, w, h, colour)

    def write(text, x, y, colour, font=SMALL, **how):
        board.paste(lettering(text, colour, font, **how).centred(), left + x, base + y)

    for x in (26, 114, 202):
        panel(x, -12, 8, 26, STONE[2])
        panel(x, -12, 2, 26, STONE[3])
        panel(x - 3, 12, 14, 4, STONE[1])
    board.paste(
        Canvas(236, 88, body[1]).box(0, 0, 236, 88, trim[2]).box(1, 1, 234, 86, trim[3]), left, base - 96
    )
    for team in range(2):
        y = -79 + 15 * team
        panel(5, y, 75, 14, INK[0])
        panel(213, y, 19, 14, INK[0])
        for inning in range(INNINGS):
            panel(81 + 13 * inning, y, 12, 14, INK[0])
    # The innings' numbers are the game's to write, for the board turns its page after the tenth.
    if lang == "ja":
        write("チーム", 43, -86, WHITE[2], gothic(9), spacing=0)
    else:
        write("TEAM", 43, -85, WHITE[2])
    write("R", 223, -85, GOLD[2])

    panel(185, -49, 36, 28, INK[0])
    for row, (letter, ramp) in enumerate((("B", GRASS), ("S", GOLD), ("O", RED))):
        write(letter, 191, -44 + 9 * row, ramp[2], REGULAR)
    dial = Canvas(27, 27).ellipse(0, 0, 27, 27, trim[3]).ellipse(2, 2, 23, 23, INK[0])
    for x, y in ((13, 3), (23, 13), (13, 23), (3, 13)):
        dial.dot(x, y, GOLD[3])
    board.paste(dial.centred(), left + 24, base - 35)
    panel(46, -49, 132, 17, INK[1])
    japanese, english = title
    if lang == "ja":
        write(japanese, 112, -40, GOLD, gothic(13), bold=True, spacing=0)
    else:
        write(english, 112, -40, GOLD, REGULAR, scale=2)

    board = board.outlined(grow=False)
    for x, ramp in ((60, BLUE), (114, GOLD), (168, RED)):
        board.paste(pennant(ramp), left + x, base - 116)
    return on_tile(verge()).padded(250).paste(board, 250 - left, 250 - base).trimmed()


tiles = {
    "verge": verge(),
    "meadow": land.meadow(SPRING),
    # A park looks the same in every month, and matches are played from spring to autumn: its trees wear
    # the summer's leaves rather than April's blossom.
    **{key: on_verge(land.SCENERY[key](SUMMER)) for key in ("oak", "cherry", "fir", "shrubs")},
    **{
        key: on_verge(land.SCENERY[key](SPRING))
        for key in ("red_house", "blue_house", "town_house", "town_shop")
    },
    "shore": shore(),
    "river": Model().ground(water()),
    "boat": boat(),
    "paving": paving(),
    "strollers": strollers(paving(), 20),
    "lamp": lamp_post(paving(), 15, 15),
    "flower_bed": flower_bed(),
    "stall": stall(),
    "fountain": fountain(),
    "floodlight": floodlight(),
}
SCOREBOARDS = {
    "wooden_scoreboard": (WOOD, SAND, ("プレイボール", "PLAY BALL")),
    "green_scoreboard": (PINE, WHITE, ("プレイボール", "PLAY BALL")),
    "blue_scoreboard": (BLUE, STONE, ("がんばれ！", "GO TEAM!")),
    "grand_scoreboard": (INK, GOLD, ("目指せ頂点！", "AIM HIGH!")),
}
tiles |= {key: scoreboard(*look, "ja") for key, look in SCOREBOARDS.items()}
add_park_tiles("SCENERY", tiles, english={key: scoreboard(*look, "en") for key, look in SCOREBOARDS.items()})
