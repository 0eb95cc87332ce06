// One textured quad. The "sheet" is the image whose texture is sampled: the drawn image itself, its atlas, or
// a grey copy.
#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

#include "framework/base/log.h"
#include "framework/graphics/graphics_scopes.h"
#include "framework/graphics/image.h"
#include "framework/graphics/image_atlas.h"
#include "framework/graphics/material.h"
#include "framework/graphics/mesh_manager.h"
#include "framework/graphics/render_pass.h"
#include "platform/gpu/renderer.h"

namespace framework {

using platform::Rect;

namespace {

constexpr int GRAYSCALE_EXPIRY = 20;
/// In texels; they keep the neighbours in a sheet from showing at the edges.
constexpr float LEADING_INSET = 0.005f;
constexpr float TRAILING_INSET = 0.01f;

/// Keeps one axis of a source inside the sheet.
void Clamp(float& start, float& length, int limit) {
    // A start of -3 with a length of 10 becomes 0 and 7: the part before the edge is cut off, not
    // shifted inside.
    if (start < 0) {
        length += start;
        start = 0;
    }
    // A start beyond the limit leaves a negative length, as 70 with a limit of 64 gives -6. The
    // caller has to test for that.
    if (start + length > limit) length = limit - start;
}

/// Nothing when the source lies outside the sheet.
std::optional<RectangleF> TextureRectOf(const Image& sheet, Rect source) {
    Clamp(source.x, source.width, sheet.GetWidth());
    Clamp(source.y, source.height, sheet.GetHeight());
    // Written as a negation so that NaN sizes, which fail both comparisons, are turned away too.
    if (!(source.width > 0 && source.height > 0)) return std::nullopt;
    const RectangleF inset(source.x + LEADING_INSET, source.y + LEADING_INSET,
                           source.x + source.width - TRAILING_INSET,
                           source.y + source.height - TRAILING_INSET);
    const float width = sheet.GetImage()->Width();
    const float height = sheet.GetImage()->Height();
    const float left = inset.left / width;
    // Turns rows counted from the top into texture coordinates counted from the bottom. In a
    // texture 64 rows high, a source at y 16 with height 8 runs from about 0.625 to 0.75, less the
    // insets.
    const float low = (height - inset.Height() - inset.top) / height;
    return RectangleF(left, low, left + inset.Width() / width, low + inset.Height() / height);
}

/// A sheet of pixels, each sampled alone.
bool SamplesByPoint(const Image& sheet) {
    const platform::Texture2D* texture = sheet.GetTexture2D();
    return texture && texture->Filter() == platform::TextureFilter::Point;
}

/// Whether the pixels that a quad from `source` may sample, one beyond each edge, hold any that are neither
/// clear nor opaque. Without them, the pass for the translucent pixels of a sheet that has both kinds would
/// draw only clear ones, which change nothing.
bool SamplesTranslucentPixels(const Image& sheet, const Rect& source) {
    // Other filters mix neighbouring texels, so a clear one beside an opaque one can give a
    // translucent result that no stored pixel shows. The answer is then yes without looking. This
    // also covers a sheet without a texture, so the pointer below is not null.
    if (!SamplesByPoint(sheet)) return true;
    const platform::Texture2D* texture = sheet.GetTexture2D();
    const int left = static_cast<int>(std::floor(source.x)) - 1;
    const int right = static_cast<int>(std::ceil(source.x + source.width)) + 1;
    const int top = static_cast<int>(std::floor(source.y)) - 1;
    const int bottom = static_cast<int>(std::ceil(source.y + source.height)) + 1;
    // The texture counts rows upward, so the lower edge of the source becomes the first row asked
    // for.
    return texture->HasTranslucentPixels(left, texture->Height() - bottom, right - left, bottom - top);
}

void AddQuad(MeshBuilder& mesh, const Graphics::Quad& corners, const RectangleF& uv,
             const platform::Color& color) {
    mesh.AddQuad(corners, uv.left, uv.top, uv.Width(), uv.Height(), color);
}

/// Parts of a quad's height, as fractions from its top.
struct Bands {
    static constexpr int MAX_BANDS = 4;
    std::array<std::array<float, 2>, MAX_BANDS> parts{};
    int count = 0;

    // Parts have to arrive from top to bottom, as each is compared with the last one alone. Those
    // that touch or overlap are joined, because rows drawn twice would be blended twice: 0 to 0.2
    // and then 0.15 to 0.4 become 0 to 0.4.
    void Add(float from, float to) {
        if (to <= from) return;
        if (count > 0 && from <= parts[count - 1][1]) {
            parts[count - 1][1] = std::max(parts[count - 1][1], to);
        } else if (count == MAX_BANDS) {
            // With no room left, the last band stretches over the gap: 0.6 to 0.7 followed by 0.9
            // to 1 becomes 0.6 to 1. The extra rows cost some filling but look the same, since the
            // pass changes nothing there.
            parts[count - 1][1] = to;
        } else {
            parts[count++] = {from, to};
        }
    }
};

/// The rows of a quad from `source` that may sample translucent pixels, with a row to spare on either side;
/// the pass for such pixels changes nothing elsewhere. A sheet is looked at in squares of rows, as
/// `SamplesTranslucentPixels` does.
Bands TranslucentBands(const platform::Texture2D& texture, const Rect& source) {
    constexpr int BLOCK = platform::Texture2D::TRANSLUCENT_BLOCK;
    const int height = texture.Height();
    const int left = static_cast<int>(std::floor(source.x)) - 1;
    const int right = static_cast<int>(std::ceil(source.x + source.width)) + 1;
    // In texture rows, which run upward.
    const int low = std::max(height - static_cast<int>(std::ceil(source.y + source.height)) - 1, 0);
    const int high = std::min(height - static_cast<int>(std::floor(source.y)) + 1, height);
    Bands bands;
    // Goes from the highest block down, which is from the top of the quad to its bottom, the order
    // that Bands::Add needs. `high` is exclusive: with blocks of 32 rows, 10 to 70 is looked at as
    // 64 to 70, 32 to 64 and 10 to 32.
    for (int block = (high - 1) / BLOCK; high > low && block >= low / BLOCK; --block) {
        const int from = std::max(block * BLOCK, low);
        const int to = std::min((block + 1) * BLOCK, high);
        if (!texture.HasTranslucentPixels(left, from, right - left, to - from)) continue;
        // The fraction of the quad's height at which the lower edge of a texture row lies. With 64
        // rows and a source at y 16 of height 8, row 44 gives (64 - 44 - 16) / 8 = 0.5.
        const auto part = [&](int textureRow) {
            return std::clamp((static_cast<float>(height - textureRow) - source.y) / source.height, 0.0f,
                              1.0f);
        };
        // The higher texture row is nearer the top of the quad, so it comes first. The spare rows
        // make the parts of adjoining blocks overlap, and Add then joins them.
        bands.Add(part(to + 1), part(from - 1));
    }
    return bands;
}

/// Adds the bands of a quad, each with its own part of the texture rectangle.
void AddBands(MeshBuilder& mesh, const Graphics& g, const RectangleF& quad, const RectangleF& uv,
              const platform::Color& color, const Bands& bands) {
    // Positions and texture rows are cut by the same fractions, so the picture does not shift
    // against the whole quad. A quad from y 100 to 108 with a band of 0.25 to 0.5 gives y 102 to
    // 104. The cut is made in caller coordinates, before the mapping, so that it follows any
    // rotation.
    for (int i = 0; i < bands.count; ++i) {
        const auto [from, to] = bands.parts[i];
        const float top = std::lerp(quad.top, quad.bottom, from);
        const float bottom = std::lerp(quad.top, quad.bottom, to);
        // `uv.bottom` is the top row.
        const RectangleF part(uv.left, std::lerp(uv.bottom, uv.top, to), uv.right,
                              std::lerp(uv.bottom, uv.top, from));
        AddQuad(mesh, g.GetTransRectGL(RectangleF(quad.left, top, quad.right, bottom)), part, color);
    }
}

void DrawQuadAtOnce(const Graphics::Quad& corners, const RectangleF& uv, const platform::Color& color) {
    const auto stored = platform::Color32::From(color);
    // The corners start at the top left and go clockwise, so the first two take `uv.bottom`, which
    // is the top row of the source.
    const platform::Vertex vertices[] = {{corners[0], {uv.left, uv.bottom}, stored},
                                         {corners[1], {uv.right, uv.bottom}, stored},
                                         {corners[2], {uv.right, uv.top}, stored},
                                         {corners[3], {uv.left, uv.top}, stored}};
    platform::Renderer::DrawTriangles(vertices, platform::QUAD_INDICES);
}

bool HasPixels(const Image& image) {
    // The grey copy is made by reading pixels, so other kinds of texture do not qualify. A missing
    // texture gives false as well.
    return dynamic_cast<platform::Texture2D*>(image.GetImage().get()) != nullptr;
}

/// What lies outside the sheet stays clear.
std::shared_ptr<Image> MakeGrayscale(const Image& sheet, int x, int y, int width, int height) {
    auto copy = Image::CreateImage(width, height, Image::Format::ARGB32, Image::Filter::Default);
    // The copy keeps the full size asked for, and only the part that overlaps the sheet is read.
    const Rectangle inside(std::max(x, 0), std::max(y, 0), std::min(x + width, sheet.GetWidth()),
                           std::min(y + height, sheet.GetHeight()));
    if (inside.Width() > 0 && inside.Height() > 0) {
        std::vector<platform::Color> pixels;
        sheet.GetPixels(inside.left, inside.top, inside.Width(), inside.Height(), pixels);
        // Grey is the plain mean of the three channels, so 0.9, 0.6 and 0.3 all become 0.6; alpha
        // stays as it was.
        for (platform::Color& pixel : pixels) pixel.r = pixel.g = pixel.b = (pixel.r + pixel.g + pixel.b) / 3;
        // The offset keeps the overlap in its place: when x is -2, column 0 of the sheet lands in
        // column 2 of the copy.
        copy->SetPixels(inside.left - x, inside.top - y, inside.Width(), inside.Height(), pixels);
    }
    copy->SetExpiration(true, GRAYSCALE_EXPIRY);
    return copy;
}

}  // namespace

// The source goes from the image's standard size to its real pixels, then to its place in an
// atlas, then perhaps to a grey copy. DrawQuad sees just the resulting sheet and source, while the
// recorded touches, texts and balloons are replayed around it from the image itself.
void Graphics::_drawBitmap(Image& image, float dx, float dy, float width, float height, float sx, float sy,
                           float swidth, float sheight) {
    image.CheckUse();
    // Callers measure the source in standard pixels. With a standard width of 100 and a real one
    // of 200, an sx of 10 reads from column 20. The destination is not scaled.
    const float scaleX =
        image.standardWidth_ > 0 ? static_cast<float>(image.width_) / image.standardWidth_ : 1;
    const float scaleY =
        image.standardHeight_ > 0 ? static_cast<float>(image.height_) / image.standardHeight_ : 1;
    const Rect inImage{sx * scaleX, sy * scaleY, swidth * scaleX, sheight * scaleY};

    Image* sheet = &image;
    Rect source = inImage;
    if (const AtlasRegion* region = image.atlasRegion_; region && region->IsValid()) {
        sheet = &Require(region->Atlas->GetImage());
        // The passes are chosen by the alpha type of the sheet, and pictures that share an atlas
        // may differ in theirs, so it is set again for each draw.
        sheet->SetAlphaType(image.GetAlphaType());
        source.x += region->X;
        source.y += region->Y;
    }
    if (blendMode_ == BLEND_GRAYSCALE && HasPixels(*sheet) && source.width > 0 && source.height > 0) {
        // The copy holds just the requested piece, so the source then starts at its corner.
        // `inImage` identifies the piece, and the position in the sheet says where to read it.
        sheet = &GrayscaleCopy(image, *sheet, inImage, {source.x, source.y});
        source.x = source.y = 0;
    }
    if (!sheet->GetImage()) return;

    // The image's own queue is added to the current one. The optional lets the scope last until
    // the end of the method, yet open for such images alone.
    std::optional<RenderQueueScope> queued;
    if (image.renderQueue_ != 0) queued.emplace(*this, renderQueue_ + image.renderQueue_);
    const RenderMatrixScope placed(*this, dx, dy);
    const Rect dst{dx, dy, width, height};
    // Touches are replayed even when the source is empty; texts and balloons need a real one and
    // come after the quad, so that they lie over it.
    if (isGUI_) ReplayTouches(image, dst, source);
    DrawQuad(image, *sheet, dst, source);
    if (isGUI_ && source.width > 0 && source.height > 0) {
        ReplayTexts(image, dst, source);
        ReplayBalloons(image, dst, source);
    }
    MarkDrawn(image, static_cast<int>(source.width * source.height));
}

Image& Graphics::GrayscaleCopy(Image& image, Image& sheet, const Rect& source, PointF inSheet) {
    // The small addition keeps a scaled value such as 2.9999 from being cut to 2; 2.5 still
    // becomes 2.
    const auto whole = [](float value) { return static_cast<int>(value + 0.1f); };
    const int x = whole(source.x), y = whole(source.y), width = whole(source.width),
              height = whole(source.height);
    // Disposed copies go first, so the search below cannot return one. Comparing through the weak
    // pointer also keeps a new image at a reused address from matching the copy of an old one.
    std::erase_if(grayscaleImages_, [](const GrayscaleImage& entry) { return entry.Image->IsDisposed(); });
    for (const GrayscaleImage& entry : grayscaleImages_) {
        if (entry.X == x && entry.Y == y && entry.Width == width && entry.Height == height &&
            entry.Source.lock().get() == &image) {
            return *entry.Image;
        }
    }
    grayscaleImages_.push_back({image.weak_from_this(),
                                MakeGrayscale(sheet, whole(inSheet.x), whole(inSheet.y), width, height), x, y,
                                width, height});
    // The reference is to the image that the entry shares, not to the entry, so it survives growth
    // of the list.
    return *grayscaleImages_.back().Image;
}

namespace {

int PlanSlot(const Image* sheet, bool translucent, const Graphics::PassSettings& settings) {
    // The lowest address bits are much the same for all allocations, so they are dropped. Neither
    // the alpha type nor `inOrder` enters the hash; plans that differ in those share a slot, and
    // Recall tells them apart.
    size_t hash = reinterpret_cast<uintptr_t>(sheet) >> 4;
    for (const int part : {static_cast<int>(translucent), settings.renderOperator, settings.srcRatio,
                           settings.dstRatio, settings.blendMode, settings.blendRgba, settings.renderQueue}) {
        hash = hash * 31 + static_cast<unsigned>(part);
    }
    return static_cast<int>(hash % Graphics::RenderCache::PLAN_SLOTS);
}

}  // namespace

bool Graphics::RenderCache::Recall(const framework::Image& sheet, int alphaType, bool translucent,
                                   const PassSettings& settings) {
    const QuadPlan& plan = Kept[PlanSlot(&sheet, translucent, settings)];
    // A slot never filled has MadeIn 0, while Epoch starts at 1, so it cannot match. The expired
    // check catches a sheet that was destroyed, whose address a new one may now have.
    if (plan.MadeIn != Epoch || plan.Sheet != &sheet || plan.AlphaType != alphaType ||
        plan.Translucent != translucent || plan.Settings != settings || plan.Image.expired()) {
        return false;
    }
    // Copies the plan part alone. Source, SourceRect, Valid and Empty still belong to the previous
    // quad, so the caller has to set them anew.
    static_cast<QuadPlan&>(*this) = plan;
    return true;
}

void Graphics::RenderCache::Remember() {
    QuadPlan& slot = Kept[PlanSlot(Sheet, Translucent, Settings)];
    slot = *this;
    // Set after the copy, which brought along the epoch of whatever plan was recalled last. An
    // older plan in the slot is simply lost.
    slot.MadeIn = Epoch;
}

void Graphics::DrawQuad(Image& image, Image& sheet, const Rect& dst, const Rect& source) {
    RenderCache& cache = renderCache_;
    const int alphaType = sheet.GetAlphaType();
    // The pixels are looked at just for sheets with separate opaque and translucent passes, and
    // not for the screen; elsewhere the answer is yes and no pass is left out.
    const bool translucent = alphaType != Image::ALPHATYPE_OPATRANS || IsRenderGUIMode() || IsScreenBatch() ||
                             SamplesTranslucentPixels(sheet, source);
    const PassSettings settings = GetPassSettings();
    // Half of the overlap goes to each side: with 0.2, a quad from 10 to 42 is drawn from 9.9 to
    // 42.1.
    const float grow = imageExpand_ / 2;
    const RectangleF quad(dst.x - grow, dst.y - grow, dst.x + dst.width + grow, dst.y + dst.height + grow);
    // Drawn in order, a quad may have to go to a later queue than the last one.
    const bool placedApart =
        drawnInOrder_ && !IsGUI() && GetMeshManager().PlaceInOrder(&sheet, settings, GetTransRectGL(quad));
    const bool same = !cache.Empty && !placedApart && cache.AlphaType == alphaType &&
                      cache.Translucent == translucent && cache.Settings == settings &&
                      cache.Sheet == &sheet && !cache.Image.expired();
    // On the screen every quad goes through the passes; a plan drawn in order holds the queue of its turn.
    const bool reuse = same || (!IsRenderGUIMode() && !drawnInOrder_ && !cache.Empty &&
                                cache.Recall(sheet, alphaType, translucent, settings));
    cache.AlphaType = alphaType;
    cache.Translucent = translucent;
    // A plan that has to be made counts as empty until DrawQuadInPasses completes it, so the early
    // return and the direct draw below leave no half-made plan to be reused.
    cache.Empty = !reuse;
    // A recalled plan may belong to another sheet than the last quad, so an equal source still
    // needs new texture coordinates.
    if (!same || cache.Source != source) {
        const auto textureRect = TextureRectOf(sheet, source);
        cache.Source = source;
        cache.Valid = textureRect.has_value();
        cache.SourceRect = textureRect.value_or(RectangleF());
    }
    if (!cache.Valid) return;

    // Replacing without a tint, a local matrix or a clip shape needs no more than a straight copy
    // to an upright rectangle. Grey counts as plain because _drawBitmap has already put a grey
    // copy in place of a readable sheet.
    const bool plain = renderIsReplace_ && (blendMode_ == BLEND_NONE || blendMode_ == BLEND_GRAYSCALE) &&
                       localMatrixStack_.empty() && !setFigureClip_;
    if (IsRenderGUIMode() && plain) {
        UpdateGUIGroup();
        const Rect group = GuiGroupArea();
        platform::Renderer::DrawTexture(GetTransRect(quad).ToRect(), *sheet.GetImage(),
                                        cache.SourceRect.ToRect(),
                                        image.GetAlphaType() != Image::ALPHATYPE_OPAQUE, &group);
        if (Log::IsLoggingDrawCall) Log::AddLogDrawCall(&image, 1);
    } else if (!IsRenderGUIMode() && reuse) {
        // Goes straight to the remembered meshes, without updating the clip or choosing materials.
        // A change that affects either has to reset the cache first. The corners are mapped anew,
        // so matrices may change freely.
        const Quad corners = GetTransRectGL(quad);
        std::optional<Bands> bands;
        for (int i = 0; i < cache.Count; ++i) {
            if (!cache.Banded[i]) {
                AddQuad(*cache.Meshes[i], corners, cache.SourceRect, cache.Colors[i]);
                continue;
            }
            // Worked out at the first pass that needs them, then shared by the others of this
            // quad.
            if (!bands) bands = TranslucentBands(*sheet.GetTexture2D(), source);
            AddBands(*cache.Meshes[i], *this, quad, cache.SourceRect, cache.Colors[i], *bands);
        }
    } else {
        DrawQuadInPasses(image, sheet, quad);
    }
}

void Graphics::DrawQuadInPasses(Image& image, Image& sheet, const RectangleF& quad) {
    // The clip has to be in the stencil before the quad that it limits.
    UpdateGLClip();
    RenderCache& cache = renderCache_;
    const Quad corners = GetTransRectGL(quad);
    const RenderPlan plan = GetRenderPass(sheet);
    int passes = 0;
    for (int i = 0; i < plan.Size(); ++i) {
        const ActivePass pass(plan[i], ActivePass::IMAGE);
        // At full alpha, what that pass keeps of a source without translucent pixels is clear.
        if (!cache.Translucent && plan[i].opaqueTransOrder_ == RenderPass::ORDER_TRANSLUCENT &&
            pass.Color().a >= 1) {
            // Leaves `passes` unchanged, so the stored passes stay without gaps: if the first of
            // two is skipped, the second goes to index 0 and Count is 1.
            continue;
        }
        Material& material = MaterialManager::GetInstance().GetMaterial(*this, &sheet, pass.Color().a, false,
                                                                        plan[i].opaqueTransOrder_);
        if (IsRenderGUIMode()) {
            if (material.SetPass()) DrawQuadAtOnce(corners, cache.SourceRect, pass.Color());
            if (Log::IsLoggingDrawCall) Log::AddLogDrawCall(&image, 1);
        } else {
            cache.Colors[passes] = pass.Color();
            cache.Meshes[passes] = &GetMeshManager().GetMeshBuilder(material);
            // At full alpha that pass draws only where the sheet is translucent, often a rim or a shadow.
            cache.Banded[passes] = cache.Translucent &&
                                   plan[i].opaqueTransOrder_ == RenderPass::ORDER_TRANSLUCENT &&
                                   pass.Color().a >= 1 && SamplesByPoint(sheet);
            if (cache.Banded[passes]) {
                AddBands(*cache.Meshes[passes], *this, quad, cache.SourceRect, pass.Color(),
                         TranslucentBands(*sheet.GetTexture2D(), cache.Source));
            } else {
                AddQuad(*cache.Meshes[passes], corners, cache.SourceRect, pass.Color());
            }
        }
        ++passes;
    }
    // The cached meshes sample the sheet, so they serve any picture of the same atlas.
    cache.Image = sheet.weak_from_this();
    cache.Sheet = &sheet;
    cache.Settings = GetPassSettings();
    cache.Count = passes;
    cache.Empty = false;
    // DrawQuad has already set the alpha type and the translucency, so the key is complete here.
    // Quads drawn at once have no meshes to keep.
    if (!IsRenderGUIMode()) cache.Remember();
}

}  // namespace framework
