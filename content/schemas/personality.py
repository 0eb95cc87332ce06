"""Personalities. Each brings a skill of its own name, which scales its `effect` to `percent`."""

from _links import Icon
from _skill_effects import EFFECT_GROUPS
from schema import *

TABLE = Table(
    "playerPersonalityData.txt",
    Note("effect", Enum(values=EFFECT_GROUPS["personality"])),
    Note("percent", Int(low=1)),
    Note("icon"),
    Id(),
    Text("name"),
    Icon("icon_cell", "personality_icons", "icon"),
    Text("explain"),
    # The commentary introduces a batter by name and particle in Japanese, and by the epithet in English.
    Enum("particle", ["の", "な", "-"]),
    Word("epithet"),
    Flags("flags", {"selectable": 4}),
)
