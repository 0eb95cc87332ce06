// Carrying out a site extension: the camera goes there, the tiles become school ground and the walls are
// refitted.
#include "game/shell/app_data.h"

#include <algorithm>
#include "game/state/club/user_data.h"
#include "game/state/facilities/extend_data.h"
#include "game/ui/rodovovi_form.h"
#include "game/world/game_camera.h"
#include "game/world/map_main.h"
#include "game/world/mapchip_main.h"
#include "game/world/mapchip_main_data.h"

namespace game {
namespace {

using Tiles = MapchipMainData;

/// Frame steps by STEP_EXTEND_; the camera's move lasts until it arrives.
constexpr Array EXTENDEFF_ANIME{10, -1, 20, 12, 20};

/// A wall piece that a new edge meets, and the piece that shows both.
struct Junction {
    // FitWall compares this by pointer with the data the tile holds, so it must be the same Tiles
    // entry, not an equal one.
    const Tiles* existing;
    const Tiles* joined;
};

// The index is read anew at each call, so PARAMI_EXTENDDATAID has to keep its value from the start
// of the camera's move until the smoke step has changed the tiles.
ExtendData& CurrentExtension() {
    return AppData::GetInstance().extendData_[UserData::GetInstance().paramI_[UserData::PARAMI_EXTENDDATAID]];
}

/// The site's tile of greatest x and least y.
Point CornerOf(const ExtendData& site) {
    return MapMain::extendBaseAddressList_[site.addressOffset_] + site.addressOffset2_;
}

void ClearGround(Point address, bool smoke) {
    AppData& apdat = AppData::GetInstance();
    MapchipMain* tile = apdat.GetMapchipMain(address);
    // This check must stay ahead of the lookup in MAPCHIP_SPOS, which uses the same address as its
    // index.
    if (!tile) return;
    const Point screen = MapMain::MAPCHIP_SPOS[address.y][address.x];
    if (smoke) apdat.AddEffectAnime(AppData::EFID_SMOKE, screen.x, screen.y, 0, 0);
    tile->SetDataId(Require(Tiles::data_baseMapchipData).id_);
}

/// Turns a convertible tile into `wall`, or joins the wall that is already there. Other tiles stay.
void FitWall(Point address, const Tiles* wall, Span<Junction> junctions = {}) {
    MapchipMain* tile = AppData::GetInstance().GetMapchipMain(address);
    const Tiles* current = tile ? tile->GetMapchipMainData() : nullptr;
    if (!current) return;
    // A listed junction is tried before the convert flag, so a tile that meets both conditions
    // becomes the joined piece and not a plain wall.
    const auto* junction = std::ranges::find(junctions, current, &Junction::existing);
    if (junction != junctions.end()) {
        tile->SetDataId(Require(junction->joined).id_);
    } else if (current->IsSpProc(Tiles::SPPROCTYPE_EXTEND_CONVERT_WALL)) {
        tile->SetDataId(Require(wall).id_);
    }
}

/// `low` and `high` are the corners of the ring of tiles around the site.
void FitWalls(Point low, Point high) {
    const Tiles* bothBottom = Tiles::data_draw_extend_bothWall_leftBtm_rightBtm;
    const Tiles* bothLeft = Tiles::data_draw_extend_bothWall_leftTop_leftBtm;
    const Tiles* bothRight = Tiles::data_draw_extend_bothWall_rightTop_rightBtm;
    // The loops leave out the ends of each side. With low (6, 4) and high (11, 8) they take y 5 to
    // 7 and x 7 to 10.
    for (int y = low.y + 1; y < high.y; ++y) {
        FitWall({low.x, y}, Tiles::data_extendRightBtm, {{Tiles::data_extendLeftBtm, bothBottom}});
        FitWall({high.x, y}, Tiles::data_extendLeftTop, {{Tiles::data_extendLeftBtm, bothLeft}});
    }
    for (int x = low.x + 1; x < high.x; ++x) {
        FitWall({x, high.y}, Tiles::data_extendLeftBtm,
                {{Tiles::data_extendRightBtm, bothBottom}, {Tiles::data_extendLeftTop, bothLeft}});
        FitWall({x, low.y}, Tiles::data_extendRightTop,
                {{Tiles::data_extendRightBtm, bothRight}, {Tiles::data_extendLeftTop, bothLeft}});
    }
    FitWall(low, Tiles::data_draw_extend_conner_right);
    FitWall({low.x, high.y}, Tiles::data_draw_extend_conner_down);
    FitWall(high, Tiles::data_draw_extend_conner_left);
}

}  // namespace

void RodovoviForm::Update_extend() {
    const bool finished = step_ == STEP_EXTEND_01_CAMERAMOVE
                              ? GlideCamera(GameCamera::ConvertGlobalToScreen(extend_goalPos))
                              : stepCnt_ >= EXTENDEFF_ANIME[step_];
    if (!finished) return;
    // The last step ends here, before ChangeStep could take step_ past the end of EXTENDEFF_ANIME.
    if (step_ == STEP_EXTEND_04_WAIT) {
        udat_->End_extend();
        return;
    }
    // From here on step_ is the new step, so the two checks below run once, on entry. The goal is
    // thus set before GlideCamera is first given it.
    ChangeStep(step_ + 1);
    if (step_ == STEP_EXTEND_01_CAMERAMOVE) Set_extendParam();
    if (step_ == STEP_EXTEND_03_SMOKE) Proc_extend(CurrentExtension(), true);
}

void RodovoviForm::Set_extendParam() {
    constexpr float HALF_TILE = GameCamera::MAP_STEP_GW / 2;
    const ExtendData& site = CurrentExtension();
    extend_address = CornerOf(site);
    extend_w = site.extendW_;
    extend_h = site.extendH_;
    extend_goalPos = GameCamera::ConvertAddressToGlobal(extend_address + Point{-extend_w / 2, extend_h / 2});
    // The integer halves above drop an odd tile, and this shift depends on whether one was
    // dropped. A width of 4 gives -2 tiles and then -HALF_TILE, a width of 3 gives -1 tile and no
    // shift. Along z an even height adds one HALF_TILE and an odd one two.
    extend_goalPos.Add(HALF_TILE * (extend_w % 2 - 1), 0, HALF_TILE * (extend_h % 2 + 1));
}

void RodovoviForm::Proc_extend(const ExtendData& extendData, bool isEffect) {
    AppData& apdat = AppData::GetInstance();
    extend_address = CornerOf(extendData);
    extend_w = extendData.extendW_;
    extend_h = extendData.extendH_;
    // The ring lies one tile outside the site. A corner of (10, 5) with a width of 4 and a height
    // of 3 gives low (6, 4) and high (11, 8), which enclose x 7 to 10 and y 5 to 7, the 12 tiles
    // of the site.
    const Point low = extend_address + Point{-extend_w, -1};
    const Point high = extend_address + Point{1, extend_h};
    for (int y = low.y + 1; y < high.y; ++y) {
        for (int x = low.x + 1; x < high.x; ++x) ClearGround({x, y}, isEffect);
    }
    FitWalls(low, high);
    if (extendData.Check(ExtendData::FLAG_EXTEND_SCHOOLGATE)) {
        // The argument is const, and the gate is built through the entry at id_, so id_ has to be
        // the site's index in extendData_. Ground and walls are done by now and do not overwrite
        // the gate.
        apdat.extendData_[extendData.id_].Proc_extend_buildSchoolGate(extend_address.x, extend_address.y);
    }
    SetAllDraw();
    MapMain::Update_mapchipBaseInfo(false, nullptr);
    apdat.PlaySe(RESSOUND_SND_SE_DESTRUCT);
}

}  // namespace game
