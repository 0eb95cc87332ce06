"""Words drawn into pictures: two pixel fonts of our own, and the system's gothic face for Japanese."""

from pathlib import Path

import numpy as np
from PIL import Image, ImageDraw, ImageFont

from kit.canvas import Canvas, moved
from kit.glyphs import HAND_SET_KANJI, REGULAR_GLYPHS, SMALL_GLYPHS
from kit.palette import WHITE, Ramp, colour_of

GOTHIC_FILE = Path("/usr/share/fonts/truetype/vlgothic/VL-PGothic-Regular.ttf")


class PixelFont:
    """Read from blocks of a line of characters over their glyphs, which are one space apart."""

    def __init__(self, blocks, height, space):
        self.glyphs = {" ": np.zeros((height, space), bool)}
        for block in blocks.strip("\n").split("\n\n"):
            names, *rows = (line.split() for line in block.split("\n"))
            for name, *glyph in zip(names, *rows, strict=True):
                bits = np.array([[character == "#" for character in row] for row in glyph])
                self.glyphs[name] = np.pad(bits, ((0, height - len(bits)), (0, 0)))

    def bits(self, text, bold, spacing):
        columns = []
        for character in text:
            glyph = self.glyphs.get(character, self.glyphs.get(character.upper()))
            if glyph is None:
                raise ValueError(f'the pixel font has no "{character}"; use font=gothic(13)')
            columns += [_emboldened(glyph) if bold else glyph, np.zeros((len(glyph), spacing), bool)]
        return np.hstack(columns[:-1])


class gothic:
    """The Japanese face at a pixel size, without smoothing. Kana read well from 10 up, kanji from 13."""

    def __init__(self, size):
        self.face = ImageFont.truetype(str(GOTHIC_FILE), size)
        self.hand_set = {character: _grid_bits(rows) for character, rows in HAND_SET_KANJI.get(size, {}).items()}

    def bits(self, text, bold, spacing):
        advances = [round(self.face.getlength(character, "1")) + bold + spacing - 1 for character in text]
        page = Image.new("1", (sum(advances) + 2, sum(self.face.getmetrics())))
        for position, character in enumerate(text):
            x = 1 + sum(advances[:position])
            if character in self.hand_set:
                # The face's kanji stand one row below the top of the line.
                page.paste(Image.fromarray(self.hand_set[character]), (x, 1))
            else:
                ImageDraw.Draw(page).text((x, 0), character, 1, self.face)
        bits = np.array(page)
        return _emboldened(bits) if bold else bits


def _grid_bits(rows):
    return np.array([[character == "#" for character in row.strip()] for row in rows.strip().split("\n")])


def _emboldened(bits):
    """Strokes one pixel wider, except where that would close a gap."""
    bits = np.pad(bits, ((0, 0), (0, 1)))
    return bits | moved(bits, 1, 0) & ~moved(bits, -1, 0)


REGULAR = PixelFont(REGULAR_GLYPHS, height=9, space=2)  # capitals 5 x 7
SMALL = PixelFont(SMALL_GLYPHS, height=5, space=1)  # 3 x 5, capitals only


def lettering(text, colour=WHITE[3], font=None, outline=None, bold=False, scale=1, spacing=1):
    """A tight canvas of one line. Japanese takes gothic(13) unless given a font.

    colour:  a colour; a ramp, which runs light to dark down the letters; or a list of bands.
    outline: a colour, or True for the darkest shade of the letters.
    scale:   1, 2 or 4; diagonals stay smooth.
    """
    font = font or (REGULAR if all(character in REGULAR.glyphs for character in text) else gothic(13))
    bits = font.bits(text, bold, spacing)
    letters = Canvas(*bits.shape[::-1]).paint(bits, WHITE).trimmed().at(0, 0)
    for _ in range(scale // 2):
        letters = letters.enlarged()
    if isinstance(colour, Ramp):
        colour = [colour[3], colour[3], colour[2], colour[2], colour[2], colour[1]]
    bands = colour if isinstance(colour, list) else [colour_of(colour)]
    letters = Canvas(*letters.size).bands(0, 0, *letters.size, bands, blend=0).paint(~letters.solid, 0)
    return letters.outlined(None if outline is True else outline, corners=True) if outline else letters
