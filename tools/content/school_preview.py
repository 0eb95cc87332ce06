#!/usr/bin/python3
"""Draws the tiles of a school map in content/maps as the game lays them out, without kerbs or fences."""

import argparse
import io
from pathlib import Path

from PIL import Image, ImageChops

from build import ROOT, compile_content, report

SEASONS = {"spring": "", "summer": "_summer", "autumn": "_autumn", "winter": "_winter"}
GROUND_DEPTH, STANDING_DEPTH = 15, 415
MARGIN = 90
DAY_SKY, NIGHT_SKY, NIGHT_LIGHT = (47, 183, 255), (0, 11, 91), (100, 100, 100)
TILES = "rodovovi_mapchipMain"


class Preview:
    def __init__(self, content, name, season):
        self.content, self.season = content, season
        lines = (content.folder / "maps" / f"{name}.map").read_text(encoding="utf-8").splitlines()
        legend = dict(line.split()[1:] for line in lines if line.startswith("tile "))
        rows = [line[1:] for line in reversed(lines) if line.startswith("|")]
        self.keys = {(x, y): legend[c] for y, row in enumerate(rows) for x, c in enumerate(row)}
        self.wide, self.deep = len(rows[0]), len(rows)
        self.objects, self.pictures = [], {}
        for place, key in self.keys.items():
            self._lay(place, key)

    def image(self, night):
        span = self.wide + self.deep
        size = (30 * span + 2 * MARGIN, 15 * span + 2 * MARGIN)
        picture = Image.new("RGBA", size)
        for _, place, cuts, pack, glows in sorted(self.objects, key=lambda thing: thing[0]):
            if night or not glows:
                self._draw(picture, place, cuts, pack, glows, night)
        sky = Image.new("RGBA", size, NIGHT_SKY if night else DAY_SKY)
        return Image.alpha_composite(sky, picture).convert("RGB")

    def _lay(self, place, key):
        x, y = place
        name = key.rpartition("_")[0]
        facility = next((row for row in self.content.tables.rows("facility") if row["key"] == name), None)
        if facility and facility["kind"] not in ("road", "gate"):
            self._tile(place, "lawn", under=True)
            for cell, (dx, dy) in enumerate(footprint(facility["size"])):
                self._tile((x + dx, y + dy), f"{name}_{cell}", raised=1)
        else:
            self._tile(place, key)
        for frame, on_edge in enumerate((y == 0, x == self.wide - 1)):
            if on_edge:
                self._add(place, GROUND_DEPTH + 1, "rodovovi", "CLIFF", frame)

    def _tile(self, place, key, under=False, raised=0):
        row = self.content.tables.row("mapchip_main", key)
        flags = row["flags"].split()
        depth = raised + (GROUND_DEPTH if under or "ground" in flags else STANDING_DEPTH)
        self._add(place, depth, TILES, (key + SEASONS[self.season] * ("seasonal" in flags)).upper())
        for ground in ("plain", "pavement"):
            if f"on_{ground}" in row["special"].split():
                self._tile(place, ground, under=True)
        if row.values["light_frame"] >= 0:
            self._add(place, depth + 1, "rodovovi", "TENANTLIGHT", row.values["light_frame"], glows=True)

    def _add(self, place, depth, pack, animation, frame=0, glows=False):
        cuts = self.content.resources.piece(pack, "seb", animation).value[frame]
        self.objects.append((15 * (place[0] - place[1]) + depth, place, cuts, pack, glows))

    def _draw(self, picture, place, cuts, pack, glows, night):
        x, y = place
        for cut in cuts:
            if (pack, cut.image) not in self.pictures:
                png = self.content.resources.piece(pack, "img", cut.image).value.png
                self.pictures[pack, cut.image] = Image.open(io.BytesIO(png))
            piece = self.pictures[pack, cut.image].crop((cut.u, cut.v, cut.u + cut.w, cut.v + cut.h))
            left, top = MARGIN + 30 * (x + y) + cut.x, MARGIN + 15 * (x - y - 1 + self.deep) + cut.y
            if glows:
                piece = Image.composite(
                    ImageChops.add(picture.crop((left, top, left + cut.w, top + cut.h)), piece), piece, piece
                )
            elif night:
                piece = ImageChops.multiply(piece, Image.new("RGBA", piece.size, NIGHT_LIGHT))
            picture.alpha_composite(piece, (left, top))


def footprint(size):
    """The cells of a facility, from its last one."""
    wide, deep = (4, 2) if size == "2x4" else map(int, size.split("x"))
    return [(dx, dy) for dx in range(1 - wide, 1) for dy in reversed(range(deep))]


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("map", nargs="?", default="mapMain01")
    parser.add_argument("--season", choices=SEASONS, default="spring")
    parser.add_argument("--night", action="store_true")
    parser.add_argument("--output", type=Path, default=ROOT / "build/look/school.png")
    options = parser.parse_args()
    content = compile_content(ROOT)
    if content.problems.errors:
        return report(content.problems.errors)
    options.output.parent.mkdir(parents=True, exist_ok=True)
    Preview(content, options.map, options.season).image(options.night).save(options.output)
    print(options.output)
    return 0


if __name__ == "__main__":
    raise SystemExit(main())
