// The things of a map that are sorted by depth before they are drawn.
#pragma once

#include <cstdint>

#include "game/forward.h"

namespace game {

struct SceneObjectTypes {
    static constexpr int GOBJTYPE_RODOVOVI = 0;
    static constexpr int GOBJTYPE_RODOVOVI_SEB = 1;
    static constexpr int GOBJTYPE_RODOVOVI_SEB_SCALE = 2;
    static constexpr int GOBJTYPE_RODOVOVI_SCALE = 3;
    static constexpr int GOBJTYPE_RODOVOVI_PLAYER = 4;
    static constexpr int GOBJTYPE_RODOVOVI_PLAYER_BODY = 5;
    static constexpr int GOBJTYPE_RODOVOVI_PLAYER_BODY_ELSE = 6;
    static constexpr int GOBJTYPE_RODOVOVI_PLAYER_CHFENCE = 7;
    static constexpr int GOBJTYPE_RODOVOVI_PLAYER_FACE = 8;
    static constexpr int GOBJTYPE_RODOVOVI_REFEREE = 9;
    static constexpr int GOBJTYPE_RODOVOVI_CAR = 10;
    static constexpr int GOBJTYPE_RODOVOVI_SCORESTART = 11;
    static constexpr int GOBJTYPE_RODOVOVI_TAREA = 12;
    static constexpr int GOBJTYPE_RODOVOVI_FENCELIGHT = 13;
    static constexpr int GOBJTYPE_MAPCHIP = 14;
    static constexpr int GOBJTYPE_MAPCHIP_EQUIPMENT = 15;
    static constexpr int GOBJTYPE_MAPCHIP_OUTLINE = 16;
    static constexpr int GOBJTYPE_MAPCHIPMAIN = 17;
    static constexpr int GOBJTYPE_MAPCHIPMAIN_LIGHT = 18;
    static constexpr int GOBJTYPE_MAPCHIPMAIN_LIGHT2 = 19;
    static constexpr int GOBJTYPE_MAPCHIPMAIN_ROADEDGE = 20;
    static constexpr int GOBJTYPE_MAPOBJECT = 21;
    static constexpr int GOBJTYPE_COM_SEB = 22;
    static constexpr int GOBJTYPE_COM2_SEB = 23;
    static constexpr int GOBJTYPE_TENANT = 24;
    static constexpr int GOBJTYPE_TENANT_USE = 25;
    static constexpr int GOBJTYPE_TENANT_USE_SCHOOL = 26;
    static constexpr int GOBJTYPE_TENANT_FUKIDASHI = 27;
    /// A draw mask has bit k set for type k.
    static constexpr uint32_t GOBJTYPEBITS_ALL = 0xFFFFFFFF;
    static constexpr int ZLIST_TMP = 0;
    static constexpr int ZLIST_END = 1;
};

/// What id, img, seb and frame stand for depends on the type.
struct SceneObject {
    int type = 0;
    int id = 0;
    int depth = 0;  ///< Smaller is further back.
    int img = 0;
    int seb = -1;
    int frame = 0;
    int x = 0;
    int y = 0;
    int scale = 100;  ///< Percent.
    int alpha = 255;
    /// Lies flat under everything else on the map, so it is drawn before the rest, in the scene's order and
    /// without depth.
    bool ground = false;
    /// A sign or balloon that is read and touched over the map. Our roofs, trees and fences rise well above
    /// the rows behind them and would hide it, so it is drawn after the rest of the scene and in front of it,
    /// in the scene's order among the others of its kind.
    bool overScenery = false;
};

/// The depth in front of every tile of the map, whose pictures lie in a layer of their own.
constexpr int DEPTH_BEYOND_EVERY_TILE = 5000;

}  // namespace game
