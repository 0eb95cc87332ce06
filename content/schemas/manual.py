"""The pages of "How to play". The game shows its about page in place of the last row."""

import _wording as wording
from _terms import STATS
from schema import *

NO_STAT = {"-": -1}


class Page(Text):
    """A title line and the text below it."""

    def headers(self):
        return ["title_ja", "title_en", *super().headers()]

    def read(self, row, content):
        titles, bodies = (Text(part).read(row, content) for part in ("title", "text"))
        texts = [f"[{title}]{wording.BREAK}{body}" for title, body in zip(titles, bodies)]
        if reason := wording.overflow(texts, wording.MANUAL_BOX):
            content.problems.flaw(row.where, reason)
        return tuple(map(wording.marked_up, texts))


TABLE = Table(
    "manual.txt",
    Enum("stat", NO_STAT | {stat: number for number, stat in enumerate(STATS)}, default="-"),
    Page("text"),
    separator="|",
    generate=lambda content: [dict.fromkeys(["title_ja", "title_en", "text_ja", "text_en"], "-")],
)
