"""Compiles content/publisher/*.tsv into the XML tables that the publisher layer reads as Config/<name>.xml,
and the forbidden-word list into Config/fobiddenWords.txt."""

from xml.sax.saxutils import quoteattr

from problems import ContentError

# source, table name, the columns read as numbers, the column that must be unique, the rows it needs
TABLES = (
    ("word_config.tsv", "WordConfig", {"ID"}, "ID", {"400902", "20300014"}),
    ("changegaoji.tsv", "changegaoji", set(), None, set()),
    ("pay_config.tsv", "PayConfig", {"num", "firstPayOtherNum", "price", "generalID", "libaoID", "dayGet"},
     "register_id", set()),
    ("vip_description_config.tsv", "VIPDescriptionConfig", {"VIP_Level"}, None, set()),
)
FORBIDDEN_WORDS = "forbidden_words.txt"


def compile_content(content):
    folder = content.folder / "publisher"
    if not folder.exists():
        return
    for source, name, numbers, unique, required in TABLES:
        path = folder / source
        with content.problems.at(content.where(path)):
            rows = read_rows(content, path, numbers, unique, required)
            content.add_asset(f"Config/{name}.xml", to_xml(rows))
    words = folder / FORBIDDEN_WORDS
    if words.exists():
        lines = [line.strip() for line in words.read_text(encoding="utf-8").splitlines()]
        content.add_asset("Config/fobiddenWords.txt", "\n".join(l for l in lines if l and not l.startswith("#")))


def read_rows(content, path, numbers, unique, required):
    lines = [(number, line) for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1)
             if line.strip() and not line.startswith("#")]
    if not lines:
        raise ContentError("has no header row")
    header = lines[0][1].split("\t")
    rows, seen = [], set()
    for number, line in lines[1:]:
        where = content.where(path, number)
        cells = line.split("\t")
        if len(cells) > len(header):
            raise ContentError(f"has {len(cells)} cells for {len(header)} columns", where)
        row = dict(zip(header, cells + [""] * (len(header) - len(cells))))
        for column in numbers:
            value = row.get(column, "")
            if value and not value.lstrip("-").isdigit():
                raise ContentError(f'"{value}" in {column} is not a whole number', where)
        if unique:
            if row[unique] in seen:
                raise ContentError(f'{unique} "{row[unique]}" is used twice', where)
            seen.add(row[unique])
        rows.append(row)
    if unique and required - seen:
        raise ContentError(f"needs rows {', '.join(sorted(required - seen))}")
    return rows


def to_xml(rows):
    lines = ['<?xml version="1.0" encoding="utf-8"?>', "<Items>"]
    for row in rows:
        cells = " ".join(f"{column}={quoteattr(value)}" for column, value in row.items() if value != "")
        lines.append(f"  <Item {cells}/>")
    lines.append("</Items>")
    return "\n".join(lines) + "\n"
