/*
 * Reads a sprite animation from either of two file layouts and keeps its keys in packed form.
 * `Read` works through the layers, and each key is read into a full `Sprite`, checked against the
 * one before it and packed by `AddKey`; `GetKey` undoes the packing. The keys of all layers lie in
 * one run, with `layerHeads_` marking where each layer starts. `spriteFrames_` and `spriteBuffer_`
 * share one index and must grow together. A key takes eight bytes, and one that does not fit also
 * gets an entry in the extended table.
 */
#include "framework/graphics/seb_data.h"

#include <stdexcept>

#include "framework/base/data_input_stream.h"

namespace framework {
namespace {

constexpr int NEWEST_VERSION = 1;
/// The kinds from TEXID_FRECT down to this one store a colour.
constexpr int LAST_COLORED_KIND = -6;
constexpr int WHITE = -1;

/// In place of the texture id: the key's values are in the extended table. The entry's number
/// is then in the bytes X (low) and H (high), and the colour in Y, U, V and W.
constexpr uint8_t EXTENDED = 0x80;
// The entry's number is kept in two bytes, so it ends at 0xFFFF.
constexpr int MAX_EXTENDED_KEYS = 0x10000;
constexpr int FLAG_REVERS_U = 0x40;
constexpr int FLAG_REVERS_V = 0x20;
constexpr int FLAG_BLEND = 0x0F;

/// The sprite field behind each packed value, in both forms.
constexpr Array<int, SebData::SPBUFEX_END> PACKED_FIELDS = {
    Seb::SP_TEX_ID, Seb::SP_TRANS_X, Seb::SP_TRANS_Y, Seb::SP_U, Seb::SP_V, Seb::SP_W, Seb::SP_H};

// Texture id, X and Y are signed, the other values are not: the byte 0xFE is -2 as an X but 254 as
// a width.
int Widen(int position, uint8_t byte) {
    return position <= SebData::SPBUF_Y ? static_cast<int8_t>(byte) : byte;
}

int AlphaOf(int color) {
    // The mask drops the sign bits that the shift brings in when the alpha is 0x80 or more.
    return color >> 24 & 0xFF;
}

int CheckCount(int count) {
    if (count < 0) throw std::runtime_error("sprite animation: negative count");
    return count;
}

int BlendOfVersion0(int code) {
    switch (code) {
        case 0x80: return Seb::BLEND_SUBTRACT;
        case 0x40: return Seb::BLEND_ADD;
        case 0x20: return Seb::BLEND_TRANSLUCENT;
        default: return Seb::BLEND_OPAQUE;
    }
}

Sprite ReadKeyVersion0(DataInputStream& in) {
    Sprite key;
    // Ten shorts in the order of the `SP_` constants, so renumbering those would change how files
    // are read.
    for (int field = Seb::SP_FRAME_NO; field <= Seb::SP_REVERS_V; ++field) key[field] = in.ReadShort();
    key[Seb::SP_COLOR] = WHITE;
    if (key[Seb::SP_TEX_ID] < 0) {
        // Shapes are never mirrored, so their mirror fields hold blend and colour.
        const int blend = BlendOfVersion0(key[Seb::SP_REVERS_U] >> 8 & 0xFF);
        const int alpha = blend == Seb::BLEND_OPAQUE ? 0xFF : 0x80;
        key[Seb::SP_BLEND] = blend;
        // Red is the low byte of the first field, green and blue are the second. Fields of 0x20FF
        // and 0x8040 give a translucent 0x80FF8040. The masks keep a negative short from spilling
        // into the higher bytes.
        key[Seb::SP_COLOR] =
            alpha << 24 | (key[Seb::SP_REVERS_U] & 0xFF) << 16 | (key[Seb::SP_REVERS_V] & 0xFFFF);
        // Cleared, or the colour bits would later be taken for mirroring.
        key[Seb::SP_REVERS_U] = key[Seb::SP_REVERS_V] = 0;
    }
    return key;
}

// The length of a key depends on its texture id and blend: an opaque picture takes 18 bytes, a
// hidden rectangle 13. Reading one field too many or too few would shift everything after it.
Sprite ReadKeyVersion1(DataInputStream& in) {
    Sprite key;
    for (const int field : {Seb::SP_FRAME_NO, Seb::SP_TEX_ID, Seb::SP_TRANS_X, Seb::SP_TRANS_Y}) {
        key[field] = in.ReadShort();
    }
    const int tex = key[Seb::SP_TEX_ID];
    key[Seb::SP_BLEND] = in.ReadByte() & 0xFF;
    key[Seb::SP_COLOR] = WHITE;
    const bool hasColor = tex >= 0 ? key[Seb::SP_BLEND] != Seb::BLEND_OPAQUE
                                   : tex <= Seb::TEXID_FRECT && tex >= LAST_COLORED_KIND;
    if (hasColor) {
        // Alpha comes first. The four shifts push out all of the white that was there before.
        for (int i = 0; i < 4; ++i) key[Seb::SP_COLOR] = key[Seb::SP_COLOR] << 8 | (in.ReadByte() & 0xFF);
    }
    if (tex >= 0 || tex == Seb::TEXID_HIDELINE) {
        key[Seb::SP_U] = in.ReadShort();
        key[Seb::SP_V] = in.ReadShort();
    }
    key[Seb::SP_W] = in.ReadShort();
    key[Seb::SP_H] = in.ReadShort();
    if (tex >= 0) {
        const int flags = in.ReadByte();
        key[Seb::SP_REVERS_U] = flags & 1;
        key[Seb::SP_REVERS_V] = flags >> 1 & 1;
    }
    return key;
}

void ReadLayer(DataInputStream& in, int version, SebData& data) {
    // Noted before any key is added, so it is the index that the layer's first key will get.
    data.layerHeads_.Add(data.spriteFrames_.Size());
    const int keyCount = CheckCount(in.ReadShort());
    if (version == 0) in.ReadShort();
    for (int i = 0; i < keyCount; ++i) {
        Sprite key = version == 0 ? ReadKeyVersion0(in) : ReadKeyVersion1(in);
        // Frame numbers must rise strictly within a layer: `Seb` searches them by halving and
        // divides by the distance between two keys. The first key is not compared, as the last one
        // stored belongs to the layer before.
        if (i > 0 && key[Seb::SP_FRAME_NO] <= data.spriteFrames_.LastElement()) {
            throw std::runtime_error("sprite animation: keys out of order");
        }
        // At full alpha the two blends look the same, and an opaque key may fit the compact form,
        // which has no room for a colour.
        if (key[Seb::SP_BLEND] == Seb::BLEND_TRANSLUCENT && AlphaOf(key[Seb::SP_COLOR]) == 0xFF) {
            key[Seb::SP_BLEND] = Seb::BLEND_OPAQUE;
        }
        data.AddKey(key);
    }
}

bool FitsCompactForm(const Sprite& key) {
    const int tex = key[Seb::SP_TEX_ID];
    // Keys that blend or that are drawn in a colour must keep it, and so need the extended form.
    // An id equal to the marker byte, -128, would be mistaken for the marker.
    if (key[Seb::SP_BLEND] != Seb::BLEND_OPAQUE || tex == Seb::TEXID_FRECT || tex == Seb::TEXID_RECT ||
        tex == Seb::TEXID_LINE || tex == Seb::TEXID_HIDELINE || tex == static_cast<int8_t>(EXTENDED)) {
        return false;
    }
    for (int i = 0; i < PACKED_FIELDS.Size(); ++i) {
        const int value = key[PACKED_FIELDS[i]];
        // A value fits if it survives the way to a byte and back: a width of 200 does, an X of 200
        // would return as -56.
        if (Widen(i, static_cast<uint8_t>(value)) != value) return false;
    }
    return true;
}

}  // namespace

SebData SebData::Read(InputStream& stream) {
    DataInputStream in(stream);
    // A file of version 0 has no marker and starts with its layer count.
    const int first = in.ReadByte();
    const int version = first < 0 ? -first : 0;
    if (version > NEWEST_VERSION) throw std::runtime_error("sprite animation: unknown version");
    const int layerCount = CheckCount(version > 0 ? in.ReadShort() : first * 256 + (in.ReadByte() & 0xFF));

    SebData data;
    data.frameCount = CheckCount(in.ReadShort());
    for (int layer = 0; layer < layerCount; ++layer) ReadLayer(in, version, data);
    return data;
}

void SebData::AddKey(const Sprite& key) {
    Array<uint8_t, SPBUF_END> packed;
    packed[SPBUF_FLAG] = (key[Seb::SP_REVERS_U] & 1) * FLAG_REVERS_U |
                         (key[Seb::SP_REVERS_V] & 1) * FLAG_REVERS_V | (key[Seb::SP_BLEND] & FLAG_BLEND);
    if (FitsCompactForm(key)) {
        // `PACKED_FIELDS` is in the order of the `SPBUF_` positions, so the same index serves
        // both.
        for (int i = 0; i < PACKED_FIELDS.Size(); ++i) packed[i] = key[PACKED_FIELDS[i]];
    } else {
        const int entry = spritesBufferEx_.Size();
        if (entry == MAX_EXTENDED_KEYS) throw std::runtime_error("sprite animation: too many keys");
        packed[SPBUF_TEX] = EXTENDED;
        // Entry 300, or 0x012C, is stored as 0x2C in X and 0x01 in H.
        packed[SPBUF_X] = entry & 0xFF;
        packed[SPBUF_H] = entry >> 8;
        // The highest byte, alpha, goes to Y and the lowest to W; `GetKey` reads them back in the
        // same order.
        for (int i = SPBUF_Y; i <= SPBUF_W; ++i) packed[i] = key[Seb::SP_COLOR] >> 8 * (SPBUF_W - i);

        Array<int16_t, SPBUFEX_END> values;
        for (int i = 0; i < SPBUFEX_END; ++i) values[i] = key[PACKED_FIELDS[i]];
        spritesBufferEx_.Add(values);
    }
    // Frame numbers are kept apart from the packed bytes so that they can be searched directly.
    spriteFrames_.Add(key[Seb::SP_FRAME_NO]);
    spriteBuffer_.Add(packed);
}

Sprite SebData::GetKey(int index) const {
    const auto& packed = spriteBuffer_[index];
    Sprite key;
    key[Seb::SP_FRAME_NO] = spriteFrames_[index];
    key[Seb::SP_COLOR] = WHITE;
    if (packed[SPBUF_TEX] == EXTENDED) {
        for (int i = SPBUF_Y; i <= SPBUF_W; ++i) key[Seb::SP_COLOR] = key[Seb::SP_COLOR] << 8 | packed[i];
        const auto& values = spritesBufferEx_[packed[SPBUF_H] << 8 | packed[SPBUF_X]];
        for (int i = 0; i < SPBUFEX_END; ++i) key[PACKED_FIELDS[i]] = values[i];
    } else {
        for (int i = 0; i < PACKED_FIELDS.Size(); ++i) key[PACKED_FIELDS[i]] = Widen(i, packed[i]);
    }
    key[Seb::SP_BLEND] = packed[SPBUF_FLAG] & FLAG_BLEND;
    // Both mirror fields come out as exactly 0 or 1, which toggling them and multiplying by them
    // rely on.
    key[Seb::SP_REVERS_U] = (packed[SPBUF_FLAG] & FLAG_REVERS_U) != 0;
    key[Seb::SP_REVERS_V] = (packed[SPBUF_FLAG] & FLAG_REVERS_V) != 0;
    return key;
}

int SebData::GetLayerEnd(int layer) const {
    // The last layer has no successor and ends with the last key of all. For a layer without keys
    // this equals its head.
    return layer + 1 < layerHeads_.Size() ? layerHeads_[layer + 1] : spriteFrames_.Size();
}

}  // namespace framework
