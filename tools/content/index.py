"""The index of a pack: the number and name of each picture, animation and sound."""

import re
from dataclasses import dataclass

from artwork import AUTO
from packs import KIND_WORDS
from problems import ContentError, Where
from sources import parse_int, read_tsv, unknown

COLUMNS = ("kind", "number", "name", "size", "cells", "note")


@dataclass
class Entry:
    kind: str
    name: str
    number: object  # an int, or AUTO until the index is settled
    where: Where
    size: str = ""
    cells: str = ""

    @property
    def file_stem(self):
        return self.name.lower()


class Index:
    def __init__(self, pack):
        self.pack = pack
        self.entries = {}
        self.aliases = {}

    def read(self, root, path, problems):
        for row in read_tsv(root, path, problems, COLUMNS):
            with problems.at(row.where):
                kind, number = row["kind"], row["number"]
                if kind not in KIND_WORDS:
                    raise ContentError(unknown("kind", kind, KIND_WORDS))
                if number.startswith("="):
                    self.aliases[kind, row["name"]] = number[1:], row.where
                    continue
                number = AUTO if number == AUTO else parse_int(number)
                self.add(Entry(kind, row["name"], number, row.where, row["size"], row["cells"]))

    def add(self, entry):
        """Adds a row. A repeated row is welcome as long as it contradicts nothing."""
        if not re.fullmatch(r"[A-Z0-9_]+", entry.name):
            raise ContentError(f'"{entry.name}" must be written in capitals, digits and _')
        if entry.number != AUTO and entry.number < 0:
            raise ContentError(f'"{entry.name}" has a negative number')
        known = self.entries.setdefault((entry.kind, entry.name), entry)
        for field, open_value in (("number", AUTO), ("size", ""), ("cells", "")):
            old, new = getattr(known, field), getattr(entry, field)
            if old == open_value:
                setattr(known, field, new)
            elif new not in (open_value, old):
                raise ContentError(f'"{entry.name}" has {field} {new} here but {old} at {known.where}')

    def settle(self, problems):
        """Reports clashes, then numbers the `auto` rows in the order they were added."""
        for kind in KIND_WORDS:
            holders = {}
            for entry in self.of_kind(kind):
                if entry.number != AUTO and holders.setdefault(entry.number, entry) is not entry:
                    first = holders[entry.number]
                    problems.error(
                        entry.where,
                        f'"{entry.name}" and "{first.name}" ({first.where}) are both {kind} {entry.number};'
                        f" if they are one {KIND_WORDS[kind]}, write ={first.name} as the number",
                    )
            free = max(self.pack.first_auto, max(holders, default=-1) + 1)
            for entry in self.of_kind(kind):
                if entry.number == AUTO:
                    entry.number, free = free, free + 1
        for (kind, name), (target, where) in list(self.aliases.items()):
            if (kind, target) not in self.entries or (kind, name) in self.entries:
                problems.error(where, f'"{name}" must be a new name for a numbered {kind} row')
                del self.aliases[kind, name]

    def of_kind(self, kind):
        return [entry for entry in self.entries.values() if entry.kind == kind]

    def slots(self, kind):
        return max((entry.number for entry in self.of_kind(kind)), default=-1) + 1

    def find(self, kind, name):
        name = self.aliases.get((kind, name), (name,))[0]
        if (kind, name) not in self.entries:
            what = f"{self.pack.name} {KIND_WORDS[kind]}"
            raise ContentError(unknown(what, name, [entry.name for entry in self.of_kind(kind)]))
        return self.entries[kind, name]

    def constants(self):
        """(C++ name, number) of every row and alias, by kind and number."""
        names = [*self.entries, *self.aliases]
        rows = sorted((kind, self.find(kind, name).number, name) for kind, name in names)
        return [(self.pack.constant(kind, name), number) for kind, number, name in rows]
