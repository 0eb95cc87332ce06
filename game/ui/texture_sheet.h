// The pictures of a surface's controls, and the pieces cut from them.
#pragma once

#include <memory>

#include "framework/base/array.h"
#include "framework/base/vector.h"
#include "game/forward.h"
#include "game/ui/touch_effect.h"

namespace game {

/// One piece of a sheet, in design units.
struct TextureRow {
    int img;
    int x, y;  ///< Added to the position that it is drawn at.
    int u, v, w, h;
};

/// The pictures of a surface's controls. They may be stored at any resolution, since pieces are given in
/// the units of a design width. A picture that is missing draws nothing.
class TextureSheet {
public:
    struct File {
        const char* name;
        int designWidth;
    };

    /// Takes the files that `jar` has. One that cannot be decoded is logged and ends the loading.
    void Load(const JarInflater& jar, Span<File> files);
    /// In pixels; 0 for a missing picture.
    int GetPixelWidth(int img) const;
    void SetDesignWidth(int img, int width) { pictures_[img].designWidth = width; }

    /// Stretches the piece over the rectangle; the row's offset is the caller's to add.
    void Draw(Graphics& g, const TextureRow& row, float x, float y, float w, float h) const;
    /// The piece at `unit` surface pixels to a design unit; its image is null when the picture is missing.
    TouchEffect::ButtonImage Cut(const TextureRow& row, float unit) const;

private:
    struct Picture {
        std::shared_ptr<Image> image;
        int designWidth = 0;
    };

    Vector<Picture> pictures_;
};

/// A piece cut across into three bands: the top and bottom `capUnits` of the piece keep their height of
/// `capUnits` x `unit` pixels and the middle stretches, so that an outline keeps its thickness however tall
/// it is drawn. On a rectangle lower than both caps, the caps share it.
struct PieceBand {
    TextureRow row;
    float y, h;
};
Array<PieceBand, 3> CapBands(const TextureRow& row, int capUnits, float unit, float y, float h);

/// Stretches the picture's source rectangle, rounded to whole pixels, over the given one.
void DrawButtonImage(Graphics& g, const TouchEffect::ButtonImage& picture, float x, float y, float w,
                     float h);

}  // namespace game
