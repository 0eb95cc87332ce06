"""The fences of the small parks."""

from kit import *
from rodovovi_mapchip._sides import SIDES, add_park_tiles

add_park_tiles("WALLS", {f"mesh_wall_{s.name}": s.hang(Model(), mesh(TILE, 20), 1) for s in SIDES})
