// The immediate-mode 2D drawing interface: one Graphics per target (the screen, an image or a layer of an
// off-screen target). The guards in graphics_scopes.h undo what is pushed here.
//
// Caller coordinates have y down and pass through the local matrices, the origin, the scale and the render
// rectangle to become target pixels. GUI coordinates are target pixels from the corner of the clip; GL
// coordinates are target pixels with y up.
//
// The screen draws at once, except inside a batched section; every other target collects meshes.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "framework/base/array.h"
#include "framework/base/point.h"
#include "framework/graphics/font.h"
#include "framework/graphics/matrix.h"
#include "framework/graphics/nullable.h"
#include "framework/graphics/rectangle.h"
#include "platform/gpu/color.h"
#include "platform/gpu/geometry.h"
#include "platform/gpu/typeface.h"

namespace platform {
class Camera;
}

namespace framework {

class Image;
class MeshBuilder;
class MeshManager;
class Offscreen;
class TextFormat;

class Graphics {
public:
    // Colours are 0xAARRGGBB.
    static constexpr int AQUA = 0xFF00FFFF;
    static constexpr int BLACK = 0xFF000000;
    static constexpr int BLUE = 0xFF0000FF;
    static constexpr int FUCHSIA = 0xFFFF00FF;
    static constexpr int GRAY = 0xFF808080;
    static constexpr int GREEN = 0xFF008000;
    static constexpr int LIME = 0xFF00FF00;
    static constexpr int MAROON = 0xFF800000;
    static constexpr int NAVY = 0xFF000080;
    static constexpr int OLIVE = 0xFF808000;
    static constexpr int PURPLE = 0xFF800080;
    static constexpr int RED = 0xFFFF0000;
    static constexpr int SILVER = 0xFFC0C0C0;
    static constexpr int TEAL = 0xFF008080;
    static constexpr int WHITE = 0xFFFFFFFF;
    static constexpr int YELLOW = 0xFFFFFF00;

    static constexpr int FLIP_NONE = 0;
    static constexpr int FLIP_HORIZONTAL = 1;
    static constexpr int FLIP_VERTICAL = 2;
    static constexpr int FLIP_ROTATE = 3;
    static constexpr int FLIP_ROTATE_LEFT = 4;
    static constexpr int FLIP_ROTATE_RIGHT = 5;

    static constexpr int ANCHOR_LEFT = 1;
    static constexpr int ANCHOR_CENTER = 2;
    static constexpr int ANCHOR_RIGHT = 4;
    static constexpr int ANCHOR_TOP = 16;
    static constexpr int ANCHOR_MIDDLE = 32;
    static constexpr int ANCHOR_BOTTOM = 64;
    static constexpr int ANCHOR_DEFAULT = ANCHOR_LEFT | ANCHOR_TOP;

    static constexpr int OP_REPL = 0;
    static constexpr int OP_ADD = 1;
    static constexpr int OP_SUB = 2;

    static constexpr int BLEND_NONE = 0;
    static constexpr int BLEND_COLOR = 1;
    static constexpr int BLEND_LIGHT = 2;
    static constexpr int BLEND_GRAYSCALE = 3;

    /// How much images overlap their neighbours, to hide seams, until `SetImageExpand` says otherwise.
    static constexpr float DEFAULT_IMAGE_EXPAND = 0.2f;

    /// Top left, top right, bottom right, bottom left.
    using Quad = std::array<platform::Vec3, 4>;
    class RenderPass;
    class RenderPlan;

    // ---- Target ----

    /// The screen.
    Graphics();
    explicit Graphics(Nullable<Image> img, platform::Camera* camera = nullptr);
    /// The dynamic or the static layer of an off-screen target.
    Graphics(Offscreen& offscreen, bool dynamic);
    ~Graphics();
    Graphics(const Graphics&) = delete;
    Graphics& operator=(const Graphics&) = delete;

    /// Binds to the image, else to the camera, else to the display. Leaves the clip to `ResetRender`.
    void Init(Nullable<Image> img = nullptr, platform::Camera* camera = nullptr);
    /// Drops the mesh managers unless `keep`.
    void Dispose(bool keep);
    /// The state in which every paint and every surface starts.
    void ResetRender();

    /// The target of the paint in progress or of the last one; null before the first.
    static Graphics* GetCurrent() { return current_; }
    static bool CheckAlphaRectEnable() { return true; }
    bool IsGUI() const { return isGUI_; }
    /// True when drawing reaches the screen at once.
    bool IsRenderGUIMode() const { return isGUI_ && !glRender_; }
    /// True inside a batched section of the screen, whose meshes are drawn without depth, from back to front
    /// wherever they overlap.
    bool IsScreenBatch() const { return isGUI_ && glRender_; }
    bool IsStencil() const;
    int GetDepthBits() const;
    void SetCurrentMeshManager(int id);
    MeshManager& GetMeshManager() const;

    // ---- Colour and anchors ----

    void SetColor(int color);
    void SetColor(int r, int g, int b, int a = 255) { SetColor(GetColorOfRGB(r, g, b, a)); }
    int GetColor() const { return color_; }
    /// Components are clamped to 0..255.
    static constexpr int GetColorOfRGB(int r, int g, int b, int a = 255) {
        return static_cast<int>(Component(a) << 24 | Component(r) << 16 | Component(g) << 8 | Component(b));
    }
    static constexpr int GetColorOfName(int name) { return name; }
    static constexpr platform::Color ArgbToColor(int argb) {
        return platform::Color::FromArgb(static_cast<uint32_t>(argb));
    }
    static int ColorToArgb(const platform::Color& color);
    /// The top-left corner of a w x h box placed at (x, y) by the anchor.
    static Point GetAnchorPosition(int x, int y, int w, int h, int anchor);

    // ---- Render rectangle, scale and origin ----

    void SetRenderRect(int x, int y, int w, int h);
    void ClearRenderRect();
    /// In percent.
    void Scale(float scaleRatio);
    float GetScale() const { return scale_; }
    void SetOrigin(int x, int y);
    /// With `concat` the new origin is added to the old one.
    void PushOrigin(int x, int y, bool concat);
    void PopOrigin();
    int GetOriginX() const { return originX_; }
    int GetOriginY() const { return originY_; }
    void UpdateWorldMatrix();
    void UpdateScreenMatrix();

    // ---- Local matrices: they act about the position of each item drawn ----

    void PushMatrix(Nullable<const Matrix> m);
    void PopMatrix();
    /// Replaces the innermost local matrix, or the world matrix when none is open.
    void SetMatrix(Nullable<const Matrix> m);
    Matrix GetMatrix() const;
    bool CheckLocalMatrix() const { return !localMatrixStack_.empty() || localCoordinateCount_ > 0; }
    /// Makes (x, y) the pivot of the open matrices for a group of draws, and rewrites it to suit.
    void BeginLocalCoordination(float& x, float& y);
    void EndLocalCoordination();
    /// Brackets one item placed at (x, y); true when the position moved into the matrices and became (0, 0).
    bool BeginRenderMatrix(float& x, float& y);
    void EndRenderMatrix();

    // ---- Mapping ----

    PointF GetTransPoint(float x, float y) const;
    /// Maps the two corners separately; the result is no bounding box.
    RectangleF GetTransRect(const RectangleF& rect) const;
    RectangleF GetTransRect(float x, float y, float w, float h) const;
    PointF GetTransPointGUI(float x, float y) const;
    RectangleF GetTransRectGUI(const RectangleF& rect) const;
    RectangleF GetTransRectGUI(float x, float y, float w, float h) const;
    PointF GetTransPointGL(float x, float y) const;
    void GetTransPointGL(std::span<platform::Vec3> vertices) const;
    Quad GetTransRectGL(float x, float y, float w, float h, bool transform = true) const;
    Quad GetTransRectGL(const RectangleF& rect) const;

    // ---- Clip ----

    void SetClip(float x, float y, float w, float h);
    /// Intersects the clip with the rectangle, saving the old clip first when `push`.
    void ClipRect(float x, float y, float w, float h, bool push);
    void PushClip();
    void PopClip();
    void ClearClip();
    /// In target pixels.
    void _setClip(float x, float y, float w, float h);
    bool CheckClip();
    /// x, y, width and height in target pixels.
    Array<int, 4> GetClip() const;
    /// The pixels of the target that the clip lets through.
    const Rectangle& GetClipRegion() const { return clipRegion_; }
    /// The part of the target drawn on, in target pixels: the view.
    const Rectangle& GetRenderArea() const { return renderRect_; }
    /// The clip too, despite the name, without truncation.
    Array<float, 4> GetRenderRect() const;
    /// False, and no change, when the target cannot clip.
    bool SetClipEnable(bool enable);
    bool IsClipEnable() const { return clipEnable_; }
    void PushClipEnable();
    bool PushClipEnable(bool enable);
    void PopClipEnable();

    // ---- Render mode, blend mode and render queue ----

    /// `OP_ADD` gives destination x dstRatio + source x srcRatio, in 255ths; `OP_SUB` subtracts the source;
    /// `OP_REPL` draws the source darkened by srcRatio.
    void SetRenderMode(int op, int srcRatio, int dstRatio);
    void SetRenderMode(int op, int srcRatio);
    void SetRenderMode() { SetRenderMode(OP_REPL, 255, 0); }
    int GetRenderModeOperator() const { return renderOperator_; }
    int GetRenderModeSrcRatio() const { return renderSrcRatio_; }
    void PushRenderMode();
    void PushRenderMode(int op, int srcRatio, int dstRatio);
    void PopRenderMode();

    /// Throws std::invalid_argument for an unknown mode.
    void SetBlendMode(int mode, int color);
    void PushBlendMode();
    void PushBlendMode(int mode, int color);
    void PushBlendMode(int mode, int r, int g, int b, int a);
    void PopBlendMode();

    void SetRenderQueue(int queue);
    int GetRenderQueue() const { return renderQueue_; }
    void PushRenderQueue();
    void PushRenderQueue(int queue);
    void PopRenderQueue();

    /// Whether what follows lies behind all that is drawn after it in the batch, each image in front of those
    /// drawn before it: opaque untinted images then go without depth, which costs the rasteriser more.
    void SetDrawnInOrder(bool inOrder) { drawnInOrder_ = inOrder; }
    bool IsDrawnInOrder() const { return drawnInOrder_; }

    // ---- Shapes. Angles are degrees, counter-clockwise from the right ----

    void FillRect(float x, float y, float w, float h);
    /// An outline covering (w + 1) x (h + 1).
    void DrawRect(float x, float y, float w, float h);
    /// An outline covering w x h.
    void DrawRect2(float x, float y, float w, float h) { DrawRect(x, y, w - 1, h - 1); }
    void DrawLine(float x1, float y1, float x2, float y2, float lineWidth = 1);
    void DrawArc(float x, float y, float w, float h, float startAngle, float arcAngle, float lineWidth = 1);
    void FillArc(float x, float y, float w, float h, float startAngle, float arcAngle);
    /// Darkens the whole target and centres a w x h render rectangle in it.
    void Screen(int w, int h);

    // ---- Images. A missing image draws nothing ----

    void DrawImage(Nullable<Image> image, float x, float y);
    void DrawImage(Nullable<Image> image, float dx, float dy, int sx, int sy, int width, int height);
    void DrawScaledImage(Nullable<Image> image, float dx, float dy, float width, float height, int sx, int sy,
                         int swidth, int sheight);
    /// Applies the image clip, the flip and the image's option data.
    void _drawImage(Nullable<Image> image, float dx, float dy, float width, float height, int sx, int sy,
                    float swidth, float sheight);
    /// One textured quad.
    void _drawBitmap(Image& image, float dx, float dy, float width, float height, float sx, float sy,
                     float swidth, float sheight);
    void ImageCheckUse(Nullable<Image> image);
    void SetFlipMode(int flipmode) { flipmode_ = flipmode; }
    void LinearFilter(bool enable) { linearFilter_ = enable; }
    bool IsLinearFilter() const { return linearFilter_; }
    static void SetImageExpand(float expand) { imageExpand_ = expand; }
    /// x, y, width and height, when a horizontal image clip is set.
    std::optional<Array<float, 4>> GetImageClip() const;
    void ClearImageClip();
    /// Keeps the balloons recorded on the target image off a rectangle.
    void MaskBalloon(int x, int y, int width, int height);

    // ---- Fonts and text. A TextFormat applies in every language but Japanese ----

    /// A copy of the current font.
    Font GetFont() const;
    Font& GetFont(Font& copy) const;
    void SetFont(const Font& f);
    void PushFont();
    void PushFont(const Font& f);
    void PushFont(int fontSize);
    void PopFont();
    int StringWidth(const std::string& text);

    void DrawString(const std::string& str, float x, float y, int anchor = ANCHOR_DEFAULT);
    void DrawString(int64_t v, float x, float y, int anchor = ANCHOR_DEFAULT);
    void DrawString(Nullable<const TextFormat> lf, const std::string& str, float x, float y,
                    int anchor = ANCHOR_DEFAULT);
    /// Always reads mark-up.
    void DrawString2(const std::string& str, float x, float y, int anchor = ANCHOR_DEFAULT);
    void DrawString2(Nullable<const TextFormat> lf, const std::string& str, float x, float y,
                     int anchor = ANCHOR_DEFAULT);
    /// One line, shrunk until it fits the width.
    void DrawText(const std::string& str, float x, float y, float width, int anchor);
    void DrawText(Nullable<const TextFormat> lf, const std::string& str, float x, float y, float width,
                  int anchor);
    /// Text in the current colour with an outline in `color`.
    void DrawStringBold(const std::string& str, float x, float y, int color, int anchor = ANCHOR_DEFAULT);
    void DrawStringBold(Nullable<const TextFormat> lf, const std::string& str, float x, float y, int color,
                        int anchor = ANCHOR_DEFAULT);
    void DrawStringBold2(Nullable<const TextFormat> lf, const std::string& str, float x, float y, int color,
                         int anchor);

    /// Whether plain strings that contain "<" are read as mark-up. Pushed values belong to the calling
    /// thread.
    static void SetAutoTextLayout(bool enable) { autoTextLayout_ = enable; }
    static bool IsAutoTextLayout() { return autoTextLayout_; }
    static void PushAutoTextLayout(bool enable);
    static bool PopAutoTextLayout();
    static bool PeekAutoTextLayout();
    static void SetOutlineWidth(float width) { outlineWidth_ = width; }
    static int GetLineSpace() { return lineSpacing_; }
    /// Pictographs always keep their own colours.
    static void SetPictoColorEnabled(bool) {}

    // ---- Passes, batched sections and clearing ----

    RenderPlan GetRenderPass(const platform::Color& color);
    RenderPlan GetRenderPass(Image& image);
    RenderPlan GetRenderPass(Image* image, std::span<const platform::Color> colors);

    /// Collects the screen's shapes and images into meshes; its texts are drawn after them.
    void BeginGLRender(bool clipEnable);
    void EndGLRender(bool force);
    void FlushGLRender(bool meshOnly);
    /// A colour of -1 stands for opaque black.
    void GLClear(bool clearDepth, bool clearColor, bool clearStencil, int color);
    /// Writes the clip into the stencil when it has changed.
    void UpdateGLClip();
    void FillClipRect(float x, float y, float w, float h);

    /// Every repaint lies between `InitGUIGroup` and `EndGUIGroup`.
    static void InitGUIGroup();
    void UpdateGUIGroup();
    static void EndGUIGroup();

    // ---- State shared with the display hub, the text layout and the back end ----

    /// The settings that choose the passes of a quad and their materials, which change often within a
    /// repaint.
    struct PassSettings {
        int renderOperator = 0, srcRatio = 0, dstRatio = 0, blendMode = 0, blendRgba = 0, renderQueue = 0;
        bool inOrder = false;

        bool operator==(const PassSettings&) const = default;
    };

    PassSettings GetPassSettings() const {
        return {renderOperator_, renderSrcRatio_, renderDstRatio_, blendMode_,
                blendRgba_,      renderQueue_,    drawnInOrder_};
    }

    /// Where the passes of a sheet's quads go under some settings.
    struct QuadPlan {
        static constexpr int MAX_PASSES = 4;

        PassSettings Settings;
        std::weak_ptr<framework::Image> Image;
        /// What `Image` pointed at, to look for a plan without locking each.
        const framework::Image* Sheet = nullptr;
        int AlphaType = 0;
        /// Whether the source has pixels that the pass for translucent pixels draws.
        bool Translucent = true;
        std::array<MeshBuilder*, MAX_PASSES> Meshes{};
        std::array<platform::Color, MAX_PASSES> Colors{};
        /// The pass draws only the rows of a quad that may sample translucent pixels.
        std::array<bool, MAX_PASSES> Banded{};
        int Count = 0;
        /// The RenderCache::Epoch that the plan was made in.
        uint64_t MadeIn = 0;
    };

    /// The plan of the last quad, and those of other sheets and settings, since anything else that chooses
    /// them last changed: a scene switches between many sheets, such as figures, their shadows and the
    /// tiles, and darkens some of them.
    struct RenderCache : QuadPlan {
        /// Plans are kept by a hash of what they serve, one to a slot.
        static constexpr int PLAN_SLOTS = 64;

        void Reset() {
            Empty = true;
            ++Epoch;
        }
        /// Makes the plan of `sheet` the last one, if it is kept.
        bool Recall(const framework::Image& sheet, int alphaType, bool translucent,
                    const PassSettings& settings);
        void Remember();

        platform::Rect Source;
        /// Texture coordinates; `top` is the lower edge, as texture rows run upward.
        RectangleF SourceRect;
        bool Valid = false;
        bool Empty = true;
        std::array<QuadPlan, PLAN_SLOTS> Kept{};
        /// Counts the changes that make every kept plan stale; those of older epochs are not used.
        uint64_t Epoch = 1;
    };

    /// Depth-buffer bits of the screen: 16 or 24 once the display hub has probed them.
    static inline int DepthBits = 0;
    static inline Graphics* current_ = nullptr;

    /// The target image, which its creator owns; null for the screen.
    Image* render_ = nullptr;
    /// Set only for the dynamic layer of an off-screen target.
    Offscreen* offscreen_ = nullptr;
    int width_ = 0;
    int height_ = 0;
    int meshId_ = 0;
    /// Slots may be empty.
    std::vector<std::unique_ptr<MeshManager>> meshManList_;
    RenderCache renderCache_;
    int cameraDepth_ = 0;

    int flipmode_ = FLIP_NONE;
    /// x, y, width and height in caller coordinates; NaN where unset.
    Array<float, 4> imageClip_;
    int renderOperator_ = OP_REPL;
    int renderSrcRatio_ = 255;
    int renderDstRatio_ = 0;
    int blendMode_ = BLEND_NONE;
    int blendRgba_ = 0;
    platform::Color blendColor_;
    /// The shape being drawn is the clip itself; with `isFigureClipMask_` it cuts a hole instead.
    bool setFigureClip_ = false;
    bool isFigureClipMask_ = false;

    Font font_;
    bool fontScaleOffsetEnable_ = true;

private:
    struct RenderMode {
        int op, srcRatio, dstRatio;
    };
    struct BlendMode {
        int mode, color;
    };
    struct MatrixLevel {
        Matrix own;
        /// The product of the enclosing levels when this one was opened.
        Matrix enclosing;
    };
    /// A label held back until its batched section is flushed.
    struct GLText {
        PointF Position;
        std::string Text;
        platform::TextStyle Style;
        platform::Rect Clip;
    };
    struct GrayscaleImage {
        std::weak_ptr<framework::Image> Source;
        std::shared_ptr<framework::Image> Image;
        int X, Y, Width, Height;
    };
    struct Shape;

    static constexpr uint32_t Component(int value) { return value < 0 ? 0 : value > 255 ? 255 : value; }

    void ClearStacks();
    void ApplyRenderRect(const Rectangle& rect);
    void ForgetAppliedClip();
    /// The y from which GL coordinates count down.
    float FlipHeight() const;

    void DrawShape(const char* name, const Shape& shape);
    void EmitShape(const char* name, const Shape& shape);
    void WriteClipMesh();
    void WriteClipAtOnce();
    /// The clip of the open GUI group, in target pixels.
    platform::Rect GuiGroupArea() const;
    void BeginMeshes();
    void DrawQueuedLabels();

    bool ApplyImageClip(const Image& image, platform::Rect& dst, int& sx, int& sy, float& swidth,
                        float& sheight) const;
    void DrawPieces(Image& image, const platform::Rect& dst, int sx, int sy, float swidth, float sheight);
    static void MarkDrawn(Image& image, int area);
    Image& GrayscaleCopy(Image& image, Image& sheet, const platform::Rect& source, PointF inSheet);
    void DrawQuad(Image& image, Image& sheet, const platform::Rect& dst, const platform::Rect& source);
    void DrawQuadInPasses(Image& image, Image& sheet, const RectangleF& quad);
    void ReplayTouches(const Image& image, const platform::Rect& dst, const platform::Rect& source);
    void ReplayTexts(const Image& image, const platform::Rect& dst, const platform::Rect& source);
    void ReplayBalloons(const Image& image, const platform::Rect& dst, const platform::Rect& source);

    void DrawLabel(const std::string& text, float x, float y, int anchor);
    void RecordTextTask(const std::string& text, float x, float y, int anchor);
    void DrawOutlined(const TextFormat* lf, const std::string& outline, const std::string& text, float x,
                      float y, int color, int anchor, bool markUp);

    static inline bool imageClipWarning_ = false;
    /// Clip changes made while clipping was off.
    static inline int clipWarning_ = 0;
    /// The clip of labels and directly drawn images, while a GUI group is open.
    static inline std::optional<Rectangle> guiGroupRect_;
    static inline bool autoTextLayout_ = false;
    static inline thread_local std::vector<bool> autoTextLayoutStack_;
    static inline float outlineWidth_ = 1;
    static inline int outlineQuality_ = 0;
    static inline int lineSpacing_ = 0;
    static inline float imageExpand_ = DEFAULT_IMAGE_EXPAND;

    platform::Camera* camera_ = nullptr;
    bool isGUI_ = false;
    Rectangle renderRect_;
    float scale_ = 100;
    int color_ = 0;
    /// The label style; its text colour is the current colour.
    platform::TextStyle guiStyle_;
    bool linearFilter_ = true;

    bool glRender_ = false;
    int glRenderCount_ = 0;
    std::vector<GLText> glTextList_;

    bool renderIsReplace_ = true;
    std::vector<RenderMode> renderModeStack_;
    std::vector<BlendMode> blendModeStack_;
    int renderQueue_ = 0;
    bool drawnInOrder_ = false;
    std::vector<int> renderQueueStack_;

    platform::Rect clipRect_;
    Rectangle clipRegion_;
    /// The clip last applied to the target.
    std::optional<Rectangle> clipRegionGL_;
    std::vector<platform::Rect> clipStack_;
    bool clipEnable_ = false;
    std::vector<bool> clipEnableStack_;

    std::vector<Font> fontStack_;

    Matrix worldMatrix_;
    /// Caller coordinates to target pixels.
    Matrix screenMatrix_;
    std::vector<MatrixLevel> localMatrixStack_;
    std::vector<Matrix> backupWorldMatrix_;
    Matrix localCoordinateMatrix_;
    int localCoordinateCount_ = 0;
    int originX_ = 0;
    int originY_ = 0;
    std::vector<Point> originStack_;

    std::vector<GrayscaleImage> grayscaleImages_;
};

}  // namespace framework
