"""The figure's animations. content/art/shared/figure/motions.py lists them."""

from schema import *

# The animation viewer finds the manager's clapping by its name.
GAME_NAMES = {"applause": "拍手"}

TABLE = Table(
    "charaAnimeSebData.txt",
    Id(),
    Word("name"),
    Seb("sheet", "rodovovi_body"),
    List("ends"),
    Enum("facings", "eight four one up_down six_not_up_down six_not_left_right"),
    Flags("flags", "init throw left_hand high_touch_run swing"),
    generate=lambda content: [
        {**motion, "name": GAME_NAMES.get(motion["name"], motion["name"])}
        for motion in content.exports.get("figure_motions", [])
    ],
)
