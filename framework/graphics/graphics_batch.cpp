// Batched sections of the screen, and clearing.
#include "framework/base/log.h"
#include "framework/graphics/graphics.h"
#include "framework/graphics/material.h"
#include "framework/graphics/mesh_manager.h"
#include "platform/gpu/renderer.h"

namespace framework {
namespace {

/// The depth that a clear leaves in an off-screen target: just behind the first primitive of a frame.
constexpr float CLEARED_TEXTURE_DEPTH = 1499901;

}  // namespace

// Sections nest. An inner one first draws what the outer one has collected, before clipping
// changes. Each call adds one to the count and one level to the clip-enable stack, and EndGLRender
// takes both off again.
void Graphics::BeginGLRender(bool clipEnable) {
    if (!isGUI_) return;
    if (glRender_) {
        FlushGLRender(false);
    } else {
        BeginMeshes();
        glTextList_.clear();
        glRender_ = true;
    }
    ++glRenderCount_;
    PushClipEnable(clipEnable);
}

void Graphics::EndGLRender(bool force) {
    if (!glRender_) return;
    // Popped before the count is tested, so that an inner section also gives back the clipping it
    // found.
    PopClipEnable();
    renderCache_.Reset();
    if (--glRenderCount_ > 0 && !force) return;
    // The flush has to run while glRender_ is still set, since it returns at once without it.
    FlushGLRender(false);
    glRenderCount_ = 0;
    glRender_ = false;
}

void Graphics::FlushGLRender(bool meshOnly) {
    if (!glRender_) return;
    for (const auto& manager : meshManList_) {
        if (!manager) continue;
        manager->EndMesh();
        manager->RenderMesh({});
    }
    // Labels come after the meshes whatever the order of the calls, so they lie over the shapes of
    // the same batch.
    if (!meshOnly) DrawQueuedLabels();
    // Clears depth alone, so that none of it carries over into the next batch.
    GLClear(true, false, false, -1);
    BeginMeshes();
}

void Graphics::BeginMeshes() {
    for (const auto& manager : meshManList_) {
        if (manager) manager->BeginMesh();
    }
}

void Graphics::GLClear(bool clearDepth, bool clearColor, bool clearStencil, int color) {
    if (!clearDepth && !clearColor && !clearStencil) return;
    Material& material =
        MaterialManager::GetInstance().GetMaterial(*this, clearDepth, clearColor, clearStencil);
    material.SetPass();
    platform::Renderer::FillTarget(ArgbToColor(color == -1 ? BLACK : color),
                                   isGUI_ ? platform::Renderer::SCREEN_FAR_Z : CLEARED_TEXTURE_DEPTH);
    if (!Log::IsLoggingDrawCall) return;
    if (isGUI_) {
        Log::AddLogDrawCall("* GLClear", 1);
    } else {
        Log::AddLogDrawCall(&material, 1);
    }
}

}  // namespace framework
