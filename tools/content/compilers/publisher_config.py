"""Compiles content/publisher/ into what the publisher layer reads: the XML tables Config/<name>.xml, the
forbidden-word list Config/fobiddenWords.txt, the version setting GameSetting/Version, the SDK platform's
name and the settings file in the resource folder.

A table's columns are its attributes, less those named with a trailing "_en": the layer shows one
language, and those hold the English of the text beside them."""

from xml.sax.saxutils import quoteattr

from problems import ContentError
from sources import read_tsv

# source, table name, the columns read as numbers, the column that must be unique, the rows it needs,
# and the root and row tags
TABLES = (
    ("word_config.tsv", "WordConfig", {"ID"}, "ID", {"400902", "20300014"}),
    ("changegaoji.tsv", "changegaoji", set(), None, set()),
    ("pay_config.tsv", "PayConfig", {"num", "firstPayOtherNum", "price", "generalID", "libaoID", "dayGet"},
     "register_id", set()),
    ("vip_description_config.tsv", "VIPDescriptionConfig", {"VIP_Level"}, None, set()),
    ("error_code_config.tsv", "ErrorCodeConfig", {"ID"}, "ID", set()),
    ("help_config.tsv", "HelpConfig", {"ID_main", "ID_second"}, None, set()),
    ("game_setting_config.tsv", "GameSettingConfig", {"ID"}, "ID", {"10000031", "10000032"}, "Configs", "Config"),
)
FORBIDDEN_WORDS = "forbidden_words.txt"
SOUNDS = "sound_config.tsv"
SOUND_COLUMNS = ("scene", "kind", "sound", "start_delay", "delay", "volume")
SCENE_TAGS = {"loading": "LoadingMusic", "scene": "SceneMusic"}
SOUND_TAGS = {"music": "Music", "effect": "SoundEffect"}
# source, where the game reads it, and whether it is a whole path beside the data folder
PLAIN_FILES = (
    ("version.ini", "GameSetting/Version.txt", False),
    ("sdk_platform.txt", "SDKPlatform.txt", False),
    ("setting.txt", "Resources/GameSetting/Setting.txt", True),
)
ENGLISH_SUFFIX = "_en"


def compile_content(content):
    folder = content.folder / "publisher"
    if not folder.exists():
        return
    for source, name, numbers, unique, required, *tags in TABLES:
        path = folder / source
        if not path.exists():
            continue
        with content.problems.at(content.where(path)):
            rows = read_rows(content, path, numbers, unique, required)
            content.add_asset(f"Config/{name}.xml", to_xml(rows, *tags))
    words = folder / FORBIDDEN_WORDS
    if words.exists():
        content.add_asset("Config/fobiddenWords.txt", "\n".join(uncommented(words)))
    if (folder / SOUNDS).exists():
        with content.problems.at(content.where(folder / SOUNDS)):
            content.add_asset("Config/SoundConfig.xml", sound_xml(content, folder / SOUNDS))
    for source, target, beside in PLAIN_FILES:
        if (folder / source).exists():
            text = "\n".join(uncommented(folder / source))
            (content.add_root_asset if beside else content.add_asset)(target, text)


def uncommented(path):
    """The lines of a plain source, trimmed, less blank lines and # comments."""
    lines = [line.strip() for line in path.read_text(encoding="utf-8").splitlines()]
    return [line for line in lines if line and not line.startswith("#")]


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


def to_xml(rows, root="Items", tag="Item"):
    lines = ['<?xml version="1.0" encoding="utf-8"?>', f"<{root}>"]
    for row in rows:
        cells = " ".join(
            f"{column}={quoteattr(value)}"
            for column, value in row.items()
            if value != "" and not column.endswith(ENGLISH_SUFFIX)
        )
        lines.append(f"  <{tag} {cells}/>")
    lines.append(f"</{root}>")
    return "\n".join(lines) + "\n"


def sound_xml(content, path):
    """Scenes in the order they first appear, each with its music and effects in file order."""
    scenes = {}
    for row in read_tsv(content.root, path, content.problems, SOUND_COLUMNS):
        with content.problems.at(row.where):
            if row["kind"] not in SOUND_TAGS:
                raise ContentError(f'kind is music or effect, not "{row["kind"]}"')
            scene, _, name = row["scene"].partition(" ")
            if scene not in SCENE_TAGS or not name:
                raise ContentError(f'scene is "loading NAME" or "scene NAME", not "{row["scene"]}"')
            for column in ("start_delay", "delay", "volume"):
                try:
                    float(row[column] or 0)
                except ValueError:
                    raise ContentError(f'"{row[column]}" in {column} is not a number') from None
            known = scenes.setdefault(name, (scene, []))
            if known[0] != scene:
                raise ContentError(f'the scene "{name}" is already a {known[0]} scene')
            known[1].append(row)
    lines = ['<?xml version="1.0" encoding="utf-8"?>', "<Sounds>"]
    for name, (scene, rows) in scenes.items():
        lines.append(f"  <{SCENE_TAGS[scene]} Name={quoteattr(name)}>")
        for row in rows:
            timing = f'StartDelayTime="{row["start_delay"] or 0}" DelayTime="{row["delay"] or 0}"'
            lines.append(
                f'    <{SOUND_TAGS[row["kind"]]} Name={quoteattr(row["sound"])} {timing} Volume="{row["volume"] or 0}"/>'
            )
        lines.append(f"  </{SCENE_TAGS[scene]}>")
    lines.append("</Sounds>")
    return "\n".join(lines) + "\n"
