"""The English for the Japanese texts in the code: content/text/*.tsv, a text and its English a line."""

import re

from sources import read_lines

JAPANESE = re.compile("[\u3005\u3041-\u30fa\u30fc\u4e00-\u9fff\uff66-\uff9f]")
PLACEHOLDER = re.compile(r"<\d+>")
# A key such as "獲得_お金_2" only names an English line, so it cannot show that line's placeholders.
NAMING_KEY = re.compile(r"^獲得_")
HEADER = "ja\ten"
EMPTY = '""'


def lookup_form(text):
    """A text as the game's tables hold it, from one written with \\n and \\t."""
    return text.replace("\\n", "<br>").replace("\\t", "¥t")


def check_translation(problems, where, japanese, english):
    if JAPANESE.search(english):
        problems.flaw(where, f'the English "{english}" holds Japanese')
    if NAMING_KEY.match(japanese):
        return
    if extra := set(PLACEHOLDER.findall(english)) - set(PLACEHOLDER.findall(japanese)):
        problems.flaw(where, f'the English uses {min(extra)}, which "{japanese}" does not have')


def read_texts(root, problems):
    """{"text": {japanese: english}, "softkey": {...}}; files named softkey*.tsv fill the second."""
    tables, first_seen = {"text": {}, "softkey": {}}, {}
    for path in sorted((root / "content/text").glob("*.tsv")):
        name = "softkey" if path.stem.startswith("softkey") else "text"
        for where, line in read_lines(root, path):
            if line == HEADER:
                continue
            cells = line.split("\t")
            if len(cells) != 2 or not all(cells):
                problems.error(where, f"needs the Japanese, one tab and the English ({EMPTY} for none)")
                continue
            japanese, english = lookup_form(cells[0]), "" if cells[1] == EMPTY else lookup_form(cells[1])
            check_translation(problems, where, japanese, english)
            first = first_seen.setdefault((name, japanese), where)
            if (known := tables[name].setdefault(japanese, english)) != english:
                problems.flaw(where, f'"{japanese}" is "{english}" here but "{known}" at {first}')
    return tables


def compile_texts(content):
    # Only under the English folder: the game applies whichever table it finds, in any language.
    for name, table in read_texts(content.root, content.problems).items():
        if table:
            rows = "\n".join(f"{japanese}\t{english}" for japanese, english in table.items())
            content.add_entry("xls", f"{name}.txt", None, english=rows)
