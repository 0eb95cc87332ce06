// Small pictures kept side by side in shared textures, the pages, so that consecutive draws of different
// pictures reach the driver as one draw. Each picture has a border of one texel that repeats its edge, so
// that sampling it in its page, nearest or linear, gives what its own texture clamped to its edge gives for
// every coordinate from 0 to 1.
#pragma once

#include <epoxy/gl.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "platform/gpu/color.h"
#include "platform/gpu/gl_objects.h"
#include "platform/gpu/mesh.h"

namespace platform {

/// A rectangle of texels, from its bottom-left one.
struct PageArea {
    int x = 0, y = 0, width = 0, height = 0;

    bool operator==(const PageArea&) const = default;
};

/// Places rectangles on a sheet in shelves: rows each as high as the rectangles it takes, give or take a
/// little, filled from the left. A freed span takes a rectangle again, and freed shelves at the top give
/// their height back.
class ShelfPacker {
public:
    ShelfPacker(int width, int height) : width_(width), height_(height) {}

    /// `orHigher`: once no new shelf fits, into any shelf high enough.
    std::optional<PageArea> Place(int width, int height, bool orHigher = true);
    /// Takes back an area that `Place` gave.
    void Free(const PageArea& area);
    bool IsEmpty() const { return shelves_.empty(); }
    int Height() const { return height_; }
    /// Makes the sheet higher; what is placed stays where it is.
    void Grow(int height) { height_ = std::max(height_, height); }

private:
    struct Shelf {
        int y = 0, height = 0;
        /// Free spans, [begin, end), left to right.
        std::vector<std::pair<int, int>> free;
        int placed = 0;
    };

    int width_, height_;
    int top_ = 0;
    std::vector<Shelf> shelves_;
};

/// A shared texture of small pictures that are sampled in one way. It starts low, since the driver holds
/// memory for every texel from the start, and grows as it fills.
struct PicturePage {
    PicturePage(int width, int height, bool bgra, bool linear);

    /// Copies the page into a new texture of that height, without waiting for the draws that sample it.
    void Grow(int height);

    std::unique_ptr<GlName> texture;
    int width, height;
    bool bgra, linear;
    /// Pictures may be dropped on any thread, and with them their areas.
    std::mutex lock;
    ShelfPacker packer;
    /// The number of the last draw that sampled the page; see `PicturePages::Use`.
    uint64_t lastUse = 0;
};

/// Where a picture lies in its page, inside its border. Dropping it frees the area.
class PagePlace {
public:
    PagePlace(std::shared_ptr<PicturePage> page, const PageArea& bordered);
    ~PagePlace();
    PagePlace(const PagePlace&) = delete;
    PagePlace& operator=(const PagePlace&) = delete;

    PicturePage& Page() const { return *page_; }
    /// The picture's own texels.
    PageArea Area() const;
    /// Moves texture coordinates of the picture, 0 to 1, to the same texels of the page.
    void MoveTexcoords(std::span<Vertex> vertices) const;

private:
    std::shared_ptr<PicturePage> page_;
    PageArea bordered_;
};

/// The pages of one back end. Draws are numbered as they sample a page, and a page is idle while the GPU has
/// finished every draw that sampled it: only then can its texels change without the driver waiting for the
/// rasteriser.
class PicturePages {
public:
    static constexpr int PAGE_WIDTH = 2048;
    /// A page starts this high, which holds the school's pictures, and grows by doubling up to its width.
    static constexpr int FIRST_PAGE_HEIGHT = 1024;
    /// The widest and highest picture that is placed on a page, and the most texels. Larger ones gain little,
    /// since a draw that covers many pixels costs more than the batch it starts, and would soon fill a page.
    static constexpr int LARGEST_SIDE = 512;
    static constexpr int LARGEST_AREA = 512 * 256;

    explicit PicturePages(bool bgra) : bgra_(bgra) {}

    static bool Fits(int width, int height) {
        return width > 0 && height > 0 && width <= LARGEST_SIDE && height <= LARGEST_SIDE &&
               width * height <= LARGEST_AREA;
    }
    /// Finds room on a page of that sampling, or on a new one.
    std::unique_ptr<PagePlace> Place(int width, int height, bool linear);
    /// Writes a picture's pixels, bottom row first, and its border. Only while its page is idle.
    void Write(const PagePlace& place, std::span<const Color32> pixels);

    /// Marks the page as sampled by the draw being prepared.
    void Use(PicturePage& page) { page.lastUse = ++uses_; }
    bool IsIdle(const PicturePage& page) const { return page.lastUse <= finishedUses_; }
    /// The number of the last draw so far, which a fence made now covers.
    uint64_t Uses() const { return uses_; }
    /// The GPU has finished the draws up to this number.
    void Finished(uint64_t uses) { finishedUses_ = std::max(finishedUses_, uses); }

private:
    bool bgra_;
    std::vector<std::shared_ptr<PicturePage>> pages_;
    uint64_t uses_ = 0;
    uint64_t finishedUses_ = 0;
    std::vector<Color32> bordered_;
};

}  // namespace platform
