/*
 * Loads control pictures from an archive and turns pieces given in design units into source
 * rectangles in the stored picture's pixels. Cut does the conversion, and DrawButtonImage rounds
 * its result and draws it. A picture that failed to load stays a null image, which passes through
 * Cut as an empty result and draws nothing.
 */
#include "game/ui/texture_sheet.h"

#include <algorithm>
#include <cmath>

#include "framework/base/exceptions.h"
#include "framework/base/log.h"
#include "framework/graphics/graphics.h"
#include "framework/graphics/image.h"
#include "framework/io/jar_inflater.h"

namespace game {

void TextureSheet::Load(const JarInflater& jar, Span<File> files) {
    pictures_.Clear();
    // Every file gets its entry before any is loaded, so a row's `img` stays the file's index even
    // when an earlier picture fails.
    for (const File& file : files) pictures_.Add({nullptr, file.designWidth});
    // A picture that fails leaves a gap in the controls, and the others still load.
    for (int i = 0; i < files.Size(); ++i) {
        try {
            if (const auto data = jar.GetData(files[i].name)) {
                pictures_[i].image = Image::Load(*data);
            } else {
                Log::DebugLog(std::string("system.dat has no ") + files[i].name);
            }
        } catch (const std::exception& e) {
            Log::DebugLog(std::string("cannot load ") + files[i].name +
                          " in system.dat: " + DescribeException(e));
        }
    }
}

int TextureSheet::GetPixelWidth(int img) const {
    return img < pictures_.Size() && pictures_[img].image ? pictures_[img].image->GetWidth() : 0;
}

TouchEffect::ButtonImage TextureSheet::Cut(const TextureRow& row, float unit) const {
    const int pixels = GetPixelWidth(row.img);
    if (pixels == 0) return {};
    const Picture& picture = pictures_[row.img];
    // Stored pixels to a design unit: a picture 256 pixels wide with a design width of 128 gives
    // 2, so `u` 15 and `w` 15 become 30 and 30. Heights use the same ratio.
    const float a = static_cast<float>(pixels) / picture.designWidth;
    return {picture.image, row.w * unit, row.h * unit, a * row.u, a * row.v, a * row.w, a * row.h};
}

void TextureSheet::Draw(Graphics& g, const TextureRow& row, float x, float y, float w, float h) const {
    // The unit only affects the size in Cut's result, which DrawButtonImage does not read, so 1
    // will do.
    DrawButtonImage(g, Cut(row, 1), x, y, w, h);
}

void DrawButtonImage(Graphics& g, const TouchEffect::ButtonImage& picture, float x, float y, float w,
                     float h) {
    if (!picture.image) return;
    const auto rounded = [](float value) { return static_cast<int>(std::lround(value)); };
    g.DrawScaledImage(picture.image, x, y, w, h, rounded(picture.sx), rounded(picture.sy),
                      rounded(picture.sw), rounded(picture.sh));
}

Array<PieceBand, 3> CapBands(const TextureRow& row, int capUnits, float unit, float y, float h) {
    // With 5 cap units at 0.75, a height of 26 gives caps of 3.75 and a middle of 18.5. A height
    // of 6 gives caps of 3 and a middle of 0, which the caller has to expect.
    const float cap = std::min(capUnits * unit, h / 2);
    TextureRow top = row, middle = row, bottom = row;
    top.h = bottom.h = capUnits;
    middle.v = row.v + capUnits;
    middle.h = row.h - 2 * capUnits;
    bottom.v = row.v + row.h - capUnits;
    return {PieceBand{top, y, cap}, PieceBand{middle, y + cap, h - 2 * cap},
            PieceBand{bottom, y + h - cap, cap}};
}

}  // namespace game
