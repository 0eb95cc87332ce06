/*
 * Drives the line-up editor by key presses and by direct calls of Proc_edit_memberChange, and
 * checks what becomes of the batting order, the fielding positions and the bench in udat. Choose
 * presses a button, Wait lets slides and exchanges run out, and the lists are then compared with
 * copies or with the players expected. The editor opens from the club or from a match, where the
 * half and the batter due settle who is replaced from the top panel. The last test checks facing
 * directions without a window.
 */
#include <algorithm>
#include <set>

#include "game/state/club/event_data.h"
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

    // Holding the form here keeps it alive after it has closed, so that result_ can still be read.
    std::shared_ptr<SubForm> window;
};

// After the second choice the exchange must land on an exact update: for places 0 and 8 of the
// order the list is still unchanged after 12 updates and swapped after the 13th. The two order
// cases differ by seven updates for seven more places of distance.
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
        // Copies, unlike the references above, and taken anew for each case because earlier
        // exchanges stay in the lists.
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

TEST_F(LineUp, TheArrowKeysAloneChangeTwoFieldersAndReachTheButtonsBelow) {
    OpenEditor(SubForm::TYPE_PLAYER_EDIT);
    const auto before = udat.startMemberData_deffence_;
    Press({DECIDE});
    Wait(SLIDE_TIME);
    // From the pitcher up to the infield's third base, round to first; up to left field, on to centre.
    Press({UP, LEFT, DECIDE, UP, RIGHT, DECIDE});
    // Longer than the 42 updates of the slowest exchange timed above, so the swap is over before
    // the lists are read.
    Wait(60);
    EXPECT_EQ(udat.startMemberData_deffence_[2], before[7]);
    EXPECT_EQ(udat.startMemberData_deffence_[7], before[2]);
    // Below the catcher the player list's button, alone while the formation and the recommendation are shut.
    Press({DOWN, DOWN, DOWN, DOWN, RIGHT, DECIDE});
    EXPECT_EQ(TopType(), SubForm::TYPE_PLAYER_INFOALL);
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
    // Closing without a change leaves -1; after a substitution the editor closes with 1.
    EXPECT_EQ(window->result_, -1);
}

// The same key is pressed at two steps of the match: the editor ignores it at first and enters the
// fielding panel once the pitcher is setting up.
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
    // In the batting half the top panel replaces the batter due, here place 4.
    Batting().paramI_[Team::PARAMI_BATTERCALL_INDEX] = 4;
    editor.Proc_edit_memberChange(LineUpEditor::EDITSTATE_TOP, 0, hitter);
    // With the half turned, the same state and choice replace the pitcher instead.
    SetHalf(0, 1);
    editor.Proc_edit_memberChange(LineUpEditor::EDITSTATE_TOP, 0, reliever);

    EXPECT_EQ(udat.startMemberData_order_[4], &hitter);
    EXPECT_EQ(udat.Get_pitcherData(), &reliever);
    EXPECT_TRUE(udat.benchList_.Contains(&Member(4)) && udat.benchList_.Contains(&Member(0)));
    Press({BACK});
    EXPECT_EQ(window->result_, 1);
}

// The match menu opens the editor as the coach's window does, and so applies what it changed: the pinch
// hitter bats in place of the batter due, not only when that place in the order next comes up.
TEST_F(LineUp, APinchHitterSentInFromTheMatchMenuBatsNow) {
    constexpr int TACTICS = 1;
    PlayerData& hitter = AddStudent();
    udat.benchList_ = {&hitter};
    match.paramI_[Match::PARAMI_STEP] = Match::STEP_MAIN_P11_PITCHER_SETUP;
    Open(SubForm::TYPE_MATCH_MENU);
    Choose(GameView::VALUE_SELECT, TACTICS);
    ASSERT_EQ(TopType(), SubForm::TYPE_PLAYER_EDIT_FROM_MATCH);
    // The menu opened this editor itself, so it is fetched from the top window; only OpenEditor
    // sets the fixture's own.
    auto& editor = dynamic_cast<LineUpEditor&>(*window_kit::TopWindow()->GetScreen());
    editor.Proc_edit_memberChange(LineUpEditor::EDITSTATE_TOP, 0, hitter);
    Press({BACK});
    ASSERT_EQ(TopType(), SubForm::TYPE_MATCH_MENU);
    // The change has to reach the batter within one update of the menu being on top again.
    Wait(1);
    EXPECT_EQ(Batter().GetPlayerData(), &hitter);
}

TEST_F(LineUp, ASubstituteTakesThePlacesOfTheOneHeReplacesAndSaysALineOfHisOwnKind) {
    using E = LineUpEditor;
    // Each reaction pays its own row number, so that the money tells which one ran.
    for (int row = AppData::EVENT_EDIT_CHANGEMSG_BATTER00;
         row < AppData::EVENT_EDIT_MATCH_CHANGEMSG_PITCHER00 + 3; ++row) {
        apdat.eventData_[row].execsScript_ = {{EventData::SCR_MONEY, row}};
    }
    constexpr int UP_NEXT = 4;
    // With the order shifted by three below, the batter due at place 4 is Member(7), so mixing up
    // places and positions would be noticed.
    Batting().paramI_[Team::PARAMI_BATTERCALL_INDEX] = UP_NEXT;
    // Nobody bats in the place of the number of his position.
    for (int place = 0; place < UserData::STARTMEMBER_NUM; ++place)
        udat.startMemberData_order_[place] = &Member((place + 3) % UserData::STARTMEMBER_NUM);
    constexpr bool ORDER = true, FIELD = false;
    // The select1 value counts in the order and fielding panels only. From the top panel the 5 is
    // ignored: outside a match the pitcher at position 0 goes out, in a match the batter due in
    // half 0 or the pitcher in half 1. Reactions start at row 48 outside a match and 58 in one,
    // but at 53 and 61 for a pitcher replaced from the top panel.
    const struct {
        int type, editState, select1, half;
        bool byOrder;
        int place;           ///< Of the one replaced; -1 for none.
        int firstRow, rows;  ///< The reactions that may run.
    } cases[] = {
        {SubForm::TYPE_PLAYER_EDIT, E::EDITSTATE_ORDER, 6, 0, ORDER, 6, 48, 5},
        {SubForm::TYPE_PLAYER_EDIT, E::EDITSTATE_DEFFENCE, 2, 0, FIELD, 2, 48, 5},
        {SubForm::TYPE_PLAYER_EDIT, E::EDITSTATE_TOP, 5, 0, FIELD, 0, 53, 5},
        {SubForm::TYPE_PLAYER_EDIT_FROM_MATCH, E::EDITSTATE_ORDER, 7, 0, ORDER, 7, 58, 3},
        {SubForm::TYPE_PLAYER_EDIT_FROM_MATCH, E::EDITSTATE_DEFFENCE, 1, 1, FIELD, 1, 58, 3},
        {SubForm::TYPE_PLAYER_EDIT_FROM_MATCH, E::EDITSTATE_TOP, 5, 0, ORDER, UP_NEXT, 58, 3},
        {SubForm::TYPE_PLAYER_EDIT_FROM_MATCH, E::EDITSTATE_TOP, 5, 1, FIELD, 0, 61, 3},
        {SubForm::TYPE_PLAYER_EDIT, E::EDITSTATE_MOVE, 3, 0, FIELD, -1, 0, 0},
    };
    for (const auto& c : cases) {
        // Copies from before the change, since the live lists will hold the substitute where the
        // replaced player stood.
        const auto order = udat.startMemberData_order_;
        const auto field = udat.startMemberData_deffence_;
        PlayerData& substitute = AddStudent();
        udat.benchList_ = {&substitute};
        SetHalf(0, c.half);
        LineUpEditor& editor = OpenEditor(c.type);
        const int64_t money = Money();
        editor.Proc_edit_memberChange(c.editState, c.select1, substitute);
        // EDITSTATE_MOVE replaces nobody, so neither the lists nor the money may change.
        if (c.place < 0) {
            EXPECT_EQ(Money(), money) << &c - cases;
            EXPECT_EQ(udat.startMemberData_order_, order) << &c - cases;
            EXPECT_EQ(udat.startMemberData_deffence_, field) << &c - cases;
        } else {
            PlayerData* replaced = (c.byOrder ? order : field)[c.place];
            const int slot = static_cast<int>(std::ranges::find(order, replaced) - order.begin());
            const int position = static_cast<int>(std::ranges::find(field, replaced) - field.begin());
            EXPECT_EQ(udat.startMemberData_order_[slot], &substitute) << &c - cases;
            EXPECT_EQ(udat.startMemberData_deffence_[position], &substitute) << &c - cases;
            EXPECT_EQ(udat.benchList_, Vector<PlayerData*>{replaced}) << &c - cases;
            // The same call again changes nobody, but the substitute speaks again.
            std::set<int64_t> rows{Money() - money};
            // With the first call this makes 101 draws. If five reactions are equally likely, the
            // chance of missing one is about one in a billion, and a row outside the expected
            // range fails the comparison too.
            for (int again = 0; again < 100; ++again) {
                const int64_t paid = Money();
                editor.Proc_edit_memberChange(c.editState, c.select1, substitute);
                rows.insert(Money() - paid);
            }
            std::set<int64_t> expected;
            for (int row = c.firstRow; row < c.firstRow + c.rows; ++row) expected.insert(row);
            EXPECT_EQ(rows, expected) << &c - cases;
            // The one replaced comes back for the next case.
            udat.Set_startMember(replaced, position, slot);
        }
        forms.formStack_.SetSize(forms.GetFormsNum() - 1);
    }
}

TEST_F(LineUp, TheBenchListChangesTheChosenPositionAndTheCursorStaysOnIt) {
    PlayerData& substitute = AddStudent();
    udat.playerDataList_.Add(&substitute);
    udat.benchList_ = {&substitute};
    constexpr int THIRD_BASE = 4, TO_BENCH = 12;
    LineUpEditor& editor = OpenEditor(SubForm::TYPE_PLAYER_EDIT);
    Choose(GameView::VALUE_EDIT_SELECT_TOP, TO_FIELDING);
    Wait(SLIDE_TIME);
    Choose(GameView::VALUE_EDIT_SELECT_DEFFENCE, THIRD_BASE);
    Choose(GameView::VALUE_EDIT_SELECT_DEFFENCE, TO_BENCH);
    ASSERT_EQ(TopType(), SubForm::TYPE_PLAYER_INFOALL_BENCH);
    Press({DECIDE});
    Wait(1);
    ASSERT_EQ(TopType(), SubForm::TYPE_PLAYER_EDIT);
    EXPECT_EQ(udat.startMemberData_deffence_[THIRD_BASE], &substitute);
    // He also takes over the batting place, which has the same index 4 because nobody has
    // reordered the line-up here.
    EXPECT_EQ(udat.startMemberData_order_[THIRD_BASE], &substitute);
    EXPECT_EQ(udat.benchList_, Vector<PlayerData*>{&Member(THIRD_BASE)});
    EXPECT_EQ(editor.GetEditState(), LineUpEditor::EDITSTATE_DEFFENCE);
    // The cursor has come back from the bench button to third base: a decide chooses him.
    Press({DECIDE});
    // On the bench button this decide would have opened the bench list a second time.
    EXPECT_EQ(TopType(), SubForm::TYPE_PLAYER_EDIT);
    EXPECT_EQ(editor.GetFirstChoice(), THIRD_BASE);
}

// Screen y grows downwards, so a negative y is up. A slight slope still counts as straight: 1 left
// and 9 up gives up. Equal distances give a diagonal, and no distance at all gives right.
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
