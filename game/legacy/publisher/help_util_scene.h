// Names and render switches of scene objects, the object under a screen point, a tolerant float comparison,
// where a line leaves a rectangle, the state and position of the first touch, and the call of a static method
// of a device class.
#pragma once

#include <string>
#include <vector>

#include "game/legacy/publisher/scene_3d.h"
#include "game/legacy/publisher/text_values.h"
#include "platform/publisher_sdk.h"

namespace legacy::publisher {

struct HelpUtilScene {
    /// The names from the top of the scene down to the object, joined by '/'.
    static std::string GetObjectFullName(const scene::SceneObject& object);
    /// Switches the mesh renderers of the object and all below it; objects without one are passed over.
    static void SetRenderEnable(scene::SceneObject& object, bool flag);
    /// The object whose collider the ray of "UI_ROOT/Camera" through the point meets first; null when
    /// nothing is hit or there is no such camera.
    static scene::SceneObject* GetPickObject(const Vec3& screenPos);

    /// Closer than 0.0001.
    static bool FloatEquals(float a, float b);
    /// Where the line from `a` to `b` leaves the rectangle, when exactly one of them lies in it; the
    /// crossing point is (0, 0, 0) otherwise. Only x and y are used.
    static bool Intersect(const Rect& rect, const Vec3& a, const Vec3& b, Vec3& crossPoint);

    /// Whether the first touch began (`downOrUp`) or ended this frame; false with no finger down.
    static bool GetButtonState(bool downOrUp);
    /// The first touch's screen position, or the zero vector with no finger down.
    static Vec3 GetButtonPosition();

    /// Calls the device class's static method, then logs the call; a failure reaches the caller unlogged.
    static void AndroidNativeCallStatic(const std::string& classFullname, const std::string& method,
                                        const std::vector<platform::ActivityArgument>& args);
};

}  // namespace legacy::publisher
