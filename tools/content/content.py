"""One run of the content build, and the context that compilers, checks and the synthesiser work in."""

import art
import formats
import language_templates
import texts
from artwork import Piece
from cache import digest
from packs import ENGLISH_FOLDER, PACKS, SOUND
from problems import ContentError, Problems
from resources import Resources
from sources import TOOLS, load_module, place, read_lines, unknown
from tables import Tables

ASSET_FOLDER = "Data/"
KEY_WORDS = 11


class Content:
    def __init__(self, root, cache):
        self.root = root
        self.folder = root / "content"
        self.problems = Problems()
        self.resources = Resources(root, self.problems)
        self.tables = Tables(self)
        self.exports = {}
        self.entries = {name: {} for name in PACKS}
        self.loose_assets = {}
        self.root_assets = {}
        self.headers = {}
        self._cache = cache

    def build(self):
        self._draw()
        self._key = self._read_key()
        self.tables.compile()
        texts.compile_texts(self)
        self._run_hooks("compilers", "compile_content")
        language_templates.compile_templates(self)
        if (TOOLS / "sound.py").exists():
            self._run_hook(TOOLS / "sound.py", "build_sounds")
        for name in PACKS:
            self.entries[name].update(self.resources.entries(name))
        for name, index in self.resources.indexes.items():
            self.add_constants(name, index.constants(), index.pack.namespace)

    def check(self):
        self.resources.note_undrawn()
        self._run_hooks("checks", "check_content")

    def assets(self):
        """Every file of the asset folder as {path: bytes}."""
        files = dict(self.loose_assets)
        for name, pack in PACKS.items():
            if name == "sound":
                files.update({f"sound/{file}": data for file, data in self.entries[name].items()})
            else:
                data = formats.pack(self.entries[name])
                files[f"{name}.dat"] = formats.encipher(data, self._key) if pack.enciphered else data
        return {ASSET_FOLDER + path: data for path, data in files.items()} | self.root_assets

    def where(self, path, line=0):
        return place(self.root, path, line)

    def number(self, pack, kind, name):
        """The number of a picture ("img"), animation ("seb") or sound ("snd")."""
        return self.resources.index(pack).find(kind, name).number

    @property
    def sounds(self):
        """The rows of the sound index, each with `name`, `number` and `where`."""
        return self.resources.index("sound").of_kind(SOUND)

    def add_sound(self, name, ogg):
        self.resources.add(
            Piece("sound", SOUND, name, ogg, self.resources.index("sound").find(SOUND, name).where)
        )

    def add_entry(self, pack, name, data, english=None):
        """Puts a file into a pack, with another in its place for English if given. Text becomes UTF-8."""
        if pack not in self.entries:
            raise ContentError(unknown("pack", pack, self.entries))
        for path, value in ((name, data), (ENGLISH_FOLDER + name, None if english == data else english)):
            if value is not None:
                if path in self.entries[pack]:
                    raise ContentError(f'"{path}" is put into {pack} twice')
                self.entries[pack][path] = value.encode() if isinstance(value, str) else value

    def add_asset(self, name, data):
        self.loose_assets[name] = data.encode() if isinstance(data, str) else data

    def add_root_asset(self, path, data):
        """A file beside the data folder rather than in it, for readers that name the whole path."""
        self.root_assets[path] = data.encode() if isinstance(data, str) else data

    def add_constants(self, name, constants, namespace="game"):
        """Generates resources/<name>.h from (name, value) pairs."""
        self._add_header(name, namespace, [f"inline constexpr int {c} = {value};" for c, value in constants])

    def cached(self, inputs, produce):
        """`produce()`, or its earlier result while `inputs` (paths, bytes, plain values) are the same."""
        key = digest(inputs)
        value = self._cache.get(key)
        if value is None:
            value = produce()
            self._cache.put(key, value)
        return value

    def _draw(self):
        drawn = art.draw(self.root, art.find_sources(self.root), self._cache, self.problems)
        self.resources.take_artwork([piece for artwork in drawn for piece in artwork.pieces])
        for artwork in drawn:
            self.exports.update(artwork.exports)

    def _read_key(self):
        path = self.folder / "record_key.txt"
        words = [int(word, 16) for _, line in read_lines(self.root, path) for word in line.split()]
        if len(words) != KEY_WORDS:
            self.problems.error(self.where(path), f"needs {KEY_WORDS} words, has {len(words)}")
        table = ", ".join(f"0x{word:08X}u" for word in words)
        self._add_header(
            "record_key", "game", [f"inline constexpr unsigned RECORD_KEY_WORDS[] = {{{table}}};"]
        )
        return b"".join(word.to_bytes(4, "little") for word in words)

    def _add_header(self, name, namespace, lines):
        head = ["// Generated by the content build; edit the sources under content/.", "#pragma once", ""]
        body = [f"namespace {namespace} {{", "", *lines, "", f"}}  // namespace {namespace}", ""]
        self.headers[f"resources/{name}.h"] = "\n".join(head + body).encode()

    def _run_hooks(self, folder, function):
        for path in sorted((TOOLS / folder).glob("[!_]*.py")):
            self._run_hook(path, function)

    def _run_hook(self, path, function):
        with self.problems.at(self.where(path)):
            getattr(load_module(path), function)(self)
