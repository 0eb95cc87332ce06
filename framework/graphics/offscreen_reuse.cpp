// Telling whether a pass would draw the picture that the texture already holds, so that drawing it again can
// be left out. The clears and flushes that the dynamic method asks for wait until that is known.
#include <cstddef>
#include <optional>
#include <span>
#include <type_traits>
#include <vector>

#include "framework/base/log.h"
#include "framework/graphics/graphics.h"
#include "framework/graphics/material.h"
#include "framework/graphics/mesh_manager.h"
#include "framework/graphics/offscreen.h"
#include "platform/gpu/camera.h"
#include "platform/gpu/gpu.h"
#include "platform/gpu/renderer.h"
#include "platform/gpu/texture.h"

namespace framework {
namespace {

template <typename T>
void Append(std::vector<std::byte>& bytes, const T& value) {
    // The signature compares raw bytes, so this keeps out types such as std::vector, whose own
    // bytes say nothing of their content.
    static_assert(std::is_trivially_copyable_v<T>);
    const auto* first = reinterpret_cast<const std::byte*>(&value);
    bytes.insert(bytes.end(), first, first + sizeof(T));
}

template <typename T>
void AppendAll(std::vector<std::byte>& bytes, std::span<const T> values) {
    static_assert(std::is_trivially_copyable_v<T>);
    // The count goes first, or the last bytes of one run could pass for the first bytes of the
    // next.
    Append(bytes, values.size());
    const auto* first = reinterpret_cast<const std::byte*>(values.data());
    bytes.insert(bytes.end(), first, first + values.size_bytes());
}

void AppendArea(std::vector<std::byte>& bytes, const std::optional<platform::Rect>& area) {
    Append(bytes, area.has_value());
    if (area) Append(bytes, *area);
}

/// False when the material draws from a picture that may change without a sign, as a target does, or when
/// it has yet to be made.
bool AppendMaterial(std::vector<std::byte>& bytes, Material& material) {
    if (material.IsDisposed()) return false;
    const platform::Material& pass = material.GetMaterial();
    Append(bytes, &material);
    Append(bytes, pass.shader);
    Append(bytes, pass.blendColor);
    Append(bytes, pass.blendAlpha);
    const auto texture = pass.mainTexture.lock();
    // A texture that has gone signs as a null address, just like none at all, and the material
    // still counts as signed.
    Append(bytes, texture.get());
    if (!texture) return true;
    const auto* picture = dynamic_cast<const platform::Texture2D*>(texture.get());
    if (!picture) return false;
    Append(bytes, picture->Version());
    return true;
}

void AppendMesh(std::vector<std::byte>& bytes, const platform::Mesh& mesh) {
    AppendAll(bytes, mesh.Vertices());
    AppendAll(bytes, mesh.Triangles());
}

}  // namespace

// The slots in heldDraws_ outlast the pass so that their meshes can be set again; heldDrawCount_
// tells how many are in use. Without rasterising, both flags are false and HoldsSamePicture
// refuses reuse.
void Offscreen::BeginHolding() {
    heldSteps_.clear();
    for (HeldDraw& draw : heldDraws_) draw.material.reset();
    heldDrawCount_ = 0;
    holding_ = passHeld_ = platform::Gpu::IsRasterising();
}

void Offscreen::StopHolding() {
    if (!holding_) return;
    holding_ = passHeld_ = false;
    // The held steps are about to alter the texture, so the signature of what it held must go
    // first.
    if (!heldSteps_.empty()) drawnSignature_.clear();
    DrawHeldSteps();
}

void Offscreen::HoldMeshes(MeshManager& meshes) {
    // A step names its draws by index, since heldDraws_ may move as it grows. With 3 draws held
    // already and two groups that have indices, the step runs from 3 up to, but not including, 5.
    HeldStep step{.area = shownArea_, .matrix = dynamicTransform_, .firstDraw = heldDrawCount_};
    for (const MeshManager::LayerMesh& entry : meshes.layerMeshes_) {
        for (MeshBuilder::Group& group : entry.Layer->groups) {
            if (group.IndexCount() == 0) continue;
            if (heldDrawCount_ == heldDraws_.size()) heldDraws_.emplace_back();
            HeldDraw& held = heldDraws_[heldDrawCount_++];
            held.material = entry.Material;
            held.layer = entry.Layer->layer;
            held.mesh.Set(group.mesh.Vertices(), group.mesh.Triangles());
        }
    }
    step.endDraw = heldDrawCount_;
    heldSteps_.push_back(step);
}

void Offscreen::DrawHeldSteps() {
    if (!IsLive()) heldSteps_.clear();
    for (const HeldStep& step : heldSteps_) {
        if (step.fill) {
            platform::Renderer::ClearColor(*step.fill, step.area ? &*step.area : nullptr);
            continue;
        }
        // As the flushed mesh manager would have drawn its groups.
        std::optional<platform::DrawClipScope> clip;
        if (step.area) clip.emplace(*step.area);
        // Null at the start of each step, so the clear falls between draws of unlike layers and
        // not before the first. A draw whose material fails SetPass still counts as the previous
        // one.
        const HeldDraw* previous = nullptr;
        for (size_t i = step.firstDraw; i < step.endDraw; ++i) {
            HeldDraw& draw = heldDraws_[i];
            if (previous && previous->layer != draw.layer) graDynamics_->GLClear(true, false, false, -1);
            previous = &draw;
            if (!draw.material->SetPass()) continue;
            platform::Renderer::DrawMesh(draw.mesh, step.matrix);
            if (Log::IsLoggingDrawCall) Log::AddLogDrawCall(draw.material.get(), 1);
        }
    }
    // SignPass reads these steps, so HoldsSamePicture has to be asked before they are drawn and
    // emptied here.
    heldSteps_.clear();
}

// Gathers in signature_ what decides the picture. After a false result signature_ may be stale or
// half written; HoldsSamePicture then leaves it uncompared, and the next signing starts afresh.
bool Offscreen::SignPass() {
    // What is drawn over the last picture, rather than over a cleared one, may come out otherwise each time.
    const bool clearedFirst =
        !heldSteps_.empty() && heldSteps_.front().fill && heldSteps_.front().area == shownArea_;
    // A first fill over an area other than the shown one does not count as a clear, even if it is
    // larger.
    if (!clearedFirst) return false;
    std::vector<std::byte>& bytes = signature_;
    bytes.clear();
    Append(bytes, image_.get());
    // Stands in for the vertices and triangles of the static meshes, which are left out below.
    Append(bytes, staticBuilds_);
    AppendArea(bytes, shownArea_);
    for (const HeldStep& step : heldSteps_) {
        Append(bytes, step.fill.has_value());
        if (step.fill) Append(bytes, *step.fill);
        AppendArea(bytes, step.area);
        Append(bytes, step.matrix);
        for (size_t i = step.firstDraw; i < step.endDraw; ++i) {
            const HeldDraw& draw = heldDraws_[i];
            if (!AppendMaterial(bytes, *draw.material)) return false;
            Append(bytes, draw.layer);
            AppendMesh(bytes, draw.mesh);
        }
    }
    // The dynamic manager can be refilled while its address stays the same, so its groups are
    // signed by content.
    const MeshManager* dynamic = &graDynamics_->GetMeshManager();
    for (const RenderSlot& slot : renderSlots_) {
        Append(bytes, slot.mesh);
        Append(bytes, slot.matrix);
        Append(bytes, slot.mesh->layerMeshes_.size());
        for (const MeshManager::LayerMesh& entry : slot.mesh->layerMeshes_) {
            if (!AppendMaterial(bytes, *entry.Material)) return false;
            Append(bytes, entry.Layer);
            Append(bytes, entry.Layer->layer);
            Append(bytes, entry.Queue);
            // The static meshes stay as they are between builds.
            if (slot.mesh != dynamic) continue;
            Append(bytes, entry.Layer->groups.size());
            for (const MeshBuilder::Group& group : entry.Layer->groups) AppendMesh(bytes, group.mesh);
        }
    }
    return true;
}

// On false the caller has to draw the pass: a signature that could be made is already kept as the
// drawn one, and skipping the drawing would let the next equal pass match a picture that was never
// made.
bool Offscreen::HoldsSamePicture() {
    if (!passHeld_ || !SignPass()) {
        // A pass that cannot be signed may still change the texture, so the old signature must not
        // match a later pass.
        drawnSignature_.clear();
        return false;
    }
    if (signature_ == drawnSignature_ && platform::Renderer::HoldsPicture(*camera_->target)) return true;
    std::swap(drawnSignature_, signature_);
    return false;
}

}  // namespace framework
