"""Checks the publisher layer's files as its readers look for them: the XML tables with their roots and the
rows that code asks for, the sound lists against the game's sounds, the version setting, the SDK platform,
the settings file and the duration words."""

import re
import xml.etree.ElementTree as ElementTree

from problems import ContentError

# table, its root, and what each row needs
TABLES = {"ErrorCodeConfig": "Items", "HelpConfig": "Items", "GameSettingConfig": "Configs", "SoundConfig": "Sounds"}
ERROR_TEXTS = ("CN", "EN", "JP", "Other")
FIVE_INTEGER_ROWS = ("10000031", "10000032")
SCENE_TAGS, SOUND_TAGS = ("LoadingMusic", "SceneMusic"), ("Music", "SoundEffect")
# The duration words and the placeholders each fills.
DURATION_WORDS = {"50000050": 4, "50000051": 3, "50000052": 2, "50000053": 1, "50000054": 3}
PLAIN_FILES = ("GameSetting/Version.txt", "SDKPlatform.txt", "Config/fobiddenWords.txt")
SETTING_FILE = "Resources/GameSetting/Setting.txt"


def check_content(content):
    folder = content.folder / "publisher"
    if not folder.exists():
        return
    assets = content.loose_assets
    with content.problems.at(content.where(folder)):
        for name in PLAIN_FILES:
            if name not in assets:
                raise ContentError(f"makes no {name}, which the publisher layer reads")
        if SETTING_FILE not in content.root_assets:
            raise ContentError(f"makes no {SETTING_FILE}, which the publisher layer reads")
        if version(assets["GameSetting/Version.txt"].decode("utf-8")) == "":
            raise ContentError("the version setting needs a key Version in a section Version")
        if not assets["SDKPlatform.txt"].strip():
            raise ContentError("the SDK platform's name is empty")
        if b"\r" in assets["Config/fobiddenWords.txt"]:
            raise ContentError("the forbidden words are cut at line feeds only, so they hold no carriage return")
        roots = {name: table(assets, name, root) for name, root in TABLES.items()}
        check_rows(roots)
        check_sounds(roots["SoundConfig"], {row.name.lower() for row in content.sounds})
        check_duration_words(table(assets, "WordConfig", "Items"))


def table(assets, name, root_tag):
    data = assets.get(f"Config/{name}.xml")
    if data is None:
        raise ContentError(f"makes no Config/{name}.xml")
    root = ElementTree.fromstring(data)
    if root.tag != root_tag or not len(root):
        raise ContentError(f"Config/{name}.xml needs rows under <{root_tag}>")
    return root


def check_rows(roots):
    for item in roots["ErrorCodeConfig"].iter("Item"):
        if not (item.get("ID") or "").lstrip("-").isdecimal() or not all(item.get(text) for text in ERROR_TEXTS):
            raise ContentError(f"error code {item.get('ID')} needs a number and a text in each of {ERROR_TEXTS}")
    mains = {row.get("ID_main") for row in roots["HelpConfig"] if row.get("ID_main")}
    for row in roots["HelpConfig"]:
        second = row.get("ID_second")
        if second and not any(second.startswith(main[0]) for main in mains):
            raise ContentError(f"help entry {second} belongs to no main entry")
    settings = {row.get("ID"): row for row in roots["GameSettingConfig"]}
    for key in FIVE_INTEGER_ROWS:
        values = [settings[key].get(f"Value{n}", "") if key in settings else "" for n in range(1, 6)]
        if not all(re.fullmatch(r"-?\d+", value) for value in values):
            raise ContentError(f"game setting {key} needs five whole numbers in Value1 to Value5")


def check_sounds(root, sounds):
    scenes = set()
    for scene in root:
        if scene.tag not in SCENE_TAGS:
            continue
        name = scene.get("Name")
        if not name or name in scenes:
            raise ContentError(f'sound scene "{name}" needs a name of its own')
        scenes.add(name)
        for sound in scene:
            if sound.tag in SOUND_TAGS and sound.get("Name") not in sounds:
                raise ContentError(f'sound scene {name} plays "{sound.get("Name")}", which is no sound of the game')


def check_duration_words(root):
    words = {row.get("ID"): row.get("CN", "") for row in root}
    for key, count in DURATION_WORDS.items():
        if any(f"{{{n}}}" not in words.get(key, "") for n in range(count)):
            raise ContentError(f"word {key} needs the placeholders {{0}} to {{{count - 1}}}")


def version(text):
    """The version as the settings reader finds it: section and key compared in lower case."""
    section = None
    for line in text.splitlines():
        if "[" in line and "]" in line[line.index("[") :]:
            section = line[line.index("[") + 1 : line.index("]", line.index("["))].lower()
        elif line.count("=") == 1 and section == "version":
            key, value = (part.strip().lower() for part in line.split("="))
            if key == "version":
                return value
    return ""
