"""Every facility cut into the tiles <key>_0, <key>_1..., and what each tile sheds at night."""

import inspect

from kit import *
from shared.school import grounds, nature, play, sports, study
from shared.school.land import SEASONS
from shared.school.tiles import add_atlas, add_tiles

MOVING_PHASES = 3
CUT_OUT = PURPLE[2]

tiles, lights = {}, {}
ALL = grounds.FACILITIES + study.FACILITIES + sports.FACILITIES + play.FACILITIES + nature.FACILITIES
for build in ALL:
    picture = build().render()
    mirrored = build(mirrored=True).render() if "mirrored" in inspect.signature(build).parameters else picture
    for cell, (frames, other, glow) in enumerate(zip(picture.tiles(), mirrored.tiles(), picture.tiles(True))):
        key = f"{build.__name__}_{cell}"
        tiles[key] = [frames[0], other[1]]
        if glow[0].pixels.any():
            lights[key] = glow

for build in grounds.MOVING:
    for phase in range(MOVING_PHASES):
        tiles[f"{build.__name__}_{phase}"] = build(phase).render().tiles()[0]

for cell, frames in enumerate(grounds.dormitory(CUT_OUT).render().tiles()):
    tiles[f"dormitory_front_{cell}"] = [frames[0].swapped({PURPLE: CLEAR})]

# The other seasons of what grows come after every facility's own tiles, so that the rows of the tile table
# that saves hold keep their numbers.
for build in ALL:
    if "season" not in inspect.signature(build).parameters:
        continue
    for season in SEASONS[1:]:
        for cell, frames in enumerate(build(season).render().tiles()):
            tiles[f"{build.__name__}_{cell}{season.suffix}"] = [frames[0], frames[1]]

add_tiles("FACILITIES", tiles)

cuts = add_atlas("TENANTLIGHT", [frame for glow in lights.values() for frame in glow], pack="rodovovi")
add_animation("TENANTLIGHT", cuts[0::2], pack="rodovovi")
add_animation("TENANTLIGHT_INVERSION", cuts[1::2], pack="rodovovi")
export("school_tile_lights", list(lights))
