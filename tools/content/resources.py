"""Joins the indexes with the drawn pieces, and turns them into pack entries and C++ constants."""

import re

import formats
from artwork import FILE
from index import Entry, Index
from packs import ANIMATION, ATLAS_PICTURE, ENGLISH_FOLDER, IMAGE, KIND_WORDS, PACKS, SOUND
from problems import ContentError
from sources import place, unknown

EXTENSIONS = {IMAGE: ".png", ANIMATION: ".seb", SOUND: ".ogg"}
# The sounds are loose files, and there the game looks for the list under .txt.
LIST_FILES = {IMAGE: "img.inf", ANIMATION: "seb.inf", SOUND: "snd.txt"}


class Resources:
    def __init__(self, root, problems):
        self.problems = problems
        self.indexes = {name: Index(pack) for name, pack in PACKS.items() if pack.prefix}
        self.pieces = {}
        for path in sorted((root / "content/index").glob("*.tsv")):
            with problems.at(place(root, path)):
                self.index(path.stem).read(root, path, problems)

    def index(self, pack):
        if pack not in self.indexes:
            raise ContentError(unknown("pack", pack, self.indexes))
        return self.indexes[pack]

    def take_artwork(self, pieces):
        for piece in pieces:
            if piece.number is not None:
                with self.problems.at(piece.where):
                    self.index(piece.pack).add(Entry(piece.kind, piece.name, piece.number, piece.where))
        for index in self.indexes.values():
            index.settle(self.problems)
        for piece in pieces:
            with self.problems.at(piece.where):
                self.add(piece)

    def add(self, piece):
        name = piece.name if piece.kind == FILE else self._entry_of(piece).name
        first = self.pieces.setdefault((piece.pack, piece.kind, name, piece.english), piece)
        if first is not piece:
            raise ContentError(f'{piece.kind} "{name}" is already made at {first.where}')

    def piece(self, pack, kind, name, english=False):
        """What the game gets under that name in that language, or None while nothing is drawn."""
        name = self.index(pack).find(kind, name).name
        return self.pieces.get((pack, kind, name, english)) or self.pieces.get((pack, kind, name, False))

    def entries(self, pack):
        """The files of a pack as {name: bytes}."""
        files, listed = {}, {kind: {} for kind in KIND_WORDS}
        for (owner, kind, name, english), piece in self.pieces.items():
            if owner != pack:
                continue
            folder = ENGLISH_FOLDER if english else ""
            if kind == FILE:
                files[folder + name] = piece.value
                continue
            entry = self.indexes[pack].find(kind, name)
            file = entry.file_stem + EXTENSIONS[kind]
            with self.problems.at(piece.where, f'{kind} "{name}"'):
                files[folder + file] = self._encode(piece, entry)
                shared = self._image_options(piece) if kind == IMAGE else ""
                listed[kind][entry.number] = ",".join(filter(None, (file, shared, piece.options)))
        for kind, lines in listed.items():
            if pack in self.indexes and (slots := self.indexes[pack].slots(kind)):
                files[LIST_FILES[kind]] = formats.list_file(lines, slots)
        return files

    def _image_options(self, piece):
        pack = self.indexes[piece.pack].pack
        small = max(piece.value.width, piece.value.height) <= ATLAS_PICTURE
        return ",".join(filter(None, (pack.image_options, f"@{pack.atlas}" if pack.atlas >= 0 and small else "")))

    def note_undrawn(self):
        for pack, index in self.indexes.items():
            for entry in index.entries.values():
                if not self.piece(pack, entry.kind, entry.name):
                    self.problems.gap(entry.where, f'{KIND_WORDS[entry.kind]} "{entry.name}" is not made yet')

    def _entry_of(self, piece):
        try:
            return self.index(piece.pack).find(piece.kind, piece.name)
        except ContentError as error:
            raise ContentError(f"{error}: add a row to content/index/{piece.pack}.tsv") from None

    def _encode(self, piece, entry):
        if piece.kind == IMAGE:
            self._check_picture(piece.value, entry)
            return piece.value.png
        if piece.kind == ANIMATION:
            self._check_animation(piece, entry)
            return formats.seb(piece.value, lambda name: self.indexes[piece.pack].find(IMAGE, name).number)
        return piece.value

    @staticmethod
    def _check_picture(picture, entry):
        size = f"{picture.width}x{picture.height}"
        if entry.size not in ("", size):
            raise ContentError(f"drawn {size}, but {entry.where} says {entry.size}")
        if entry.cells:
            cell = re.fullmatch(r"([1-9]\d*)x([1-9]\d*)", entry.cells)
            if not cell or picture.width % int(cell[1]) or picture.height % int(cell[2]):
                raise ContentError(f"{size} does not divide into the {entry.cells} cells of {entry.where}")

    def _check_animation(self, piece, entry):
        frames = piece.value
        if entry.cells not in ("", str(len(frames))):
            raise ContentError(f"has {len(frames)} frames, but {entry.where} says {entry.cells}")
        for number, frame in enumerate(frames):
            for cut in filter(None, frame):
                source = self.piece(piece.pack, IMAGE, cut.image, piece.english)
                if source and not (
                    0 <= cut.u <= source.value.width - cut.w and 0 <= cut.v <= source.value.height - cut.h
                ):
                    raise ContentError(f'frame {number} cuts outside picture "{cut.image}"')
