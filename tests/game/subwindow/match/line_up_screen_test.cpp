#include "game/subwindow/core/sub_screen.h"
#include "game/subwindow/match/facing.h"
#include "game/subwindow/match/line_up_editor.h"
#include "tests/game/subwindow/match/match_window_fixture.h"

namespace game {
namespace {

constexpr int TO_FIELDING = 0, TO_ORDER = 1;
constexpr int SLIDE_TIME = 5;

class LineUp : public MatchWindowTest {
protected:
    LineUpEditor& OpenEditor(int type) {
        window = Open(type);
        return dynamic_cast<LineUpEditor&>(*window->GetScreen());
    }

    std::shared_ptr<SubForm> window;
};

TEST_F(LineUp, AnExchangeTakesLongerTheFurtherApartTheTwoAre) {
    const struct {
        int panel, first, second, updates;
    } cases[] = {{TO_ORDER, 0, 8, 14},
                 {TO_ORDER, 3, 4, 7},
                 {TO_FIELDING, 0, 1, 18},
                 {TO_FIELDING, 2, 4, 33},
                 {TO_FIELDING, 6, 8, 42}};
    OpenEditor(SubForm::TYPE_PLAYER_EDIT);
    for (const auto& c : cases) {
        const bool order = c.panel == TO_ORDER;
        const auto& changed = order ? udat.startMemberData_order_ : udat.startMemberData_deffence_;
        const auto& other = order ? udat.startMemberData_deffence_ : udat.startMemberData_order_;
        const auto before = changed, otherBefore = other;
        Choose(GameView::VALUE_EDIT_SELECT_TOP, c.panel);
        Wait(SLIDE_TIME);
        for (const int place : {c.first, c.second}) {
            Choose(order ? GameView::VALUE_EDIT_SELECT_ORDER : GameView::VALUE_EDIT_SELECT_DEFFENCE, place);
        }
        Wait(c.updates - 2);
        EXPECT_EQ(changed, before) << c.updates;
        Wait(1);
        EXPECT_EQ(changed[c.first], before[c.second]) << c.updates;
        EXPECT_EQ(changed[c.second], before[c.first]);
        EXPECT_EQ(other, otherBefore);
        Press({BACK});
        Wait(SLIDE_TIME);
    }
}

TEST_F(LineUp, BackCancelsTheFirstChoiceThenLeavesThePanelThenCloses) {
    LineUpEditor& editor = OpenEditor(SubForm::TYPE_PLAYER_EDIT);
    Choose(GameView::VALUE_EDIT_SELECT_TOP, TO_ORDER);
    Wait(SLIDE_TIME);
    Press({DECIDE, BACK});
    EXPECT_EQ(editor.GetEditState(), LineUpEditor::EDITSTATE_ORDER);
    Press({BACK});
    Wait(SLIDE_TIME);
    EXPECT_EQ(editor.GetEditState(), LineUpEditor::EDITSTATE_TOP);
    Press({BACK});
    EXPECT_EQ(TopType(), NO_WINDOW);
    EXPECT_EQ(window->result_, -1);
}

TEST_F(LineUp, InAMatchChangesWaitUntilBetweenPitches) {
    LineUpEditor& editor = OpenEditor(SubForm::TYPE_PLAYER_EDIT_FROM_MATCH);
    Press({DECIDE});
    EXPECT_EQ(editor.GetEditState(), LineUpEditor::EDITSTATE_TOP) << "the ball is in play";
    match.paramI_[Match::PARAMI_STEP] = Match::STEP_MAIN_P11_PITCHER_SETUP;
    Press({DECIDE});
    Wait(SLIDE_TIME);
    EXPECT_EQ(editor.GetEditState(), LineUpEditor::EDITSTATE_DEFFENCE);
}

TEST_F(LineUp, FromTheOverviewASubstituteBatsOrPitches) {
    LineUpEditor& editor = OpenEditor(SubForm::TYPE_PLAYER_EDIT_FROM_MATCH);
    PlayerData& hitter = AddStudent();
    PlayerData& reliever = AddStudent();
    udat.benchList_ = {&hitter, &reliever};
    Batting().paramI_[Team::PARAMI_BATTERCALL_INDEX] = 4;
    editor.Proc_edit_memberChange(LineUpEditor::EDITSTATE_TOP, 0, hitter);
    SetHalf(0, 1);
    editor.Proc_edit_memberChange(LineUpEditor::EDITSTATE_TOP, 0, reliever);

    EXPECT_EQ(udat.startMemberData_order_[4], &hitter);
    EXPECT_EQ(udat.Get_pitcherData(), &reliever);
    EXPECT_TRUE(udat.benchList_.Contains(&Member(4)) && udat.benchList_.Contains(&Member(0)));
    Press({BACK});
    EXPECT_EQ(window->result_, 1);
}

TEST_F(LineUp, ARunnerFacesTheWayHeGoes) {
    const struct {
        Point to;
        int direct;
    } cases[] = {{{0, 0}, Player::DIRECT_RIGHT},      {{0, -9}, Player::DIRECT_UP},
                 {{9, 9}, Player::DIRECT_DOWN_RIGHT}, {{-9, 1}, Player::DIRECT_LEFT},
                 {{-9, -9}, Player::DIRECT_UP_LEFT},  {{-1, -9}, Player::DIRECT_UP}};
    for (const auto& c : cases)
        EXPECT_EQ(Get_directFromPos({0, 0}, c.to), c.direct) << c.to.x << "," << c.to.y;
}

}  // namespace
}  // namespace game
