#pragma once

// Keeps a screen element anchored to a corner or an edge of the screen, whatever its size. The element's
// size and offset are authored for a 960 x 640 screen; when the element starts, one scale factor from the
// real screen scales it and moves it to its anchor. Positions are pixels from the screen's centre, y up.

#include "platform/scene.h"

namespace online::publisher {

class EZUIPlaceUtil : public platform::Component {
public:
    static constexpr float REFERENCE_WIDTH = 960.0f;
    static constexpr float REFERENCE_HEIGHT = 640.0f;

    /// The "Beyond" and "Beyong" types place the element just outside the named edge.
    enum EPlaceType {
        LeftTop = 0,
        Left = 1,
        LeftBottom = 2,
        Bottom = 3,
        RightBottom = 4,
        Right = 5,
        RightTop = 6,
        Top = 7,
        BeyondLeftTop = 8,
        BeyongLeft = 9,
        BeyondRight = 10,
        BeyongBottom = 11,
        BeyongRightBottom = 12,
        StrethHorizontal = 13,
    };
    struct Vector2 {
        float x = 0;
        float y = 0;
    };
    struct Place {
        EPlaceType type = LeftTop;
        /// From the anchored edge at the reference screen, in pixels.
        Vector2 offset;
    };

    /// The ratios for the current screen, then the scale and the position.
    void Start() override;
    void MScale();
    /// The depth coordinate stays.
    void MTransform();

    float widthRatio = 1;
    float heightRatio = 1;
    float zoomRatio = 1;
    /// At the reference screen, in pixels.
    Vector2 size;
    Place place;
};

}  // namespace online::publisher
