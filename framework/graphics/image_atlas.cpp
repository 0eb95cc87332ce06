/*
 * Packs small images into one large texture and hands them their pixels back when they leave. An
 * image enters through ImageToAtlas or Pack, which tries a hinted place, then a closely fitting
 * free space, then the skyline, then whichever free space wastes least; CopyIn then moves the
 * pixels. Three records must agree: the regions and free spaces own the rectangles, the skyline
 * proposes positions, and the grid holds raw pointers that IsFree uses to reject overlaps.
 * AtlasToImage copies pixels out before RemoveAtlas turns the rectangle into a free space. Hints
 * replay a saved layout and must be set before images are packed.
 */
#include "framework/graphics/image_atlas.h"

#include <fmt/format.h>

#include <algorithm>

#include "framework/app/application.h"
#include "framework/base/array_util.h"
#include "framework/base/j_integer.h"
#include "framework/base/log.h"
#include "framework/base/string_util.h"
#include "framework/graphics/ui_thread.h"
#include "framework/io/config.h"
#include "platform/gpu/texture.h"

namespace framework {
namespace {

constexpr int TRANSPARENT_BLACK = 0;
/// As a hinted X.
constexpr int KEPT_OUT = -1;
/// A free space scores its two leftovers multiplied, times this.
constexpr int64_t WASTE_WEIGHT = 1001;
/// Below this score a free space is taken before the skyline is tried.
constexpr int64_t SNUG_SCORE = 5000;
/// In sort keys a row counts as much as this many columns.
constexpr int ROW_WEIGHT = 100;

// ReadHint and PackByHint must build the same key. The size is part of it, so an image whose size
// has changed since the hint was written misses its entry and is packed as new.
std::string HintKey(const std::string& name, int width, int height) {
    return fmt::format("{},{},{}", name, width, height);
}

// The leftovers are multiplied, so a space that matches one side exactly scores 0 however long the
// other side is. For a 10x9 image, a 12x11 space scores 1001*2*2 = 4004 and is snug, while 13x11
// scores 6006 and is not.
int64_t Waste(const AtlasRegion& space, const AtlasRegion& region) {
    return WASTE_WEIGHT * (space.Width - region.Width) * (space.Height - region.Height);
}

// Rectangles closer than MARGIN count as touching. With a 10 wide region at X 0, x = 10 still
// touches (10 < 11) and x = 11 is the first free column.
bool Touches(const AtlasRegion& r, int x, int y, int width, int height) {
    constexpr int MARGIN = ImageAtlas::MARGIN;
    return x < r.X + r.Width + MARGIN && r.X < x + width + MARGIN && y < r.Y + r.Height + MARGIN &&
           r.Y < y + height + MARGIN;
}

/// Ties keep the order that the framework's quicksort leaves them in, so that layouts are the same
/// everywhere.
template <class Key>
void SortPoints(Vector<ImageAtlas::HeightPoint>& points, Key key) {
    ArrayUtil::QuickSort(points, [&](const ImageAtlas::HeightPoint& a, const ImageAtlas::HeightPoint& b) {
        // Widened before subtracting, so that the difference of two int keys cannot overflow.
        return static_cast<int64_t>(key(a)) - key(b);
    });
}

/// Calls `visit` with the grid index of each cell of an inclusive range.
template <class Visit>
void ForEachCell(const Rectangle& cells, int columns, Visit visit) {
    for (int row = cells.top; row <= cells.bottom; ++row) {
        for (int column = cells.left; column <= cells.right; ++column) visit(row * columns + column);
    }
}

}  // namespace

// Leaves the rectangle's position and size alone, because RemoveAtlas goes on using them for the
// free space. A second call does no harm, as the image pointer is null by then.
void AtlasRegion::Dispose() {
    if (Image) Image->atlasRegion_ = nullptr;
    Atlas = nullptr;
    Image = nullptr;
    Valid = false;
    Hint = false;
}

std::unique_ptr<ImageAtlas> ImageAtlas::CreateImageAtlas(int id, int width, int height, Image::Format format,
                                                         Image::Filter filterMode) {
    return OnUiThread([&] {
        auto image = std::make_shared<Image>(Image::CreateTexture(
            Image::GetPowerOf2Value(width), Image::GetPowerOf2Value(height), format, filterMode));
        image->SetName(fmt::format("ImageAtlas{}", id));
        // The gaps between images are never written by packing, so they stay as transparent as
        // this leaves them.
        image->Clear(TRANSPARENT_BLACK);
        return std::make_unique<ImageAtlas>(id, std::move(image));
    });
}

// The grid sizes are computed from `imgAtlas_`, which therefore has to stay declared before them.
// A texture narrower than one cell still gets one column; at 48 pixels there is also one, and
// GetBspRect clamps the remainder into it.
ImageAtlas::ImageAtlas(int id, std::shared_ptr<Image> texture)
    : id_(id),
      imgAtlas_(std::move(texture)),
      bspColumns_(std::max(1, imgAtlas_->GetWidth() / BSP_WIDTH)),
      bspRows_(std::max(1, imgAtlas_->GetHeight() / BSP_HEIGHT)) {
    heightMap_.SetSize(imgAtlas_->GetWidth());
    bspMap_.SetSize(bspColumns_ * bspRows_);
    Reset();
}

// Images may outlive the atlas, so their pointers to its regions are cleared. No pixels are
// returned here; Dispose does that.
ImageAtlas::~ImageAtlas() {
    for (const auto& region : regions_) region->Dispose();
}

void ImageAtlas::Reset() {
    for (const auto& region : regions_) region->Dispose();
    regions_.Clear();
    spaces_.Clear();
    for (auto& cell : bspMap_) cell.Clear();
    for (int x = 0; x < heightMap_.Size(); ++x) heightMap_[x].Set(x, 0);

    // Reserved places go into the grid up front, so the skyline cannot put other images on them.
    // The grid points at the map's own values, so `hintRegions_` must not lose an entry without a
    // Reset.
    for (const auto& [key, place] : hintRegions_) {
        if (place.X != KEPT_OUT) RegistBSP(place);
    }
    // Without hints this copies nothing and the skyline stays flat at row 0.
    std::copy_n(hintHeightMap_.begin(), std::min(hintHeightMap_.Size(), heightMap_.Size()),
                heightMap_.begin());
}

void ImageAtlas::Dispose() {
    const IApplication* app = IApplication::GetCurrentApp();
    // Pixels must be copied out before the texture is disposed. While the application is
    // terminating that is skipped, and the Reset inside DropHints merely detaches the images.
    if (!app || !app->IsTermination()) AtlasToImages();
    DropHints();
    imgAtlas_->Dispose();
}

AtlasRegion& ImageAtlas::ImageToAtlas(Image& image) {
    // This also returns the invalid region of an image that found no room, so such an image is not
    // tried again until it is removed or the atlas is reset.
    if (image.atlasRegion_ && image.atlasRegion_->Atlas == this) return *image.atlasRegion_;
    AtlasRegion& region = Pack(image);
    // Pack writes pixels without applying them; code that calls Pack directly has to apply the
    // atlas image itself.
    if (region.Valid) imgAtlas_->Apply();
    return region;
}

AtlasRegion& ImageAtlas::Pack(Image& image, int width, int height) {
    if (image.atlasRegion_) image.atlasRegion_->Atlas->AtlasToImage(&image);
    // Settled now, while the image still has its own pixels to scan.
    image.GetAlphaType();
    auto region =
        std::make_shared<AtlasRegion>(AtlasRegion{.Atlas = this,
                                                  .Image = &image,
                                                  .Width = width != 0 ? width : image.GetWidth(),
                                                  .Height = height != 0 ? height : image.GetHeight()});
    // The list owns the region and the image only points to it. It is added before a place is
    // sought, so a failed image is listed too, with Valid false.
    regions_.Add(region);
    image.atlasRegion_ = region.get();
    Pack(*region);
    return *region;
}

void ImageAtlas::Pack(AtlasRegion& region) {
    region.Valid = false;
    if (PackByHint(region)) return;

    int best = -1;
    for (int i = 0; i < spaces_.Size(); ++i) {
        const AtlasRegion& space = *spaces_[i];
        if (space.Width < region.Width || space.Height < region.Height) continue;
        if (best < 0 || Waste(space, region) < Waste(*spaces_[best], region)) best = i;
    }
    const bool snug = best >= 0 && Waste(*spaces_[best], region) < SNUG_SCORE;
    // A loosely fitting space is used only once the skyline has no room. If neither works, the
    // region stays invalid.
    if (!snug && PackOnSkyline(region)) return;
    if (best >= 0) PackInSpace(region, best);
}

bool ImageAtlas::PackByHint(AtlasRegion& region) {
    const auto hint =
        hintRegions_.find(HintKey(Require(region.Image).GetName(), region.Width, region.Height));
    if (hint == hintRegions_.end()) return false;
    region.X = hint->second.X;
    region.Y = hint->second.Y;
    region.Hint = true;
    // The region is not entered in the grid, since Reset has already entered the hinted place. For
    // a kept-out image the result is still true, which stops Pack from looking elsewhere.
    if (region.X != KEPT_OUT) CopyIn(region);
    return true;
}

bool ImageAtlas::PackOnSkyline(AtlasRegion& region) {
    // The points are sorted by X + 100 * Y, so the first fit is the best one: column 150 at row 0
    // (150) is tried before column 5 at row 2 (205).
    const auto place = std::find_if(heightMap_.begin(), heightMap_.end(), [&](HeightPoint point) {
        return IsFree(point.X, point.Y, region.Width, region.Height);
    });
    if (place == heightMap_.end()) return false;
    region.X = place->X;
    region.Y = place->Y;
    CopyIn(region);
    RegistBSP(region);

    // A 10x20 image at (0, 0) raises columns 0 to 9 to row 21. Column 10 stays at 0, and IsFree is
    // what keeps the next image off it.
    for (HeightPoint& point : heightMap_) {
        if (point.X >= region.X && point.X < region.X + region.Width)
            point.Set(region.Y + region.Height + MARGIN);
    }
    SortPoints(heightMap_, [](HeightPoint point) { return point.X + ROW_WEIGHT * point.Y; });
    return true;
}

void ImageAtlas::PackInSpace(AtlasRegion& region, int spaceIndex) {
    const AtlasRegion& space = *spaces_[spaceIndex];
    region.X = space.X;
    region.Y = space.Y;
    CopyIn(region);
    RegistBSP(region);
    // The grid must let go of the space before the list drops it, or it would keep a dangling
    // pointer. The whole space is consumed, even by a smaller image.
    UnregistBSP(space);
    spaces_.RemoveElementAt(spaceIndex);
}

bool ImageAtlas::IsFree(int x, int y, int width, int height) const {
    if (x + width > imgAtlas_->GetWidth() || y + height > imgAtlas_->GetHeight()) return false;
    bool free = true;
    ForEachCell(GetBspRect(x, y, width, height), bspColumns_, [&](int cell) {
        free =
            free && std::none_of(bspMap_[cell].begin(), bspMap_[cell].end(), [&](const AtlasRegion* other) {
                // Hinted places count as taken although Valid is false until an image arrives.
                return (other->Valid || other->Hint) && Touches(*other, x, y, width, height);
            });
    });
    return free;
}

void ImageAtlas::CopyIn(AtlasRegion& region) {
    Image& image = Require(region.Image);
    imgAtlas_->SetNativePixels(region.X, region.Y, region.Width, region.Height,
                               image.GetNativePixels(0, 0, region.Width, region.Height));
    region.Valid = true;
    // Comes after the read above, which needs the image's own pixels.
    image.Release();
}

void ImageAtlas::AtlasToImage(Image* image) {
    if (!image) return;
    const AtlasRegion* region = image->atlasRegion_;
    // An image that is disposed, not drawn from this atlas or already holding a texture gets no
    // copy and is only unregistered.
    if (!image->IsDisposed() && image->IsInAtlas() && region->Atlas == this && !image->image_) {
        image->image_ =
            Image::CreateTexture(region->Width, region->Height, Image::Format::ARGB32, Image::Filter::Point);
        image->SetNativePixels(
            0, 0, region->Width, region->Height,
            imgAtlas_->GetNativePixels(region->X, region->Y, region->Width, region->Height));
        image->Apply();
    }
    RemoveAtlas(*image);
}

void ImageAtlas::AtlasToImages() {
    while (!regions_.IsEmpty()) AtlasToImage(regions_.LastElement()->Image);
}

void ImageAtlas::RemoveAtlas(Image& image) {
    image.imageAtlasId_ = Image::NO_ATLAS;
    const int index = regions_.IndexOf(image.atlasRegion_);
    if (index < 0) return;
    // This copy keeps the region alive after it leaves the list, for the grid still points to it.
    const std::shared_ptr<AtlasRegion> region = regions_[index];
    regions_.RemoveElementAt(index);

    const bool placed = region->Valid;
    region->Dispose();
    if (placed) {
        // The rectangle lives on as a free space, and so keeps its entries in the grid.
        region->Valid = true;
        spaces_.Add(region);
        // A smaller image may reuse the space, and old pixels would otherwise remain around it.
        imgAtlas_->Clear(region->X, region->Y, region->Width, region->Height, TRANSPARENT_BLACK);
    }
}

void ImageAtlas::RaiseHeightMap() {
    int top = 0;
    for (const HeightPoint& point : heightMap_) top = std::max(top, point.Y);
    for (HeightPoint& point : heightMap_) point.Set(top);
    SortPoints(heightMap_, [](HeightPoint point) { return point.X; });
}

// Null images and those without an atlas id get key 0 and go last. A 10x20 image (2010) precedes a
// 50x19 one (1950). The list itself is reordered, so positions no longer match resource numbers.
ImageArray& ImageAtlas::SortForAtlas(ImageArray& images) {
    const auto key = [](const std::shared_ptr<Image>& image) {
        if (!image || image->imageAtlasId_ == Image::NO_ATLAS) return 0;
        return image->GetWidth() + ROW_WEIGHT * image->GetHeight();
    };
    std::stable_sort(images.begin(), images.end(),
                     [&](const auto& a, const auto& b) { return key(a) > key(b); });
    return images;
}

void ImageAtlas::RegistBSP(const AtlasRegion& region) {
    ForEachCell(GetBspRect(region.X, region.Y, region.Width, region.Height), bspColumns_,
                [&](int cell) { bspMap_[cell].Add(&region); });
}

// The cells are computed again from the rectangle, so it must not change between RegistBSP and
// this call.
void ImageAtlas::UnregistBSP(const AtlasRegion& region) {
    ForEachCell(GetBspRect(region.X, region.Y, region.Width, region.Height), bspColumns_,
                [&](int cell) { bspMap_[cell].Remove(&region); });
}

// The range is deliberately generous: two rectangles within MARGIN of each other must share a
// cell, or IsFree would miss the clash. For x = 32 and width = 32 it spans columns 0 to 3, clamped
// to the grid.
Rectangle ImageAtlas::GetBspRect(int x, int y, int width, int height) const {
    return {std::max(0, (x - MARGIN) / BSP_WIDTH), std::max(0, (y - MARGIN) / BSP_HEIGHT),
            std::min(bspColumns_ - 1, (x + width + BSP_WIDTH) / BSP_WIDTH),
            std::min(bspRows_ - 1, (y + height + BSP_HEIGHT) / BSP_HEIGHT)};
}

// Writes the number of skyline points, one "X,Y" line for each, the number of named images, then
// "name,X,Y,width,height" lines. Unnamed images are left out, as hints are found by name. Images
// without a place get -1, which keeps them out on replay too.
std::string ImageAtlas::GetHint() const {
    std::string text = std::to_string(heightMap_.Size());
    for (const HeightPoint& point : heightMap_) text += fmt::format("\n{},{}", point.X, point.Y);

    std::string places;
    int named = 0;
    for (const auto& region : regions_) {
        const std::string& name = region->Image->GetName();
        if (name.empty()) {
            if (Config::PRINT) Log::Info("GetHint : 名前が設定されてないイメージがあります");
            continue;
        }
        ++named;
        places += fmt::format("\n{},{},{},{},{}", name, region->Valid ? region->X : KEPT_OUT,
                              region->Valid ? region->Y : KEPT_OUT, region->Width, region->Height);
    }
    return fmt::format("{}\n{}{}", text, named, places);
}

void ImageAtlas::SetHint(const std::string& data) {
    DropHints();
    try {
        ReadHint(data);
        // Brings the hints just read into the grid and the skyline. It also detaches images
        // already placed, without copying their pixels back.
        Reset();
    } catch (const std::exception& error) {
        Log::Info(error);
        // A failure midway may leave some hints read; a partial layout is not kept.
        DropHints();
    }
}

// Appends to the skyline hints, so they must be empty beforehand. Lines are consumed strictly in
// the order that GetHint writes them.
void ImageAtlas::ReadHint(const std::string& data) {
    const Vector<std::string> lines = StringUtil::Split(data, "\n");
    int next = 0;
    for (int left = JInteger::ParseInt(lines[next++]); left > 0; --left) {
        const Vector<int> point = StringUtil::SplitIntegers(lines[next++], ",");
        hintHeightMap_.Add({point[0], point[1]});
    }
    for (int left = JInteger::ParseInt(lines[next++]); left > 0; --left) {
        const Vector<std::string> cells = StringUtil::Split(lines[next++], ",");
        const AtlasRegion place{.Atlas = this,
                                .X = JInteger::ParseInt(cells[1]),
                                .Y = JInteger::ParseInt(cells[2]),
                                .Width = JInteger::ParseInt(cells[3]),
                                .Height = JInteger::ParseInt(cells[4]),
                                .Hint = true};
        hintRegions_[HintKey(cells[0], place.Width, place.Height)] = place;
    }
}

void ImageAtlas::DropHints() {
    hintRegions_.clear();
    hintHeightMap_.Clear();
    Reset();
}

// The total includes images that found no room, while used pixels count placed rectangles without
// their margins.
ImageAtlas::Info ImageAtlas::GetAtlasInfo() const {
    Info info{.totalPixels = imgAtlas_->GetWidth() * imgAtlas_->GetHeight(), .totalImages = regions_.Size()};
    for (const auto& region : regions_) {
        if (!region->Valid) continue;
        info.usedPixels += region->Width * region->Height;
        ++info.atlasImages;
    }
    for (const auto& space : spaces_) info.fragmentPixels += space->Width * space->Height;
    return info;
}

}  // namespace framework
