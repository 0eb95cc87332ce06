// The line-up editor's states, its keys, and the changes that it makes.
#include "game/subwindow/match/line_up_screen.h"

#include <algorithm>
#include <cstdlib>

#include "game/match/game_manager.h"
#include "game/state/club/event_data.h"
#include "game/subwindow/match/match_screens.h"
#include "game/world/game_util.h"

namespace game {
namespace {

using namespace match_kit;

// Counted down once per Update; a decision on a side panel ends it early.
constexpr int HELPMSG_TIME = 30;

/// Rows of the event table, of which a substitute says one.
struct Reactions {
    // The rows of one group must follow each other in the table, since only the first row and
    // their number are kept.
    int first;
    int count;
};

Reactions ReactionsOf(bool pitcher, bool inMatch) {
    if (inMatch) {
        return {pitcher ? AppData::EVENT_EDIT_MATCH_CHANGEMSG_PITCHER00
                        : AppData::EVENT_EDIT_MATCH_CHANGEMSG_BATTER00,
                3};
    }
    return {pitcher ? AppData::EVENT_EDIT_CHANGEMSG_PITCHER00 : AppData::EVENT_EDIT_CHANGEMSG_BATTER00, 5};
}

}  // namespace

void LineUpScreen::Init() {
    SubForm::Init_subWindowBack(SubForm::SUBWINDOWBACK_EDIT);
    Change_editState(EDITSTATE_TOP, false);
}

// Finds the cell that belongs to a touch kind: the choice of one of the three panels, or the
// overview's display. A kind of another screen gives null. The pointer leads into this object and
// lives no longer than it.
int* LineUpScreen::TouchCell(int kind) {
    for (Panel* panel : {&top_, &order_, &deffence_}) {
        if (kind == panel->touchKind) return &panel->select;
    }
    return kind == GameView::VALUE_EDIT_SELECT_TOP_DISP ? &top_.disp : nullptr;
}

void LineUpScreen::Change_editState(int state, bool move) {
    // A slide takes two calls: this one notes both ends and enters EDITSTATE_MOVE, and Update
    // calls again without `move` when the time is up. The step is left alone, which works because
    // GoBack leaves a panel only in CHOOSE_FIRST.
    if (move) {
        priMoveState_ = state_.state;
        afterMoveState_ = state;
    }
    state_.Enter(move ? EDITSTATE_MOVE : state);
    // The change key is blank during a slide, when Update returns before it looks at any key.
    form_.SetSoftLabel(AppData::softLabels_[move ? AppData::SOFT_NONE : AppData::SOFT_CHANGE],
                       AppData::softLabels_[AppData::SOFT_MODORU]);
}

void LineUpScreen::Update() {
    if (!InMatch()) RunTutorials();
    ++state_.count;
    ++step_.count;
    if (helpMsgCnt_ > 0) --helpMsgCnt_;
    if (formationJumpCnt_ > 0) --formationJumpCnt_;

    if (state_.state == EDITSTATE_MOVE) {
        if (state_.count >= EDITSTATEMOVE_TIME) Change_editState(afterMoveState_, false);
        return;
    }
    // Runs before the keys are read: once Exchange has put the step back to CHOOSE_FIRST, the same
    // frame can already take a new choice.
    if (step_.state == EXCHANGE) {
        const int time =
            state_.state == EDITSTATE_ORDER ? Get_editOrderMoveTime() : Get_editDeffenceMoveTime();
        if (step_.count >= time) Exchange();
    }

    // The keys hold still while members change places. Of the actions below, at most one happens
    // in a frame, and a decision goes before the others.
    if (step_.state != EXCHANGE) MoveChoiceByKeys(ShownPanel().select, ChoiceLines());
    if (DecidePressed()) {
        state_.state == EDITSTATE_TOP ? DecideOnTop() : DecideOnPanel();
    } else if (apdat_.IsPushSoftLabel(AppData::SOFT_CHANGE)) {
        ShownPanel().NextDisplay();
    } else if (BackPressed()) {
        GoBack();
    }
}

void LineUpScreen::RunTutorials() {
    if (form_.frame_ == 2) RunEventOnce(AppData::EVENT_INIT_EDIT_SUBWINDOW);
    if (state_.state == EDITSTATE_DEFFENCE) RunEventOnce(AppData::EVENT_INIT_EDIT_DEFFENCE);
    // The hint about low batting rates waits for an update in which RunEventOnce answers false for
    // the panel's introduction, so the two do not start together.
    if (state_.state == EDITSTATE_ORDER && !RunEventOnce(AppData::EVENT_INIT_EDIT_ORDER) &&
        udat_.Is_existStartMember_battingRateLow()) {
        RunEventOnce(AppData::EVENT_INIT_EDIT_ORDER_BATTINGRATE_LOW);
    }
}

void LineUpScreen::DecideOnTop() {
    // Outside a match this always passes. In a match it blocks everything on the overview, the
    // display change included, until a step that allows substitutions.
    if (!CanChange()) return;
    switch (top_.select) {
        case EDITTOP_SELECT_00_TO_DEFFENCE:
            deffence_.select = 0;
            return Change_editState(EDITSTATE_DEFFENCE, true);
        case EDITTOP_SELECT_01_TO_ORDER: order_.select = 0; return Change_editState(EDITSTATE_ORDER, true);
        case EDITTOP_SELECT_02_CHANGE_DISP: return top_.NextDisplay();
        case EDITTOP_SELECT_03_TO_PITCHER: return OpenBench();
        case EDITTOP_SELECT_04_CHANGE_FORMATION: return ChangeFormation();
        case EDITTOP_SELECT_05_ALLINFO: OpenWindow(form_, SubForm::TYPE_PLAYER_INFOALL); return;
    }
}

void LineUpScreen::DecideOnPanel() {
    // Cleared even when the press does nothing else, so that HelpText goes back to its prompt at
    // once.
    helpMsgCnt_ = 0;
    if (step_.state == EXCHANGE) return;
    const int choice = ShownPanel().select;
    if (choice == SELECT_DECIDE || choice == SELECT_DECIDE_TOPBAR) return GoBack();
    if (choice == SELECT_BENCH) return OpenBench();
    if (choice == SELECT_CHANGE_DISP) return ShownPanel().NextDisplay();
    // MemberAt gives null for numbers of 9 and above, so the buttons, which start at 10, fall
    // through to the tests below. An empty place cannot be chosen either.
    if (MemberAt(state_.state, choice)) return ChooseMember(choice);
    // select1_ remembers a place and not a member, so whatever could rearrange the line-up is shut
    // out once a first place is chosen.
    if (step_.state != CHOOSE_FIRST) return;
    if (choice == SELECT_RECOMMEND) udat_.Proc_setRecommandEdit();
    if (choice == SELECT_FORMATION) ChangeFormation();
    if (choice == SELECT_ALLINFO) OpenWindow(form_, SubForm::TYPE_PLAYER_INFOALL);
}

void LineUpScreen::ChooseMember(int index) {
    (step_.state == CHOOSE_FIRST ? select1_ : select2_) = index;
    // Relies on the order of Step: the first choice leads to CHOOSE_SECOND, the second to
    // EXCHANGE. DecideOnPanel returns early during an exchange, so this never steps past the end.
    step_.Next();
}

void LineUpScreen::GoBack() {
    if (state_.state == EDITSTATE_TOP) return Close();
    // The order of these two tests matters. The other way round, taking back a first choice would
    // set CHOOSE_FIRST and then leave the panel in the same press. During an exchange neither
    // applies.
    if (step_.state == CHOOSE_FIRST) Change_editState(EDITSTATE_TOP, true);
    if (step_.state == CHOOSE_SECOND) step_.Enter(CHOOSE_FIRST);
}

void LineUpScreen::Close() {
    SubForm::Finish_subWindowBack();
    if (InMatch()) {
        GameManager::GetInstance().Update_edit_changePosition_flag();
        form_.result_ = AppData::RESULT_OK;
    }
    PlayerData::Remove_newMark();
    // Stays last, after everything that still uses the form.
    form_.Pop();
}

void LineUpScreen::OpenBench() {
    const auto bench = std::make_shared<SubForm>(SubForm::TYPE_PLAYER_INFOALL_BENCH);
    bench->opener_ = AsWindow(form_.shared_from_this());
    bench->btmStr_ = SubForm::LT("変更する選手を選択してください。");
    form_.Push(bench);
}

void LineUpScreen::ChangeFormation() {
    udat_.Proc_formation_changeFormationIndex();
    formationJumpCnt_ = EDIT_FORMATION_JUMPTIME;
}

void LineUpScreen::Exchange() {
    // DecideOnPanel let only an occupied place become select1_, and the keys are still until the
    // exchange is over, so a member is expected here.
    PlayerData& member = Require(MemberAt(state_.state, select1_));
    if (state_.state == EDITSTATE_DEFFENCE) {
        // Each panel changes one of the two numbers and passes the other on as it was: the
        // fielding panel gives a new position, the order panel a new slot. Only the first member
        // is handed over; moving the second is left to Set_startMember.
        udat_.Set_startMember(&member, select2_, member.Get_order());
    } else {
        udat_.Set_startMember(&member, member.Get_deffenceId(), select2_);
    }
    FinishChange();
}

void LineUpScreen::Proc_edit_memberChange(int editState, int select1, PlayerData& bench_playerData) {
    const bool onTop = editState == EDITSTATE_TOP;
    // The overview has no chosen place, so there the featured member goes out and select1 is
    // ignored.
    const PlayerData* replaced = onTop ? FeaturedMember() : MemberAt(editState, select1);
    // Comes before the test for null, so that the editor returns to its first step even if there
    // is nobody to replace.
    FinishChange();
    if (!replaced) return;

    const Reactions reactions = ReactionsOf(onTop && !FeaturesBatter(), InMatch());
    const EventData& reaction = apdat_.eventData_[reactions.first + GameUtil::Random(reactions.count)];
    // The substitute takes over both the position and the batting slot of the member who leaves.
    udat_.Set_startMember(&bench_playerData, replaced->Get_deffenceId(), replaced->Get_order());
    apdat_.ExecuteScript(reaction.execsScript_, true, {}, {}, 0, SubForm::TALK_CHARATYPE_PLAYER,
                         bench_playerData.id_, SubForm::SPPROCTYPE_CHEER | SubForm::SPPROCTYPE_FACE_GLAD);
}

void LineUpScreen::FinishChange() {
    step_.Enter(CHOOSE_FIRST);
    helpMsgCnt_ = HELPMSG_TIME;
}

int LineUpScreen::Get_editOrderMoveTime() const {
    constexpr int START_TIME = 3;
    // The further apart the slots, the longer the way: slots 2 and 5 take 3 + 3 + 3 = 9 frames,
    // neighbours 7. Choosing the same slot twice counts as a distance of 1, which keeps the
    // divisor in Exchanged above zero.
    return std::max(std::abs(select1_ - select2_), 1) + START_TIME + EDITORDERMOVETIME_LASTWAIT;
}

bool LineUpScreen::IsEdit_matchChangePlayerOk() {
    const GameManager& match = GameManager::GetInstance();
    return match.IsStep(GameManager::STEP_MAIN_P02_BATTER_SETUP) ||
           match.IsStep(GameManager::STEP_MAIN_P03_DEFFENCE_SETUP) ||
           match.IsStep(GameManager::STEP_MAIN_P04_RUNNER_SETUP) ||
           match.IsStep(GameManager::STEP_MAIN_P11_PITCHER_SETUP);
}

bool LineUpScreen::FeaturesBatter() const {
    // InMatch is asked first, so outside a match the game manager is not consulted and the
    // overview features the pitcher.
    return InMatch() && GameManager::GetInstance().Get_inningTern(false) == AppData::DATA_USERTEAM;
}

PlayerData* LineUpScreen::FeaturedMember() const {
    return FeaturesBatter() ? udat_.Get_bataterData() : udat_.Get_pitcherData();
}

Vector<Vector<int>> LineUpScreen::ChoiceLines() const {
    // A button whose menu is still closed is not drawn.
    const auto isOpen = [&](int menu) { return udat_.Is_menuOpenFlag(menu, false); };
    Vector<Vector<int>> lines;
    const auto addLine = [&](Vector<int> line) {
        // Empty lines are dropped, so the keys cannot stop on a line without a choice. In a match
        // that allows no change, the overview ends up with no lines at all.
        if (!line.IsEmpty()) lines.Add(std::move(line));
    };
    if (state_.state == EDITSTATE_TOP) {
        Vector<int> panels;
        if (CanChange()) panels.Add(EDITTOP_SELECT_00_TO_DEFFENCE);
        if (!InMatch()) panels.Add(EDITTOP_SELECT_01_TO_ORDER);
        addLine(std::move(panels));
        if (!InMatch()) {
            Vector<int> buttons = {EDITTOP_SELECT_05_ALLINFO};
            if (isOpen(UserData::MENUOPENID_13_PLAYEREDIT_FORMATION))
                buttons.Add(EDITTOP_SELECT_04_CHANGE_FORMATION);
            addLine(std::move(buttons));
        }
        if (InMatch() && CanChange()) addLine({EDITTOP_SELECT_03_TO_PITCHER});
        return lines;
    }
    const auto members = [&](std::initializer_list<int> places) {
        Vector<int> line;
        for (const int place : places) {
            if (MemberAt(state_.state, place)) line.Add(place);
        }
        return line;
    };
    if (state_.state == EDITSTATE_ORDER) {
        for (int slot = 0; slot < UserData::STARTMEMBER_NUM; ++slot) addLine(members({slot}));
    } else {
        // The field from the outfield down to the catcher, left to right as it is seen.
        addLine(members({6, 7, 8}));
        // Not in numerical order: on the overview's field these stand at x = 40, 64, 139 and 161.
        addLine(members({4, 5, 3, 2}));
        addLine(members({0}));
        addLine(members({1}));
    }
    // Follows the buttons of DrawPanelOptions, from left to right. Update does not ask for lines
    // during an exchange, so the other branches serve CHOOSE_FIRST.
    if (step_.state == CHOOSE_SECOND) {
        addLine({SELECT_BENCH});
    } else if (InMatch()) {
        addLine({SELECT_ALLINFO});
    } else {
        Vector<int> buttons = {SELECT_ALLINFO};
        if (isOpen(UserData::MENUOPENID_13_PLAYEREDIT_FORMATION)) buttons.Add(SELECT_FORMATION);
        if (isOpen(UserData::MENUOPENID_12_PLAYEREDIT_RECOMMAND)) buttons.Add(SELECT_RECOMMEND);
        addLine(std::move(buttons));
    }
    return lines;
}

LineUpScreen::Panel& LineUpScreen::ShownPanel() {
    if (state_.state == EDITSTATE_ORDER) return order_;
    // During a slide this falls back to the overview's panel, but Update returns before it gets
    // here.
    return state_.state == EDITSTATE_DEFFENCE ? deffence_ : top_;
}

PlayerData* LineUpScreen::MemberAt(int editState, int index) const {
    // Callers pass raw choices, button numbers included, so the range is checked before either
    // array is read.
    if (index < 0 || index >= UserData::STARTMEMBER_NUM) return nullptr;
    if (editState == EDITSTATE_ORDER) return udat_.startMemberData_order_[index];
    return editState == EDITSTATE_DEFFENCE ? udat_.startMemberData_deffence_[index] : nullptr;
}

std::unique_ptr<SubScreen> MakeLineUpScreen(SubForm& form) {
    return std::make_unique<LineUpScreen>(form);
}

}  // namespace game
