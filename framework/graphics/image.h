// A drawable picture over one texture. It loads when first drawn, may live in an atlas or be composed
// from pieces of other images, and gives its texture back after going undrawn for a while.
// Any thread may call; the texture work is done on the UI thread.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/base/array.h"
#include "framework/base/bytes.h"
#include "framework/graphics/font.h"
#include "framework/graphics/image_array.h"
#include "platform/gpu/color.h"

namespace platform {
class Texture;
class Texture2D;
enum class RenderTextureFormat;
}  // namespace platform

namespace framework {

class Balloon;
class Graphics;
class InputStream;
class Offscreen;
class SurfaceBase;
class TouchComponent;
struct AtlasRegion;

class Image : public std::enable_shared_from_this<Image> {
public:
    enum class Format { Default = -1, ARGB32 = 5, ARGB4444 = 2, RGB24 = 3, RGB565 = 7 };
    enum class Filter { Default = -1, Point = 0, Bilinear = 1, Trilinear = 2 };
    /// Of placing an image in an atlas; `Over` means no room.
    enum class Result { Success = 0, Failure = 1, Over = 2 };

    static constexpr Format DEFAULT_FORMAT = Format::ARGB32;
    static constexpr Filter DEFAULT_FILTER = Filter::Point;

    static constexpr int ALPHATYPE_UNKNOWN = -1;
    static constexpr int ALPHATYPE_OPAQUE = 0;
    /// Every pixel is opaque or clear.
    static constexpr int ALPHATYPE_ALPHATEST = 1;
    /// Translucent pixels and no opaque ones.
    static constexpr int ALPHATYPE_TRANSPARENT = 2;
    /// Opaque and translucent pixels.
    static constexpr int ALPHATYPE_OPATRANS = 3;

    // A piece of option data: its source image, its place in the cell and its source rectangle
    static constexpr int OPT_REF = 0;
    static constexpr int OPT_X = 1;
    static constexpr int OPT_Y = 2;
    static constexpr int OPT_SRCX = 3;
    static constexpr int OPT_SRCY = 4;
    static constexpr int OPT_SRCW = 5;
    static constexpr int OPT_SRCH = 6;
    static constexpr int OPT_END = 7;
    /// The OPT_REF of a piece that is cut from the image itself.
    static constexpr int REF_SELF = -1;
    using Piece = Array<int, OPT_END>;
    // The two tables of pieces
    static constexpr int OPTIMIZE_COMPACT = 0;
    static constexpr int OPTIMIZE_WIDE = 1;

    // The rectangle of a sprite cell
    static constexpr int OPTSEB_U = 0;
    static constexpr int OPTSEB_V = 1;
    static constexpr int OPTSEB_W = 2;
    static constexpr int OPTSEB_H = 3;
    static constexpr int OPTSEB_END = 4;
    using Cell = Array<int, OPTSEB_END>;

    static constexpr int NO_ATLAS = -1;
    /// As an expiry: follow `SetSourceImageValidateFrames`.
    static constexpr int DEFAULT_EXPIRY = -1;

    // What was drawn into the image as a target, replayed whenever it is drawn on the screen
    struct TextRenderTask {
        std::string Text;
        float X = 0;
        float Y = 0;
        int Anchor = 0;
        int Color = 0;
        framework::Font Font;
    };
    struct BalloonRenderTask {
        std::shared_ptr<framework::Balloon> Balloon;
        float X = 0;
        float Y = 0;
        framework::Offscreen* Offscreen = nullptr;
    };
    struct TouchTask {
        SurfaceBase* Surface = nullptr;
        TouchComponent* Component = nullptr;
    };

    struct AreaSize {
        int width = 0;
        int height = 0;
        bool operator==(const AreaSize&) const = default;
    };
    struct PaletteInfo {
        int offset = 0;
        int colors = 0;
        bool operator==(const PaletteInfo&) const = default;
    };

    Image() = default;
    explicit Image(std::shared_ptr<platform::Texture> texture);
    // These load when first used. An empty `paletteFile` means none.
    Image(Bytes src, Format format, Filter filterMode);
    Image(std::string file, std::string paletteFile, Format format, Filter filterMode);
    Image(int rsId, int rcId, std::string file, std::string paletteFile, Format format, Filter filterMode);
    Image(const Image&) = delete;
    Image& operator=(const Image&) = delete;
    ~Image();

    /// A blank image to draw into; the default format has no alpha.
    static std::shared_ptr<Image> CreateImage(int width, int height, Format format = Format::Default,
                                              Filter filterMode = Filter::Default);
    /// Decodes at once; throws on bytes that are no picture.
    static std::shared_ptr<Image> Load(ByteView data, Format format = Format::Default,
                                       Filter filterMode = Filter::Default);
    /// A picture decoded on any thread, which `Load` makes into an image on the UI thread.
    struct Decoded {
        std::shared_ptr<platform::Texture2D> texture;
        int alphaType = ALPHATYPE_UNKNOWN;
    };
    /// Throws on bytes that are no picture.
    static Decoded Decode(ByteView data, Format format, Filter filterMode);
    static std::shared_ptr<Image> Load(Decoded decoded);

    // Use and lifetime
    void Use();
    /// Loads the image if it needs that; a failure is reported and not thrown.
    void CheckUse();
    /// Drops a texture that can be made again.
    void Unuse();
    void Release();
    void Dispose();
    bool IsDisposed() const { return isDisposed_; }
    /// `validateFrames` counts draw passes; 0 never expires.
    void SetExpiration(bool yes, int validateFrames = DEFAULT_EXPIRY);
    static void SetSourceImageValidateFrames(int frames) { sourceImageValidateFrames_ = frames; }
    static void UnuseExpirationImages();
    Result SetImageAtlasId(int id);
    /// Whether the image is drawn from its region of an atlas.
    bool IsInAtlas() const;

    /// Null without a texture.
    std::shared_ptr<Graphics> GetGraphics();
    const std::shared_ptr<platform::Texture>& GetImage() const { return image_; }
    /// Null without a texture; throws when the texture is a render target.
    platform::Texture2D* GetTexture2D() const;
    int GetWidth() const { return width_; }
    int GetHeight() const { return height_; }
    void SetName(const std::string& name) { name_ = name; }
    const std::string& GetName() const { return name_; }
    std::string ToString() const;
    void SetStandardResolution(int width, int height);

    // Alpha
    /// Gives every pixel this opacity, 0 to 255.
    void SetAlpha(int alpha);
    int GetAlphaType();
    void SetAlphaType(int alphaType) { alphaType_ = alphaType; }

    // Pixels, with y counted from the top. A read grows an empty `pixels` to fit.
    platform::Color GetPixel(int x, int y) const;
    void GetPixels(int x, int y, int w, int h, std::vector<platform::Color>& pixels, int off = 0) const;
    void GetARGBPixels(int x, int y, int w, int h, std::vector<int>& pixels, int off = 0) const;
    void SetPixels(int x, int y, int w, int h, const std::vector<platform::Color>& pixels, int off = 0);
    void SetARGBPixels(int x, int y, int w, int h, const std::vector<int>& pixels, int off = 0);
    /// The block's bottom row comes first. Empty without a texture.
    std::vector<platform::Color32> GetNativePixels(int x, int y, int w, int h) const;
    /// Shows after `Apply`.
    void SetNativePixels(int x, int y, int w, int h, const std::vector<platform::Color32>& pixels);
    void Apply();
    void Clear(int color);
    void Clear(int x, int y, int w, int h, int color);
    /// Resamples the source rectangle to the new size; throws for an image in an atlas.
    void Resize(int width, int height, int srcX, int srcY, int srcWidth, int srcHeight);
    void SetFilterMode(Filter filterMode);

    // Option data: the image as cells, each drawn as up to `optimizePass_` pieces
    static std::string GetOptionFile(const std::string& file);
    void LoadOptimize(ByteView data, const ImageArray& images);
    void LoadOptimize(InputStream& stream, const ImageArray& images);
    /// The piece of one pass of block (bx, by), or of sprite cell bx with `by` 0.
    std::optional<Piece> GetOptimize(int bx, int by, int passIndex) const;
    /// Piece `index` of the compact (OPTIMIZE_COMPACT) or the wide (OPTIMIZE_WIDE) table.
    Piece GetOptimize(int type, int index) const;
    /// The piece named by one entry of the byte index or of the 16-bit index; null for -1.
    std::optional<Piece> GetOptimize(int8_t access) const;
    std::optional<Piece> GetOptimize(int16_t access) const;
    Cell GetOptimizeSeb(int index) const;
    int GetOptimizeSebCount() const { return optimizeSeb_.Size() / OPTSEB_END; }
    /// Whether the cells are the rectangles of `optimizeSeb_` rather than a grid of blocks.
    bool HasSpriteCells() const { return optimizeBlockWidth_ == -1; }
    /// The image that a piece's OPT_REF names; null when it is missing.
    Image* GetPieceSource(int ref);

    // File headers. Data that is too short counts as unknown.
    /// "gif", "png", "jpg", or empty.
    static std::string GetFileFormat(ByteView data);
    static AreaSize GetAreaSize(ByteView data);
    static int GetAlphaType(ByteView data);
    /// Only a GIF's colour table is found.
    static std::optional<PaletteInfo> GetPaletteInfo(ByteView data);
    /// Lays RGB triples over the file's colour table.
    static void OverwritePaletteData(Bytes& image, ByteView palette);
    static void OverwritePaletteData(Bytes& image, ByteView palette, int imageOffset, int paletteOffset,
                                     int colors);

    // Textures
    /// A blank texture; `Default` stands for the class defaults.
    static std::shared_ptr<platform::Texture2D> CreateTexture(int width, int height, Format format,
                                                              Filter filter);
    static std::shared_ptr<platform::Texture2D> DecodeByteArray(ByteView data, Format format, Filter filter);
    static int GetPowerOf2Value(int value);
    static bool IsAlphaFormat(Format format);
    static platform::RenderTextureFormat GetRenderTextureFormat(Format format);
    /// Whether an off-screen target can be made in `format`.
    static bool IsRenderTextureFormatSupported(Format format);

    /// Null while not loaded, and while in an atlas.
    std::shared_ptr<platform::Texture> image_;
    std::string name_;
    /// The entry and pack the picture comes from, which a report of its failure names; may be empty.
    std::string origin_;
    int width_ = 0;
    int height_ = 0;
    /// The logical size that the image stands for; 0 is its pixel size.
    int standardWidth_ = 0;
    int standardHeight_ = 0;
    /// The draw pass in which the image was last drawn, loaded or created.
    int checkCount_ = 0;
    int renderQueue_ = 0;
    bool useBin_ = false;
    int imageAtlasId_ = NO_ATLAS;
    /// Owned by the atlas, which clears this pointer when the image leaves.
    AtlasRegion* atlasRegion_ = nullptr;

    /// Most pieces in any cell; 0 without option data.
    int optimizePass_ = 0;
    int optimizeWidthNum_ = 0;
    int optimizeHeightNum_ = 0;
    /// -1 in the sprite-cell layout.
    int optimizeBlockWidth_ = 0;
    int optimizeBlockHeight_ = 0;
    // The pieces, 7 values each: in bytes where they fit, else in the wide table. The index has an entry
    // per cell and pass: -1 for none, else the piece's place, in the wide table when the top bit is set.
    // It is kept in bytes while no table has more than 127 pieces.
    Vector<int8_t> optimize_;
    Vector<int16_t> optimizeEx_;
    Vector<int8_t> optimizeAccess_;
    Vector<int16_t> optimizeAccessL_;
    /// U, V, W and H of each sprite cell; a U of 255 stands for 0xFF and the cell's place in
    /// `optimizeSebEx_`.
    Vector<uint8_t> optimizeSeb_;
    Vector<int16_t> optimizeSebEx_;

    Vector<TextRenderTask> textRenderTasks_;
    Vector<BalloonRenderTask> balloonRenderTasks_;
    Vector<TouchTask> touchTasks_;

private:
    static constexpr int ASSET_STORE = -1;

    bool HasSource() const { return !src_.empty() || !file_.empty(); }
    std::optional<Bytes> ReadSourceFile(const std::string& name) const;
    void LoadTexture();
    void SetTexture(std::shared_ptr<platform::Texture> texture);
    void SetCountedArea(int area);
    void List();
    void Unlist();
    void DropTexture();
    int ScanAlphaType() const;
    /// After a write: the alpha type is learned again from the pixels.
    void PixelsWritten();

    static inline int sourceImageValidateFrames_ = 0;

    Format requestFormat_ = Format::Default;
    Filter requestFilter_ = Filter::Default;
    Bytes src_;
    std::string file_;
    std::string paletteFile_;
    int rsId_ = ASSET_STORE;
    int rcId_ = 0;
    bool lockExpiration_ = false;
    int localSourceImageValidateFrames_ = DEFAULT_EXPIRY;
    bool isListed_ = false;
    bool isDisposed_ = false;
    bool isCreateImage_ = false;
    bool isForceExpiration_ = false;
    /// This image's share of Config::createImageArea_.
    int countedArea_ = 0;
    int alpha_ = 255;
    int alphaType_ = ALPHATYPE_UNKNOWN;
    /// Whether the texture holds pixels other than its file's, which a reload from the file undoes.
    bool pixelsWritten_ = false;
    Vector<std::weak_ptr<Image>> images_;
};

}  // namespace framework
