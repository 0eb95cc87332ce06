"""Compiles content/lineup/ into the line-up pack's record text and advert list, and the app list.

lineup.txt: one record per row, its fields joined by tabs and the records by "<br>", in each language.
list.bin: the compressed advert list, a line per app with its Japanese and English entries, each
"text@url@banner suffix@priority@0,weight".
applist.txt: the date of the list, then the length-prefixed text of a header of field numbers and one
comma-separated row per app and language.
"""

import formats
from problems import ContentError
from sources import parse_int, read_tsv

PACK = "lineup"
ACTIONS = {"none": 0, "site": 1, "download": 2}
RECORD_COLUMNS = ("icon", "action", "store_id", "text_ja", "text_en", "url")
ADVERT_COLUMNS = ("game", "text_ja", "text_en", "url", "banner", "priority", "weight")
APP_COLUMNS = ("game", "language", "name", "package", "price", "released")
# The app list's field numbers for the columns above.
APP_FIELDS = (0, 1, 2, 10, 11, 12)
LANGUAGES = ("ja", "en")


def compile_content(content):
    folder = content.folder / "lineup"
    if not folder.exists():
        return
    records = read(content, folder / "records.tsv", RECORD_COLUMNS, record_fields)
    content.add_entry(PACK, "lineup.txt", join_records(records, "ja"), english=join_records(records, "en"))
    adverts = read(content, folder / "adverts.tsv", ADVERT_COLUMNS, advert_entries)
    lines = [f"{game}\t{entries['ja']}\t{entries['en']}" for game, entries in adverts]
    content.add_entry(PACK, "list.bin", formats.compressed("\n".join(lines).encode()))
    apps = read(content, folder / "apps.tsv", APP_COLUMNS, app_row)
    content.add_asset("applist.txt", app_list(apps, max(int(row[-1]) for row in apps) if apps else 0))


def read(content, path, columns, convert):
    values = []
    for row in read_tsv(content.root, path, content.problems, columns):
        with content.problems.at(row.where):
            for column in columns:
                if column != "url" and column != "banner" and not row[column]:
                    raise ContentError(f"needs a {column}")
            values.append(convert(row))
    return values


def plain(text, column):
    for mark in ("<br>", "\t", "@"):
        if mark in text:
            raise ContentError(f'{column} may not hold "{mark.replace(chr(9), "a tab")}"')
    return text


def record_fields(row):
    if row["action"] not in ACTIONS:
        raise ContentError(f'action is one of {", ".join(ACTIONS)}, not "{row["action"]}"')
    if (row["action"] == "none") != (not row["url"]):
        raise ContentError("a row links somewhere exactly when its action is not none")
    icon = parse_int(row["icon"])
    if icon < 0:
        raise ContentError("an icon number is not negative")
    texts = {lang: plain(row[f"text_{lang}"], f"text_{lang}") for lang in LANGUAGES}
    return icon, ACTIONS[row["action"]], parse_int(row["store_id"]), texts, plain(row["url"], "url")


def join_records(records, lang):
    return "<br>\n".join(
        "\t".join(str(field) for field in (icon, action, store, texts[lang], url)).rstrip("\t")
        for icon, action, store, texts, url in records
    )


def advert_entries(row):
    game = parse_int(row["game"])
    if "/" in row["banner"] or "\\" in row["banner"] or ".." in row["banner"]:
        raise ContentError("a banner suffix stays in its folder")
    tail = f'{plain(row["url"], "url")}@{row["banner"]}@{parse_int(row["priority"])}@0,{parse_int(row["weight"])}'
    return game, {lang: f'{plain(row[f"text_{lang}"], f"text_{lang}")}@{tail}' for lang in LANGUAGES}


def app_row(row):
    if row["language"] not in LANGUAGES:
        raise ContentError(f'language is ja or en, not "{row["language"]}"')
    if "," in row["name"] or "," in row["package"]:
        raise ContentError("the app list's cells hold no commas")
    return (str(parse_int(row["game"])), row["language"], row["name"], row["package"],
            str(parse_int(row["price"])), str(parse_int(row["released"])))


def app_list(rows, date):
    text = "\n".join([",".join(map(str, APP_FIELDS)), *(",".join(row) for row in rows)]).encode()
    return formats.ints(date, len(text)) + text
