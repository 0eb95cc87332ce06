"""Compiles content/tables/<name>.tsv by content/schemas/<name>.py into the master-data archive."""

import sys

from problems import ContentError
from schema import Text
from sources import Row, blame, load_module, parse_int, read_tsv, unknown

KEY, ID, NOTE = "key", "id", "note"


class Tables:
    """Every table's rows. A row has its written cells, `id`, `where` and, once compiled, `values`."""

    def __init__(self, content):
        self._content = content
        self._problems = content.problems
        self.schemas = {}
        self._rows = {}
        self._by_key = {}

    def rows(self, name):
        if name not in self._rows:
            if name not in self.schemas:
                raise ContentError(unknown("table", name, self.schemas))
            self._load(name, self.schemas[name])
        return self._rows[name]

    def row(self, name, key):
        self.rows(name)
        if key not in self._by_key[name]:
            raise ContentError(unknown(f"{name} row", key, self._by_key[name]))
        return self._by_key[name][key]

    def id(self, name, key):
        return self.row(name, key).id

    def compile(self):
        self._load_schemas()
        for name, schema in self.schemas.items():
            errors = len(self._problems.errors)
            for row in self.rows(name):
                self._read_cells(schema, row)
            if len(self._problems.errors) == errors:
                self._emit(name, schema)
        if not self._problems.errors:
            for name, schema in self.schemas.items():
                for row in self.rows(name) if schema.check else ():
                    with self._problems.at(row.where):
                        schema.check(row, self._content)

    def _load_schemas(self):
        content = self._content
        sys.path.insert(0, str(content.folder / "schemas"))
        paths = sorted((content.folder / "schemas").glob("[!_]*.py"))
        for path in paths:
            try:
                self.schemas[path.stem] = load_module(path).TABLE
            except Exception as error:
                self._problems.error(*blame(content.root, path, error))
        for path in sorted((content.folder / "tables").glob("[!.]*")):
            if path.stem not in [schema.stem for schema in paths]:
                self._problems.error(content.where(path), f"has no content/schemas/{path.stem}.py")

    def _load(self, name, schema):
        content = self._content
        schema_place = content.where(content.folder / "schemas" / f"{name}.py")
        headers = [KEY, ID, NOTE] + [header for column in schema.columns for header in column.headers()]
        folder = content.folder / "tables"
        files = [*folder.glob(f"{name}.tsv"), *sorted(folder.glob(f"{name}/*.tsv"))]
        rows = [row for path in files for row in read_tsv(content.root, path, self._problems, headers)]
        self._rows[name], self._by_key[name] = rows, {}
        if schema.generate:
            with self._problems.at(schema_place):
                for cells in schema.generate(content):
                    if strays := set(cells) - set(headers):
                        raise ContentError(unknown("column", min(strays), headers))
                    where = cells.where if isinstance(cells, Row) else schema_place
                    rows.append(Row({header: _as_written(v) for header, v in cells.items()}, where))
        self._identify(name, schema, rows)
        for key, wanted in schema.required.items():
            row = self._by_key[name].get(key)
            if row is None:
                self._problems.error(
                    content.where(files[0]) if files else schema_place, f'needs a row "{key}"'
                )
            elif wanted not in (None, row.id):
                self._problems.error(row.where, f'the game knows "{key}" as row {wanted}, but it is {row.id}')

    def _identify(self, name, schema, rows):
        """Gives each row the id written in it, or else the one after the row before."""
        holders, next_id = {}, 0
        for row in rows:
            row.id, row.values = next_id, {}
            with self._problems.at(row.where):
                row.id = parse_int(row[ID]) if row[ID] else next_id
                if holders.setdefault(row.id, row) is not row:
                    raise ContentError(f"id {row.id} is taken by {holders[row.id].where}")
            next_id = row.id + 1
            if row[KEY] and self._by_key[name].setdefault(row[KEY], row) is not row:
                first = self._by_key[name][row[KEY]]
                self._problems.error(row.where, f'key "{row[KEY]}" is taken by {first.where}')
        rows.sort(key=lambda row: row.id)
        misplaced = [(position, row) for position, row in enumerate(rows) if row.id > position]
        if misplaced and not schema.sparse:
            position, row = misplaced[0]
            self._problems.error(row.where, f"id {row.id} leaves a gap: no row has id {position}")

    def _read_cells(self, schema, row):
        row.cells = []
        errors = len(self._problems.errors)
        for column in schema.columns:
            if not column.headers() and len(self._problems.errors) > errors:
                continue  # A derived column may need the cell that failed.
            with self._problems.at(row.where, column.name):
                value = row.values[column.name] = column.read(row, self._content)
                cell = column.write(value, False), column.write(value, True)
                if cell[0] is not None:
                    if any(schema.separator in text for text in cell):
                        raise ContentError(f'must not contain "{schema.separator}"')
                    row.cells.append((*cell, isinstance(column, Text)))

    def _emit(self, name, schema):
        rows = self._rows[name]
        # No separator after the last row: the game would take the empty rest for a row.
        japanese, english = (
            schema.separator.join("\t".join(cell[language] for cell in row.cells) for row in rows)
            for language in (0, 1)
        )
        self._content.add_entry("xls", schema.file, japanese, english)
        if schema.constants:
            constants = [(schema.constants + row[KEY].upper(), row.id) for row in rows if row[KEY]]
            self._content.add_constants(name, constants)


def _as_written(value):
    return " ".join(map(str, value)) if isinstance(value, (list, tuple)) else str(value)
