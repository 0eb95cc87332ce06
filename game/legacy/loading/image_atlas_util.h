// Remembers how images were packed into atlases, so that a later start can restore the same packing
// without packing again: the hints of every atlas with the packs and atlas sizes that produced them.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "framework/base/bytes.h"
#include "framework/graphics/image_array.h"

namespace framework {
class Image;
}

namespace legacy::loading {

/// A resource pack id with the size of its atlases.
using PackSize = std::array<int, 2>;

class ImageAtlasUtil {
public:
    class Hint {
    public:
        /// One named image place of an atlas.
        class ImageInfo {
        public:
            /// "name,x,y,w,h"; the name is kept as written.
            explicit ImageInfo(const std::string& text);
            /// Whether `img` is the image of this place, by name and size.
            bool Check(const framework::Image* img) const;

            std::string name_;
            int x_ = 0, y_ = 0, w_ = 0, h_ = 0;
        };

        /// Reads a packing hint text of the atlas service; a text that does not parse throws.
        Hint(int index, const std::string& text);
        /// The atlas's edge length: it has one height point per pixel column.
        int imgSize() const { return static_cast<int>(heightPointList_.size()); }
        /// Whether every place finds its image in `imgs`.
        bool Fits(const framework::ImageArray& imgs) const;

        std::string text_;
        int atlasIndex_ = 0;
        std::vector<std::array<int, 2>> heightPointList_;
        std::vector<ImageInfo> imgInfoList_;
    };

    /// The hint data of the atlases as they now stand, with the last list of packs.
    static framework::Bytes Save();
    /// Reads hint data and takes `list` as the list of packs; true when the data was made for the same list.
    /// Data that is missing, short or corrupt gives false with no hints.
    static bool Load(const std::optional<framework::Bytes>& dat, const std::vector<std::vector<int>>& list);
    /// Creates the atlases of the hints read; true when there was one at least.
    static bool SetHint();
    /// Whether a hint of atlas size `size` fits the images.
    static bool Check(int size, const framework::ImageArray& imgs);
    /// Each present image with the atlas that holds it by name, -1 for none.
    static std::vector<std::pair<std::shared_ptr<framework::Image>, int>> GetImgList(
        const framework::ImageArray& imgs);
    static int GetAtlasIndex(const std::string& name);

    static const std::vector<Hint>& Hints() { return hints_; }
    static const std::vector<PackSize>& LoadList() { return loadList_; }

private:
    static inline std::vector<Hint> hints_;
    static inline std::vector<PackSize> loadList_;
};

}  // namespace legacy::loading
