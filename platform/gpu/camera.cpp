/*
 * Keeps cameras in a list of weak pointers, so Create registers a camera but its holders decide
 * how long it lives. LateUpdate and RenderAll each walk a fresh snapshot in depth order, and
 * Render fills one camera's target.
 */
#include "platform/gpu/camera.h"

#include <algorithm>
#include <vector>

#include "platform/gpu/renderer.h"

namespace platform {
namespace {

constinit std::vector<std::weak_ptr<Camera>> cameras;

/// A copy, since a hook may make or drop cameras.
std::vector<std::shared_ptr<Camera>> LiveCameras() {
    std::erase_if(cameras, [](const auto& camera) { return camera.expired(); });
    std::vector<std::shared_ptr<Camera>> live;
    for (const auto& camera : cameras) live.push_back(camera.lock());
    // Stable, so cameras of equal depth keep the order in which they were created.
    std::ranges::stable_sort(live, {}, [](const auto& camera) { return camera->depth; });
    return live;
}

}  // namespace

std::shared_ptr<Camera> Camera::Create(int depth) {
    auto camera = std::make_shared<Camera>();
    camera->depth = depth;
    cameras.push_back(camera);
    return camera;
}

void Camera::Render() {
    if (!target) return;
    // Must come before the clears, which act on the active target.
    const TargetScope active(target);
    Renderer::ClearDepth();
    if (clearsColor) Renderer::ClearColor({});
    if (onPostRender) onPostRender();
}

void CameraList::LateUpdate() {
    for (const auto& camera : LiveCameras()) {
        if (camera->onLateUpdate) camera->onLateUpdate();
    }
}

void CameraList::RenderAll() {
    for (const auto& camera : LiveCameras()) camera->Render();
}

}  // namespace platform
