"""Hands tiles to the build: many to a picture, one animation each, named as in the map's tile table."""

from kit import *

ATLAS_WIDTH = 1024


def add_atlas(name, canvases, english=None, **how):
    """Adds one picture of all the canvases, and gives the `Cut` that shows each at its origin.

    `english`, canvases of the same sizes in the same order, makes the picture that English play shows; the
    cuts serve both, so only words may differ.
    """
    corners, x, y, bottom = {}, 0, 0, 0
    for number, canvas in sorted(enumerate(canvases), key=lambda pair: -pair[1].height):
        if x + canvas.width > ATLAS_WIDTH:
            x, y = 0, bottom + 1
        corners[number] = x, y
        x, bottom = x + canvas.width + 1, max(bottom, y + canvas.height)
    width = max(corners[n][0] + canvas.width for n, canvas in enumerate(canvases))
    add_image(name, _laid_out(canvases, corners, width, bottom), **how)
    if english is not None:
        if [(c.size, c.origin) for c in english] != [(c.size, c.origin) for c in canvases]:
            raise ValueError(f'"{name}": English pictures need the sizes and origins of the Japanese ones')
        add_image(name, _laid_out(english, corners, width, bottom), english=True, **how)
    return [Cut(name, *corners[n], *c.size, -c.origin[0], -c.origin[1]) for n, c in enumerate(canvases)]


def _laid_out(canvases, corners, width, height):
    picture = Canvas(width, height)
    for number, canvas in enumerate(canvases):
        picture.paste(canvas.at(0, 0), *corners[number])
    return picture


def add_tiles(picture, tiles, table="school", english=None):
    """`tiles` is {key: frames}. The table learns which picture holds each.

    `english` is {key: frames} for the tiles that carry words: English play shows those frames instead.
    """
    canvases = [frame for frames in tiles.values() for frame in frames]
    translated = None
    if english:
        translated = [frame for key, frames in tiles.items() for frame in english.get(key, frames)]
    cuts = iter(add_atlas(picture, canvases, english=translated, number=AUTO))
    for key, frames in tiles.items():
        add_animation(key.upper(), [next(cuts) for _ in frames], number=AUTO)
    export(f"{table}_tiles_{picture}", list(tiles))


def on_tile(model, shadows=True):
    """A one-tile model with its origin where the map draws a tile."""
    return model.render(shadows).tiles()[0][0]
