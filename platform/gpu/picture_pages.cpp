#include "platform/gpu/picture_pages.h"

#include <algorithm>

namespace platform {
namespace {

/// Shelves grow by this many texels, so that pictures of nearly one height share them.
constexpr int SHELF_STEP = 4;

/// Whether a shelf of that height is worth giving to a rectangle of this height once it holds others.
bool SuitsShelf(int shelfHeight, int height) {
    return shelfHeight >= height && shelfHeight <= height + height / 4 + SHELF_STEP;
}

}  // namespace

std::optional<PageArea> ShelfPacker::Place(int width, int height, bool orHigher) {
    if (width <= 0 || height <= 0 || width > width_ || height > height_) return std::nullopt;
    Shelf* best = nullptr;
    size_t bestSpan = 0;
    // The lowest shelf with room that suits the height; once no new shelf fits, any that is high enough.
    const auto find = [&](auto suits) {
        for (Shelf& shelf : shelves_) {
            if (!suits(shelf) || (best && shelf.height >= best->height)) continue;
            for (size_t span = 0; span < shelf.free.size(); ++span) {
                if (shelf.free[span].second - shelf.free[span].first < width) continue;
                best = &shelf;
                bestSpan = span;
                break;
            }
        }
    };
    find([&](const Shelf& shelf) {
        return shelf.placed == 0 ? shelf.height >= height : SuitsShelf(shelf.height, height);
    });
    const int shelfHeight = (height + SHELF_STEP - 1) / SHELF_STEP * SHELF_STEP;
    if (!best && orHigher && top_ + shelfHeight > height_)
        find([&](const Shelf& shelf) { return shelf.height >= height; });
    if (!best) {
        if (top_ + shelfHeight > height_) return std::nullopt;
        best = &shelves_.emplace_back(Shelf{.y = top_, .height = shelfHeight, .free = {{0, width_}}});
        top_ += shelfHeight;
        bestSpan = 0;
    }
    auto& span = best->free[bestSpan];
    const PageArea area{span.first, best->y, width, height};
    span.first += width;
    if (span.first == span.second)
        best->free.erase(best->free.begin() + static_cast<std::ptrdiff_t>(bestSpan));
    ++best->placed;
    return area;
}

void ShelfPacker::Free(const PageArea& area) {
    const auto shelf = std::ranges::find(shelves_, area.y, &Shelf::y);
    if (shelf == shelves_.end()) return;
    auto& free = shelf->free;
    const auto next = std::ranges::lower_bound(free, area.x, {}, &std::pair<int, int>::first);
    auto at = free.insert(next, {area.x, area.x + area.width});
    if (const auto after = at + 1; after != free.end() && after->first == at->second) {
        at->second = after->second;
        at = free.erase(after) - 1;
    }
    if (at != free.begin() && (at - 1)->second == at->first) {
        (at - 1)->second = at->second;
        free.erase(at);
    }
    --shelf->placed;
    while (!shelves_.empty() && shelves_.back().placed == 0) {
        top_ = shelves_.back().y;
        shelves_.pop_back();
    }
}

namespace {

std::unique_ptr<GlName> PageTexture(int width, int height, bool bgra, bool linear) {
    auto texture = std::make_unique<GlName>(GlKind::Texture);
    AllocateStorage(texture->Id(), width, height, bgra);
    const GLint filter = linear ? GL_LINEAR : GL_NEAREST;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    return texture;
}

}  // namespace

PicturePage::PicturePage(int width, int height, bool bgra, bool linear)
    : texture(PageTexture(width, height, bgra, linear)),
      width(width),
      height(height),
      bgra(bgra),
      linear(linear),
      packer(width, height) {}

void PicturePage::Grow(int newHeight) {
    auto grown = PageTexture(width, newHeight, bgra, linear);
    // Between textures of one format and size this is a copy of memory, and only reads what draws sample.
    const GlName from(GlKind::Framebuffer), to(GlKind::Framebuffer);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, from.Id());
    glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture->Id(), 0);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to.Id());
    glFramebufferTexture2D(GL_DRAW_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, grown->Id(), 0);
    glDisable(GL_SCISSOR_TEST);
    glColorMask(true, true, true, true);
    glBlitFramebuffer(0, 0, width, height, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    // Draws sent already keep the old texture until they are done.
    texture = std::move(grown);
    height = newHeight;
    packer.Grow(newHeight);
}

PagePlace::PagePlace(std::shared_ptr<PicturePage> page, const PageArea& bordered)
    : page_(std::move(page)), bordered_(bordered) {}

PagePlace::~PagePlace() {
    const std::scoped_lock hold(page_->lock);
    page_->packer.Free(bordered_);
}

PageArea PagePlace::Area() const {
    return {bordered_.x + 1, bordered_.y + 1, bordered_.width - 2, bordered_.height - 2};
}

void PagePlace::MoveTexcoords(std::span<Vertex> vertices) const {
    // The sides are powers of two, so dividing by them is exact; the texel that a coordinate names stays the
    // same, but for rounding where it lies on the edge between two.
    const auto pageWidth = static_cast<float>(page_->width), pageHeight = static_cast<float>(page_->height);
    const PageArea area = Area();
    const auto x = static_cast<float>(area.x), y = static_cast<float>(area.y);
    const auto width = static_cast<float>(area.width), height = static_cast<float>(area.height);
    for (Vertex& vertex : vertices) {
        vertex.texcoord = {(x + vertex.texcoord.x * width) / pageWidth,
                           (y + vertex.texcoord.y * height) / pageHeight};
    }
}

std::unique_ptr<PagePlace> PicturePages::Place(int width, int height, bool linear) {
    if (!Fits(width, height)) return nullptr;
    // Pages left empty are given back, but for the first of each sampling.
    bool kept[2] = {false, false};
    std::erase_if(pages_, [&](const std::shared_ptr<PicturePage>& page) {
        const std::scoped_lock hold(page->lock);
        return page->packer.IsEmpty() && std::exchange(kept[page->linear], true);
    });
    const int bordered[] = {width + 2, height + 2};
    for (const std::shared_ptr<PicturePage>& page : pages_) {
        if (page->linear != linear) continue;
        const std::scoped_lock hold(page->lock);
        // A page that can grow does so before it wastes the height of its higher shelves.
        for (;;) {
            const bool full = page->height >= PAGE_WIDTH;
            if (const auto area = page->packer.Place(bordered[0], bordered[1], full)) {
                return std::make_unique<PagePlace>(page, *area);
            }
            if (full) break;
            page->Grow(2 * page->height);
        }
    }
    const auto& page =
        pages_.emplace_back(std::make_shared<PicturePage>(PAGE_WIDTH, FIRST_PAGE_HEIGHT, bgra_, linear));
    const std::scoped_lock hold(page->lock);
    const auto area = page->packer.Place(bordered[0], bordered[1]);
    return area ? std::make_unique<PagePlace>(page, *area) : nullptr;
}

void PicturePages::Write(const PagePlace& place, std::span<const Color32> pixels) {
    const PageArea area = place.Area();
    const int width = area.width + 2, height = area.height + 2;
    bordered_.resize(static_cast<size_t>(width) * height);
    for (int row = 0; row < height; ++row) {
        const int from = std::clamp(row - 1, 0, area.height - 1) * area.width;
        Color32* to = bordered_.data() + static_cast<ptrdiff_t>(row) * width;
        to[0] = pixels[from];
        std::copy_n(pixels.begin() + from, area.width, to + 1);
        to[width - 1] = pixels[from + area.width - 1];
    }
    // A page in blue-first order takes its pixels in that order.
    if (bgra_) {
        for (Color32& pixel : bordered_) std::swap(pixel.r, pixel.b);
    }
    glBindTexture(GL_TEXTURE_2D, place.Page().texture->Id());
    glTexSubImage2D(GL_TEXTURE_2D, 0, area.x - 1, area.y - 1, width, height, bgra_ ? GL_BGRA_EXT : GL_RGBA,
                    GL_UNSIGNED_BYTE, bordered_.data());
}

}  // namespace platform
