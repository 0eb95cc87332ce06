// The player list, the cards and the settings that they lead to.
#include <algorithm>
#include <array>
#include <functional>

#include "framework/app/fep_panel.h"
#include "framework/text/language.h"
#include "game/state/facilities/dormitory_meal_data.h"
#include "game/subwindow/players/student_marks.h"
#include "platform/overlay.h"
#include "tests/game/subwindow/players/player_window_fixture.h"
#include "tests/support/platform/value_scope.h"

namespace game {
namespace {

using framework::Language;
using MemberWindows = PlayerWindowTest;

// Pins the order of ties, which is neither stable nor simply reversed. For 1, 2, 2 a stable sort
// would give members 1, 2, 0, but 2, 1, 0 is expected; for 3, 1, 3, 2 the tied members 0 and 2
// keep their order. Replacing the sort with a standard one would break this.
TEST_F(MemberWindows, SortingExchangesEqualValuesInItsOwnWay) {
    const struct {
        Vector<int> homeRuns, order;
    } cases[] = {{{1, 2, 2}, {2, 1, 0}}, {{3, 1, 3, 2}, {0, 2, 3, 1}}, {{}, {}}};
    for (const auto& c : cases) {
        Vector<PlayerData*> list;
        for (const int homeRuns : c.homeRuns) {
            // The size before the addition is the index of the next member, so the figures go to
            // members 0, 1, 2 and so on.
            list.Add(members[list.Size()]);
            list.LastElement()->Set_allRecord(PlayerData::ALLRECORD_BATTER_HOMERUNNUM, homeRuns);
        }
        SubForm::Sort_playerList(list, SubForm::SORTID_BATTER_HR);
        for (int i = 0; i < list.Size(); ++i) EXPECT_EQ(list[i]->id_, c.order[i]);
    }
}

TEST_F(MemberWindows, EachKeySortsByItsOwnValueHighestFirst) {
    using P = PlayerData;
    const auto level = [](int index) {
        return [index](P& student, int v) { student.lvParam_[index][P::LVPARAMIDX2_LV] = v; };
    };
    const struct {
        int key;
        std::function<void(P&, int)> give;
    } keys[] = {
        {SubForm::SORTID_SCHOOLYEAR, [](P& student, int v) { student.paramI_[P::PARAMI_SCHOOLYEAR] = v; }},
        {SubForm::SORTID_LV_BATTER, level(P::LVPARAMIDX_BATTER)},
        {SubForm::SORTID_BATTER_BATTINGRATE,
         [](P& student, int v) {
             // With at-bats fixed at 100, v hits make an average of v hundredths, so the averages
             // rank as the values do.
             student.Set_allRecord(P::ALLRECORD_BATTER_BATTINGNUM, 100);
             student.Set_allRecord(P::ALLRECORD_BATTER_HITNUM, v);
         }},
        {SubForm::SORTID_BATTER_HR,
         [](P& student, int v) { student.Set_allRecord(P::ALLRECORD_BATTER_HOMERUNNUM, v); }},
        {SubForm::SORTID_LV_DE_PITCHER, level(P::LVPARAMIDX_DE_PITCHER)},
        {SubForm::SORTID_LV_DE_CATCHER, level(P::LVPARAMIDX_DE_CATCHER)},
        {SubForm::SORTID_LV_DE_INFIELD, level(P::LVPARAMIDX_DE_INFIELD)},
        {SubForm::SORTID_LV_DE_OUTFIELD, level(P::LVPARAMIDX_DE_OUTFIELD)},
        {SubForm::SORTID_PHYSICAL,
         [](P& student, int v) { student.Add_paramStatus(P::PARAM_STATUS_00_STAMINA, 10 * v); }},
        {SubForm::SORTID_CLEVER,
         [](P& student, int v) { student.Add_paramStatus(P::PARAM_STATUS_07_CLEVER, 10 * v); }},
    };
    // Each key orders the same five members differently, so that a key read as another shows.
    std::array<int, 5> values = {1, 2, 3, 4, 5};
    for (const auto& k : keys) {
        // Ten keys at 11 steps each make 110 steps, fewer than the 120 orders of five values, so
        // no order comes twice. The first key gets 1, 3, 5, 4, 2. What earlier keys gave stays on
        // the members, so reading one of those by mistake gives another order.
        for (int i = 0; i < 11; ++i) std::ranges::next_permutation(values);
        Vector<PlayerData*> list;
        for (int i = 0; i < 5; ++i) {
            list.Add(members[i]);
            k.give(*members[i], values[i]);
        }
        Vector<PlayerData*> expected;
        // Looks up who holds 5, then 4, down to 1. For 1, 3, 5, 4, 2 that is members 2, 3, 1, 4,
        // 0.
        for (int v = 5; v >= 1; --v)
            expected.Add(list[static_cast<int>(std::ranges::find(values, v) - values.begin())]);
        SubForm::Sort_playerList(list, k.key);
        EXPECT_EQ(list, expected) << k.key;
    }
}

TEST_F(MemberWindows, AveragesThatShareTheirThousandthsAreEqual) {
    // .2995 and .2999 are both 299 thousandths, so the list keeps them as they came.
    Vector<PlayerData*> list{members[0], members[1]};
    // The slightly higher average goes to the second member, so a sort on the exact values would
    // swap the two and fail the test.
    for (const auto& [member, hits] : {std::pair{members[0], 2995}, {members[1], 2999}}) {
        member->Set_allRecord(PlayerData::ALLRECORD_BATTER_BATTINGNUM, 10000);
        member->Set_allRecord(PlayerData::ALLRECORD_BATTER_HITNUM, hits);
    }
    SubForm::Sort_playerList(list, SubForm::SORTID_BATTER_BATTINGRATE);
    EXPECT_EQ(list, (Vector<PlayerData*>{members[0], members[1]}));
}

// The ten records all hold different values, so a figure that reads its neighbour's record gives a
// wrong number. The average is derived from two of them: 10 hits in 40 at-bats make 0.25.
TEST_F(MemberWindows, EachCareerFigureReadsItsOwnRecord) {
    using player_kit::Record;
    PlayerData& student = *members[0];
    const struct {
        int record, value;
    } records[] = {
        {PlayerData::ALLRECORD_BATTER_BATTINGNUM, 40},     {PlayerData::ALLRECORD_BATTER_HITNUM, 10},
        {PlayerData::ALLRECORD_BATTER_HOMERUNNUM, 3},      {PlayerData::ALLRECORD_BATTER_GETSCORE, 5},
        {PlayerData::ALLRECORD_PITCHER_OUTNUM, 29},        {PlayerData::ALLRECORD_PITCHER_ENEMYSCORENUM, 6},
        {PlayerData::ALLRECORD_PITCHER_WINNUM, 7},         {PlayerData::ALLRECORD_PITCHER_LOSENUM, 2},
        {PlayerData::ALLRECORD_PITCHER_STRIKE3OUTNUM, 11}, {PlayerData::ALLRECORD_PITCHER_FOURBALLNUM, 4}};
    for (const auto& r : records) student.Set_allRecord(r.record, r.value);
    // Innings are whole ones: 29 outs make 9; the earned runs are per nine innings of 27 outs.
    const struct {
        // The expected earned runs are worked out in floating point, 6 * 27 / 29 or about 5.59;
        // whole-number division would give 5.
        Record::Kind kind;
        float value;
    } figures[] = {{Record::AVERAGE, 0.25f}, {Record::HOME_RUNS, 3},
                   {Record::RUNS, 5},        {Record::EARNED_RUNS, 6 * 27 / 29.f},
                   {Record::WINS, 7},        {Record::LOSSES, 2},
                   {Record::INNINGS, 9},     {Record::STRIKEOUTS, 11},
                   {Record::WALKS, 4}};
    for (const auto& f : figures) EXPECT_FLOAT_EQ(Record::Of(student, f.kind), f.value) << f.kind;
}

// The list goes in mixed, with a bench player first. Members 1 and 4 must come out in batting
// order, then the bench with its third-year ahead, although that player was added last.
TEST_F(MemberWindows, TheBattingOrderComesBeforeTheBenchBySeniority) {
    const Vector<PlayerData*> bench = AddMembers(2);
    bench[1]->paramI_[PlayerData::PARAMI_SCHOOLYEAR] = 3;
    Vector<PlayerData*> list{bench[0], members[4], bench[1], members[1]};
    SubForm::Sort_playerList(list, SubForm::SORTID_ORDER);
    EXPECT_EQ(list, (Vector<PlayerData*>{members[1], members[4], bench[1], bench[0]}));
}

// The one home run puts member 5 at the head of the list, so choosing row 0 afterwards must open
// that member's card. The sort key is passed to Choose as a row index, which ties the sort
// screen's rows to the numbering of the SORTID constants.
TEST_F(MemberWindows, TheListFollowsTheKeyChosenOnTheSortScreen) {
    members[5]->Set_allRecord(PlayerData::ALLRECORD_BATTER_HOMERUNNUM, 1);
    Open(SubForm::TYPE_PLAYER_INFOALL);
    Press({Canvas::KEY_SOFT3});
    Choose(SubForm::SORTID_BATTER_HR);
    Choose(0);
    ASSERT_EQ(TopType(), SubForm::TYPE_PLAYER_INFO);
    EXPECT_EQ(window_kit::TopWindow()->playerData_, members[5]);
}

// The fixture's club has nine players and a single manager, so these windows find nothing to offer
// and are gone after one step. The manager window stays open once a second manager exists, as the
// succession test below relies on.
TEST_F(MemberWindows, WindowsWithNothingToShowCloseAtOnce) {
    for (const int type : {SubForm::TYPE_PLAYER_INFOALL_BENCH, SubForm::TYPE_ITEM_PLAYER_LIST,
                           SubForm::TYPE_PLAYER_INFO_MANAGER_SELECT, SubForm::TYPE_SPECIALCONNER_DICTIONARY,
                           SubForm::TYPE_FORMULA_WITHDRAWALCLUB}) {
        Open(type);
        Wait(1);
        ASSERT_EQ(TopType(), NO_WINDOW) << type;
    }
    EXPECT_TRUE(apdat.CheckAlreadyEvent(AppData::EVENT_NOT_BENCHMEMBER));
    EXPECT_TRUE(apdat.CheckAlreadyEvent(AppData::EVENT_NOT_HAVEITEM));
}

TEST_F(MemberWindows, NoOrdersCanBeGivenDuringAMatch) {
    // A waiting window stands in for the editor beneath the card. Keeping the pointer lets the
    // test change its type while the card stays on top, so the same key press is tried in both
    // situations.
    const auto editor = Open(SubForm::MakeWait(0));
    Open(SubForm::TYPE_PLAYER_INFO);
    editor->type_ = SubForm::TYPE_PLAYER_EDIT_FROM_MATCH;
    Press({DECIDE});
    EXPECT_EQ(TopType(), SubForm::TYPE_PLAYER_INFO);
    editor->type_ = SubForm::TYPE_PLAYER_EDIT;
    Press({DECIDE});
    EXPECT_EQ(TopType(), SubForm::TYPE_PLAYER_INFODIRECT);
}

// The value set here must survive 60 steps and change on the 61st, which pins the limit from both
// sides.
TEST_F(MemberWindows, APitchKeepsItsNameForThreeSeconds) {
    const auto card = Open(SubForm::TYPE_PLAYER_INFO);
    card->value1_ = 0;
    Wait(60);
    EXPECT_EQ(card->value1_, 0);
    Wait(1);
    EXPECT_NE(card->value1_, 0);
}

TEST_F(MemberWindows, BackingOutUndoesANewName) {
    const struct {
        int key;
        const char* kept;
    } cases[] = {{BACK, "Old"}, {DECIDE, "New"}};
    for (const auto& c : cases) {
        members[0]->name1_ = "Old";
        const auto window = std::make_shared<SubForm>(SubForm::TYPE_PLAYER_CHANGE_NAME);
        // The player must be set before the window opens, and the old name before that, since
        // backing out has to bring that name back.
        window->playerData_ = members[0];
        Open(window);
        members[0]->name1_ = "New";
        // UP leaves the name's row first, so that DECIDE confirms the window instead of starting
        // to edit the name. With BACK the move makes no difference.
        Press({UP, c.key});
        EXPECT_EQ(members[0]->name1_, c.kept);
    }
}

TEST_F(MemberWindows, ANameTakenBackUnchangedKeepsTheBytesOfAGameSavedInTheOtherLanguage) {
    // Each entry pairs a Japanese spelling with its reading, separated by a tab. The cases below
    // use the pairs in both directions.
    apdat.nameReadings_.Load({"大空\tOzora", "球児\tKyujirou"});
    // In the first two cases the typed family name is the stored one's counterpart in the current
    // language, so the stored bytes stay. In the third, "Sora" is really new and is stored with a
    // trailing \b, while the untouched given name keeps its bytes.
    const struct {
        int language;
        const char *family, *given, *typed, *family_kept, *given_kept;
    } cases[] = {
        // "Kyujirou" is longer than a name typed in English may be, and is not refused for it.
        {Language::ENGLISH, "大空", "球児", "Ozora", "大空", "球児"},
        {Language::JAPANESE, "Ozora", "Kyujirou", "大空", "Ozora", "Kyujirou"},
        {Language::ENGLISH, "大空", "球児", "Sora", "Sora\b", "球児"},
    };
    for (const auto& c : cases) {
        const test::ValueScope<std::atomic<int>> language(Language::language_, c.language);
        members[0]->name1_ = c.family;
        members[0]->name2_ = c.given;
        const auto window = std::make_shared<SubForm>(SubForm::TYPE_PLAYER_CHANGE_NAME);
        window->playerData_ = members[0];
        Open(window);
        // Read after the language is set, so this is the given name as the player would see it,
        // and typing it back counts as no change.
        const std::string given = members[0]->GetName2();
        for (const std::string& typed : {std::string(c.typed), given}) {
            // DECIDE opens the text panel, the overlay supplies the text, and the panel's update
            // takes it in. DOWN then moves to the next row; after both names the selection rests
            // on the confirming row, which the last DECIDE presses.
            Press({DECIDE});
            ASSERT_TRUE(platform::Overlay::TypeAndConfirm(typed));
            Require(framework::FepPanel::Current()).Update();
            Press({DOWN});
        }
        Press({DECIDE});
        EXPECT_EQ(TopType(), NO_WINDOW) << c.typed;
        EXPECT_EQ(members[0]->name1_, c.family_kept) << c.typed;
        EXPECT_EQ(members[0]->name2_, c.given_kept) << c.typed;
    }
}

// A second manager gives the window someone to offer. BACK must not close it, and DECIDE must
// install that very row, compared by address, and reset the manager's wins from 7 to 0.
TEST_F(MemberWindows, ASuccessorMustBeChosenAndStartsWithACleanRecord) {
    ManagerData& successor = AddRow(apdat.managerData_);
    successor.dormitoryMealDatas_ = {AddRow(apdat.dormitoryMealData_).id_};
    udat.paramI_[UserData::PARAMI_TEAM_WINNUM_MANAGER] = 7;
    Open(SubForm::TYPE_PLAYER_INFO_MANAGER_SELECT);
    Press({BACK});
    ASSERT_EQ(TopType(), SubForm::TYPE_PLAYER_INFO_MANAGER_SELECT);
    Press({DECIDE});
    EXPECT_EQ(&udat.Get_managerData(), &successor);
    EXPECT_EQ(udat.paramI_[UserData::PARAMI_TEAM_WINNUM_MANAGER], 0);
}

// Formation index 1 goes with the B setting. Backing out leaves B at 0; confirming through DONE
// stores 2 there, and A must stay 0 to show that the other formation was not written.
TEST_F(MemberWindows, LineUpEmphasisIsStoredForTheCurrentFormationOnlyWhenConfirmed) {
    constexpr int LEAST_DEFENCE = 5, DONE = 10;
    udat.paramI_[UserData::PARAMI_FORMATION_INDEX] = 1;
    Open(SubForm::TYPE_RECOMMAND_EDIT);
    Choose(LEAST_DEFENCE);
    Press({BACK});
    EXPECT_EQ(udat.paramI_[UserData::PARAMI_FORMATION_W_DEFFENCE_B], 0);

    Open(SubForm::TYPE_RECOMMAND_EDIT);
    Choose(LEAST_DEFENCE);
    Choose(DONE);
    EXPECT_EQ(udat.paramI_[UserData::PARAMI_FORMATION_W_DEFFENCE_B], 2);
    EXPECT_EQ(udat.paramI_[UserData::PARAMI_FORMATION_W_DEFFENCE_A], 0);
}

// Both settings wrap round. The amount runs from 0 to 4, so RIGHT takes 4 to 0 and LEFT takes 0 to
// 4; the policy runs from 0 to 3, so LEFT takes 0 to 3. UP and DOWN only move between the two.
TEST_F(MemberWindows, ThePolicysArrowKeysChooseASettingAndTurnIt) {
    udat.Set_practice_amountLv(2);
    udat.Set_practice_pollicyId(0);
    const auto window = Open(SubForm::TYPE_PRACTICE_POLICY);
    const struct {
        int key, amount, policy;
    } presses[] = {{RIGHT, 3, 0}, {RIGHT, 4, 0}, {RIGHT, 0, 0}, {DOWN, 0, 0},
                   {LEFT, 0, 3},  {RIGHT, 0, 0}, {UP, 0, 0},    {LEFT, 4, 0}};
    for (const auto& press : presses) {
        Press({press.key});
        EXPECT_EQ(udat.Get_practice_amountLv(), press.amount) << &press - presses;
        EXPECT_EQ(udat.Get_practice_policyId(), press.policy) << &press - presses;
    }
    // A tap on an arrow sets the level and clicks its key in the same frame: one step, not two.
    window->page_ = 0;
    // The amount stood at 4 and the tap has already put it at 0; counting the key as well would
    // make it 1.
    Press({RIGHT});
    EXPECT_EQ(udat.Get_practice_amountLv(), 0);
}

// Here page_ carries the amount and page2_ the policy, and a change takes effect within a step.
// The policy goes to 1 and back, so on leaving only the amount differs and one message is due.
// Messages are cleared before BACK so that earlier ones are not counted. Unlike the name window,
// BACK keeps the new settings.
TEST_F(MemberWindows, ThePolicyAnnouncesOnlyWhatEndedUpDifferent) {
    const auto window = Open(SubForm::TYPE_PRACTICE_POLICY);
    window->page_ = 4;
    window->page2_ = 1;
    Wait(1);
    EXPECT_EQ(udat.Get_practice_policyId(), 1);
    EXPECT_TRUE(apdat.CheckAlreadyEvent(AppData::EVENT_INIT_SUBWINDOW_PRACTICEGROUND_INFO_LVMAX));
    window->page2_ = 0;
    apdat.ClearPopupMessages();
    Press({BACK});
    EXPECT_EQ(udat.Get_practice_amountLv(), 4);
    EXPECT_EQ(apdat.popupMessages_.Size(), 1);
}

}  // namespace
}  // namespace game
