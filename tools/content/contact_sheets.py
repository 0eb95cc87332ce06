"""Pages of labelled, enlarged pictures, for judging art by eye."""

import io

from PIL import Image, ImageDraw

from packs import IMAGE

PAGE_WIDTH, PAGE_HEIGHT = 1600, 1200
GAP, LABEL_HEIGHT, LABEL_ADVANCE = 10, 13, 6
PAGE_COLOUR, BACKDROP, LABEL_COLOUR = (44, 48, 62), (134, 150, 152), (230, 230, 220)


def write_packs(resources, packs, folder):
    for pack in packs:
        pieces = [piece for piece in resources.pieces.values() if piece.pack == pack and piece.kind == IMAGE]
        numbers = {piece.name: resources.index(pack).find(IMAGE, piece.name).number for piece in pieces}
        write(sorted(pieces, key=lambda piece: numbers[piece.name]), folder / f"{pack}.png", numbers=numbers)


def write(pieces, path, zoom=3, numbers=None):
    """Writes `path`, then name-2.png and so on when one page is not enough; returns the paths."""
    for old in (path, *path.parent.glob(f"{path.stem}-[0-9]*.png")):
        old.unlink(missing_ok=True)
    cards = [_card(piece, zoom, numbers or {}) for piece in pieces if piece.kind == IMAGE]
    paths = []
    for placed in _lay_out(cards):
        width = max(x + card.width for card, x, _ in placed) + GAP
        height = max(y + card.height for card, _, y in placed) + GAP
        page = Image.new("RGB", (width, height), PAGE_COLOUR)
        for card, x, y in placed:
            page.paste(card, (x, y))
        paths.append(path.with_stem(f"{path.stem}-{len(paths) + 1}") if paths else path)
        path.parent.mkdir(parents=True, exist_ok=True)
        page.save(paths[-1], compress_level=1)
    return paths


def _card(piece, zoom, numbers):
    picture = Image.open(io.BytesIO(piece.value.png))
    label = (
        f"{numbers.get(piece.name, '')} {piece.name}{' en' * piece.english} {picture.width}x{picture.height}"
    )
    picture = Image.alpha_composite(Image.new("RGBA", picture.size, BACKDROP), picture)
    picture = picture.resize((picture.width * zoom, picture.height * zoom), Image.NEAREST)
    size = max(picture.width, len(label) * LABEL_ADVANCE), picture.height + LABEL_HEIGHT
    card = Image.new("RGB", size, PAGE_COLOUR)
    ImageDraw.Draw(card).text((0, 0), label.strip(), LABEL_COLOUR)
    card.paste(picture, (0, LABEL_HEIGHT))
    return card


def _lay_out(cards):
    placed, x, y, bottom = [], GAP, GAP, 0
    for card in cards:
        if x > GAP and x + card.width > PAGE_WIDTH:
            x, y = GAP, bottom + GAP
        if y > GAP and y + card.height > PAGE_HEIGHT:
            yield placed
            placed, x, y, bottom = [], GAP, GAP, 0
        placed.append((card, x, y))
        x, bottom = x + card.width + GAP, max(bottom, y + card.height)
    if placed:
        yield placed
