/*
 * Works out one scale from the real screen and places the element's centre relative to the
 * anchored edges. The ratios must be set before MScale and MTransform run, which is why Start
 * computes them first. An anchor type that governs one axis writes only that one, so the other
 * keeps the scene's value.
 */
#include "online/publisher/ui_place_util.h"

#include <algorithm>

#include "platform/screen.h"

namespace online::publisher {

void EZUIPlaceUtil::Start() {
    const float w = static_cast<float>(platform::Screen::GetWidth());
    const float h = static_cast<float>(platform::Screen::GetHeight());
    // The smaller ratio lets the 960 x 640 layout fit both ways: 1920 x 1080 gives min(2, 1.6875)
    // = 1.6875.
    const float ratio = std::min(w / REFERENCE_WIDTH, h / REFERENCE_HEIGHT);
    widthRatio = heightRatio = zoomRatio = ratio;
    // The scale goes first, because the stretched type replaces it in MTransform.
    MScale();
    MTransform();
}

void EZUIPlaceUtil::MScale() {
    GetSceneObject().localScale = {zoomRatio, zoomRatio, 1};
}

void EZUIPlaceUtil::MTransform() {
    platform::Vector3& position = GetSceneObject().localPosition;
    const float w = static_cast<float>(platform::Screen::GetWidth());
    const float h = static_cast<float>(platform::Screen::GetHeight());
    const float z = zoomRatio;
    // On a 1920 x 1280 screen the ratio is 2: offset 10 becomes 20, a width of 100 has a scaled
    // half of 100, and fromLeft is 20 + 100 - 960 = -840, which leaves 20 pixels to the screen's
    // edge.
    const float ox = place.offset.x * widthRatio;
    const float oy = place.offset.y * heightRatio;
    // Distances of the centre from the anchored edges; the left "Beyond" types zoom the whole sum.
    const float fromLeft = ox + size.x * z / 2 - w / 2;
    const float fromRight = w / 2 - (ox + size.x * z / 2);
    const float beyondLeft = -z * (ox + size.x / 2) - w / 2;
    const float beyondRight = ox + size.x * z / 2 + w / 2;
    const float fromTop = h / 2 - size.y * z / 2 - oy;
    const float fromBottom = size.y * z / 2 + oy - h / 2;
    const float beyondBottom = -(size.y * z / 2 + oy) - h / 2;

    switch (place.type) {
        case LeftTop: position.x = fromLeft, position.y = fromTop; break;
        case LeftBottom: position.x = fromLeft, position.y = fromBottom; break;
        case Bottom: position.y = fromBottom; break;
        case RightBottom: position.x = fromRight, position.y = fromBottom; break;
        case RightTop: position.x = fromRight, position.y = fromTop; break;
        case BeyondLeftTop: position.x = beyondLeft, position.y = fromTop; break;
        case BeyongLeft: position.x = beyondLeft; break;
        case BeyondRight: position.x = beyondRight; break;
        case BeyongBottom: position.y = beyondBottom; break;
        case BeyongRightBottom: position.x = beyondRight, position.y = fromBottom; break;
        case StrethHorizontal:
            position.y = fromBottom;
            GetSceneObject().localScale = {w / REFERENCE_WIDTH, z, 1};
            break;
        default: position.x = 0, position.y = 0; break;
    }
}

}  // namespace online::publisher
