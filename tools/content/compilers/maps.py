"""Compiles content/maps/<name>.map, a character grid with a legend, into <name>.gmap."""

import formats
from problems import ContentError, Where
from sources import parse_int, unknown

TILE_TABLES = {"school": "mapchip_main", "park": "mapchip_match"}
POINT_SIZES = {
    "school": {"move": 2, "facility": 2, "appear": 2, "court": 2},
    "park": {"home": 2, "object": 3},
}
MOVE_POINTS = 8


def compile_content(content):
    for path in sorted((content.folder / "maps").glob("*.map")):
        with content.problems.at(content.where(path)):
            content.add_entry("rodovovi_map", f"{path.stem}.gmap", read_map(content, path).encode())


def read_map(content, path):
    source = MapSource(content)
    source.read(content.where(path).path, path.read_text(encoding="utf-8").splitlines())
    return source


class MapSource:
    def __init__(self, content):
        self.content = content
        self.kind = None
        self.legend, self.rows, self.points = {}, [], {}

    def read(self, name, lines):
        for number, line in enumerate(lines, 1):
            try:
                if line.startswith("|"):
                    self._read_row(line[1:])
                elif line.strip() and not line.startswith("#"):
                    self._read_statement(*line.split())
            except ContentError as error:
                raise ContentError(str(error), Where(name, number)) from None

    def tiles(self):
        """{(x, y): tile id}, in the order in which the game visits them."""
        top = len(self.rows) - 1
        return {(x, top - n): tile for n, row in enumerate(self.rows) for x, tile in enumerate(row)}

    def encode(self):
        if not self.rows:
            raise ContentError("has no grid")
        return formats.gmap(self.rows, self._school_body() if self.kind == "school" else self._park_body())

    def _read_statement(self, word, *arguments):
        if self.kind is None:
            if word not in TILE_TABLES:
                raise ContentError('must begin with "school" or "park"')
            self.kind = word
            self.points = {name: [] for name in POINT_SIZES[word]}
        elif word == "tile":
            if len(arguments) != 2 or len(arguments[0]) != 1 or arguments[0] in self.legend:
                raise ContentError("needs one new character and the key of a tile")
            self.legend[arguments[0]] = self.content.tables.id(TILE_TABLES[self.kind], arguments[1])
        elif word in self.points:
            if len(arguments) != POINT_SIZES[self.kind][word]:
                raise ContentError(f"{word} needs {POINT_SIZES[self.kind][word]} numbers")
            self.points[word].append([parse_int(argument) for argument in arguments])
        else:
            raise ContentError(unknown("statement", word, ["tile", *self.points]))

    def _read_row(self, characters):
        if strays := set(characters) - set(self.legend):
            raise ContentError(f'"{min(strays)}" is not in the legend')
        if self.rows and len(characters) != len(self.rows[0]):
            raise ContentError(f"{len(characters)} tiles, but the first row has {len(self.rows[0])}")
        self.rows.append([self.legend[character] for character in characters])

    def _stored(self, name):
        """The points of one kind as the file holds them, with y counted from the top."""
        for x, y in self.points[name]:
            if not (0 <= x < len(self.rows[0]) and 0 <= y < len(self.rows)):
                raise ContentError(f"{name} {x} {y} lies outside the grid")
        return [(x, len(self.rows) - 1 - y) for x, y in self.points[name]]

    def _school_body(self):
        moves = self._stored("move")
        if len(moves) > MOVE_POINTS or not self.points["appear"]:
            raise ContentError(f"needs an appear point, and at most {MOVE_POINTS} move points")
        body = [n for point in moves + [(0, 0)] * (MOVE_POINTS - len(moves)) for n in point]
        for name in ("facility", "appear", "court"):
            body += [len(self.points[name])] + [n for x, y in self._stored(name) for n in (x, y, 0)]
        return body

    def _park_body(self):
        if len(self.points["home"]) != 1:
            raise ContentError("needs exactly one home point")
        objects = self.points["object"]
        return [*self._stored("home")[0], len(objects), *(n for placed in objects for n in placed)]
