"""The files that let a language pack replace the game's texts: where each text lies, by number.

A cell of the master data is a text when it differs between the Japanese and the English file.
"""

from literals import string_literals
from packs import ENGLISH_FOLDER

MESSAGE_TABLES = ("manual", "talk", "news", "evtmsgs")
LOOKUP_TABLES = ("text", "softkey")
FRAMEWORK_TEXTS = "framework/text/built_in_texts.cpp"


def compile_templates(content):
    archive = content.entries["xls"]
    formats, japanese, english, number = [], [], [], 0
    for entry in sorted(name for name in archive if name.startswith(ENGLISH_FOLDER)):
        file = entry.removeprefix(ENGLISH_FOLDER)
        key = file.removesuffix(".txt").lower()
        separator = "|" if key in MESSAGE_TABLES else "\n"
        formats.append(f"{key},{ord(separator)},9")
        english_rows = _rows(archive[entry], separator)
        if key in LOOKUP_TABLES:
            japanese_rows = [[row[0], row[0]] for row in english_rows]
        else:
            japanese_rows = _rows(archive.get(file, b""), separator)
        for line, rows in enumerate(zip(japanese_rows, english_rows)):
            for cell, *sources in _texts(*rows):
                for template, (first, *more) in zip((japanese, english), sources):
                    template += [f"{number},{key},{line}-{cell},{first}", *(f",,,{text}" for text in more)]
                number += 1
    for line, texts in enumerate(_framework_texts(content.root)):
        for template, text in zip((japanese, english), texts):
            template.append(f"{number + line},lib.language,{line}-0,{text}")
    content.add_asset("language_pack_format.txt", "\n".join(formats or ["text,10,9"]))
    content.add_asset("language_pack_template_ja.txt", "\n".join(japanese))
    content.add_asset("language_pack_template_en.txt", "\n".join(english))


def _framework_texts(root):
    """The framework's tables hold nothing but pairs of literals: a Japanese text and its English."""
    path = root / FRAMEWORK_TEXTS
    code = path.read_text(encoding="utf-8").partition("constexpr")[2] if path.exists() else ""
    texts = [text.replace("\\n", "<br>") for _, text in string_literals(code)]
    return zip(texts[::2], texts[1::2], strict=True)


def _rows(data, separator):
    return [row.strip("\n").split("\t") for row in data.decode().split(separator)]


def _texts(japanese, english):
    """(first cell, Japanese cells, English cells) of each text in a row."""
    differing = [cell for cell, (a, b) in enumerate(zip(japanese, english)) if a != b]
    if len(japanese) == len(english):
        return [(cell, [japanese[cell]], [english[cell]]) for cell in differing]
    # A message with more pages in one language is one text from where they part.
    return [(cell, japanese[cell:], english[cell:]) for cell in differing[:1]]
