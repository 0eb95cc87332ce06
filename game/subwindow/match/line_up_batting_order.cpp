// The line-up editor's right panel, where two batters change places.
#include "game/subwindow/match/line_up_screen.h"

namespace game {
namespace {

using namespace match_kit;

// Draws the batting-order panel from the back forward: tab, card, help bubble, headings, a row for
// each filled slot, and the option buttons. Nothing here changes the editor's state: order_
// supplies the view and the cursor, and step_ tells whether a first or second batter is being
// chosen or two are changing places. The headings and the row columns branch separately on
// order_.disp, so a change to one view's layout has to be made in both. Positions are measured
// from baseX, which lets the panel slide as a whole. Rows take touches only while a choice is
// open.
constexpr Array<int, 3> RECORD_LABELS = {PlayerData::BATTERINFO_STR_BATTINGRATE_BLUE,
                                         PlayerData::BATTERINFO_STR_HOMERUN_BLUE,
                                         PlayerData::BATTERINFO_STR_BATTINGSCORE_BLUE};
constexpr Array<int, 3> ABILITY_COLUMNS = {
    PlayerData::PARAM_STATUS_01_MEAT, PlayerData::PARAM_STATUS_02_POWER, PlayerData::PARAM_STATUS_03_SPEED};
constexpr int COLUMN_PITCH = 25;
constexpr int LEVEL_PITCH = 26;
// The fielding levels run from here up to, but not including, LVPARAMIDX_MAX. Headings and rows
// both subtract it to get a column that counts from 0.
constexpr int FIRST_LEVEL = PlayerData::LVPARAMIDX_DE_PITCHER;

// Slots count from 0, so slot 2, the third row, starts at 46 + 36 = 82.
int RowTop(int slot) {
    return 46 + 18 * slot;
}

void DrawHelp(Graphics& g, const std::string& text, int baseX) {
    {
        // Only the part of the figure inside this 16 by 17 window shows. The scope closes before
        // the speech bar is drawn, which would otherwise be cut off too.
        const ClipScope head(g, baseX + 30, 30, 16, 17);
        SubForm::Draw_windowChara(g, SubForm::WINDOWCHARA_SECRETARY, Player::SEB_CHARA_WALK, 0, 0, baseX + 38,
                                  50);
    }
    constexpr TextStyle STYLE = SpeechStyle(10, 94);
    DrawSpeechBar(g, baseX + 45, 31, TextWidth(g, text, STYLE) + 15);
    // Two pixels above the bubble's middle: the mark of the order's first row stands three pixels above the
    // row, up to the bubble's foot, where its line crossed the tails of the p in "Tap two to swap."
    DrawText(g, text, baseX + 53, 31, STYLE);
}

}  // namespace

void LineUpScreen::Draw_edit_order(Graphics& g, int baseX) const {
    DrawTab(g, LEFT_SIDE, "編成画面", order_.touchKind | SELECT_DECIDE_TOPBAR);
    match_kit::DrawPanel(g, RESRODOVOVI_IMG_EDIT_CARD_BLUE, baseX + 14, 26, 256, 185);
    DrawHelp(g, HelpText("ﾀｯﾁで入れ替えます", "変更先を選択します"), baseX);
    DrawOrderHeadings(g, baseX);
    // Later rows are painted over earlier ones, so this sequence decides which lies on top where
    // two cross. An empty slot gets neither a row nor a touch region.
    for (const int slot : DrawingOrder()) {
        if (PlayerData* member = udat_.startMemberData_order_[slot]) DrawOrderRow(g, *member, slot, baseX);
    }
    DrawPanelOptions(g, order_, baseX);
}

void LineUpScreen::DrawOrderHeadings(Graphics& g, int baseX) const {
    if (order_.disp == FIELDING_LEVELS) {
        for (int lv = FIRST_LEVEL; lv < PlayerData::LVPARAMIDX_MAX; ++lv) {
            // A resting row starts at baseX + 26 and has its first level at x + 128, which is
            // baseX + 154, one pixel right of this heading. Both step by LEVEL_PITCH.
            PlayerData::Draw_lvParamStr(g, baseX + 153 + LEVEL_PITCH * (lv - FIRST_LEVEL), 32, lv);
        }
        return;
    }
    PlayerData::Draw_lvParamStr(g, baseX + 156, 32, PlayerData::LVPARAMIDX_BATTER);
    // Counts by RECORD_LABELS but also indexes ABILITY_COLUMNS, so the two tables must stay
    // equally long.
    for (int column = 0; column < RECORD_LABELS.Size(); ++column) {
        const int x = baseX + 188 + COLUMN_PITCH * column;
        order_.disp == RECORDS ? PlayerData::Draw_batterInfo_str(g, x, 30, RECORD_LABELS[column])
                               : PlayerData::Draw_paramStatusIcon(g, x, 30, ABILITY_COLUMNS[column]);
    }
}

void LineUpScreen::DrawOrderRow(Graphics& g, PlayerData& member, int slot, int baseX) const {
    const bool choosing = step_.state != EXCHANGE;
    // Both rows of a running exchange are lifted, and so is the first choice while the second is
    // being made. A lifted row stands six pixels further left and its batter gestures.
    const bool lifted = IsExchanging(slot) || (step_.state == CHOOSE_SECOND && slot == select1_);
    const bool underCursor = choosing && slot == order_.select;
    const int x = baseX + (lifted ? 20 : 26);
    int y = RowTop(slot);
    // The row travels between its own top and its partner's. All that follows is placed from this
    // y, so the whole row moves together.
    if (IsExchanging(slot)) y = Exchanged(y, RowTop(ExchangeTarget(slot)), Get_editOrderMoveTime());

    DrawFrame(g, RESRODOVOVI_SEB_EDIT_ORDER_BACK01, underCursor, x, y);
    DrawWide(g, underCursor ? RESRODOVOVI_IMG_EDIT_ORDER_BACK_LIT : RESRODOVOVI_IMG_EDIT_ORDER_BACK00, x + 15,
             y, 221, 3);
    DrawNumber(g, DIGITS_WHITE, slot + 1, x + 5, y + 4);

    // Declared outside the clip's block because the captain's mark, drawn after the clip has
    // ended, moves up and down with the figure.
    int hop = 0;
    {
        // The window ends at y + 15 while the figure is placed at y + 21, so its lowest part stays
        // hidden and only the bust shows.
        const ClipScope bust(g, x + 42, y - 6, 15, 21);
        hop = DrawMember(g, member, {x + 49, y + 21},
                         {.family = lifted ? CHEER : WALK,
                          .frame = lifted ? GestureFrame(form_.frame_) : 0,
                          .flag = Player::FLAG_NOTDISP_HELMET});
    }
    DrawSweat(g, member, {x + 49, y + 21}, form_.frame_, Player::DIRECT_DOWN_RIGHT);
    if (member.Is_captainData()) DrawArt(g, RESRODOVOVI_IMG_CAPTAIN_MARK, x + 52, y + hop);
    // The fielding columns start further left than the level of the other views.
    const int nameFit = order_.disp == FIELDING_LEVELS ? 66 : 70;
    // Two pixels right of the bust's clip, which our faces fill to its edge, and a pixel up, so that a
    // descender keeps off the row's foot.
    DrawText(g, member.GetFullName(), x + 59, y + 3, {.size = 10, .fit = nameFit});
    DrawOrderColumns(g, member, x, y);

    if (underCursor) SubForm::Draw_cursor(g, x - 8, y + 8, form_.frame_);
    // A row in motion takes no taps. The slot is packed into the same number as the touch kind, so
    // the kind must leave the low bits free for it.
    if (choosing) {
        AddRegion(g, GameView::ID_LIST, x, y, 235, 16, order_.touchKind | slot,
                  TouchOption::Create(TouchOption::FLAG_MARKER)->Margin(10, 10, 10, 10));
    }
}

// The fielding view has columns of its own and returns early. The other two views share the
// batter's level and then part: records return, and what is left is the ability view.
void LineUpScreen::DrawOrderColumns(Graphics& g, const PlayerData& member, int x, int y) const {
    if (order_.disp == FIELDING_LEVELS) {
        SubForm::Draw_icon(g, x + 22, y + 1, SubForm::ICON_PLAYER_DEFFENCE, member.Get_deffenceId());
        for (int lv = FIRST_LEVEL; lv < PlayerData::LVPARAMIDX_MAX; ++lv) {
            const int left = x + 128 + LEVEL_PITCH * (lv - FIRST_LEVEL);
            SubForm::Draw_icon(g, left, y + 4, SubForm::ICON_DEFFENCE_SPECIALTY,
                               member.Get_deffence_specialInfo(lv));
            member.Draw_deffenceLv(g, left + 11, y + 4, lv, DIGITS_LEVEL, LEFT, 0, 0);
        }
        return;
    }
    DrawArt(g, RESRODOVOVI_IMG_LEVEL_MARK, x + 132, y + 6);
    DrawNumber(g, DIGITS_LEVEL, member.Get_lv(PlayerData::LVPARAMIDX_BATTER), x + 142, y + 4);
    if (order_.disp == RECORDS) {
        SubForm::Draw_schoolYear(g, x + 20, y + 2, member.paramI_[PlayerData::PARAMI_SCHOOLYEAR]);
        // With RIGHT the x is the number's right edge, so figures of different lengths line up at
        // their last digit.
        PlayerData::Draw_batter_battingRate(g, x + 185, y + 4, member.Get_batter_battingRate(), RIGHT);
        DrawNumber(g, DIGITS_WHITE, member.Get_allRecord(PlayerData::ALLRECORD_BATTER_HOMERUNNUM), x + 208,
                   y + 4, RIGHT);
        DrawNumber(g, DIGITS_WHITE, member.Get_allRecord(PlayerData::ALLRECORD_BATTER_GETSCORE), x + 231,
                   y + 4, RIGHT);
        return;
    }
    UserData::Draw_meter(g, x + 24, y + 1, UserData::METERTYPE_PHYSICAL_MINI,
                         member.Get_physicalRate(udat_.IsMatchForm()));
    for (int column = 0; column < ABILITY_COLUMNS.Size(); ++column) {
        // In a resting row the first rank is at baseX + 26 + 164 = baseX + 190, two pixels right
        // of its icon in the heading.
        DrawRank(g, PlayerData::Get_rank_param(member.Get_paramStatus(ABILITY_COLUMNS[column])),
                 x + 164 + COLUMN_PITCH * column, y + 1);
    }
}

}  // namespace game
