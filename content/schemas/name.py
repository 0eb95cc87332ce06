"""The pools of names that other schools' players draw from."""

from schema import *


class Names(Text):
    """Names apart by spaces, the same ones in both languages."""

    def read(self, row, content):
        japanese, english = (names.split() for names in super().read(row, content))
        if len(japanese) != len(english):
            raise ContentError(f"has {len(japanese)} Japanese names and {len(english)} English ones")
        return "&".join(japanese), "&".join(english)


TABLE = Table(
    "nameData.txt",
    Id(),
    Derived("name", lambda row, content: row["key"]),
    Names("family"),
    Names("given"),
    Const(0),
    required={"common": 1},
)
