"""Hands tiles to the build: many to a picture, one animation each, named as in the map's tile table."""

from kit import *

ATLAS_WIDTH = 1024


def add_atlas(name, canvases, **how):
    """Adds one picture of all the canvases, and gives the `Cut` that shows each at its origin."""
    corners, x, y, bottom = {}, 0, 0, 0
    for number, canvas in sorted(enumerate(canvases), key=lambda pair: -pair[1].height):
        if x + canvas.width > ATLAS_WIDTH:
            x, y = 0, bottom + 1
        corners[number] = x, y
        x, bottom = x + canvas.width + 1, max(bottom, y + canvas.height)
    picture = Canvas(max(corners[n][0] + canvas.width for n, canvas in enumerate(canvases)), bottom)
    for number, canvas in enumerate(canvases):
        picture.paste(canvas.at(0, 0), *corners[number])
    add_image(name, picture, **how)
    return [Cut(name, *corners[n], *c.size, -c.origin[0], -c.origin[1]) for n, c in enumerate(canvases)]


def add_tiles(picture, tiles, table="school"):
    """`tiles` is {key: frames}. The table learns which picture holds each."""
    cuts = iter(add_atlas(picture, [frame for frames in tiles.values() for frame in frames], number=AUTO))
    for key, frames in tiles.items():
        add_animation(key.upper(), [next(cuts) for _ in frames], number=AUTO)
    export(f"{table}_tiles_{picture}", list(tiles))


def on_tile(model, shadows=True):
    """A one-tile model with its origin where the map draws a tile."""
    return model.render(shadows).tiles()[0][0]
