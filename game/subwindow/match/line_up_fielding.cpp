// The line-up editor's left panel, where two fielders change places.
#include <algorithm>
#include <cmath>

#include "game/subwindow/match/facing.h"
#include "game/subwindow/match/line_up_screen.h"

namespace game {
namespace {

using namespace match_kit;

/// By position, from FIELD_ANCHOR.
constexpr Array<Point, 9> EDIT_DEFFENCE_OFFPOS2 = {{-1, -70},   {-1, -36},  {64, -70},
                                                   {42, -102},  {-67, -70}, {-43, -102},
                                                   {-87, -122}, {-2, -125}, {87, -122}};
/// In the field picture.
constexpr Point FIELD_ANCHOR{190, 184};
// Also places the position icon and the cursor: the plate's left edge lies half this width, 20
// pixels, left of the fielder.
constexpr Point NAMEPLATE_SIZE{40, 14};
/// The rectangle that the selection frame, 3 pixels wider all round, is drawn about: from above the feet
/// up to just under the fielder's own name plate.
constexpr int SELECTION_FRAME_RISE = 16, SELECTION_FRAME_HEIGHT = 14;
constexpr int HALF_TRANSPARENT = 127;

// The cursor's fielder has the first-choice plate until one is chosen. After that the chosen one
// keeps it and the cursor's fielder gets the second-choice plate.
enum NamePlate { PLATE_PLAIN, PLATE_FIRST_CHOICE, PLATE_SECOND_CHOICE };

// Centres the field picture across the panel and keeps its foot 30 pixels above the bottom of the
// view. The fielders are placed from this corner, so they move with the picture.
Point FieldCorner(int baseX) {
    const Point size = SizeOf(RESRODOVOVI_IMG_EDIT_FIELD);
    return {baseX + LineUpScreen::PANEL_WIDTH / 2 - size.x / 2, ViewHeight() - size.y - 30};
}

// The position indexes the table of offsets and must be 0 to 8. Position 0 has the offset (-1,
// -70), which puts it at (189, 114) within the field picture.
Point Get_edit_deffencePos(int position, int baseX) {
    const Point corner = FieldCorner(baseX);
    const Point offset = EDIT_DEFFENCE_OFFPOS2[position];
    return {corner.x + FIELD_ANCHOR.x + offset.x, corner.y + FIELD_ANCHOR.y + offset.y};
}

void DrawHelp(Graphics& g, const std::string& text, int baseX) {
    const int width = TextWidth(g, text, SpeechStyle(9));
    SubForm::Draw_windowChara(g, SubForm::WINDOWCHARA_SECRETARY, Player::SEB_CHARA_WALK,
                              Player::DIRECT_DOWN_LEFT, 0, baseX + 277, 46);
    // The bubble grows to the left: its right end stays at baseX + 254 + 14 = baseX + 268 whatever
    // the width of the text, next to the figure.
    DrawSpeechBar(g, baseX + 254 - width, 29, width + 14, true);
    // The balloon's tail is at its right, toward the manager, so the words keep their room on that side.
    DrawText(g, text, baseX + 259 - width, 31, SpeechStyle(9));
}

}  // namespace

// The run takes longer the further apart the two positions are, and both fielders get the same
// time because the distance is the same either way. Positions 0 and 1 are 34 pixels apart: two
// strides, so 3 * 2 + 9 = 15 updates plus the last wait. Less than a full stride counts as one.
// Both choices must be made before this is called, since they index the table.
int LineUpScreen::Get_editDeffenceMoveTime() const {
    constexpr int STRIDE = 17, STRIDE_TIME = 3, START_TIME = 9;
    const Point a = EDIT_DEFFENCE_OFFPOS2[select1_];
    const Point b = EDIT_DEFFENCE_OFFPOS2[select2_];
    const int distance = static_cast<int>(std::hypot(a.x - b.x, a.y - b.y));
    return STRIDE_TIME * std::max(distance / STRIDE, 1) + START_TIME + EDITORDERMOVETIME_LASTWAIT;
}

void LineUpScreen::Draw_edit_deffence(Graphics& g, int baseX) const {
    {
        // While the panels slide, the field stays in their column.
        std::optional<OutsideColumn> outside;
        // Held in an optional so that it can be left out during the slide and otherwise last to
        // the end of the block. The tab and the option buttons are drawn after the block, outside
        // its effect.
        if (state_.state != EDITSTATE_MOVE) outside.emplace(g);
        DrawArt(g, RESRODOVOVI_IMG_EDIT_FIELD, FieldCorner(baseX).x, FieldCorner(baseX).y);
        DrawHelp(g, HelpText("入れ替えたい選手をﾀｯﾁしてください。", "変更先をﾀｯﾁしてください。"), baseX);
        for (const int position : DrawingOrder()) {
            // A position without a fielder is passed over, so it cannot be tapped either.
            if (PlayerData* member = udat_.startMemberData_deffence_[position])
                DrawPosition(g, *member, position, baseX);
        }
        DrawCards(g, baseX);
    }
    DrawTab(g, RIGHT_SIDE, "編成画面", deffence_.touchKind | SELECT_DECIDE_TOPBAR);
    DrawPanelOptions(g, deffence_, baseX);
}

void LineUpScreen::DrawPosition(Graphics& g, PlayerData& member, int position, int baseX) const {
    const bool choosing = step_.state != EXCHANGE;
    const bool underCursor = choosing && position == deffence_.select;
    const bool chosen = step_.state == CHOOSE_SECOND && position == select1_;

    Point at = Get_edit_deffencePos(position, baseX);
    Pose pose;
    if (IsExchanging(position)) {
        const Point to = Get_edit_deffencePos(ExchangeTarget(position), baseX);
        // The direction is taken before the next statement overwrites the starting point. The
        // fielder thus faces the same way for the whole run, even once the moving point has
        // reached its goal.
        pose = {RUN, Get_directFromPos(at, to), StrideFrame(form_.frame_)};
        at = {Exchanged(at.x, to.x, Get_editDeffenceMoveTime()),
              Exchanged(at.y, to.y, Get_editDeffenceMoveTime())};
    } else if (underCursor || chosen) {
        pose = {.family = CHEER, .frame = GestureFrame(form_.frame_)};
    }

    NamePlate plate = underCursor || chosen ? PLATE_FIRST_CHOICE : PLATE_PLAIN;
    // Comes after the line above so that it wins when the cursor rests on the first choice itself.
    if (underCursor && step_.state == CHOOSE_SECOND) plate = PLATE_SECOND_CHOICE;
    // Taken from the moved point, so that the position icon travels with a running fielder.
    const int plateLeft = at.x - NAMEPLATE_SIZE.x / 2;
    SubForm::Draw_icon(g, plateLeft - 14, at.y - NAMEPLATE_SIZE.y - 19, SubForm::ICON_PLAYER_DEFFENCE,
                       position);
    DrawFielder(g, member, at, pose, plate, deffence_.disp);

    if (underCursor) SubForm::Draw_cursor(g, plateLeft, at.y - NAMEPLATE_SIZE.y + 1, form_.frame_);
    if (choosing) {
        // The tap reaches from the feet up over the figure, but the selection frame drawn round the feet
        // would lie over the name plate of the fielder below: the catcher stands only 34 pixels under the
        // pitcher. It frames the body instead, between the fielder's own plate and the next one down.
        AddRegion(g, GameView::ID_LIST, at.x - 10, at.y - 6, 20, 12, deffence_.touchKind | position,
                  TouchOption::Create({at.x - 10, at.y - SELECTION_FRAME_RISE, 20, SELECTION_FRAME_HEIGHT})
                      ->Flag(TouchOption::FLAG_MARKER)
                      ->Margin(5, 5, 18, 10));
    }
}

// While the first fielder is being chosen, the left card follows the cursor. In the second step
// the left card holds the first choice and the right one follows the cursor. During an exchange
// there are no cards.
void LineUpScreen::DrawCards(Graphics& g, int baseX) const {
    if (step_.state == CHOOSE_FIRST) DrawCard(g, LEFT_SIDE, deffence_.select, baseX);
    if (step_.state != CHOOSE_SECOND) return;
    DrawCard(g, LEFT_SIDE, select1_, baseX);
    // With nobody at the cursor the right card would stay empty, so the arrows that lead to it are
    // left out as well.
    if (!MemberAt(EDITSTATE_DEFFENCE, deffence_.select)) return;
    DrawCard(g, RIGHT_SIDE, deffence_.select, baseX);
    for (int i = 0; i < 3; ++i)
        DrawArt(g, RESRODOVOVI_IMG_EDIT_CARD_ARROW, baseX + 119 + 21 * i, ViewHeight() - 62);
}

void LineUpScreen::DrawCard(Graphics& g, Side side, int position, int baseX) const {
    const PlayerData* member = MemberAt(EDITSTATE_DEFFENCE, position);
    if (!member) return;
    const bool left = side == LEFT_SIDE;
    const int x = baseX + (left ? -2 : 179);
    const int y = ViewHeight() - 102;
    match_kit::DrawPanel(g, left ? RESRODOVOVI_IMG_EDIT_CARD_BLUE : RESRODOVOVI_IMG_EDIT_CARD_RED, x, y, 113,
                         64);
    SubForm::Draw_icon(g, x + (left ? 2 : 76), y - 14, SubForm::ICON_PLAYER_DEFFENCE_LONG, position);
    SubForm::Draw_schoolYear(g, x + 5, y + 3, member->paramI_[PlayerData::PARAMI_SCHOOLYEAR]);
    DrawText(g, member->GetFullName(), x + 31, y + 4, {WHITE, NAME_SHADOW, 11, 78});

    // The order is held from 0 and shown from 1.
    SubForm::Draw_battingOrder(g, x + 3, y + 18, member->Get_order() + 1);
    PlayerData::Draw_lvParamStr(g, x + 30, y + 19, PlayerData::LVPARAMIDX_BATTER);
    DrawArt(g, RESRODOVOVI_IMG_LEVEL_MARK, x + 55, y + 22);
    DrawNumber(g, DIGITS_LEVEL, member->Get_lv(PlayerData::LVPARAMIDX_BATTER), x + 65, y + 20);

    for (int lv = PlayerData::LVPARAMIDX_DE_PITCHER; lv < PlayerData::LVPARAMIDX_MAX; ++lv) {
        const int cell = lv - PlayerData::LVPARAMIDX_DE_PITCHER;
        // The levels fill two columns row by row. Cell 3 is in the second column of the second
        // row, at x + 59 and y + 49.
        const Point at{x + 3 + 56 * (cell % 2), y + 34 + 15 * (cell / 2)};
        // Opened anew for each level, so that dimming one does not carry over to the next.
        const RenderModeScope mode(g);
        if (!IsLevelInPlay(lv)) g.SetRenderMode(Graphics::OP_REPL, HALF_TRANSPARENT);
        PlayerData::Draw_lvParamStr(g, at.x, at.y, lv);
        SubForm::Draw_icon(g, at.x + 25, at.y, SubForm::ICON_DEFFENCE_SPECIALTY,
                           member->Get_deffence_specialInfo(lv));
        member->Draw_deffenceLv(g, at.x + 36, at.y + 1, lv, DIGITS_LEVEL, LEFT, 0, 0);
    }
}

// A level is in play if the cursor's position calls for it or, in the second step, if the first
// choice's does. The answer does not depend on whose card is being drawn, so both cards light the
// same levels and the two fielders can be compared in both positions. A position without a fielder
// calls for none.
bool LineUpScreen::IsLevelInPlay(int lvParamIndex) const {
    const auto needs = [&](int position) {
        return MemberAt(EDITSTATE_DEFFENCE, position) &&
               PlayerData::Get_lvParamId_fromDeffenceId(position) == lvParamIndex;
    };
    // select1_ counts only in the second step, as it is not the current choice before that.
    return needs(deffence_.select) || (step_.state == CHOOSE_SECOND && needs(select1_));
}

}  // namespace game
