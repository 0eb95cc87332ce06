"""Every facility cut into the tiles <key>_0, <key>_1..., and what each tile sheds at night."""

import inspect

from kit import *
from shared.school import grounds, nature, play, sports, study
from shared.school.tiles import add_atlas, add_tiles

MOVING_PHASES = 3
CUT_OUT = PURPLE[2]

tiles, lights = {}, {}
for build in grounds.FACILITIES + study.FACILITIES + sports.FACILITIES + play.FACILITIES + nature.FACILITIES:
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

add_tiles("FACILITIES", tiles)

cuts = add_atlas("TENANTLIGHT", [frame for glow in lights.values() for frame in glow], pack="rodovovi")
add_animation("TENANTLIGHT", cuts[0::2], pack="rodovovi")
add_animation("TENANTLIGHT_INVERSION", cuts[1::2], pack="rodovovi")
export("school_tile_lights", list(lights))
