#!/usr/bin/python3
"""Draws a ball park in content/maps as the game lays it out, with the markings of its diamond."""

import argparse
import io
from pathlib import Path

from PIL import Image

from build import ROOT, compile_content, report
from compilers.maps import read_map
from school_preview import DAY_SKY, GROUND_DEPTH, STANDING_DEPTH

PATTERNS = ("grass", "turf", "soil_infield", "soil")
GROUNDS = ("soil", "dark_soil", "snow")
TILES, MARKINGS = "rodovovi_mapchip", "rodovovi_mapchipEquipment"
MARGIN = 110
SIDE, CHALK_LENGTH = 7, 25
BASES = ((0, 0), (6, 0), (6, 6), (0, 6))
# The rest follows game/world/map_draw.cpp. A piece is (its tile from home, its shift in pixels).
CUT_OUT_SHIFTS = ((-30, 0), (0, 14), (31, 0), (0, -15))
QUARTER_SHIFTS = ((0, -14), (30, 0), (0, 15), (-30, 0))
QUARTERS_IN_GRASS = ((0, 1, 2, 3), (0,), (3,), (2,))
AROUND_BASES = (((0, 7), (0, 0)), ((7, 7), (0, 0)), ((7, 0), (0, 0)))
PLAIN_EDGE = (*AROUND_BASES, ((0, 7), (0, -29)), ((7, 0), (-1, 29)))
TURF_EDGE = (*AROUND_BASES, ((7, 0), (-45, -12)), ((7, 7), (-47, -8)), ((1, 6), (-45, -28)))


class Preview:
    def __init__(self, content, name, pattern, ground):
        self.content, self.pattern, self.ground = content, pattern, ground
        source = read_map(content, content.folder / "maps" / f"{name}.map")
        self.wide, self.deep = len(source.rows[0]), len(source.rows)
        self.home = source.points["home"][0]
        self.objects, self.field = [], set()
        for place, tile in source.tiles().items():
            self._lay(place, content.tables.rows("mapchip_match")[tile])
        self._mark_diamond()

    def image(self):
        span = self.wide + self.deep
        picture = Image.new("RGBA", (30 * span + 2 * MARGIN, 15 * span + 2 * MARGIN), DAY_SKY)
        opened = {}
        for _, (x, y), pack, cuts in sorted(self.objects, key=lambda thing: thing[0]):
            for cut in cuts:
                if (pack, cut.image) not in opened:
                    png = self.content.resources.piece(pack, "img", cut.image).value.png
                    opened[pack, cut.image] = Image.open(io.BytesIO(png))
                piece = opened[pack, cut.image].crop((cut.u, cut.v, cut.u + cut.w, cut.v + cut.h))
                picture.alpha_composite(piece, (MARGIN + x + cut.x, MARGIN + 15 * self.deep + y + cut.y))
        return picture.convert("RGB")

    def _lay(self, place, row):
        if "fence" in row["flags"].split():
            self._add(place, STANDING_DEPTH, TILES, row["key"])
            row = self.content.tables.row("mapchip_match", "grass")
        if row["key"] == "grass":
            row = self.content.tables.row("mapchip_match", self._dressed(place))
        flags = row["flags"].split()
        depth = (STANDING_DEPTH if row.values["depth"] else GROUND_DEPTH) + row.values["nearer"]
        self._add(place, depth, TILES, row["key"])
        if "field" in flags:
            self.field.add(place)
        if "snow" in flags:
            self._add(place, depth - 1, TILES, "soil")
        if "bench_front" in flags:
            self._add(place, depth + 30, "rodovovi", "STA_BENCH00_OVERLAP")
        for frame, on_edge in enumerate((place[1] == 0, place[0] == self.wide - 1)):
            if on_edge:
                self._add(place, depth + 1, "rodovovi", "CLIFF", frame)

    def _dressed(self, place):
        if self.pattern == "turf":
            return ("light_turf", "dark_turf")[sum(place) % 2]
        low, high = sorted((place[0] - self.home[0], place[1] - self.home[1]))
        on_strip = low == -1 and 0 <= high <= SIDE
        in_diamond = self.pattern == "soil_infield" and low >= 0 and high < SIDE
        return self.ground if on_strip or in_diamond or self.pattern == "soil" else "grass"

    def _mark_diamond(self):
        self._mark((0, 0), 200, "BATTER_BOX", 0, (-23, 0))
        self._mark((3, 3), 100, "MOUND", 0)
        for base, tile in enumerate(BASES):
            self._mark(tile, 299, "BASE", base, (0 if base else 5, 0))
            if base == 0 or self.pattern in ("grass", "soil"):
                for quarter in QUARTERS_IN_GRASS[base if self.pattern == "grass" else 0]:
                    shift = tuple(map(sum, zip(CUT_OUT_SHIFTS[base], QUARTER_SHIFTS[quarter])))
                    self._mark(tile, 100, "CUT_OUT", quarter, shift)
        for along in range(1, CHALK_LENGTH):
            for side, tile in enumerate(((along, -1), (-1, along))):
                if self._from_home(tile) in self.field:
                    self._mark(tile, 200, "LINE", side)
        edges = {"soil": ("", ()), "turf": ("INFIELD_EDGE_TURF", TURF_EDGE)}
        animation, pieces = edges.get(self.pattern, ("INFIELD_EDGE", PLAIN_EDGE))
        for frame, (tile, shift) in enumerate(pieces):
            self._mark(tile, 120, animation, frame, shift)

    def _from_home(self, tile):
        return self.home[0] + tile[0], self.home[1] + tile[1]

    def _mark(self, tile, depth, animation, frame, shift=(0, 0)):
        self._add(self._from_home(tile), depth, MARKINGS, animation, frame, shift)

    def _add(self, place, depth, pack, animation, frame=0, shift=(0, 0)):
        x, y = 30 * (place[0] + place[1]) + shift[0], 15 * (place[0] - place[1]) + shift[1]
        cuts = self.content.resources.piece(pack, "seb", animation.upper()).value[frame]
        self.objects.append((y + depth, (x, y), pack, cuts))


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("map", nargs="?", default="map00")
    parser.add_argument("--pattern", choices=PATTERNS, default="grass")
    parser.add_argument("--ground", choices=GROUNDS, help="the ground of the base lines and the infield (soil)")
    parser.add_argument("--output", type=Path, default=ROOT / "build/look/park.png")
    options = parser.parse_args()
    if options.pattern == "turf" and options.ground:
        # As in a match: the striped pattern mows the whole field and lays no ground at all.
        parser.error(f"--pattern turf shows no ground, so --ground {options.ground} would change nothing")
    options.ground = options.ground or "soil"
    content = compile_content(ROOT)
    if content.problems.errors:
        return report(content.problems.errors)
    options.output.parent.mkdir(parents=True, exist_ok=True)
    Preview(content, options.map, options.pattern, options.ground).image().save(options.output)
    print(options.output)
    return 0


if __name__ == "__main__":
    raise SystemExit(main())
