// The balloon over a player of the club in live play: his place, name, stamina and level.
#include <cmath>
#include <string>

#include "framework/graphics/balloon.h"
#include "framework/graphics/balloon_room.h"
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

/// What a tag shows, copied when the figure is drawn: the tag itself is drawn when the field's picture is.
struct Tag {
    std::string name;
    bool isBatting = false;
    int order = 0;
    int position = 0;
    int stamina = 0;
    int levelKind = 0;
    int level = 0;
    int specialty = 0;
};

Tag TagOf(const Player& figure, const PlayerData& student, bool isBatting) {
    const int kind = isBatting ? PlayerData::LVPARAMIDX_BATTER : student.Get_lvParam_indexId();
    return {.name = student.GetName1(),
            .isBatting = isBatting,
            .order = figure.paramI_[Player::PARAMI_BATTINGORDER] + 1,
            .position = figure.paramI_[Player::PARAMI_DEFFENCE_POSITION],
            .stamina = student.Get_physicalRate(true),
            .levelKind = kind,
            .level = student.Get_lv(kind),
            .specialty = isBatting ? 0 : student.Get_deffence_specialInfo(kind)};
}

constexpr int CAP = 5, HEIGHT = 31, TOP = 58;
/// The tail, which points at the speaker from under the name row.
constexpr Point TAIL{-2, -28};

int NameWidth(Graphics& g, const Tag& tag) {
    constexpr int SHORTEST_NAME = 22, NAME_PADDING = 8;
    return std::max(SubForm::Get_strLen(g, tag.name, FONT_SIZE), SHORTEST_NAME) + NAME_PADDING;
}

int BadgeWidth(const Tag& tag) {
    return tag.isBatting ? 26 : 35;
}

/// The name row's box, (left, oy - 58, w + 10, 31), for a tag over (ox, oy).
RectangleF BoxOf(Graphics& g, const Tag& tag, int ox, int oy) {
    const int w = BadgeWidth(tag) + NameWidth(g, tag);
    const int left = ox - (w + 2 * CAP) / 2;
    return {static_cast<float>(left), static_cast<float>(oy - TOP), static_cast<float>(left + w + 2 * CAP),
            static_cast<float>(oy - TOP + HEIGHT)};
}

void DrawNameRow(Graphics& g, int ox, int oy, const Tag& tag) {
    AppData& apdat = AppData::GetInstance();
    const ResourceManager& pictures = Require(apdat.resRodovovi_);
    const int badgeWidth = BadgeWidth(tag);
    const int nameWidth = NameWidth(g, tag);
    const int w = badgeWidth + nameWidth;
    const int left = ox - (w + 2 * CAP) / 2;

    Image& panel = Require(pictures.GetImage(RESRODOVOVI_IMG_CURSORINFO_BACK01));
    const int centre = panel.GetWidth() - 2 * CAP;
    apdat.Draw_extendImg_yoko(g, panel, left, oy - TOP, w + 2 * CAP, HEIGHT, {0, 0, CAP, HEIGHT},
                              {CAP, 0, centre, HEIGHT}, {CAP + centre, 0, CAP, HEIGHT});
    if (tag.isBatting) {
        SubForm::Draw_battingOrder(g, left + 2, oy - 55, tag.order);
    } else {
        SubForm::Draw_icon(g, left + 2, oy - 56, SubForm::ICON_PLAYER_DEFFENCE_LONG, tag.position);
    }
    SubForm::DrawString2_shadow(g, tag.name, left + badgeWidth + nameWidth / 2, oy - 54, AppData::COLOR_WHITE,
                                NAME_SHADOW, FONT_SIZE, Graphics::ANCHOR_CENTER);
    UserData::Draw_meter(g, left + w - 2, oy - 56, UserData::METERTYPE_PHYSICAL_MINI, tag.stamina);
}

void DrawLevelRow(Graphics& g, int ox, int oy, const Tag& tag) {
    // Our fitness mark fills the 11 pixels that the layout leaves it before the glyph, which then stood
    // against it; a fielder's row is that much wider.
    constexpr int DIGIT_WIDTH = 7, LEVEL_GLYPH_FRAME = 13, MARK_CLEARANCE = 2;
    AppData& apdat = AppData::GetInstance();
    const int digitsWidth = DIGIT_WIDTH * AppData::GetFig(tag.level);
    const int width = (tag.isBatting ? 36 : 44 + MARK_CLEARANCE) + digitsWidth;
    const int left = ox - width / 2;
    const int right = left + width;

    PlayerData::Draw_lvParamStr(g, left, oy - 40, tag.levelKind);
    if (!tag.isBatting)
        SubForm::Draw_icon(g, left + 23, oy - 40, SubForm::ICON_DEFFENCE_SPECIALTY, tag.specialty);
    Require(apdat.resRodovoviCom_)
        .DrawSeb(g, right - digitsWidth - 10, oy - 37, RESRODOVOVICOM_SEB_NUMBER15, LEVEL_GLYPH_FRAME);
    apdat.DrawNumImage(g, RESRODOVOVICOM_SEB_NUMBER13, tag.level, right, oy - 39, 0, Graphics::ANCHOR_RIGHT);
}

/// The tag over its speaker at (ox, oy), where the balloons' rule lets it stand: clear of the buttons over
/// the match, of the other tags and speeches and inside the view. Moved sideways it keeps its tail at the
/// speaker; moved up or down it has none.
void DrawTag(Graphics& g, int ox, int oy, const Tag& tag) {
    Image& tail =
        Require(Require(AppData::GetInstance().resRodovovi_).GetImage(RESRODOVOVI_IMG_CURSORINFO_FUKIDASHI));
    const float tailLeft = ox + TAIL.x + tail.GetWidth() / 4.0f;
    const PointF speaker{static_cast<float>(ox), static_cast<float>(oy)};
    const auto placed = framework::BalloonRoom::PlaceSpeech(g, BoxOf(g, tag, ox, oy), speaker, tailLeft,
                                                            tailLeft + tail.GetWidth() / 2.0f);
    if (!placed) return;
    framework::BalloonRoom::NoteBalloon(*placed);
    const int x = ox + static_cast<int>(std::lround(placed->move.x));
    const int y = oy + static_cast<int>(std::lround(placed->move.y));
    DrawNameRow(g, x, y, tag);
    if (placed->tail) g.DrawImage(tail, ox + TAIL.x, oy + TAIL.y);
    DrawLevelRow(g, x, y, tag);
}

}  // namespace

void Player::Draw_cursorInfo_match(Graphics& g, int ox, int oy) {
    if (!UserData::GetInstance().IsMatchForm() || gameManager_->IsDigest() || team_.expired()) return;
    const PlayerData& student = rules::StudentOf(*this);
    if (student.Is_cpuData() || !ShowsBalloon(*this, *gameManager_)) return;
    const Tag tag = TagOf(*this, student, GetTeam().IsOffenceTern());
    // A frameless balloon anchored at the speaker carries the tag, so that it is placed where the field's
    // picture lands on the screen, stretched with the zoom as the picture is. Its left space ends one pixel
    // left of the anchor and six above it.
    Balloon carrier("", AppData::COLOR_FUKIDASHI1);
    carrier.Seb = nullptr;
    carrier.SetSpace(0, 0, 0, 0, [tag](Graphics& target, float, const RectangleF& left, const RectangleF&) {
        DrawTag(target, static_cast<int>(left.right) + 1, static_cast<int>(left.top) + 6, tag);
    });
    carrier.Draw(g, ox, oy);
}

}  // namespace game
