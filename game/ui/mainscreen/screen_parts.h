// What the drawing files of the school screen share: its pictures, places on the map and button options.
#pragma once

#include <optional>
#include <string>

#include "framework/app/touch_option.h"
#include "framework/graphics/graphics_scopes.h"
#include "framework/io/resource_manager.h"
#include "game/shell/app_data.h"
#include "game/ui/game_view.h"
#include "game/world/game_camera.h"
#include "game/world/map_main.h"
#include "resources/rodovovi.h"
#include "resources/rodovovi_com.h"

namespace game {
class TournamentData;
class UserData;
}  // namespace game

namespace game::mainscreen {

/// The label of the next match's plate: its month, its hour and the short name of its tournament.
std::string NextMatchLabel(const UserData& udat, const TournamentData& tournament);

/// The width of the plate of the next match at the top right, which holds the label of its date and
/// tournament, `labelWidth` wide, and under it, when it names one, the opponent's name and rank.
int NextMatchPlateWidth(int labelWidth, std::optional<int> opponentNameWidth);

inline const ResourceManager& Pictures() {
    return Require(AppData::GetInstance().resRodovovi_);
}

inline const ResourceManager& CommonPictures() {
    return Require(AppData::GetInstance().resRodovoviCom_);
}

/// The top left of the rectangle around a tile, in the drawn view.
inline Point ViewPositionOf(Point tile) {
    return GameCamera::ConvertScreenToCamera(MapMain::MAPCHIP_SPOS[tile.y][tile.x]);
}

inline void DrawLevelGlyph(Graphics& g, int x, int y) {
    constexpr int LEVEL_FRAME = 13;
    CommonPictures().DrawSeb(g, x, y, RESRODOVOVICOM_SEB_NUMBER15, LEVEL_FRAME);
}

/// Lets a finger miss the region by a little.
inline TouchOption* WithFingerMargin(TouchOption* option) {
    constexpr int MARGIN = 10;
    return option->Margin(MARGIN, MARGIN, MARGIN, MARGIN);
}

/// For a button over the map that clicks a soft key, given as a GameView::KEYID_.
inline TouchOption* SoftKeyOption(int keyId) {
    return WithFingerMargin(TouchOption::Create())
        ->Collision(1 << GameView::ID_CAMERA)
        ->ExtendValues(GameView::VALUE_KEY | keyId);
}

}  // namespace game::mainscreen
