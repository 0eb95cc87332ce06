"""For each animation and facing, where the figure's five parts go in every frame."""

from schema import *


def part(name):
    lists = [List(f"{name}_{column}") for column in ("file", "frame", "x", "y", "z")]
    return [Int(f"{name}_used", default=1), *lists]


TABLE = Table(
    "charaAnimeData.txt",
    Id(),
    Word("name"),
    Ref("motion", table="chara_anime_seb"),
    Int("facing", low=0, high=7),
    *map(part, ("body", "head", "helmet", "glove", "bat")),
    Int("family", low=-1, high=29),
    Word("explain", default="-"),
    Flags("flags", "init"),
    generate=lambda content: content.exports.get("figure_rows", []),
)
