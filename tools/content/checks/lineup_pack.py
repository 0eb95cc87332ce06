"""Checks the line-up packs as the app line-up screen, the recommended-app screen and the house adverts read
them: the skins hold every part the screen cuts from them, each row parses and has its icon, each advert
parses, has its banner and an app that may show it, and the layout pack has its band."""

import io

from PIL import Image

from problems import ContentError

PACK, LAYOUT_PACK = "lineup", "lineup_layout"
ENGLISH = "English.lproj/"
WINDOW, PARTS = "lineup_window.png", "lineup_parts.png"
# The width in which the screen gives each skin's rectangles, and the rectangles it cuts (x, y, w, h).
NOMINAL = {WINDOW: 320, PARTS: 512}
CUTS = {
    WINDOW: [(0, 0, 320, 320)],
    PARTS: [(1, 1, 254, 70), (1, 74, 254, 70), (258, 2, 20, 128), (147, 175, 127, 28)]
    + [(299 + 21 * p, 26, 20, 22) for p in (0, 1)]
    + [(280 + 30 * p, 1, 29, 24) for p in (0, 1)]
    + [(341 + 40 * p, 1, 38, 30) for p in (0, 1)]
    + [(420 + 36 * p, 1, 35, 30) for p in (0, 1)]
    + [(280 + 32 * p, 49, 31, 32) for p in (0, 1)]
    + [(376 - 32 * p, 49, 31, 32) for p in (0, 1)]
    + [(1, y + t, 12, h) for t in (0, 46) for y, h in ((145, 2), (146, 43), (188, 2))],
}
ACTIONS = range(3)
LANGUAGES = 2
# The app list's field numbers of the game id, language and Android release date.
PID, LANGUAGE, ANDROID_DATE = 0, 1, 12


def check_content(content):
    files = content.entries[PACK]
    if not files:
        return
    where = content.where(content.folder / "lineup")
    with content.problems.at(where, "lineup.dat"):
        for name in NOMINAL:
            check_skin(files, name)
    for language in ("", ENGLISH):
        with content.problems.at(where, f"lineup.dat {language}lineup.txt"):
            records = read_records(files, language)
            for icon, *_ in records:
                if f"{icon}.png" not in files:
                    raise ContentError(f"has a row with icon {icon}, but the pack has no {icon}.png")
    with content.problems.at(where, "lineup.dat list.bin"):
        apps = read_app_list(content.loose_assets.get("applist.txt"))
        for game, suffixes in read_adverts(files.get("list.bin")).items():
            for language, suffix in enumerate(suffixes):
                banner = f"gm{game}{suffix}.png"
                if banner not in files:
                    raise ContentError(f"advertises game {game}, but the pack has no {banner}")
                if (game, ("ja", "en")[language]) not in apps:
                    raise ContentError(f"advertises game {game}, which applist.txt does not release in that language")
    with content.problems.at(content.where(content.folder / "index" / f"{LAYOUT_PACK}.tsv")):
        if not content.resources.piece(LAYOUT_PACK, "seb", "BG"):
            raise ContentError("the recommended-app screen needs its band, animation BG")


def check_skin(files, name):
    if name not in files:
        raise ContentError(f"has no {name}")
    width, height = Image.open(io.BytesIO(files[name])).size
    k = width / NOMINAL[name]

    def real(value):
        return int(value * k + 0.1)

    for x, y, w, h in CUTS[name]:
        if real(x) + real(w) > width or real(y) + real(h) > height:
            raise ContentError(f"{name} is {width}x{height}, too small for the part at {x} {y} {w} {h}")


def read_records(files, language):
    """The rows as the screen parses them: trimmed, cut at "<br>", then at tabs."""
    data = files.get(language + "lineup.txt") or files.get("lineup.txt")
    if data is None:
        raise ContentError("is missing")
    records = []
    for piece in data.decode("utf-8").strip().split("<br>"):
        fields = [field.strip() for field in piece.strip().split("\t")]
        if not 3 <= len(fields) <= 5 or not all(field.isdecimal() for field in fields[:3]):
            raise ContentError(f'has a row that is not icon, action and store id: "{piece.strip()}"')
        icon, action = int(fields[0]), int(fields[1])
        if action not in ACTIONS:
            raise ContentError(f"has a row with action {action}")
        records.append((icon, action))
    return records


def read_adverts(data):
    """{game: the banner suffix of each language} from the compressed list."""
    if data is None:
        raise ContentError("is missing")
    adverts = {}
    for line in expanded(data).decode("utf-8").split("\n"):
        columns = line.strip().split("\t")
        if len(columns) != 1 + LANGUAGES or not all(columns) or not columns[0].isdecimal():
            raise ContentError(f'has a line that is no game id with an entry in each language: "{line}"')
        suffixes = []
        for entry in columns[1:]:
            pieces = [piece.strip() for piece in entry.split("@")]
            if len(pieces) != 5 or not pieces[0] or not pieces[1].startswith(("http://", "https://")):
                raise ContentError(f'has an entry that is not text@link@suffix@priority@weights: "{entry}"')
            rows = [row.split(",") for row in pieces[4].split("&")]
            if not pieces[3].lstrip("-").isdecimal() or any(len(r) < 2 or not r[1].isdecimal() for r in rows):
                raise ContentError(f'has an entry with a bad priority or weight: "{entry}"')
            suffixes.append(pieces[2])
        adverts[int(columns[0])] = suffixes
    return adverts


def read_app_list(data):
    """The (game id, language) pairs that the list releases on Android."""
    if data is None:
        raise ContentError("needs applist.txt, the apps that adverts may be shown for")
    length = int.from_bytes(data[4:8], "big", signed=True)
    lines = data[8 : 8 + length].decode("utf-8").split("\n")
    header = [int(field) for field in lines[0].split(",")]
    released = set()
    for line in lines[1:]:
        row = dict(zip(header, line.split(",")))
        if int(row.get(ANDROID_DATE, -1)) != -1:
            released.add((int(row[PID]), row.get(LANGUAGE, "").strip().lower()))
    return released


def expanded(block):
    """A block of the game's Huffman compressor, read as the game reads it."""
    count = int.from_bytes(block[:4], "big")
    bits = iter(block[4 + n // 8] >> n % 8 & 1 for n in range(count))

    def byte():
        return sum(next(bits) << i for i in range(8))

    def node():
        if next(bits):
            return byte()
        left = node()
        return (left, node()) if not next(bits) else (left, None)

    out = bytearray()
    try:
        root = node()
        if isinstance(root, int):
            raise ContentError("is a compressed block whose tree is a single leaf")
        for _ in iter(int, 1):
            branch = root
            while not isinstance(branch, int):
                branch = branch[next(bits)]
                if branch is None:
                    raise ContentError("is a compressed block with a code that leads nowhere")
            out.append(branch)
    except StopIteration:
        return bytes(out)
