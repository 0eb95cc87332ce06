// The line-up editor's middle panel: the nine on the field, the batting order and one featured member.
#include "game/subwindow/match/line_up_screen.h"

namespace game {
namespace {

using namespace match_kit;

/// By position, from the panel's corner.
constexpr Array<Point, 9> EDIT_DEFFENCE_OFFPOS = {{101, 124}, {101, 158}, {161, 124}, {139, 92}, {40, 124},
                                                  {64, 92},   {24, 81},   {100, 67},  {181, 81}};
constexpr Array<int, 3> BATTER_ABILITIES = {
    PlayerData::PARAM_STATUS_01_MEAT, PlayerData::PARAM_STATUS_02_POWER, PlayerData::PARAM_STATUS_03_SPEED};
constexpr Array<int, 3> PITCHER_ABILITIES = {PlayerData::PARAM_STATUS_04_BALLSPEED,
                                             PlayerData::PARAM_STATUS_05_CONTROL,
                                             PlayerData::PARAM_STATUS_06_BREAKINGBALL};
constexpr int ROW_PITCH = 15;
/// An ability's figure sits on the lower rim of its bar, from the bar's corner: its right end 4 in from the
/// bar's right edge and its foot on the frame's lower edge, so that it stays inside the frame and the fill
/// still shows above it.
constexpr Point ABILITY_VALUE_IN_BAR = {40, 4};

void DrawAbility(Graphics& g, const PlayerData& member, int paramId, int baseX, int y) {
    const int value = member.Get_paramStatus(paramId);
    PlayerData::Draw_paramStatusIcon(g, baseX + 109, y, paramId);
    // The name shrinks to end a pixel before the bar: at the width of 35 it was given, a name that took all
    // of it ran two pixels into the bar.
    constexpr int NAME_X = 126, BAR_X = 159;
    PlayerData::Draw_paramStatusStr(g, baseX + NAME_X, y + 2, paramId,
                                    PlayerData::COLOR_PARAMSTATUS_STR_WHITE, BAR_X - 1 - NAME_X);
    const Point bar{baseX + BAR_X, y + 1};
    UserData::Draw_meter(g, bar.x, bar.y, UserData::METERTYPE_PLAYERSTATUS2,
                         PlayerData::Get_barRate_param(value), PlayerData::Get_meterColorIndex(paramId));
    const Point figure = bar + ABILITY_VALUE_IN_BAR;
    if (paramId == PlayerData::PARAM_STATUS_04_BALLSPEED) {
        AppData::GetInstance().Draw_speedValueOnRim(
            g, figure.x, figure.y, PlayerData::Get_ballSpeed_fromParam(value), DIGITS_SMALL, RIGHT);
    } else {
        AppData::GetInstance().DrawNumImageOnRim(g, DIGITS_SMALL, value, figure.x, figure.y, RIGHT);
    }
    DrawRank(g, PlayerData::Get_rank_param(value), baseX + 203, y);
}

void DrawRecords(Graphics& g, const PlayerData& member, bool batter, int baseX) {
    const int right = baseX + 285;
    const auto label = [&](int row, int batterLabel, int pitcherLabel) {
        const int y = 168 + ROW_PITCH * row;
        batter ? PlayerData::Draw_batterInfo_str(g, baseX + 217, y, batterLabel)
               : PlayerData::Draw_pitcherInfo_str(g, baseX + 217, y, pitcherLabel);
    };
    const auto count = [&](int row, int batterRecord, int pitcherRecord) {
        DrawNumber(g, DIGITS_WHITE, member.Get_allRecord(batter ? batterRecord : pitcherRecord), right,
                   170 + ROW_PITCH * row, RIGHT);
    };
    label(0, PlayerData::BATTERINFO_STR_BATTINGRATE_BLUE, PlayerData::PITCHERINFO_STR_DEFFENCE_RATE_BLUE);
    label(1, PlayerData::BATTERINFO_STR_HOMERUN_BLUE, PlayerData::PITCHERINFO_STR_WINNUM_BLUE);
    label(2, PlayerData::BATTERINFO_STR_BATTINGSCORE_BLUE, PlayerData::PITCHERINFO_STR_LOSENUM_BLUE);
    batter ? PlayerData::Draw_batter_battingRate(g, right, 170, member.Get_batter_battingRate(), RIGHT)
           : PlayerData::Draw_pitcher_deffenceRate(g, right, 170, member.Get_pitcher_deffenceRate(), RIGHT);
    count(1, PlayerData::ALLRECORD_BATTER_HOMERUNNUM, PlayerData::ALLRECORD_PITCHER_WINNUM);
    count(2, PlayerData::ALLRECORD_BATTER_GETSCORE, PlayerData::ALLRECORD_PITCHER_LOSENUM);
}

}  // namespace

void LineUpScreen::Draw_edit_top(Graphics& g, int baseX) const {
    if (CanChange()) DrawTab(g, LEFT_SIDE, "守備位置", top_.touchKind | EDITTOP_SELECT_00_TO_DEFFENCE);
    if (!InMatch()) DrawTab(g, RIGHT_SIDE, "打順", top_.touchKind | EDITTOP_SELECT_01_TO_ORDER);
    DrawSmallField(g, baseX);
    DrawOrderList(g, baseX);
    match_kit::DrawPanel(g, RESRODOVOVI_IMG_EDIT_CARD_BLUE, baseX + 1, 164, 289, 50);
    if (PlayerData* member = FeaturedMember()) DrawFeaturedMember(g, *member, baseX);
    DrawTopButtons(g, baseX);
}

void LineUpScreen::DrawSmallField(Graphics& g, int baseX) const {
    constexpr Point SIZE{197, 132};
    apdat_.DrawBox(g, baseX + 1, 25, baseX + 204, 163);
    {
        const ClipScope clip(g, baseX + 4, 28, SIZE.x, SIZE.y);
        DrawArt(g, RESRODOVOVI_IMG_EDIT_FIELD_SMALL, baseX + 1, 25);
    }
    if (CanChange()) {
        AddRegion(g, GameView::ID_RECT, baseX + 4, 28, SIZE.x, SIZE.y,
                  top_.touchKind | EDITTOP_SELECT_00_TO_DEFFENCE);
        DrawTopChoiceFrame(g, EDITTOP_SELECT_00_TO_DEFFENCE, baseX + 4, 28, SIZE.x, SIZE.y);
    }
    // From the outfield in, so that the nearer plates lie on top.
    for (int position = EDIT_DEFFENCE_OFFPOS.Size() - 1; position >= 0; --position) {
        PlayerData* member = udat_.startMemberData_deffence_[position];
        if (!member) continue;
        const auto [x, y] = EDIT_DEFFENCE_OFFPOS[position];
        DrawFielder(g, *member, {baseX + x, y}, {.flag = Player::FLAG_NOTDISP_HELMET}, 0, top_.disp);
    }
}

void LineUpScreen::DrawOrderList(Graphics& g, int baseX) const {
    apdat_.DrawBox(g, baseX + 204, 25, baseX + PANEL_WIDTH, 164);
    for (int slot = 0; slot < UserData::STARTMEMBER_NUM; ++slot) {
        const PlayerData* member = udat_.startMemberData_order_[slot];
        if (!member) continue;
        const int y = 28 + ROW_PITCH * slot;
        DrawArt(g, RESRODOVOVI_IMG_EDIT_ORDER_NUMBER, baseX + 207, y);
        DrawNumber(g, DIGITS_WHITE, slot + 1, baseX + 211, y + 2);
        DrawText(g, member->GetFullName(), baseX + 223, y + 2, {.size = 10, .fit = 64});
    }
    if (!InMatch()) {
        AddRegion(g, GameView::ID_RECT, baseX + 207, 29, 81, 132,
                  top_.touchKind | EDITTOP_SELECT_01_TO_ORDER);
        // The mark runs on the box's own edge: on the region's, its lines crossed the names of the first and
        // the last batter.
        DrawTopChoiceFrame(g, EDITTOP_SELECT_01_TO_ORDER, baseX + 204, 25, PANEL_WIDTH - 204, 164 - 25);
    }
}

void LineUpScreen::DrawTopChoiceFrame(Graphics& g, int choice, int x, int y, int w, int h) const {
    // A tap opens the panel at once, but the arrow keys stop here first and need a mark to show it.
    if (top_.select == choice && state_.state == EDITSTATE_TOP && form_.IsTopForm_subFormType())
        udat_.Draw_lightRect(g, x, y, w, h, form_.frame_, 4);
}

void LineUpScreen::DrawFeaturedMember(Graphics& g, PlayerData& member, int baseX) const {
    constexpr Pose AT_BAT{.family = CharaAnimeData::CHARAANIME_OFFSETID_13_SWING1,
                          .flag = Player::FLAG_NOTDISP_GLOVE};
    const bool batter = FeaturesBatter();
    SubForm::Draw_editCategory(g, baseX + 3, 166, batter ? "ﾊﾞｯﾀｰ" : "投手", 51);
    SubForm::Draw_edit_order_arm(g, baseX + 6, 182, member.IsLeftHandPlayer());
    DrawOnGround(g, member, baseX + 68, 193, batter ? AT_BAT : Pose{.direct = Player::DIRECT_DOWN_LEFT});
    UserData::Draw_meter(g, baseX + 91, 169, UserData::METERTYPE_PITCHERPHYSICAL,
                         member.Get_physicalRate(udat_.IsMatchForm()));
    SubForm::Draw_schoolYear(g, baseX + 8, 198, member.paramI_[PlayerData::PARAMI_SCHOOLYEAR]);
    DrawText(g, member.GetFullName(), baseX + 34, 199, {WHITE, NAME_SHADOW, 11, 74});

    const auto& abilities = batter ? BATTER_ABILITIES : PITCHER_ABILITIES;
    for (int row = 0; row < abilities.Size(); ++row)
        DrawAbility(g, member, abilities[row], baseX, 167 + ROW_PITCH * row);
    DrawRecords(g, member, batter, baseX);
}

void LineUpScreen::DrawTopButtons(Graphics& g, int baseX) const {
    // Low enough to clear the featured member's frame, which ends at 214 in a view 240 high: three pixels
    // higher, the buttons would cover its foot.
    const int y = ViewHeight() - 25;
    if (!InMatch()) {
        DrawOption(g, top_, SubForm::EDIT_OPTIONBUTTON_TYPE_PLAYERALL, EDITTOP_SELECT_05_ALLINFO, baseX + 47,
                   y);
        DrawOption(g, top_, SubForm::EDIT_OPTIONBUTTON_TYPE_FORMATION, EDITTOP_SELECT_04_CHANGE_FORMATION,
                   baseX + 105, y);
    } else if (CanChange()) {
        const bool selected = top_.select == EDITTOP_SELECT_03_TO_PITCHER;
        UserData::Draw_selectButton_touch(
            g, baseX + 108, y, 73, SELECT_BUTTON_HEIGHT,
            FeaturesBatter() ? SubForm::SELECT_STRID_EDIT02_B : SubForm::SELECT_STRID_EDIT02, selected,
            GameView::ID_TOUCH_BUTTON2, top_.touchKind | EDITTOP_SELECT_03_TO_PITCHER, g.GetOriginX(),
            g.GetOriginY(), form_.IsTopForm_subFormType());
        if (selected) SubForm::Draw_cursor(g, baseX + 108, y + 9, form_.frame_);
    }
}

}  // namespace game
