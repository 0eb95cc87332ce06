"""Proves that the rows which the game looks up by a flag or a kind when it boots are there.

The game links each of these once, after loading, and a missing one stops it at the first use.
"""

# (file, column, bit, what the game wants it for). The bits are the game's own flag numbers.
SOUGHT = [
    ("playerData", "flags", 4, "the manager's walking figure"),
    ("playerData", "flags", 8, "the figure of students passing by"),
    ("playerData", "flags", 16, "the figure shown in windows"),
    ("playerData", "flags", 256, "the hero"),
    ("teamData", "flags", 2, "the club's own school"),
    ("areaData", "flags", 2, "the entry for all areas"),
    ("areaData", "flags", 4, "the world"),
    ("areaData", "flags", 8, "the area of the club's own school"),
    ("tenantData", "all_flags", 64, "the practice ground"),
    ("tenantData", "all_flags", 128, "the dormitory"),
    ("item", "flags", 8, "a prize a tournament can hand out"),
    ("item", "flags", 64, "what a dormitory room starts with"),
    ("item", "flags", 128, "the soil of the summer nationals"),
    ("item", "flags", 256, "the memory photo"),
    ("dormitoryMealData", "flags", 2, "the dormitory's default meal"),
    ("throwBallData", "flags", 2, "the straight"),
    ("trainingData", "all_flags", 8, "study"),
    ("faceImgData", "flags", 16, "the coach's face, a man's"),
    ("faceImgData", "flags", 32, "the coach's face, a woman's"),
    ("fanActData", "flags", 2, "the welcome party"),
    ("charaAnimeSebData", "flags", 2, "the throw"),
    ("charaAnimeSebData", "flags", 8, "the run to a high five"),
    ("charaAnimeSebData", "flags", 16, "the swing"),
    ("mapchip_rodovoviMatch", "flags", 2, "the ball park's grass"),
    ("mapchip_rodovoviMatch", "flags", 4, "the ball park's soil"),
    ("mapchip_rodovoviMatch", "flags", 128, "the ball park's snow"),
    ("mapchip_main", "all_flags", 2048, "the school's ground"),
    ("mapchip_main", "all_flags", 4096, "the ground outside the school"),
    ("mapchip_main", "all_flags", 8192, "plain ground"),
    ("mapchip_main", "all_flags", 32768, "the ground that the school map is loaded onto"),
    ("mapchip_main", "special", 64, "the wall of an extension, lower right"),
    ("mapchip_main", "special", 128, "the wall of an extension, lower left"),
    ("mapchip_main", "special", 2048, "the wall of an extension, upper left"),
    ("mapchip_main", "special", 32768, "the wall of an extension, upper right"),
    ("mapchip_main", "special", 262144, "the left half of the east gate"),
    ("mapchip_main", "special", 2097152, "the school's corner, which makes the grounds buildable"),
    ("tournamentData", "kind", 1024, "the first challenger"),
]
# (file, the Japanese name, what the game wants it for): rows that the debug menu finds by their name.
FAST_FORWARD = "a facility that a fast-forward gives the club"
NAMED = [
    *(("tenantData", name, FAST_FORWARD) for name in "アイス屋 花屋 英会話教室 シャワー室 保健室 カフェ カレー屋 部員寮".split()),
    ("charaAnimeSebData", "拍手", "the manager's clapping in the animation viewer"),
]
# The captain's skill is found by its effect.
CAPTAIN_EFFECT = 0


def check_content(content):
    tables = {schema.file.removesuffix(".txt"): name for name, schema in content.tables.schemas.items()}
    for file, column, bit, what in SOUGHT:
        if file in tables and not any(row.values[column] & bit for row in content.tables.rows(tables[file])):
            flaw(content, tables[file], f"needs a row for {what} ({column} {bit})")
    for file, name, what in NAMED:
        if file in tables and name not in names(content, tables[file]):
            flaw(content, tables[file], f'needs a row named "{name}", {what}')
    if "skill" in tables:
        if all(row.values["effect_type"] != CAPTAIN_EFFECT for row in content.tables.rows(tables["skill"])):
            flaw(content, tables["skill"], "needs the captain's skill, of effect 0")


def flaw(content, table, reason):
    content.problems.flaw(f"content/tables/{table}.tsv", reason)


def names(content, table):
    """The Japanese names of a table's rows."""
    written = (row.values["name"] for row in content.tables.rows(table))
    return [name[0] if isinstance(name, tuple) else name for name in written]
