"""Checks that each ball park keeps the ball in, and has the benches and scoreboard that a match looks for."""

from compilers.maps import read_map
from problems import ContentError

SIDES = ((1, 0), (-1, 0), (0, 1), (0, -1))


def check_content(content):
    for path in sorted((content.folder / "maps").glob("map0*.map")):
        with content.problems.at(content.where(path)):
            source = read_map(content, path)
            types = content.tables.rows("mapchip_match")
            flags = {place: types[tile]["flags"].split() for place, tile in source.tiles().items()}
            field = enclosed_field(tuple(source.points["home"][0]), flags)
            check_benches({place for place in flags if "bench" in flags[place]}, field)
            if not any("score" in words for words in flags.values()):
                raise ContentError("needs a scoreboard")


def enclosed_field(home, flags):
    field, waiting = {home}, [home]
    while waiting:
        x, y = waiting.pop()
        for place in ((x + dx, y + dy) for dx, dy in SIDES):
            words = flags.get(place, ())
            if "field" not in words and "fence" not in words:
                raise ContentError(f"the field is open beside {x} {y}")
            if "field" in words and place not in field:
                field.add(place)
                waiting.append(place)
    return field


def check_benches(benches, field):
    """The game finds one bench at the least x, running along y, and the other at the least y, along x."""
    if not benches or not benches <= field:
        raise ContentError("needs its benches on the field")
    length = len(benches) // 2
    (west_x, west_y), (south_x, south_y) = min(benches), min(benches, key=lambda place: place[::-1])
    west = {(west_x, west_y + n) for n in range(length)}
    south = {(south_x + n, south_y) for n in range(length)}
    if benches != west | south:
        raise ContentError("needs two straight benches of one length")
