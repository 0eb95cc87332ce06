"""The vocabulary of content/schemas/*.py: a table, and the kinds of column that it can have.

A kind turns one written value into the game's form. A cell is read by a column, a named kind;
inside `List`, `Tuple` and `Script` kinds go without names.
"""

import re

from packs import ANIMATION, IMAGE, SOUND
from problems import ContentError
from sources import parse_int, unknown
from texts import JAPANESE, check_translation

__all__ = [
    "ContentError", "Table", "Id", "Int", "Float", "Enum", "Flags", "Ref", "Img", "Seb", "Sound", "Word",
    "Text", "List", "Tuple", "Script", "Switch", "Custom", "Const", "Derived", "Note", "Repeat",
]  # fmt: skip


class Table:
    """`file` in the master-data archive, with `columns` in the order the game reads them.

    separator: between rows; "|" for the message tables.
    required:  keys that must exist, or {key: id} when the code knows a row by its number.
    generate:  function(content) giving more rows, as dicts of cells, to follow the written ones.
    check:     function(row, content), raising ContentError, run once every table is compiled.
    constants: a prefix; generates resources/<table>.h with the id of every row.
    sparse:    ids may have gaps, as the game files this table's rows by id.
    """

    def __init__(
        self,
        file,
        *columns,
        separator="\n",
        required=(),
        generate=None,
        check=None,
        constants="",
        sparse=False,
    ):
        self.file = file
        self.columns = [c for column in columns for c in (column if isinstance(column, list) else [column])]
        self.separator = separator
        self.required = required if isinstance(required, dict) else dict.fromkeys(required)
        self.generate, self.check, self.constants, self.sparse = generate, check, constants, sparse


class Column:
    """`default` is the written value that an empty cell stands for; without one it must be filled."""

    def __init__(self, name=None, default=None):
        self.name, self.default = name, default

    def headers(self):
        return [self.name]

    def read(self, row, content):
        """The cell's value. Lists are Python lists, and texts (Japanese, English) pairs."""
        return self.read_text(row[self.name], row, content)

    def read_text(self, text, row, content):
        if not text and self.default is None:
            raise ContentError("must not be empty")
        return self.parse(text or str(self.default), row, content)

    def parse(self, text, row, content):
        raise NotImplementedError

    def write(self, value, english):
        """The game's cell for a value; None for no cell at all."""
        return str(value)


class Int(Column):
    def __init__(self, name=None, default=None, low=None, high=None):
        super().__init__(name, default)
        self.low, self.high = low, high

    def parse(self, text, row, content):
        value = parse_int(text)
        if self.low is not None and value < self.low:
            raise ContentError(f"{value} is below {self.low}")
        if self.high is not None and value > self.high:
            raise ContentError(f"{value} is above {self.high}")
        return value


class Float(Column):
    def parse(self, text, row, content):
        if not re.fullmatch(r"-?\d+(\.\d+)?", text):
            raise ContentError(f'"{text}" is not a number')
        return float(text)


class Enum(Column):
    """One name out of `values`: a {name: number}, or names that count from 0 (a list, or "a b c")."""

    def __init__(self, name=None, values=(), default=None):
        super().__init__(name, default)
        names = values.split() if isinstance(values, str) else values
        self.values = values if isinstance(values, dict) else {n: self.nth(i) for i, n in enumerate(names)}

    @staticmethod
    def nth(position):
        return position

    def parse(self, text, row, content):
        if text not in self.values:
            raise ContentError(unknown("value", text, self.values))
        return self.values[text]


class Flags(Enum):
    """Any names out of `values`, apart by spaces. Names in a list stand for 1, 2, 4..."""

    def __init__(self, name=None, values=(), default=""):
        super().__init__(name, values, default)

    @staticmethod
    def nth(position):
        return 1 << position

    def parse(self, text, row, content):
        bits = 0
        for word in text.replace("|", " ").split():
            bits |= super().parse(word, row, content)
        return bits


class Reference(Column):
    """A name that stands for a number; "-" stands for `none`."""

    def __init__(self, name, default, none):
        super().__init__(name, default)
        self.none = none

    def parse(self, text, row, content):
        return self.none if text == "-" else self.look_up(text, content)


class Ref(Reference):
    """The id of the row of `table` with that key."""

    def __init__(self, name=None, table=None, default=None, none=-1):
        super().__init__(name, default, none)
        self.table = table

    def look_up(self, text, content):
        return content.tables.id(self.table, text)


class Resource(Reference):
    kind = None

    def __init__(self, name=None, pack=None, default=None, none=-1):
        super().__init__(name, default, none)
        self.pack = pack

    def look_up(self, text, content):
        return content.number(self.pack or "sound", self.kind, text)


class Img(Resource):
    kind = IMAGE


class Seb(Resource):
    kind = ANIMATION


class Sound(Resource):
    kind = SOUND


class Word(Column):
    """A text that is the same in both languages."""

    def parse(self, text, row, content):
        return text


class Text(Column):
    """The columns <name>_ja and <name>_en. With `tabs`, a written \\t starts another cell."""

    def __init__(self, name, optional=False, tabs=False):
        super().__init__(name)
        self.optional, self.tabs = optional, tabs

    def headers(self):
        return [f"{self.name}_ja", f"{self.name}_en"]

    def read(self, row, content):
        japanese, english = (row[header] for header in self.headers())
        if not japanese and not self.optional:
            raise ContentError("must not be empty")
        if not english and JAPANESE.search(japanese):
            content.problems.flaw(row.where, f'{self.name}: "{japanese}" has no English')
        check_translation(content.problems, row.where, japanese, english)
        return japanese, english or japanese

    def write(self, value, english):
        return value[english].replace("\\t", "\t") if self.tabs else value[english]


class List(Column):
    """Values of one kind, written apart by spaces (or by `split`) and joined with & for the game."""

    def __init__(self, name=None, of=None, length=None, default="", split=None, join="&"):
        super().__init__(name, default)
        self.of, self.length, self.split, self.join = of or Int(), length, split, join

    def parse(self, text, row, content):
        items = text.split(self.split) if text else []
        if self.length is not None and len(items) != self.length:
            raise ContentError(f"needs {self.length} values, has {len(items)}")
        return [self.of.read_text(item.strip(), row, content) for item in items]

    def write(self, value, english):
        return self.join.join(self.of.write(item, english) for item in value)


class Tuple(Column):
    """One value of each of `kinds`, in order; those with a default may be left off the end."""

    def __init__(self, name=None, kinds=(), default=None, split=None, join="&"):
        super().__init__(name, default)
        self.kinds, self.split, self.join = kinds, split, join

    def parse(self, text, row, content):
        if not text:
            return []
        return _read_each(self.kinds, [item.strip() for item in text.split(self.split)], row, content)

    def write(self, value, english):
        return self.join.join(kind.write(item, english) for kind, item in zip(self.kinds, value))


class Script(Column):
    """Commands like "month april; money 500", by `commands`: {name: (opcode, kind of each argument...)}.

    A `List` as the last kind takes all the remaining arguments.
    """

    def __init__(self, name=None, commands=None, default=""):
        super().__init__(name, default)
        self.commands = commands

    def parse(self, text, row, content):
        return [self._command(part.split(), row, content) for part in text.split(";") if part.strip()]

    def _command(self, words, row, content):
        name, *words = words
        if name not in self.commands:
            raise ContentError(unknown("command", name, self.commands))
        opcode, *kinds = self.commands[name]
        if kinds and isinstance(kinds[-1], List):
            words[len(kinds) - 1 :] = [" ".join(words[len(kinds) - 1 :])]
        try:
            values = _read_each(kinds, words, row, content)
        except ContentError as error:
            raise ContentError(f"{name}: {error}") from None
        return [opcode] + [n for value in values for n in (value if isinstance(value, list) else [value])]

    def write(self, value, english):
        return "&".join(",".join(map(str, command)) for command in value)


class Custom(Column):
    """A cell read by function(text, row, content), which returns a number, a list or the game's text."""

    def __init__(self, name=None, function=None, default=""):
        super().__init__(name, default)
        self.parse = function

    def write(self, value, english):
        if isinstance(value, tuple):
            return value[english]
        return "&".join(map(str, value)) if isinstance(value, list) else str(value)


class Switch(Custom):
    """A cell whose kind depends on what is written in column `on`: {written value: kind}."""

    def __init__(self, name, on, kinds, otherwise=None):
        def parse(text, row, content):
            return kinds.get(row[on], otherwise or Int(default=0)).read_text(text, row, content)

        super().__init__(name, parse)


class Derived(Custom):
    """A cell that nobody writes: function(row, content), with earlier columns in `row.values`."""

    def __init__(self, name, function):
        super().__init__(name, lambda text, row, content: function(row, content))

    def headers(self):
        return []


class Const(Derived):
    def __init__(self, value):
        super().__init__(None, lambda row, content: value)


class Id(Derived):
    def __init__(self):
        super().__init__("id", lambda row, content: row.id)


class Note(Column):
    """A written column that gets no cell, for `Derived` columns and checks; of kind `of`, or any text."""

    def __init__(self, name, of=None):
        super().__init__(name)
        self.of = of or Word(default="")

    def read_text(self, text, row, content):
        return self.of.read_text(text, row, content)

    def write(self, value, english):
        return None


def Repeat(kind, names, *arguments, **options):
    """Columns of one kind, side by side: Repeat(Int, "stamina meet power", default=0)."""
    return [kind(name, *arguments, **options) for name in names.split()]


def _read_each(kinds, items, row, content):
    needed = sum(kind.default is None for kind in kinds)
    if not needed <= len(items) <= len(kinds):
        raise ContentError(f"needs {needed if len(items) < needed else len(kinds)} values, has {len(items)}")
    padded = items + [""] * (len(kinds) - len(items))
    return [kind.read_text(item, row, content) for kind, item in zip(kinds, padded)]
