// The key frames of a sprite animation, read from its file and packed for keeping.
#pragma once

#include <cstdint>

#include "framework/graphics/seb.h"

namespace framework {

struct SebData {
    // Bytes of a packed key
    static constexpr int SPBUF_TEX = 0;
    static constexpr int SPBUF_X = 1;
    static constexpr int SPBUF_Y = 2;
    static constexpr int SPBUF_U = 3;
    static constexpr int SPBUF_V = 4;
    static constexpr int SPBUF_W = 5;
    static constexpr int SPBUF_H = 6;
    static constexpr int SPBUF_FLAG = 7;
    static constexpr int SPBUF_END = 8;

    // Values of a key that does not fit those bytes, or that needs a colour
    static constexpr int SPBUFEX_TEX = 0;
    static constexpr int SPBUFEX_X = 1;
    static constexpr int SPBUFEX_Y = 2;
    static constexpr int SPBUFEX_U = 3;
    static constexpr int SPBUFEX_V = 4;
    static constexpr int SPBUFEX_W = 5;
    static constexpr int SPBUFEX_H = 6;
    static constexpr int SPBUFEX_END = 7;

    /// Throws when the data is cut short or is no animation.
    static SebData Read(InputStream& stream);

    void AddKey(const Sprite& key);
    Sprite GetKey(int index) const;
    /// One past the layer's last key.
    int GetLayerEnd(int layer) const;

    int frameCount = 0;
    /// The first key of each layer.
    Vector<int> layerHeads_;
    Vector<int16_t> spriteFrames_;
    Vector<Array<uint8_t, SPBUF_END>> spriteBuffer_;
    Vector<Array<int16_t, SPBUFEX_END>> spritesBufferEx_;
};

}  // namespace framework
