"""Where matches are played: one of the four park maps, from the humblest up, and how its field is dressed."""

from schema import *

TABLE = Table(
    "stadiumData.txt",
    Id(),
    Text("name"),
    Int("park", low=0, high=3),
    Enum("pattern", "base_paths striped_grass soil_infield all_soil"),
    Enum("ground", "soil dark_soil snow"),
    Const(0),
)
