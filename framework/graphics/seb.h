// A sprite animation: layers of key frames that cut rectangles out of a pack's pictures.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "framework/base/array.h"
#include "framework/base/bytes.h"
#include "framework/base/vector.h"
#include "framework/graphics/image_array.h"

namespace framework {

class Graphics;
class InputStream;
class ResourceManager;
struct SebData;

/// What one layer shows at one frame, indexed by Seb::SP_FRAME_NO .. Seb::SP_COLOR.
using Sprite = Array<int, 12>;

class Seb {
public:
    static constexpr int SP_FRAME_NO = 0;
    static constexpr int SP_TEX_ID = 1;
    static constexpr int SP_U = 2;
    static constexpr int SP_V = 3;
    static constexpr int SP_W = 4;
    static constexpr int SP_H = 5;
    static constexpr int SP_TRANS_X = 6;
    static constexpr int SP_TRANS_Y = 7;
    static constexpr int SP_REVERS_U = 8;
    static constexpr int SP_REVERS_V = 9;
    static constexpr int SP_BLEND = 10;
    static constexpr int SP_COLOR = 11;
    static constexpr int SP_END = 12;

    // Texture ids below 0 name a kind of sprite instead of a picture.
    static constexpr int TEXID_NONE = -1;
    static constexpr int TEXID_FRECT = -2;
    static constexpr int TEXID_RECT = -3;
    static constexpr int TEXID_LINE = -4;
    static constexpr int TEXID_HIDELINE = -8;
    static constexpr int TEXID_HIDERECT = -9;

    static constexpr int BLEND_OPAQUE = 0;
    static constexpr int BLEND_TRANSLUCENT = 1;
    static constexpr int BLEND_ADD = 2;
    static constexpr int BLEND_SUBTRACT = 3;

    /// The line number that draws every layer.
    static constexpr int ALL_LINES = -1;

    /// A bounding rectangle relative to the animation's origin.
    struct Bounds {
        int x = 0;
        int y = 0;
        int w = 0;
        int h = 0;

        bool operator==(const Bounds&) const = default;
    };

    /// Throws when the data is cut short or is no animation.
    explicit Seb(ByteView data);
    /// Shares the other's frames, and starts at frame 0, unmirrored and without a cache.
    Seb(const Seb& seb);
    Seb& operator=(const Seb&) = delete;
    void Dispose();

    void SetName(const std::string& name) { name_ = name; }
    std::string ToString() const;
    ResourceManager* GetManager() const { return manager_; }
    /// The pictures of the pack that the animation came from; throws when it came from none.
    const ImageArray& GetImages() const;
    int GetMaxFrame() const { return maxFrame_; }
    int GetLayersNum() const;

    // Playback
    /// Steps the current frame, wrapping after the last.
    void Frame();
    void Reverse(bool u, bool v);
    bool IsFlipHorizontal() const;
    /// Keeps the `size` most recently decoded sprites of each layer.
    void SetCacheSize(int size);

    // Queries
    /// Empty where the layer shows nothing, and for a layer that the animation does not have.
    std::optional<Sprite> GetSprite(int frameNo, int lineNo) const;
    /// One entry per layer.
    Vector<std::optional<Sprite>> GetSprites(int frameNo) const;
    Sprite ConvBufferToSprite(int index) const;
    /// The picture that a sprite cuts from; one that is missing is reported as a fault and gives null.
    Image* GetSpriteImage(const ImageArray& img, const Sprite& sp) const;
    Bounds GetBoundingRect() const;
    Bounds GetBoundingRect(int frame) const;

    // Drawing
    void Draw(Graphics& g, float x, float y, const ImageArray& img, int lineNo = ALL_LINES) const;
    void DrawFrame(Graphics& g, float x, float y, const ImageArray& img, int frame,
                   int lineNo = ALL_LINES) const;
    void Draw(Graphics& g, float x, float y, const ImageArray& img, const std::optional<Sprite>& sp) const;

    std::string name_;
    int currentFrame_ = 0;
    int maxFrame_ = 0;
    ResourceManager* manager_ = nullptr;

private:
    std::optional<Sprite> DecodeSprite(int frameNo, int lineNo) const;
    Bounds Mirror(Bounds bounds) const;

    struct FrameBounds;
    std::shared_ptr<const FrameBounds> MeasureFrames() const;

    std::shared_ptr<const SebData> data_;
    std::shared_ptr<const FrameBounds> bounds_;
    int flip_ = 0;
    int cacheSize_ = 0;
    /// Per layer, most recent first.
    mutable Vector<std::vector<Sprite>> cache_;
};

/// Draws in a sprite's blend mode while it lives.
class SpriteBlendScope {
public:
    SpriteBlendScope(Graphics& g, const Sprite& sprite);
    SpriteBlendScope(const SpriteBlendScope&) = delete;
    SpriteBlendScope& operator=(const SpriteBlendScope&) = delete;
    ~SpriteBlendScope();

private:
    Graphics& g_;
    bool pushed_ = false;
};

}  // namespace framework
