// One line of a pack's image or animation list: a file name and its options, separated by commas.
#pragma once

#include <string>

#include "framework/graphics/image.h"

namespace framework {

struct ImageEntry {
    /// Throws on an option whose number does not parse.
    static ImageEntry Parse(const std::string& entry);

    std::string file;
    /// "bin": keep the encoded bytes and decode when first drawn.
    bool bin = false;
    /// "res": read the file when first drawn.
    bool res = false;
    /// "pt", "bi", "tri"
    Image::Filter filter = Image::Filter::Default;
    /// "24", "565", "32", "4444"
    Image::Format format = Image::Format::Default;
    /// "NAME.pal"
    std::string paletteFile;
    /// "q+N", "q-N"
    int renderQueue = 0;
    /// "@", "@N"
    int atlasId = Image::NO_ATLAS;
    /// "WxH", or "eWxH" for English only
    Image::AreaSize standardSize;
};

struct SebEntry {
    /// Throws on an option whose number does not parse.
    static SebEntry Parse(const std::string& entry);

    std::string file;
    /// "u", "v"
    bool mirrorU = false;
    bool mirrorV = false;
    /// "cN"
    int cacheSize = 0;
};

}  // namespace framework
