"""Age groups. The game loads them and has no use for them."""

from schema import *

TABLE = Table("generation.txt", Id(), Text("name"), Const(0), Flags("flags", "start"))
