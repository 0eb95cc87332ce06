"""Checks that the school can be walked into, and stays walled through every extension."""

from compilers.maps import MapSource
from problems import ContentError

FIRST_MEMBER_APPEAR_POINT = 2
SIDES = ((1, 0), (-1, 0), (0, 1), (0, -1))


def check_content(content):
    path = content.folder / "maps/mapMain01.map"
    if not path.exists():
        return
    source = MapSource(content)
    source.read(content.where(path).path, path.read_text(encoding="utf-8").splitlines())
    types = content.tables.rows("mapchip_main")
    words = {
        (x, y): set(f"{types[tile]['flags']} {types[tile]['special']}".split())
        for y, row in enumerate(reversed(source.rows))
        for x, tile in enumerate(row)
    }
    grounds = {place for place, said in words.items() if "outside" not in said}
    with content.problems.at(content.where(path)):
        check_appear_points(source.points["appear"], words, grounds)
        check_extensions(content, words, grounds)


def check_appear_points(points, words, grounds):
    if len(points) <= FIRST_MEMBER_APPEAR_POINT:
        raise ContentError(f"needs {FIRST_MEMBER_APPEAR_POINT + 1} appear points")
    reached, waiting = set(grounds), list(grounds)
    while waiting:
        x, y = waiting.pop()
        for place in ((x + dx, y + dy) for dx, dy in SIDES):
            if place not in reached and "open" in words.get(place, ()):
                reached.add(place)
                waiting.append(place)
    for x, y in points:
        if (x, y) not in reached:
            raise ContentError(f"nobody can walk from appear {x} {y} to the grounds")


def check_extensions(content, words, grounds):
    def having(word):
        if places := [place for place, said in words.items() if word in said]:
            return places
        raise ContentError(f"needs a {word} tile")

    having("south_east_corner")
    bases = {"north": max(having("north_wall")), "west": min(having("west_wall"), key=lambda place: place[1])}
    for row in content.tables.rows("extension"):
        right, bottom = (base + offset for base, offset in zip(bases[row["base"]], row.values["offset"]))
        land = {
            (right - i, bottom + j) for i in range(row.values["width"]) for j in range(row.values["height"])
        }
        ring = {(x + dx, y + dy) for x, y in land for dx, dy in SIDES} - land
        if not ring & grounds:
            raise ContentError(f'extension "{row["key"]}" does not touch the grounds')
        for x, y in sorted(ring - grounds):
            if "becomes_wall" not in words.get((x, y), ()):
                raise ContentError(f'tile {x} {y} cannot become the wall of extension "{row["key"]}"')
        grounds = grounds | land
