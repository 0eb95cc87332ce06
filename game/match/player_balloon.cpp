// The balloon over a player of the club in live play: his place, name, stamina and level.
#include "framework/graphics/graphics.h"
#include "framework/io/resource_manager.h"
#include "game/match/match_rules.h"
#include "game/shell/app_data.h"
#include "game/state/club/user_data.h"
#include "game/subwindow/core/sub_form.h"
#include "game/world/game_camera.h"
#include "resources/rodovovi.h"
#include "resources/rodovovi_com.h"

namespace game {
namespace {

constexpr int FONT_SIZE = 11;
constexpr int NAME_SHADOW = OpaqueColor(11, 105, 179);

bool ShowsBalloon(const Player& figure, const GameManager& match) {
    const GameCamera& camera = GameCamera::GetInstance();
    if (camera.subPlayer_.get() == &figure) return camera.Is_drawAbleCursor();
    if (match.paramI_[GameManager::PARAMI_MATCHINFO_PLAYERINFO_CNT] < 1) return false;
    const Team& team = figure.GetTeam();
    const auto isFigure = [&](const auto& other) { return other.get() == &figure; };
    return team.IsOffenceTern() ? std::ranges::any_of(team.offencePlayerList_, isFigure)
                                : std::ranges::any_of(team.deffencePlayerAry_, isFigure);
}

void DrawNameRow(Graphics& g, int ox, int oy, const Player& figure, bool isBatting) {
    constexpr int CAP = 5, HEIGHT = 31, SHORTEST_NAME = 22, NAME_PADDING = 8;
    AppData& apdat = AppData::GetInstance();
    const ResourceManager& pictures = Require(apdat.resRodovovi_);
    const PlayerData& student = rules::StudentOf(figure);
    const int badgeWidth = isBatting ? 26 : 35;
    const int nameWidth =
        std::max(SubForm::Get_strLen(g, student.GetName1(), FONT_SIZE), SHORTEST_NAME) + NAME_PADDING;
    const int w = badgeWidth + nameWidth;
    const int left = ox - (w + 2 * CAP) / 2;

    Image& panel = Require(pictures.GetImage(RESRODOVOVI_IMG_CURSORINFO_BACK01));
    const int centre = panel.GetWidth() - 2 * CAP;
    apdat.Draw_extendImg_yoko(g, panel, left, oy - 58, w + 2 * CAP, HEIGHT, {0, 0, CAP, HEIGHT},
                              {CAP, 0, centre, HEIGHT}, {CAP + centre, 0, CAP, HEIGHT});
    g.DrawImage(pictures.GetImage(RESRODOVOVI_IMG_CURSORINFO_FUKIDASHI), ox - 2, oy - 28);
    if (isBatting) {
        SubForm::Draw_battingOrder(g, left + 2, oy - 55, figure.paramI_[Player::PARAMI_BATTINGORDER] + 1);
    } else {
        SubForm::Draw_icon(g, left + 2, oy - 56, SubForm::ICON_PLAYER_DEFFENCE_LONG,
                           figure.paramI_[Player::PARAMI_DEFFENCE_POSITION]);
    }
    SubForm::DrawString2_shadow(g, student.GetName1(), left + badgeWidth + nameWidth / 2, oy - 54,
                                AppData::COLOR_WHITE, NAME_SHADOW, FONT_SIZE, Graphics::ANCHOR_CENTER);
    UserData::Draw_meter(g, left + w - 2, oy - 56, UserData::METERTYPE_PHYSICAL_MINI,
                         student.Get_physicalRate(true));
}

void DrawLevelRow(Graphics& g, int ox, int oy, const PlayerData& student, bool isBatting) {
    // Our fitness mark fills the 11 pixels that the layout leaves it before the glyph, which then stood
    // against it; a fielder's row is that much wider.
    constexpr int DIGIT_WIDTH = 7, LEVEL_GLYPH_FRAME = 13, MARK_CLEARANCE = 2;
    AppData& apdat = AppData::GetInstance();
    const int kind = isBatting ? PlayerData::LVPARAMIDX_BATTER : student.Get_lvParam_indexId();
    const int level = student.Get_lv(kind);
    const int digitsWidth = DIGIT_WIDTH * AppData::GetFig(level);
    const int width = (isBatting ? 36 : 44 + MARK_CLEARANCE) + digitsWidth;
    const int left = ox - width / 2;
    const int right = left + width;

    PlayerData::Draw_lvParamStr(g, left, oy - 40, kind);
    if (!isBatting) {
        SubForm::Draw_icon(g, left + 23, oy - 40, SubForm::ICON_DEFFENCE_SPECIALTY,
                           student.Get_deffence_specialInfo(kind));
    }
    Require(apdat.resRodovoviCom_)
        .DrawSeb(g, right - digitsWidth - 10, oy - 37, RESRODOVOVICOM_SEB_NUMBER15, LEVEL_GLYPH_FRAME);
    apdat.DrawNumImage(g, RESRODOVOVICOM_SEB_NUMBER13, level, right, oy - 39, 0, Graphics::ANCHOR_RIGHT);
}

}  // namespace

void Player::Draw_cursorInfo_match(Graphics& g, int ox, int oy) {
    if (!UserData::GetInstance().IsMatchForm() || gameManager_->IsDigest() || team_.expired()) return;
    const PlayerData& student = rules::StudentOf(*this);
    if (student.Is_cpuData() || !ShowsBalloon(*this, *gameManager_)) return;
    const bool isBatting = GetTeam().IsOffenceTern();
    DrawNameRow(g, ox, oy, *this, isBatting);
    DrawLevelRow(g, ox, oy, student, isBatting);
}

}  // namespace game
