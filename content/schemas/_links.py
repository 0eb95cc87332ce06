"""References from one table to another."""

import re
from pathlib import Path

from _terms import GENDERS
from schema import *

_EVENT_IDS_HEADER = Path(__file__).resolve().parents[2] / "game/shell/event_ids.h"

# {key: id} of the events that the code runs by number: EVENT_NEWGAME is "newgame".
FIXED_EVENTS = {
    name.lower(): int(number)
    for name, number in re.findall(r"int EVENT_(\w+) = (\d+);", _EVENT_IDS_HEADER.read_text(encoding="utf-8"))
}


class Link(Ref):
    """A `Ref` whose whole table may be absent, which fails only the strict check."""

    def look_up(self, text, content):
        if self.table in content.tables.schemas:
            return super().look_up(text, content)
        content.problems.gap("content/schemas", f'other tables name rows of "{self.table}", which is missing')
        return 0


class EventLink(Link):
    def __init__(self, name=None, default=None):
        super().__init__(name, "event", default)

    def look_up(self, text, content):
        return FIXED_EVENTS[text] if text in FIXED_EVENTS else super().look_up(text, content)


def Icon(name, sheet, column="key"):
    """The cell of a sheet that its art source, which exports the list `sheet`, draws for the row."""

    def cell(row, content):
        return Enum(values=content.exports.get(sheet, [])).parse(row[column], row, content)

    return Derived(name, cell)


def GenderOfFace():
    """The gender of the face that the row's `face` cell names."""

    def gender(row, content):
        return Enum(values=GENDERS).parse(content.tables.row("face", row["face"])["gender"], row, content)

    return Derived("gender", gender)


def rows_if_any(table, content):
    return content.tables.rows(table) if table in content.tables.schemas else []
