"""What an art source hands to the build. Plain data, so that it can be cached without the kit."""

from dataclasses import dataclass, field
from typing import NamedTuple

AUTO = "auto"  # in place of a number: the next free one
FILE = "file"  # the kind of a piece that is in no index


class Cut(NamedTuple):
    """One sprite: the w x h rectangle at (u, v) of a named picture, drawn (x, y) from the origin."""

    image: str
    u: int
    v: int
    w: int
    h: int
    x: int = 0
    y: int = 0
    flip_x: bool = False
    flip_y: bool = False
    alpha: int = 255
    additive: bool = False


class Picture(NamedTuple):
    png: bytes
    width: int
    height: int


@dataclass
class Piece:
    """A picture (`Picture`), an animation (frames of `Cut` layers), a sound or a plain file (bytes)."""

    pack: str
    kind: str
    name: str
    value: object
    where: object
    number: object = None  # None: the pack's index has the row
    english: bool = False
    options: str = ""


@dataclass
class Artwork:
    pieces: list = field(default_factory=list)
    exports: dict = field(default_factory=dict)
