// The line-up editor's title, slides, tabs and arrows, and what more than one of its panels draws.
#include <algorithm>

#include "game/subwindow/match/line_up_screen.h"
#include "game/ui/touch_effect.h"

namespace game {
namespace {

using namespace match_kit;

/// By EDITSTATE_.
constexpr Array<const char*, 4> EDITTITLE_STR = {"編成画面", "", "打順変更", "守備編成"};
constexpr int EDIT_FORMATION_JUMPHEIGHT = 3;
// Narrowest view that gets the side arrows. The panels reach 145 pixels to either side of the
// centre and the right arrow starts 157 to 159 out, so the arrows live in a margin that a narrow
// view does not have.
constexpr int SIDE_ARROWS_VIEW_WIDTH = 342;
constexpr Point TAB_SIZE{86, 19};

/// A full turn, by the frames left of the hop.
constexpr Array<int, 5> HOP_FACING = {Player::DIRECT_DOWN_RIGHT, Player::DIRECT_DOWN_LEFT,
                                      Player::DIRECT_UP_LEFT, Player::DIRECT_UP_RIGHT,
                                      Player::DIRECT_DOWN_RIGHT};

/// The panels lie side by side; the overview is in the middle.
int PlaceOf(int editState) {
    // Numbers the panels -1, 0 and 1 from left to right, so that the difference of two places is
    // the direction of a slide: 1 - 0 = 1 from the overview to the order, and -1 on the way back.
    if (editState == LineUpEditor::EDITSTATE_DEFFENCE) return -1;
    return editState == LineUpEditor::EDITSTATE_ORDER ? 1 : 0;
}

void AddButtonRegion(Graphics& g, Point at, Point size, int img, int seb, int frame, int value) {
    UserData::Draw_touchButton(g, at.x, at.y, size.x, size.y, TouchEffect::IMGTOUCHRESOURCEID_RODOVOVI, img,
                               seb, frame, GameView::ID_TOUCH_BUTTON, value, g.GetOriginX(), g.GetOriginY());
}

}  // namespace

void LineUpScreen::Draw(Graphics& g) {
    SubForm::Draw_subWindowBack(g, SubForm::SUBWINDOWBACK_EDIT);
    const int baseX = ViewCenter() - PANEL_WIDTH / 2;
    {
        // The clip ends with this block. It cuts off what a sliding panel has outside the column,
        // while the title and the arrows, drawn afterwards, may use the whole view.
        const ClipScope column(g, baseX, 0, PANEL_WIDTH, ViewHeight());
        if (state_.state == EDITSTATE_MOVE) {
            const int direction = PlaceOf(afterMoveState_) - PlaceOf(priMoveState_);
            // At count 2 of 5 this is 290 * 2 / 5 = 116. Towards the order, the old panel then
            // stands at baseX - 116 and the new one at baseX + 174: exactly 290 apart, so they
            // touch without a gap or an overlap.
            const int slid = std::min(PANEL_WIDTH * state_.count / EDITSTATEMOVE_TIME, PANEL_WIDTH);
            DrawPanel(g, priMoveState_, baseX - direction * slid);
            DrawPanel(g, afterMoveState_, baseX + direction * (PANEL_WIDTH - slid));
        } else {
            DrawPanel(g, state_.state, baseX);
        }
    }
    DrawTitle(g);
    if (state_.state != EDITSTATE_MOVE) Draw_edit_top_cursor(g);
}

void LineUpScreen::DrawTitle(Graphics& g) const {
    constexpr TextStyle STYLE{.color = OpaqueColor(0, 31, 189), .size = 12, .fit = 76, .anchor = CENTER};
    // The title changes as soon as a slide starts, since afterMoveState_ already holds the panel
    // that is coming in.
    const std::string title = EDITTITLE_STR[afterMoveState_];
    const int x = ViewCenter() - (SubForm::Jp() ? 0 : 6);
    DrawArtCentered(g, RESRODOVOVI_IMG_EDIT_TITLEBACK, ViewCenter(), 0);
    DrawText(g, title, x, 3, STYLE);
    // The title is centred on x, so the mark's place comes from half the width of the text as it
    // is really drawn, plus two pixels.
    if (udat_.Is_menuOpenFlag(UserData::MENUOPENID_13_PLAYEREDIT_FORMATION)) {
        // At the view's top edge: the mark's ball fills its picture, so two pixels higher would cut it.
        DrawFrame(g, RESRODOVOVI_SEB_FORMATION_MARK, udat_.paramI_[UserData::PARAMI_FORMATION_INDEX],
                  x + TextWidth(g, title, STYLE) / 2 + 2, 0);
    }
}

void LineUpScreen::DrawPanel(Graphics& g, int editState, int baseX) const {
    switch (editState) {
        case EDITSTATE_TOP: return Draw_edit_top(g, baseX);
        case EDITSTATE_ORDER: return Draw_edit_order(g, baseX);
        case EDITSTATE_DEFFENCE: return Draw_edit_deffence(g, baseX);
    }
}

void LineUpScreen::Draw_edit_top_cursor(Graphics& g) const {
    if (ViewWidth() < SIDE_ARROWS_VIEW_WIDTH) return;
    // A side panel has one arrow, pointing back to the middle. DecideOnPanel turns its choice into
    // GoBack, so while a first member is chosen it takes back that choice and does not leave the
    // panel.
    if (state_.state == EDITSTATE_ORDER)
        return DrawSideArrow(g, LEFT_SIDE, order_.touchKind | SELECT_DECIDE_TOPBAR);
    if (state_.state == EDITSTATE_DEFFENCE)
        return DrawSideArrow(g, RIGHT_SIDE, deffence_.touchKind | SELECT_DECIDE_TOPBAR);
    // The same conditions as for the tabs in Draw_edit_top and the lines in ChoiceLines; change
    // them together, or the keys and the picture will disagree.
    if (CanChange()) DrawSideArrow(g, LEFT_SIDE, top_.touchKind | EDITTOP_SELECT_00_TO_DEFFENCE);
    if (!InMatch()) DrawSideArrow(g, RIGHT_SIDE, top_.touchKind | EDITTOP_SELECT_01_TO_ORDER);
}

void LineUpScreen::DrawSideArrow(Graphics& g, Side side, int value) const {
    const int img = side == LEFT_SIDE ? RESRODOVOVI_IMG_EDIT_ARROW_LEFT : RESRODOVOVI_IMG_EDIT_ARROW_RIGHT;
    const Point size = SizeOf(img);
    // For half of every 40 frames both arrows stand two pixels nearer to the panel; the sway is
    // added on the left and subtracted on the right.
    const int sway = form_.frame_ % 40 < 20 ? 2 : 0;
    const Point at{ViewCenter() + (side == LEFT_SIDE ? -185 + size.x + sway : 159 - sway), 120 - size.y / 2};
    DrawArt(g, img, at.x, at.y);
    if (form_.IsTopForm_subFormType()) AddButtonRegion(g, at, size, img, -1, -1, value);
}

void LineUpScreen::DrawTab(Graphics& g, Side side, const std::string& caption, int value) const {
    const bool left = side == LEFT_SIDE;
    // Placed from the view's centre and not from the panel's baseX: the tabs stay where they are
    // while the overview slides in or out beneath them.
    const Point at{ViewCenter() + (left ? -143 : 57), 2};
    // The answer serves twice, as the frame of the tab drawn here and as the frame handed over
    // with its touch region.
    const int pressed = view_.CheckTouch(GameView::ID_TOUCH_BUTTON, value);
    DrawFrame(g, RESRODOVOVI_SEB_EDIT_TAB, pressed, at.x, at.y);
    DrawFrame(g, RESRODOVOVI_SEB_EDIT_TAB_ICON, side, at.x + (left ? 4 : 67), 5);
    const int rightCaptionX = SubForm::Jp() ? 43 : 37;
    DrawText(g, caption, at.x + (left ? 46 : rightCaptionX), 6,
             {WHITE, OpaqueColor(29, 67, 187), 11, 54, CENTER});
    if (form_.IsTopForm_subFormType()) {
        AddButtonRegion(g, at, TAB_SIZE, RESRODOVOVI_IMG_EDIT_TAB, RESRODOVOVI_SEB_EDIT_TAB, pressed, value);
    }
}

void LineUpScreen::AddRegion(Graphics& g, int kind, int x, int y, int w, int h, int value,
                             TouchOption* option) const {
    // While another form lies over the editor, nothing is registered, so the editor's regions
    // cannot take the taps meant for that form.
    if (form_.IsTopForm_subFormType()) GameView::AddTouch(g, kind, x, y, w, h, value, option);
}

void LineUpScreen::DrawOption(Graphics& g, const Panel& panel, int optionType, int choice, int x,
                              int y) const {
    SubForm::Draw_edit_optionButton(g, x, y, optionType, panel.touchKind | choice, false);
    if (panel.select == choice) SubForm::Draw_cursor(g, x, y + 10, form_.frame_);
}

void LineUpScreen::DrawPanelOptions(Graphics& g, const Panel& panel, int baseX) const {
    constexpr int RISE = 28, RISE_TIME = 3;
    const int y = ViewHeight() - SubForm::EDIT_OPTIONBUTTON_RECT_PLAYERALL.y - 5;
    if (step_.state == CHOOSE_SECOND) {
        // The bench button rises into place: 19 pixels low at count 1, 28 - 28 * 2 / 3 = 10 at
        // count 2, and 0 from count 3 on. Multiplying before dividing makes it end on exactly 0.
        const int below = RISE - RISE * std::min(step_.count, RISE_TIME) / RISE_TIME;
        DrawOption(g, panel, SubForm::EDIT_OPTIONBUTTON_TYPE_BENCH, SELECT_BENCH, baseX + 47, y + below);
    }
    // During an exchange no button is left, and in a match only the first of the three is drawn.
    // ChoiceLines offers the keys the same sets.
    if (step_.state != CHOOSE_FIRST) return;
    DrawOption(g, panel, SubForm::EDIT_OPTIONBUTTON_TYPE_PLAYERALL, SELECT_ALLINFO, baseX + 47, y);
    if (InMatch()) return;
    DrawOption(g, panel, SubForm::EDIT_OPTIONBUTTON_TYPE_FORMATION, SELECT_FORMATION, baseX + 105, y);
    // The recommendation's button is six pixels taller than the others, and is centred on their row so that
    // it keeps off the view's foot.
    DrawOption(g, panel, SubForm::EDIT_OPTIONBUTTON_TYPE_RECOMMAND, SELECT_RECOMMEND, baseX + 191, y - 3);
}

int LineUpScreen::DrawMember(Graphics& g, PlayerData& member, Point at, Pose pose) const {
    int hop = 0;
    // The count runs from 4 down to 1 here, so the first entry of HOP_FACING is not reached; at 0
    // the member is back in the pose that was asked for. The caller's flags are kept, with the
    // glad face added.
    if (formationJumpCnt_ > 0) {
        pose = {CHEER, HOP_FACING[formationJumpCnt_], GestureFrame(form_.frame_),
                pose.flag | Player::FLAG_FACE_GLAD};
        hop = HopOffset(EDIT_FORMATION_JUMPHEIGHT, EDIT_FORMATION_JUMPTIME,
                        EDIT_FORMATION_JUMPTIME - formationJumpCnt_);
    }
    DrawFigure(g, member, at.x, at.y + hop, pose);
    return hop;
}

void LineUpScreen::DrawFielder(Graphics& g, PlayerData& member, Point at, const Pose& pose, int plate,
                               int info) const {
    DrawFrame(g, RESRODOVOVI_SEB_EDIT_NAMEPLATE, plate, at.x, at.y - 19);
    Player::Draw_shadow(g, at.x, at.y);
    // Only the figure hops. The shadow and the plate stay at the member's place, while the sweat
    // and the captain's mark follow y.
    const int y = at.y + DrawMember(g, member, at, pose);
    // The head reaches up to the plate's lower rim, so its words go on top to keep their descenders.
    DrawPlateInfo(g, member, at, info);
    DrawSweat(g, member, {at.x, y}, form_.frame_, pose.direct);
    if (member.Is_captainData()) DrawArt(g, RESRODOVOVI_IMG_CAPTAIN_MARK, at.x + 3, y - 21);
}

void LineUpScreen::DrawPlateInfo(Graphics& g, const PlayerData& member, Point at, int info) const {
    const int lvId = info == DEFFENCELV ? member.Get_lvParam_indexId() : PlayerData::LVPARAMIDX_BATTER;
    // Keeps mark and number centred together over the member: a level of 7 puts the mark at x - 9
    // and the digit at x + 1, a level of 12 puts them at x - 12 and x - 2.
    const int lvX = at.x - (member.Get_lv(lvId) < 10 ? 9 : 12);
    switch (info) {
        case NAME:
            return DrawText(g, member.GetName1(), at.x, at.y - 31,
                            {.color = WHITE, .size = 10, .fit = 36, .anchor = CENTER});
        case SCHOOLYEAR:
            return SubForm::Draw_schoolYear(g, at.x - 9, at.y - 32,
                                            member.paramI_[PlayerData::PARAMI_SCHOOLYEAR]);
        case BATTERLV:
            DrawArt(g, RESRODOVOVI_IMG_LEVEL_MARK, lvX, at.y - 28);
            return DrawNumber(g, DIGITS_LEVEL, member.Get_lv(lvId), lvX + 10, at.y - 30);
        case DEFFENCELV:
            SubForm::Draw_icon(g, lvX - 1, at.y - 31, SubForm::ICON_DEFFENCE_SPECIALTY,
                               member.Get_deffence_specialInfo(lvId));
            return member.Draw_deffenceLv(g, lvX + 10, at.y - 30, lvId, DIGITS_LEVEL, LEFT, 0, 0);
        case PHYSICAL:
            return UserData::Draw_meter(g, at.x - 4, at.y - 35, UserData::METERTYPE_PHYSICAL_MINI,
                                        member.Get_physicalRate(udat_.IsMatchForm()));
    }
}

std::string LineUpScreen::HelpText(const char* firstChoice, const char* secondChoice) const {
    if (helpMsgCnt_ > 0) return "入れ替えました";
    return step_.state == CHOOSE_FIRST ? firstChoice : secondChoice;
}

bool LineUpScreen::IsExchanging(int index) const {
    // The step must be tested too, because select1_ and select2_ keep their old values after an
    // exchange.
    return step_.state == EXCHANGE && (index == select1_ || index == select2_);
}

Vector<int> LineUpScreen::DrawingOrder() const {
    Vector<int> places;
    for (int i = 0; i < UserData::STARTMEMBER_NUM; ++i) places.Add(i);
    // Members on the move are drawn last and so pass over the others. With 2 and 5 exchanging, the
    // order is 0, 1, 3, 4, 6, 7, 8, 2, 5.
    std::stable_partition(places.begin(), places.end(), [this](int i) { return !IsExchanging(i); });
    return places;
}

int LineUpScreen::Exchanged(int from, int to, int moveTime) const {
    // The way ends before the exchange does, so that the members rest in their new places for a
    // moment. A moveTime of 9 gives 9 - 3 - 1 = 5 frames of travel: from 100 to 150, count 2
    // stands at 120. moveTime must be above 4, or the division has no positive divisor.
    const int time = moveTime - EDITORDERMOVETIME_LASTWAIT - 1;
    return from + (to - from) * std::min(step_.count, time) / time;
}

}  // namespace game
