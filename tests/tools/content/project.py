"""A throwaway project to build, and readers for what the build writes."""

import struct
import sys
import tempfile
import textwrap
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[3] / "tools/content"))

from cache import Cache  # noqa: E402
from content import Content  # noqa: E402

KEY = bytes([1, 2, 3, 4] * 11)


def read_pack(data, key=KEY):
    """{name: bytes}, read the way the game does."""
    data = bytes(byte ^ key[n % len(key)] for n, byte in enumerate(data))
    _, block_size, count = struct.unpack_from(">3i", data)
    position, names = 12, []
    for _ in range(count):
        (length,) = struct.unpack_from(">i", data, position)
        names.append(data[position + 4 : position + 4 + length].decode())
        position += 4 + length
    offsets = struct.unpack_from(f">{count}i", data, position)
    block = data[position + 9 * count :]
    assert len(block) == block_size
    return {n: block[o + 4 : o + 4 + int.from_bytes(block[o : o + 4], "big")] for n, o in zip(names, offsets)}


class ProjectTest(unittest.TestCase):
    def setUp(self):
        folder = tempfile.TemporaryDirectory()
        self.addCleanup(folder.cleanup)
        self.root = Path(folder.name).resolve()
        self.write("record_key.txt", "04030201 " * 11)

    def write(self, name, text):
        """Writes a source; " | " stands for a tab."""
        path = self.root / "content" / name
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_text(textwrap.dedent(text).lstrip("\n").replace(" | ", "\t"), encoding="utf-8")
        return path

    def compile(self):
        content = Content(self.root, Cache(self.root / "cache"))
        content.build()
        return content

    def pack(self, name):
        content = self.compile()
        self.assertEqual(content.problems.errors, [])
        return read_pack(content.assets()[f"Data/{name}.dat"])

    def assertError(self, start):
        errors = self.compile().problems.errors
        self.assertTrue(len(errors) == 1 and errors[0].startswith(start), errors)
