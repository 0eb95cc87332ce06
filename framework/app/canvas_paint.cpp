// Canvas: the bracket around every paint, and the start-up test of the depth buffer.
#include "framework/app/canvas.h"
#include "framework/graphics/graphics.h"
#include "framework/graphics/image.h"
#include "framework/graphics/mesh_manager.h"
#include "framework/graphics/offscreen.h"
#include "framework/io/config.h"
#include "framework/native/orvane_plugin.h"
#include "platform/gpu/gpu.h"

namespace framework {
namespace {

constexpr int DEPTH_BITS_LOW = 16;
constexpr int DEPTH_BITS_FULL = 24;
constexpr int PROBE_SIZE = 10;

// Does nothing in GUI mode. Empty slots are skipped, and an id without a manager is ignored
// without an error.
void ForMeshManagers(Graphics& g, int meshId, void (MeshManager::*operation)()) {
    if (g.IsRenderGUIMode()) return;
    for (int id = 0; id < static_cast<int>(g.meshManList_.size()); ++id) {
        MeshManager* manager = g.meshManList_[id].get();
        if (manager && (meshId == Canvas::ALL_MESHES || meshId == id)) (manager->*operation)();
    }
}

// Both values change together, so screen and offscreen targets use the same depth.
void SetDepthBits(int bits) {
    Offscreen::DepthBits = Graphics::DepthBits = bits;
}

/// Draws overlapping red and green squares, each one row lower. Batched by colour, they come out as
/// stripes only when the depth buffer can tell neighbouring depths apart.
bool DrawsStripes() {
    const auto square = [](int color) {
        auto image = Image::CreateImage(PROBE_SIZE, PROBE_SIZE);
        image->Clear(color);
        return image;
    };
    const Array images{square(Graphics::RED), square(Graphics::LIME)};
    const auto probe = Image::CreateImage(PROBE_SIZE, PROBE_SIZE);
    Offscreen::Render(*probe, [&](Graphics& g, Offscreen& offscreen) {
        offscreen.Clear(Graphics::BLACK);
        // Row 4 lies under squares 0 to 4 and must show the last of them, red; row 5 must show
        // lime. If depths run together, one colour's batch covers the other and neighbouring rows
        // match.
        for (int y = 0; y < PROBE_SIZE; ++y) g.DrawImage(images[y % 2], 0, y);
        return true;
    });

    const auto row = [&](int y) { return Graphics::ColorToArgb(probe->GetPixel(PROBE_SIZE / 2, y)); };
    bool striped = true;
    // One equal pair of neighbouring rows is enough to fail the test.
    for (int y = 1; y < PROBE_SIZE && striped; ++y) striped = row(y) != row(y - 1);
    // The images are released only here, because `row` reads pixels of the probe until the loop
    // ends.
    for (const auto& image : {images[0], images[1], probe}) image->Dispose();
    return striped;
}

}  // namespace

void Canvas::TestDepthBuffer() {
    if (!OrvanePlugin::SupportsDepth24() || Config::LOWDEPTH_TEST) return SetDepthBits(DEPTH_BITS_LOW);
    // The full depth must be set before the probe is drawn, since the probe tests that very
    // setting. It is lowered again if the stripes fail. When nothing is rasterised the pixels
    // prove nothing, so the full depth stays.
    SetDepthBits(DEPTH_BITS_FULL);
    if (platform::Gpu::IsRasterising() && !DrawsStripes()) SetDepthBits(DEPTH_BITS_LOW);
}

Graphics* Canvas::BeginPaint(Graphics* g, int meshId) {
    return OpenPaint(g, meshId, true);
}
Graphics* Canvas::BeginAlterStaticRender(Graphics* g, int meshId) {
    return OpenPaint(g, meshId, false);
}
void Canvas::EndPaint(Graphics* g, int meshId) {
    ClosePaint(Require(g), meshId, false);
}
void Canvas::EndAlterStaticRender(Graphics* g, int meshId) {
    ClosePaint(Require(g), meshId, true);
}

// Each successful open needs a ClosePaint with the same mesh id. For the screen, graphics_ marks
// the paint as open, so a nested request gets null and the caller must not draw.
Graphics* Canvas::OpenPaint(Graphics* g, int meshId, bool beginMeshes) {
    if (!g) {
        if (graphics_) return nullptr;
        // The target is created once and kept, but initialised again for every screen paint.
        if (!graphicsBuffer_) graphicsBuffer_ = std::make_unique<Graphics>();
        g = graphics_ = graphicsBuffer_.get();
        g->Init();
    }
    // Skipped for an alter render, which ClosePaint finishes with EndAlterRender instead of
    // EndMesh.
    if (beginMeshes) ForMeshManagers(*g, meshId, &MeshManager::BeginMesh);
    g->ResetRender();
    g->SetFont(*defaultFont_);
    if (meshId != ALL_MESHES && !g->IsRenderGUIMode()) g->SetCurrentMeshManager(meshId);
    // The latest paint opened becomes the current one; ClosePaint does not put the previous one
    // back.
    Graphics::current_ = g;
    return g;
}

void Canvas::ClosePaint(Graphics& g, int meshId, bool alterStatic) {
    ForMeshManagers(g, meshId, alterStatic ? &MeshManager::EndAlterRender : &MeshManager::EndMesh);
    // Marks are cleared in all managers, even when only one mesh was painted, and only after the
    // meshes have been ended.
    ForMeshManagers(g, ALL_MESHES, &MeshManager::ClearChangeMarks);
    g.EndGLRender(true);
    // Closing another target leaves an open screen paint open; only the screen's own close allows
    // the next one.
    if (&g == graphics_) graphics_ = nullptr;
}

}  // namespace framework
