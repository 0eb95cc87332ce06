#pragma once
// What it takes to stand a student or a rival in a window with Player::Draw_subWindow.

#include "game/shell/app_data.h"
#include "game/state/players/player_data.h"
#include "game/ui/chara_anime_data.h"
#include "game/world/player.h"

namespace game::window_kit {

constexpr int FIGURE_WITHOUT_GEAR = Player::FLAG_NOTDISP_GLOVE | Player::FLAG_NOTDISP_HELMET;

/// One direction of a CHARAANIME_OFFSETID_ family.
inline const CharaAnimeData& FigureAnimation(int family, int direction = 0) {
    return AppData::GetInstance()
        .charaAnimeData_[Require(CharaAnimeData::Get_charaAnimeData(family)).id_ + direction];
}

/// The drops over a tired student whose feet are at `feet`, facing `direct`; `count` moves them.
inline void DrawSweat(Graphics& g, const PlayerData& student, Point feet, int count, int direct) {
    constexpr int FULL_SIZE = 100, OPAQUE = 255;
    student.Draw_staminaSweat(g, feet.x, feet.y, false, count, direct, FULL_SIZE, 0, OPAQUE);
}

/// Keeps the windows' stand-in figure in a school's uniform while it lives.
class TeamFigure {
public:
    explicit TeamFigure(const TeamData& team, int teamIndex = 0)
        : figure_(Require(PlayerData::data_subWindowCharaData)) {
        figure_.Push_teamDataImg(team, teamIndex);
    }
    ~TeamFigure() { figure_.Back_teamDataImg(); }
    TeamFigure(const TeamFigure&) = delete;
    TeamFigure& operator=(const TeamFigure&) = delete;

    PlayerData& Get() const { return figure_; }

private:
    PlayerData& figure_;
};

}  // namespace game::window_kit
