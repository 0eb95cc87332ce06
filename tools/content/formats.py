"""The game's binary and list formats. Every number is big-endian."""

import struct

SEB_VERSION_1 = b"\xff"
SEB_NO_SPRITE = -1
BLEND_NONE, BLEND_TRANSLUCENT, BLEND_ADD = 0, 1, 2


def ints(*values):
    return struct.pack(f">{len(values)}i", *values)


def shorts(*values):
    return struct.pack(f">{len(values)}h", *values)


def pack(entries):
    """A resource pack of {name: bytes}, uncompressed."""
    names = sorted(entries)
    block, offsets = bytearray(), []
    for name in names:
        offsets.append(len(block))
        block += ints(len(entries[name])) + entries[name]
    table = b"".join(ints(len(name.encode())) + name.encode() for name in names)
    sizes = [len(entries[name]) for name in names]
    return ints(0, len(block), len(names)) + table + ints(*offsets, *sizes) + bytes(len(names)) + block


def encipher(data, key):
    """Repeating-key XOR; enciphering twice gives the data back."""
    stream = (key * (len(data) // len(key) + 1))[: len(data)]
    return (int.from_bytes(data, "big") ^ int.from_bytes(stream, "big")).to_bytes(len(data), "big")


def list_file(entries, slots):
    """The list of a pack from {number: entry}. Blank lines stretch the game's array to `slots`."""
    lines = [f"{number}\t{entry}" for number, entry in sorted(entries.items())]
    return "\n".join(lines + [""] * (slots - len(lines))).encode()


def seb(frames, image_number):
    """A sprite animation from frames, each a list of layers, each a `Cut` or None.

    Every layer gets a key on every frame, so the game interpolates nothing.
    """
    layers = max((len(frame) for frame in frames), default=0)
    data = bytearray(SEB_VERSION_1 + shorts(layers, len(frames)))
    for layer in range(layers):
        data += shorts(len(frames))
        for number, frame in enumerate(frames):
            cut = frame[layer] if layer < len(frame) else None
            data += shorts(number) + (_sprite(cut, image_number(cut.image)) if cut else _no_sprite())
    return bytes(data)


def _sprite(cut, image):
    blend = BLEND_ADD if cut.additive else BLEND_TRANSLUCENT if cut.alpha < 255 else BLEND_NONE
    colour = bytes([cut.alpha, 255, 255, 255]) if blend else b""
    mirror = bytes([cut.flip_x | cut.flip_y << 1])
    return shorts(image, cut.x, cut.y) + bytes([blend]) + colour + shorts(cut.u, cut.v, cut.w, cut.h) + mirror


def _no_sprite():
    return shorts(SEB_NO_SPRITE, 0, 0) + bytes([BLEND_NONE]) + shorts(0, 0)


def gmap(rows, body):
    """A tile map from rows of tile ids, the row of greatest y first, and the numbers that follow them."""
    return shorts(len(rows[0]), len(rows), *(tile for row in rows for tile in row), *body)


def compressed(data):
    """A block of the game's Huffman compressor: the bit count, the code tree, then the codes, with the
    bits of each byte filled from the least significant. Empty data stays empty."""
    if not data:
        return b""
    weights = {}
    for byte in data:
        weights[byte] = weights.get(byte, 0) + 1
    trees = [(weight, order, byte) for order, (byte, weight) in enumerate(sorted(weights.items()))]
    if len(trees) == 1:
        trees = [(trees[0][0], 0, (trees[0][2], trees[0][2]))]
    while len(trees) > 1:
        trees.sort(key=lambda tree: (tree[0], tree[1]))
        (w1, _, low), (w2, _, high), *trees = trees
        trees.append((w1 + w2, len(data) + len(trees), (high, low)))
    bits, codes = [], {}

    def write(node, path):
        if isinstance(node, int):
            bits.append(1)
            bits.extend(node >> i & 1 for i in range(8))
            codes[node] = path
            return
        for side, branch in enumerate(node):
            bits.append(0)
            write(branch, path + [side])

    write(trees[0][2], [])
    for byte in data:
        bits.extend(codes[byte])
    block = bytearray((len(bits) + 7) // 8)
    for n, bit in enumerate(bits):
        block[n // 8] |= bit << n % 8
    return ints(len(bits)) + bytes(block)
