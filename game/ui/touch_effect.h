// The brief echo of something that was touched.
#pragma once

#include <cstdint>
#include <memory>
#include <variant>

#include "framework/base/vector.h"
#include "game/forward.h"

namespace game {

class TouchEffect {
public:
    static constexpr int ID_BUTTON = 0;
    static constexpr int ID_BUILDTAB = 1;
    static constexpr int ID_HUMAN = 2;
    static constexpr int ID_MAPCHIP = 3;
    static constexpr int ID_BTMBAR = 4;
    static constexpr int ID_MATCH_INFO = 5;
    static constexpr int ID_IMG_TOUCH = 6;
    static constexpr int ID_IMG_TOUCH2 = 7;
    static constexpr int ID_BUILD_SELECTMARK = 8;

    // Slots of the arguments that a touch button's option carries
    static constexpr int IMGTOUCHIDX_DX = 0;
    static constexpr int IMGTOUCHIDX_DY = 1;
    static constexpr int IMGTOUCHIDX_RESOURCEID = 2;
    static constexpr int IMGTOUCHIDX_IMGID = 3;
    static constexpr int IMGTOUCHIDX_SEBID = 4;
    static constexpr int IMGTOUCHIDX_SEBF = 5;
    static constexpr int IMGTOUCHIDX_FADESPEED = 6;
    static constexpr int IMGTOUCHIDX_SCALE = 7;
    static constexpr int IMGTOUCHIDX_SW = 8;
    static constexpr int IMGTOUCHIDX_SH = 9;
    static constexpr int IMGTOUCHIDX_SELECTSTRID = 10;
    static constexpr int IMGTOUCHIDX_MAX = 11;
    static constexpr int IMGTOUCHRESOURCEID_RODOVOVI = 0;
    static constexpr int IMGTOUCHRESOURCEID_RODOVOVICOM = 1;
    static constexpr int IMGTOUCHRESOURCEID_RODOVOVI_DIGEST = 2;

    /// The picture of an ID_BUTTON effect: its drawn size, then its source rectangle.
    struct ButtonImage {
        std::shared_ptr<Image> image;
        float w, h;
        float sx, sy, sw, sh;
    };

    /// ID_HUMAN takes a figure, ID_BUTTON a picture, and the other kinds integers or nothing.
    using Arg = std::variant<std::monostate, ButtonImage, std::shared_ptr<Player>, Vector<int>>;

    void Init(SurfaceBase& surface, int id, float x, float y, const TouchComponent* component, Arg arg = {});
    /// One step of motion; true when the effect has ended.
    bool Frame();
    void Draw(Graphics& g) const;

    SurfaceBase* surface_ = nullptr;
    int id_ = 0;
    int64_t key_ = 0;  ///< Of the touched region.
    Arg arg_;

    // In the surface's pixels, and seconds
    float x_ = 0;
    float y_ = 0;
    float vx_ = 0;
    float vy_ = 0;
    float ax_ = 0;
    float ay_ = 0;

    int64_t time_ = 0;  ///< The start, in milliseconds.
    int64_t lastFrameTime_ = 0;
};

}  // namespace game
