// One large texture shared by many small images, and the packing that places them in it.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "framework/base/vector.h"
#include "framework/graphics/image.h"
#include "framework/graphics/rectangle.h"

namespace framework {

class ImageAtlas;

/// An image's place, a free space left by a removed image, or a place reserved by a hint.
struct AtlasRegion {
    ImageAtlas* Atlas = nullptr;
    framework::Image* Image = nullptr;
    /// -1 in a hinted place keeps the image out of the atlas.
    int X = 0;
    int Y = 0;
    int Width = 0;
    int Height = 0;
    bool Valid = false;
    bool Hint = false;

    bool IsValid() const { return Valid; }
    void Dispose();
};

class ImageAtlas {
public:
    using AtlasRegion = framework::AtlasRegion;

    /// The first free row of one pixel column.
    struct HeightPoint {
        int X = 0;
        int Y = 0;

        void Set(int x, int y) { *this = {x, y}; }
        void Set(int y) { Y = y; }
    };

    struct Info {
        int totalPixels = 0;
        int usedPixels = 0;
        int fragmentPixels = 0;
        int totalImages = 0;
        int atlasImages = 0;
    };

    /// Side of a cell of the overlap grid, in pixels.
    static constexpr int BSP_WIDTH = 32;
    static constexpr int BSP_HEIGHT = 32;
    /// Empty pixels kept between placed images.
    static constexpr int MARGIN = 1;

    /// The sides are raised to powers of two.
    static std::unique_ptr<ImageAtlas> CreateImageAtlas(int id, int width, int height, Image::Format format,
                                                        Image::Filter filterMode);
    ImageAtlas(int id, std::shared_ptr<Image> texture);
    ImageAtlas(const ImageAtlas&) = delete;
    ImageAtlas& operator=(const ImageAtlas&) = delete;
    ~ImageAtlas();

    /// Forgets every image and keeps the hints; the texture's pixels stay as they are.
    void Reset();
    void Dispose();

    // Images in and out
    AtlasRegion& ImageToAtlas(Image& image);
    /// A side of 0 means the image's own.
    AtlasRegion& Pack(Image& image, int width = 0, int height = 0);
    void Pack(AtlasRegion& region);
    /// Gives the image a texture of its own again.
    void AtlasToImage(Image* image);
    void AtlasToImages();
    void RemoveAtlas(Image& image);
    /// Flattens the skyline, so that new images start below everything placed so far.
    void RaiseHeightMap();
    /// Tall images first; equal ones keep their order.
    static ImageArray& SortForAtlas(ImageArray& images);

    // The overlap grid
    void RegistBSP(const AtlasRegion& region);
    void UnregistBSP(const AtlasRegion& region);
    /// The inclusive range of cells that a rectangle is entered in.
    Rectangle GetBspRect(int x, int y, int width, int height) const;

    // Hints reproduce an earlier layout
    std::string GetHint() const;
    void SetHint(const std::string& data);

    int GetId() const { return id_; }
    const std::shared_ptr<Image>& GetImage() const { return imgAtlas_; }
    Info GetAtlasInfo() const;

private:
    using RegionList = Vector<std::shared_ptr<AtlasRegion>>;

    bool PackByHint(AtlasRegion& region);
    bool PackOnSkyline(AtlasRegion& region);
    void PackInSpace(AtlasRegion& region, int spaceIndex);
    bool IsFree(int x, int y, int width, int height) const;
    void CopyIn(AtlasRegion& region);
    void ReadHint(const std::string& data);
    void DropHints();

    int id_;
    RegionList regions_;
    RegionList spaces_;
    std::shared_ptr<Image> imgAtlas_;
    Vector<HeightPoint> heightMap_;
    int bspColumns_;
    int bspRows_;
    /// Row by row, the regions that touch each cell.
    Vector<Vector<const AtlasRegion*>> bspMap_;
    std::map<std::string, AtlasRegion> hintRegions_;
    Vector<HeightPoint> hintHeightMap_;
};

}  // namespace framework
