"""How an art source hands its pictures and animations to the build.

Every function takes: pack (default: the source's folder), number (an int or AUTO; adds the index
row itself) and options (for the pack's list, such as "bi" for smooth scaling).
"""

import inspect
from contextlib import contextmanager
from pathlib import Path

from artwork import FILE, Artwork, Cut, Picture, Piece
from kit.canvas import Canvas, row_of
from packs import ANIMATION, IMAGE
from sources import place

SHEET_WIDTH = 512

_source = None  # (root, path, artwork) of the source being run


@contextmanager
def collecting(root, path):
    global _source
    _source = root, path, Artwork()
    try:
        yield _source[2]
    finally:
        _source = None


def add_image(name, canvas, **how):
    if not isinstance(canvas, Canvas) or not canvas.pixels.size:
        raise ValueError(f'picture "{name}" must be a Canvas of at least one pixel')
    _add(IMAGE, name, Picture(canvas.png(), *canvas.size), **how)


def add_animation(name, frames, **how):
    """Each frame is a `Cut`, a list of them drawn in order, or None for nothing."""
    _add(ANIMATION, name, [frame if isinstance(frame, list) else [frame] for frame in frames], **how)


def add_sheet(name, frames, columns=None, animation=None, animation_number=None, **how):
    """One picture holding the canvases, and an animation that shows each at its origin.

    Frames of one size lie side by side, `columns` to a row; mixed sizes are packed as they fit. A frame
    may be a list of layers, or None. The animation has the picture's name and number unless given others.
    """
    frames = [frame if isinstance(frame, list) else [frame] for frame in frames]
    canvases = list({id(canvas): canvas for frame in frames for canvas in frame if canvas}.values())
    picture, corners = _arrange(canvases, columns)
    cuts = {
        id(canvas): Cut(name, u, v, *canvas.size, -canvas.origin[0], -canvas.origin[1])
        for canvas, (u, v) in zip(canvases, corners)
    }
    add_image(name, picture, **how)
    how = {**how, "options": ""} | ({} if animation_number is None else {"number": animation_number})
    add_animation(animation or name, [[cuts.get(id(canvas)) for canvas in frame] for frame in frames], **how)


def add_file(name, data, **how):
    _add(FILE, name, data.encode() if isinstance(data, str) else data, **how)


def export(name, value):
    """Hands plain data, such as offsets, to the tables as `content.exports[name]`."""
    _source[2].exports[name] = value


def cells(image, w, h, count, columns=None, origin=(0, 0), start=(0, 0)):
    """Cuts for `count` equal cells of a picture, left to right and then down."""
    columns = columns or count
    return [
        Cut(image, start[0] + n % columns * w, start[1] + n // columns * h, w, h, -origin[0], -origin[1])
        for n in range(count)
    ]


def _decorator(add):
    def named(name, **how):
        def run(function):
            if "lang" in inspect.signature(function).parameters:
                add(name, function(lang="ja"), **how)
                add(name, function(lang="en"), english=True, **how)
            else:
                add(name, function(), **how)
            return function

        return run

    return named


# @image("NAME") and its kin add what the function returns; one that takes `lang` is drawn for "ja" and "en".
image, sheet, animation = _decorator(add_image), _decorator(add_sheet), _decorator(add_animation)


def _add(kind, name, value, pack=None, **how):
    root, path, artwork = _source
    frame = inspect.currentframe()
    while frame and Path(frame.f_code.co_filename) != path:
        frame = frame.f_back
    where = place(root, path, frame.f_lineno if frame else 0)
    artwork.pieces.append(Piece(pack or path.parent.name, kind, name, value, where, **how))


def _arrange(canvases, columns):
    """The picture, and the top left corner of each canvas in it."""
    if len({canvas.size for canvas in canvases}) == 1:
        w, h = canvases[0].size
        columns = columns or min(len(canvases), max(SHEET_WIDTH // w, 1))
        return row_of(canvases, columns), [(n % columns * w, n // columns * h) for n in range(len(canvases))]
    corners, x, y, bottom = [], 0, 0, 0
    for canvas in canvases:
        if x and x + canvas.width > SHEET_WIDTH:
            x, y = 0, bottom + 1
        corners.append((x, y))
        x, bottom = x + canvas.width + 1, max(bottom, y + canvas.height)
    picture = Canvas(max(u + canvas.width for canvas, (u, _) in zip(canvases, corners)), bottom)
    for canvas, corner in zip(canvases, corners):
        picture.paste(canvas.at(0, 0), *corner)
    return picture, corners
