// The pass in which an off-screen target's layers reach its texture.
#include <algorithm>
#include <optional>
#include <utility>

#include "framework/app/application.h"
#include "framework/app/canvas.h"
#include "framework/app/form_manager_base.h"
#include "framework/app/touch_component.h"
#include "framework/base/log.h"
#include "framework/graphics/graphics.h"
#include "framework/graphics/material.h"
#include "framework/graphics/mesh_manager.h"
#include "framework/graphics/offscreen.h"
#include "framework/io/config.h"
#include "platform/fault.h"
#include "platform/gpu/renderer.h"

namespace framework {

using platform::Matrix4;

namespace {

// Without an application or a form manager nothing counts as changing, so targets still render.
bool IsFormChanging() {
    IApplication* app = IApplication::GetCurrentApp();
    const FormManagerBase* forms = app ? app->GetFormManager() : nullptr;
    return forms && forms->IsFormChanging();
}

/// Keeps the material's image from expiring.
void MarkUsed(const Material& material) {
    if (const auto image = material.GetImage()) image->checkCount_ = Config::checkCount_;
}

template <typename MeshOf>
void DrawLayer(const MeshManager::LayerMesh& entry, const Matrix4& matrix, MeshOf meshOf) {
    // A material that cannot be set up skips its whole layer, and none of its draw calls are
    // logged.
    if (!entry.Material->SetPass()) return;
    for (MeshBuilder::Group& group : entry.Layer->groups) {
        platform::Renderer::DrawMesh(meshOf(group), matrix);
        if (Log::IsLoggingDrawCall) Log::AddLogDrawCall(entry.Material.get(), 1);
    }
}

}  // namespace

void Offscreen::OnPostRender() {
    // While forms change the pass is skipped and the texture keeps its last picture.
    if (!IsLive() || IsFormChanging()) return;
    rendering_ = inPass_ = true;
    try {
        RunPass();
    } catch (const std::exception& e) {
        Log::Info(e);
        platform::ReportFault(std::string("exception while drawing off screen: ") + e.what());
    }
    rendering_ = inPass_ = false;
    // Carries out a `Dispose` that was called during the pass, now that nothing on the stack uses
    // the target's parts.
    if (dispose_) OnDestroy();
}

void Offscreen::RunPass() {
    if (clear_) {
        // Nothing is being held yet, so this clear reaches the texture at once.
        Clear(0, 0, 0, 0);
        clear_ = false;
    }
    if (graDynamics_->GetMeshManager().CheckBrokenMesh()) isEmpty_ = true;
    // Comes before the dynamic paint is opened, since it may open a paint of its own and may set
    // `isEmpty_`, which the dynamic method consults.
    RefreshStatics();

    Graphics* g = Canvas::GetInstance().BeginPaint(graDynamics_.get(), Canvas::ALL_MESHES);
    if (!g) return;
    if (!RenderDynamics(*g)) {
        // The kept picture still depends on these images, so they are renewed although nothing is
        // drawn.
        for (const auto& material : lastRenderMaterials_) MarkUsed(*material);
        return;
    }
    FillSlots(g->cameraDepth_);
    const bool same = HoldsSamePicture();
    // Held clears and flushes come before the slots, which hold what was built after the last
    // flush and so belongs on top.
    if (!same) DrawHeldSteps();
    std::optional<platform::DrawClipScope> clip;
    if (shownArea_ && !same) clip.emplace(*shownArea_);
    // Runs for an unchanged picture too, to renew the images and record the materials in use.
    DrawSlots(!same);
    PlaceTasks();
}

void Offscreen::RefreshStatics() {
    if (graStatics_) {
        for (const auto& meshes : graStatics_->meshManList_) {
            if (!meshes || !meshes->CheckBrokenMesh()) continue;
            // One broken manager is enough to have the static layer built again below.
            staticRenderd_ = false;
            isEmpty_ = true;
        }
    }
    if (!staticRenderd_) RenderStatics();
    // These are still the slots of the previous pass, as `FillSlots` runs only after the dynamic
    // paint.
    if (std::ranges::any_of(renderSlots_,
                            [](const RenderSlot& slot) { return slot.mesh->AlterStaticMesh; })) {
        RenderAlterStatics(nullptr);
    }
}

bool Offscreen::RenderDynamics(Graphics& g) {
    // The method starts with empty task lists, while the former ones wait in case it declines.
    auto texts = std::exchange(image_->textRenderTasks_, {});
    auto balloons = std::exchange(image_->balloonRenderTasks_, {});
    auto touches = std::exchange(image_->touchTasks_, {});
    const auto endPaint = [&] {
        Canvas::GetInstance().EndPaint(&g, Canvas::ALL_MESHES);
        isEmpty_ = false;
    };
    // Also when the method fails or declines, what it cleared and flushed reaches the texture.
    BeginHolding();
    bool drawn = true;
    try {
        if (DynamicRender) drawn = DynamicRender(g, *this);
    } catch (...) {
        StopHolding();
        endPaint();
        throw;
    }
    if (drawn) {
        // The held steps stay queued, for `RunPass` to draw or drop once it has compared the
        // pictures.
        holding_ = false;
    } else {
        StopHolding();
    }
    endPaint();

    if (!drawn) {
        // The former picture stays, so its tasks return, and the locals now hold those that the
        // declined call added.
        std::swap(image_->textRenderTasks_, texts);
        std::swap(image_->balloonRenderTasks_, balloons);
        std::swap(image_->touchTasks_, touches);
    }
    // Whichever touch tasks lost out, the former ones after a drawing or the new ones after a
    // refusal, give back their counts here.
    for (const auto& dropped : touches) {
        --dropped.Component->hasCount;
        if (dropped.Component->option) --dropped.Component->option->hasCount;
    }
    return drawn;
}

void Offscreen::FillSlots(int cameraDepth) {
    if (GetDepthBits() <= MeshManager::LOW_DEPTH_BITS)
        cameraDepth = static_cast<int>(cameraDepth * lowDepthScaling_);
    const Matrix4 depth = Matrix4::Placement({0, 0, static_cast<float>(cameraDepth)});
    renderSlots_.assign(1, {&graDynamics_->GetMeshManager(), dynamicTransform_ * depth});
    if (!graStatics_) return;

    // Static meshes hang from y 0, so that they outlive a change of the texture's height.
    const Matrix4 toTop = Matrix4::Placement({0, static_cast<float>(GetHeight()), 0});
    // Slots follow the manager ids but skip empty places, so a slot's position does not tell its
    // id.
    for (size_t id = 0; id < graStatics_->meshManList_.size(); ++id) {
        MeshManager* meshes = graStatics_->meshManList_[id].get();
        const Matrix4& placement = id < staticTransform_.size() ? staticTransform_[id] : staticTransformGen_;
        if (meshes) renderSlots_.push_back({meshes, placement * toTop * depth});
    }
}

// Merges the slots' draw lists, each already ascending by queue. The strict comparison lets the
// earlier slot win ties: dynamic queues 10 and 30 with static 10 and 20 come out as dynamic 10,
// static 10, static 20, dynamic 30. Null means that all lists are used up.
Offscreen::RenderSlot* Offscreen::NextSlot() {
    const auto queueOf = [](const RenderSlot& slot) { return slot.mesh->layerMeshes_[slot.index].Queue; };
    RenderSlot* next = nullptr;
    for (RenderSlot& slot : renderSlots_) {
        if (slot.index < slot.mesh->layerMeshes_.size() && (!next || queueOf(slot) < queueOf(*next)))
            next = &slot;
    }
    return next;
}

void Offscreen::DrawSlots(bool draw) {
    lastRenderMaterials_.clear();
    std::optional<int> lastLayer;
    while (RenderSlot* slot = NextSlot()) {
        // The index advances before the empty check, or an empty layer would be returned forever.
        const MeshManager::LayerMesh& entry = slot->mesh->layerMeshes_[slot->index++];
        if (entry.Layer->GetIndexCount() == 0) continue;
        if (draw) {
            // Depths compare only within a layer; clearing between layers lets a later one cover
            // an earlier one whatever their depths. The first layer drawn needs no clear.
            if (lastLayer && lastLayer != entry.Layer->layer) platform::Renderer::ClearDepth();
            const bool isStatic = slot != &renderSlots_.front();
            DrawLayer(entry, slot->matrix, [&](MeshBuilder::Group& group) -> platform::Mesh& {
                return isStatic ? ShownPartOf(group, slot->matrix) : group.mesh;
            });
        }
        lastLayer = entry.Layer->layer;
        MarkUsed(*entry.Material);
        lastRenderMaterials_.push_back(entry.Material);
    }
}

// Only for a pass that drew: tasks restored after a refusal were placed before and must not move
// twice. Under a shift of 10 right and 20 down, a task at (5, 6) goes through (5, -6) and (15,
// -26) to (15, 26).
void Offscreen::PlaceTasks() {
    const auto place = [this](auto& task) {
        const platform::Vec3 placed = dynamicTransform_.MultiplyPoint({task.X, -task.Y, 0});
        task.X = placed.x;
        task.Y = -placed.y;
    };
    for (auto& task : image_->textRenderTasks_) place(task);
    for (auto& task : image_->balloonRenderTasks_) place(task);
}

}  // namespace framework
