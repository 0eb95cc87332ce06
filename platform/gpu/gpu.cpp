// Gpu and Renderer are two faces of one state: the targets, the current material and the back end.
#include "platform/gpu/gpu.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>
#include <utility>

#include "platform/gpu/draw_rehearsal.h"
#include "platform/gpu/gl_backend.h"
#include "platform/gpu/glyph_atlas.h"
#include "platform/gpu/renderer.h"

namespace platform {
namespace {

/// With a range of 2^21, the smallest step that a float can make near 1,500,000 is one step of a 24-bit
/// buffer.
constexpr float TEXTURE_DEPTH_RANGE = 1 << 21;
/// Puts the depths in use, 2^19 and above, in the far half of the range: in the near half rounding merges
/// neighbouring steps.
constexpr float TEXTURE_NEAR_Z = -(1 << 19);
/// Of the depth range, the part at the far end that the screen takes. The framework's steps on the screen,
/// over a thousand of a 24-bit buffer, stay above seventy.
constexpr float SCREEN_DEPTH_SHARE = 1.0f / 16;

struct State {
    /// Null while nothing is rasterised.
    std::unique_ptr<GlBackend> gl;
    // One pixel to begin with, so that the screen's size and the active target can be asked for
    // before the first `BeginFrame`.
    std::shared_ptr<RenderTexture> screen = std::make_shared<RenderTexture>(1, 1);
    std::shared_ptr<RenderTexture> overlay;
    // Chooses where draws go, while `overlayShown` chooses which picture is presented and read
    // back. They differ after `Present`, when drawing is back on the screen but `ReadScreen` must
    // still find the picture that was shown.
    bool drawingOverlay = false;
    bool overlayShown = false;
    /// Null for the screen.
    std::shared_ptr<RenderTexture> activeTexture;
    Material material;
    /// Where the material's draws may reach, from the top left of the active target; none: everywhere.
    std::optional<Rect> drawClip;
    std::unique_ptr<GlyphAtlas> glyphs;

    // Looked up once, when the state is first used, and kept as plain pointers from then on.
    const Shader* copyShader = Shader::Find("Gui/Copy");
    const Shader* textureShader = Shader::Find("Gui/Texture");
    const Shader* colorShader = Shader::Find("Gui/Color");
};

/// Never destroyed: at exit the GL context may already be gone.
State& Shared() {
    static auto* state = new State;
    return *state;
}

DrawTarget ActiveTarget() {
    State& state = Shared();
    if (state.activeTexture) {
        // Maps z to buffer depth as z / 2^21 + 0.25: -524288 gives 0, 524288 gives 0.5 and 1572864
        // gives 1.
        return {.texture = state.activeTexture.get(),
                .depthScale = 1 / TEXTURE_DEPTH_RANGE,
                .depthOffset = -TEXTURE_NEAR_Z / TEXTURE_DEPTH_RANGE,
                .sampledLater = true};
    }
    // The screen's depths fill the far end of the range, so that its many clears can be moves (GlBackend).
    constexpr float NEAREST = 1 - SCREEN_DEPTH_SHARE;
    // On the screen z 0 gives 0.9375 and `SCREEN_FAR_Z` gives 1.
    return {(state.drawingOverlay ? state.overlay : state.screen).get(),
            SCREEN_DEPTH_SHARE / Renderer::SCREEN_FAR_Z, NEAREST, NEAREST};
}

RenderTexture& ShownPicture() {
    // The overlay exists whenever `overlayShown` is set, because only `BeginOverlay` starts that
    // chain and it makes the texture first.
    return Shared().overlayShown ? *Shared().overlay : *Shared().screen;
}

std::optional<PixelBox> FromTopLeft(const Rect* clip, int targetHeight) {
    if (!clip) return std::nullopt;
    // Edges are rounded, not sizes, so clips that share an edge still meet without a gap or an
    // overlap. On a target 720 high, y 20 with height 50 becomes bottom 650 and top 700.
    const auto pixel = [](float edge) { return static_cast<int>(std::lround(edge)); };
    return PixelBox{pixel(clip->x), targetHeight - pixel(clip->y + clip->height),
                    pixel(clip->x + clip->width), targetHeight - pixel(clip->y)};
}

/// The texture stays owned by whoever owns it now, which outlasts the draw.
Paint CurrentPaint() {
    const State& state = Shared();
    const Material& material = state.material;
    // Callers test for a back end first, so this is thrown only while rasterising.
    if (!material.shader) throw std::logic_error("drawing without a material");
    const Rect* clip = state.drawClip ? &*state.drawClip : nullptr;
    // The material holds its texture weakly: one that is already gone gives null here. The clip is
    // turned over with the height of the target active now, not of the one active when the clip
    // was set.
    return {material.shader, material.mainTexture.lock().get(), material.blendColor, material.blendAlpha,
            FromTopLeft(clip, ActiveTarget().texture->Height())};
}

// Draws with its own shader, texture and clip, so neither the current material nor a
// `DrawClipScope` affects it. The area's y runs down from the top of the target while vertices run
// up from the bottom, hence the subtraction from the height. The caller must have checked that
// there is a back end.
void DrawGuiQuad(const Shader* shader, Texture* texture, const Rect& area, const Rect& uv, Color32 color,
                 const Rect* clip) {
    const DrawTarget target = ActiveTarget();
    const int height = target.texture->Height();
    const float right = area.x + area.width;
    const float top = height - area.y;
    const float bottom = top - area.height;
    const Vertex corners[] = {{{area.x, top, 0}, {uv.x, uv.y + uv.height}, color},
                              {{right, top, 0}, {uv.x + uv.width, uv.y + uv.height}, color},
                              {{right, bottom, 0}, {uv.x + uv.width, uv.y}, color},
                              {{area.x, bottom, 0}, {uv.x, uv.y}, color}};
    Shared().gl->Draw(target, {.shader = shader, .texture = texture, .clip = FromTopLeft(clip, height)},
                      GL_TRIANGLES, corners, QUAD_INDICES);
}

/// The pixels of an area from the top left that lie on the target.
PixelBox BoxOnTarget(const Rect& area, const RenderTexture& target) {
    // An area that reaches past the target is cut to it: x -10 with width 100 leaves 90 pixels.
    // `KeepArea` and `RestorePart` both rely on the same cut, so that their sizes agree.
    return FromTopLeft(&area, target.Height())->Intersect({0, 0, target.Width(), target.Height()});
}

void FitSize(std::shared_ptr<RenderTexture>& texture, int width, int height) {
    // The same size keeps the texture with its picture; another size replaces it, starting as
    // opaque black.
    if (texture && texture->Width() == width && texture->Height() == height) return;
    texture = std::make_shared<RenderTexture>(width, height);
    if (Shared().gl) Shared().gl->ClearColor(*texture, {0, 0, 0, 1});
}

}  // namespace

void Gpu::StartGl() {
    // Lets a second call replace a running back end and its atlas.
    Stop();
    Shared().gl = std::make_unique<GlBackend>();
    Shared().glyphs = std::make_unique<GlyphAtlas>();
}

void Gpu::Stop() {
    // The back end goes last, after the rehearsal and the atlas. The screen texture stays, so its
    // size can still be asked for.
    StopRehearsing();
    Shared().glyphs.reset();
    Shared().gl.reset();
}

bool Gpu::IsRasterising() {
    return Shared().gl != nullptr;
}

// Draws go to the screen again, whatever overlay or texture was active. The screen is not cleared
// here: unless its size changes, it still holds the last picture.
void Gpu::BeginFrame(int width, int height) {
    State& state = Shared();
    if (state.gl) state.gl->EndFrame();
    // A window without area, such as 0 by 0, still gets a screen of one pixel.
    FitSize(state.screen, std::clamp(width, 1, Texture::MAX_SIZE), std::clamp(height, 1, Texture::MAX_SIZE));
    state.drawingOverlay = state.overlayShown = false;
    state.activeTexture = nullptr;
}

int Gpu::ScreenWidth() {
    return Shared().screen->Width();
}

int Gpu::ScreenHeight() {
    return Shared().screen->Height();
}

void Gpu::BeginOverlay() {
    State& state = Shared();
    FitSize(state.overlay, ScreenWidth(), ScreenHeight());
    // The overlay starts as a copy of the screen, so that what is drawn over it leaves the
    // screen's own picture untouched.
    if (state.gl) state.gl->Copy(*state.screen, state.overlay.get(), ScreenWidth(), ScreenHeight());
    state.drawingOverlay = state.overlayShown = true;
}

void Gpu::Present(int windowWidth, int windowHeight) {
    State& state = Shared();
    // The overlay is shown only if `BeginOverlay` was called since the last `Present` or
    // `BeginFrame`; presenting again without it shows the screen.
    state.overlayShown = std::exchange(state.drawingOverlay, false);
    if (!state.gl) return;
    // There is nowhere to show the picture, but the frame must still end.
    if (windowWidth <= 0 || windowHeight <= 0) return state.gl->EndFrame();
    RenderTexture& picture = ShownPicture();
    // A picture that has not yet followed the window's new shape keeps its own.
    const Rect box = FitInside(static_cast<float>(picture.Width()), static_cast<float>(picture.Height()),
                               static_cast<float>(windowWidth), static_cast<float>(windowHeight));
    const int left = static_cast<int>(box.x);
    // The window's rows count from the bottom here. In a window 1000 high, a box at y 218.75 with
    // height 562.5 gives bottom 1000 - 781 = 219 and top 219 + 562 = 781.
    const int bottom = windowHeight - static_cast<int>(box.y + box.height);
    state.gl->PresentIn(
        picture, {left, bottom, left + static_cast<int>(box.width), bottom + static_cast<int>(box.height)},
        windowWidth, windowHeight);
    state.gl->EndFrame();
}

void Gpu::Finish() {
    if (Shared().gl) Shared().gl->Finish();
}

void Gpu::CountDraws(bool on) {
    if (Shared().gl) Shared().gl->CountDraws(on);
}

DrawCounts Gpu::TakeDrawCounts() {
    return Shared().gl ? Shared().gl->TakeCounts() : DrawCounts{};
}

Bitmap Gpu::ReadScreen() {
    RenderTexture& picture = ShownPicture();
    Bitmap bitmap{picture.Width(), picture.Height(),
                  std::vector<Color32>(picture.Width() * picture.Height())};
    if (Shared().gl)
        Shared().gl->ReadPixels(picture, 0, 0, bitmap.width, bitmap.height, bitmap.pixels.data());
    // Blending may leave any alpha in the target, but a picture of the screen is opaque.
    for (Color32& pixel : bitmap.pixels) pixel.a = 255;
    // The back end reads the bottom row first; the bitmap wants the top row first.
    bitmap.FlipRows();
    return bitmap;
}

void Gpu::FillRect(const Rect& rect, const Color& color) {
    if (Shared().gl) DrawGuiQuad(Shared().colorShader, nullptr, rect, {}, Color32::From(color), nullptr);
}

void Gpu::DrawLabel(float x, float y, std::string_view text, const TextStyle& style, const Rect* clip) {
    State& state = Shared();
    if (!state.gl) return;
    // Glyphs sit on whole pixels to stay sharp.
    const float left = std::floor(x + 0.5f);
    // Halves go up on both sides of zero (-0.5 gives 0, 0.5 gives 1), where `std::round` would
    // move them apart, so labels a whole number of pixels apart stay so.
    const float top = std::floor(y + 0.5f);
    const Color32 color = Color32::From(style.textColor);
    // The quads live in the atlas until the next `Lay`, so nothing in this loop may lay another
    // text.
    for (const GlyphAtlas::Quad& quad : state.glyphs->Lay(text, style)) {
        DrawGuiQuad(state.textureShader, &state.glyphs->Sheet(),
                    {left + quad.area.x, top + quad.area.y, quad.area.width, quad.area.height},
                    quad.texcoords, color, clip);
    }
}

void Renderer::SetPass(const Material& material) {
    // Keeps a copy: later changes to the caller's material count only after another `SetPass`.
    Shared().material = material;
}

void Renderer::DrawTriangles(std::span<const Vertex> vertices, std::span<const Index> triangles) {
    if (Shared().gl) Shared().gl->Draw(ActiveTarget(), CurrentPaint(), GL_TRIANGLES, vertices, triangles);
}

void Renderer::DrawLines(std::span<const Vertex> vertices, std::span<const Index> lines) {
    if (Shared().gl) Shared().gl->Draw(ActiveTarget(), CurrentPaint(), GL_LINES, vertices, lines);
}

void Renderer::DrawMesh(Mesh& mesh, const Matrix4& model) {
    if (Shared().gl) Shared().gl->DrawMesh(ActiveTarget(), CurrentPaint(), mesh, model);
}

// Does by clearing what a quad over the whole target would do, following the current shader's
// write settings. Blending, the texture and the draw clip play no part. It needs a material, as
// draws do.
void Renderer::FillTarget(const Color& color, float z) {
    GlBackend* gl = Shared().gl.get();
    if (!gl) return;
    const DrawTarget target = ActiveTarget();
    const Shader& shader = *CurrentPaint().shader;
    if (shader.colorWrite) gl->ClearColor(*target.texture, color);
    // Scaled like the depth of a vertex, so that later draws compare with it correctly: z 0 on the
    // screen clears to 0.9375.
    if (shader.depthWrite) gl->ClearDepth(*target.texture, z * target.depthScale + target.depthOffset);
    if (shader.stencil == StencilUse::WriteZero) gl->ClearStencil(*target.texture);
}

void Renderer::DrawTexture(const Rect& area, Texture& texture, const Rect& texcoords, bool alphaBlend,
                           const Rect* clip) {
    State& state = Shared();
    if (!state.gl) return;
    DrawGuiQuad(alphaBlend ? state.textureShader : state.copyShader, &texture, area, texcoords,
                Color32::From(Color::White()), clip);
}

void Renderer::ClearColor(const Color& color, const Rect* area) {
    GlBackend* gl = Shared().gl.get();
    if (!gl) return;
    RenderTexture& target = *ActiveTarget().texture;
    // Only a missing area clears the whole target. One that lies off the target gives an empty
    // box, which must not be mistaken for none.
    gl->ClearColor(target, color, area ? std::optional(BoxOnTarget(*area, target)) : std::nullopt);
}

void Renderer::ClearDepth() {
    // The far end of the buffer itself, not a z to be scaled, so it is the same for the screen and
    // for textures.
    if (Shared().gl) Shared().gl->ClearDepth(*ActiveTarget().texture, 1);
}

void Renderer::KeepArea(const Rect& area, std::shared_ptr<RenderTexture>& picture) {
    GlBackend* gl = Shared().gl.get();
    if (!gl) return;
    RenderTexture& target = *ActiveTarget().texture;
    const PixelBox box = BoxOnTarget(area, target);
    // Nothing of the area is on the target: `picture` stays as it was, which may be null.
    if (box.IsEmpty()) return;
    const int width = box.right - box.left;
    const int height = box.top - box.bottom;
    // A picture of the right size and format is used again. Otherwise the caller's pointer gets a
    // new one, and other owners of the old picture keep theirs unchanged.
    if (!picture || picture->Width() != width || picture->Height() != height ||
        picture->Format() != target.Format()) {
        picture = std::make_shared<RenderTexture>(width, height, target.Format());
    }
    gl->CopyBox(target, box, *picture, {0, 0, width, height});
}

bool Renderer::HoldsPicture(const RenderTexture& picture) {
    const GlBackend* gl = Shared().gl.get();
    return gl && gl->HoldsPicture(picture);
}

bool Renderer::RestoreArea(RenderTexture& picture, const Rect& area) {
    return RestorePart(picture, area, area);
}

// `area` is the one given to `KeepArea`, and `part` is what to put back of it. False means that
// nothing was copied and the caller must draw the area itself.
bool Renderer::RestorePart(RenderTexture& picture, const Rect& area, const Rect& part) {
    GlBackend* gl = Shared().gl.get();
    if (!gl || !gl->HoldsPicture(picture)) return false;
    RenderTexture& target = *ActiveTarget().texture;
    const PixelBox box = BoxOnTarget(area, target);
    // Only size and format can be compared. A picture kept from another place with the same size
    // passes, so the caller must give the right area.
    if (box.right - box.left != picture.Width() || box.top - box.bottom != picture.Height() ||
        picture.Format() != target.Format()) {
        return false;
    }
    const PixelBox shown = BoxOnTarget(part, target).Intersect(box);
    // Nothing to copy counts as success, since the picture itself was usable.
    if (shown.IsEmpty()) return true;
    // The source box is counted from the picture's own corner: with the area's box at left 100,
    // bottom 200 and the part's at 120, 230, copying starts at 20, 30.
    gl->CopyBox(
        picture,
        {shown.left - box.left, shown.bottom - box.bottom, shown.right - box.left, shown.top - box.bottom},
        target, shown);
    return true;
}

// The position and the rows are passed through as the back end has them, without the flip and the
// forced alpha of `ReadScreen`.
std::vector<Color32> Renderer::ReadPixels(int x, int y, int width, int height) {
    std::vector<Color32> pixels(width * height);
    if (Shared().gl) Shared().gl->ReadPixels(*ActiveTarget().texture, x, y, width, height, pixels.data());
    return pixels;
}

// An inner scope replaces the outer clip instead of narrowing it. Scopes must end in the reverse
// of the order in which they began, since each puts back what it found.
DrawClipScope::DrawClipScope(const Rect& area) : previous_(std::exchange(Shared().drawClip, area)) {}

DrawClipScope::~DrawClipScope() {
    Shared().drawClip = previous_;
}

// Shares ownership of the target while it is active; null means the screen. The clip in force
// stays and is then measured from the new target's top left.
TargetScope::TargetScope(std::shared_ptr<RenderTexture> target)
    : previous_(std::exchange(Shared().activeTexture, std::move(target))) {}

TargetScope::~TargetScope() {
    Shared().activeTexture = std::move(previous_);
}

}  // namespace platform
