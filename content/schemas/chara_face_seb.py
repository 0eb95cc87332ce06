"""The expressions that an animation can give a figure's head."""

from schema import *

TABLE = Table(
    "charaFaceSebData.txt",
    Id(),
    Word("name"),
    Seb("sheet", "rodovovi_head"),
    Flags("flags", "init"),
    generate=lambda content: content.exports.get("figure_expressions", []),
)
