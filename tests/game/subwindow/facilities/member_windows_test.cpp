// Giving items to a member, and setting their skills.
#include "game/state/club/event_data.h"
#include "game/subwindow/facilities/facility_kit.h"
#include "tests/support/game/counted_sound.h"
#include "tests/support/game/student_fixture.h"
#include "tests/support/game/window_driver.h"

namespace game {
namespace {

// Opens the windows that give items to a member or place his skills, presses keys in them, and
// reads back the stock, the member's figures and the event counters. The item tests start either
// at the grid, where counts are chosen and confirmed, or directly at the use itself with the
// number already set. Confirming in the grid opens one use for each chosen kind, and the member's
// gains are written when a finished use is confirmed. The number in use and the sum chosen are
// static in SubForm, so they are shared by all windows rather than kept in one.
class MemberWindows : public WindowDriver<StudentTest> {
protected:
    // The counters are indexed by event id, so the rows come first and the counters are then sized
    // to match them.
    MemberWindows() {
        while (apdat.eventData_.Size() <= AppData::EVENT_INIT_SUBWINDOW_ITEM_SELECT) AddRow(apdat.eventData_);
        apdat.eventNum_ = Vector<int>::Filled(apdat.eventData_.Size());
    }

    // The member and the item are set before the window is opened, so they are in place from its
    // first step.
    void OpenOnMember(int type) {
        const auto window = std::make_shared<SubForm>(type);
        window->playerData_ = &member;
        window->itemData_ = &item;
        Open(window);
    }

    // Each call makes a new skill row, so repeated calls return different ids. Callers fill the
    // slots themselves afterwards, which decides which learnt skills count as placed.
    int Learn() {
        const int id = AddSkill(SkillData::EFFTYPE_BATTER_HITS_MACHINE, 100).id_;
        member.Learn_skill(id);
        return id;
    }

    PlayerData& member = AddStudent();
    // The tests go on using this reference after adding rows, so the table has to keep its rows in
    // place as it grows.
    ItemData& item = apdat.itemData_[1];
};

TEST_F(MemberWindows, ChosenKindsLeaveTheStockOneAfterAnother) {
    ItemData& second = AddRow(apdat.itemData_);
    item.paramI_[ItemData::PARAMI_HAVENUM] = 3;
    second.paramI_[ItemData::PARAMI_HAVENUM] = 2;
    PlayerData& receiver = *AddMembers(1).FirstElement();
    const auto choice = std::make_shared<SubForm>(SubForm::TYPE_ITEM_SELECT);
    choice->playerData_ = &receiver;
    Open(choice);
    // The grid has not been drawn, so its cells are measured from the view's corner.
    const auto press = [&](int cell, int x, int times) {
        // The cell and the touch point are written directly instead of being touched. Within a
        // cell the x picks the half: in the first cell 100 raises the count and 70 lowers it, and
        // in the second 160 raises it.
        choice->select_ = cell;
        GameView::GetInstance().touchOn_x_ = x;
        GameView::GetInstance().touchOn_y_ = 90;
        for (int i = 0; i < times; ++i) Press({DECIDE});
    };
    // Only 3 of the first kind are held, so four presses leave its count at 3; one lowering and
    // one raising bring it back there. With 2 of the second kind the sum is 5.
    press(0, 100, 4);
    press(0, 70, 1);
    press(0, 100, 1);
    press(1, 160, 2);
    press(facility_kit::SELECTID_BUTTON, 0, 1);
    EXPECT_EQ(SubForm::itemUseSum_, 5);
    EXPECT_EQ(item.paramI_[ItemData::PARAMI_HAVENUM], 0);
    EXPECT_EQ(second.paramI_[ItemData::PARAMI_HAVENUM], 2) << "taken only when its own use opens";

    // Each use needs its wait to run out and then one press to close it. The first press brings up
    // the use of the second kind, the second one returns to the grid.
    for (int use = 0; use < 2; ++use) {
        Wait(200);
        Press({DECIDE});
    }
    EXPECT_EQ(window_kit::TopWindow(), choice);
    EXPECT_EQ(second.paramI_[ItemData::PARAMI_HAVENUM], 0);
    EXPECT_EQ(receiver.paramI_[PlayerData::PARAMI_RECENT_ITEMUSENUM_MONTH1], 2) << "once a kind";
    // This figure counts units, 3 + 2, where the member's monthly figure above rises once for each
    // kind.
    EXPECT_EQ(udat.paramI_[UserData::PARAMI_ITEMUSE_NUM], 5);
}

// An item newly got keeps its new and got marks while the window stays open, through a use of it; leaving
// the window with Back takes them from every item.
TEST_F(MemberWindows, AnItemsNewMarkStaysThroughAUseAndGoesWithBack) {
    ItemData& other = AddRow(apdat.itemData_);
    // Both items are marked but only the first is used, so the second shows that Back also clears
    // items that were left alone.
    for (ItemData* got : {&item, &other}) {
        got->new_ = true;
        got->paramI_[ItemData::PARAMI_GETINFO] = 1;
        got->paramI_[ItemData::PARAMI_HAVENUM] = 2;
    }
    const auto choice = std::make_shared<SubForm>(SubForm::TYPE_ITEM_SELECT);
    choice->playerData_ = AddMembers(1).FirstElement();
    Open(choice);
    // One press on the raising half chooses a single unit, and the button then starts its use, so
    // the stock goes from 2 to 1.
    choice->select_ = 0;
    GameView::GetInstance().touchOn_x_ = 100;
    GameView::GetInstance().touchOn_y_ = 90;
    Press({DECIDE});
    choice->select_ = facility_kit::SELECTID_BUTTON;
    Press({DECIDE});
    Wait(200);
    Press({DECIDE});
    ASSERT_EQ(window_kit::TopWindow(), choice);
    EXPECT_EQ(item.paramI_[ItemData::PARAMI_HAVENUM], 1) << "one used";
    EXPECT_TRUE(item.new_);
    EXPECT_EQ(item.paramI_[ItemData::PARAMI_GETINFO], 1);
    Press({BACK});
    for (const ItemData* got : {&item, &other}) {
        EXPECT_FALSE(got->new_);
        EXPECT_EQ(got->paramI_[ItemData::PARAMI_GETINFO], 0);
    }
}

TEST_F(MemberWindows, TheArrowKeysWalkTheGridOfItemsToItsLastAndScrollWithIt) {
    // Items of which none are held take no cell, so emptying the stock leaves the grid to the ten
    // added below.
    for (ItemData& held : apdat.itemData_) held.paramI_[ItemData::PARAMI_HAVENUM] = 0;
    // Ten items: four lines of three cells, two of them in view.
    for (int i = 0; i < 10; ++i) AddRow(apdat.itemData_).paramI_[ItemData::PARAMI_HAVENUM] = 1;
    const auto choice = std::make_shared<SubForm>(SubForm::TYPE_ITEM_SELECT);
    choice->playerData_ = AddMembers(1).FirstElement();
    Open(choice);
    const struct {
        int key, select, scroll;
    } steps[] = {{DOWN, 3, 0},  {DOWN, 6, 1}, {DOWN, 9, 2}, {DOWN, 9, 2},
                 {RIGHT, 9, 2}, {LEFT, 8, 2}, {UP, 5, 1},   {UP, 2, 0}};
    for (const auto& step : steps) {
        Press({step.key});
        EXPECT_EQ(choice->select_, step.select) << &step - steps;
        EXPECT_EQ(choice->scrollValue_, step.scroll) << &step - steps;
    }
    // From the confirm button the keys go on from the cell that was selected.
    choice->select_ = facility_kit::SELECTID_BUTTON;
    // The last selected cell was 2, so one line down gives 5.
    Press({DOWN});
    EXPECT_EQ(choice->select_, 5);
}

TEST_F(MemberWindows, GainsAreWrittenOnlyWhenTheFinishedUseIsConfirmed) {
    item.paramUpValue_player_ = {60};
    item.playerRecoverRate_ = 20;
    item.value1_ = SubForm::itemUseNum_ = 2;
    item.paramI_[ItemData::PARAMI_HAVENUM] = 1;
    member.paramI_[PlayerData::PARAMI_SCHOOL_PHYSICAL_MAX] = 50;
    member.paramI_[PlayerData::PARAMI_SCHOOL_PHYSICAL] = 10;
    OpenOnMember(SubForm::TYPE_ITEM_ANIME);
    Wait(12);
    // This press comes while the use is still running and does not confirm it: the experience is
    // still 0 after the long wait.
    Press({DECIDE});
    Wait(200);
    EXPECT_EQ(member.Get_exp(PlayerData::LVPARAMIDX_BATTER), 0);
    // The number in use has already run down to 0 here, although the gains wait for the press
    // below.
    EXPECT_EQ(SubForm::itemUseNum_, 0);

    Press({DECIDE});
    EXPECT_EQ(TopType(), NO_WINDOW);
    // Two units of 60.
    EXPECT_EQ(member.Get_exp(PlayerData::LVPARAMIDX_BATTER), 120);
    EXPECT_EQ(member.paramI_[PlayerData::PARAMI_SCHOOL_PHYSICAL], 30);
    EXPECT_EQ(member.dropItemNum_[item.id_], 2);
    EXPECT_EQ(item.value1_, 1) << "no more than is left";
}

TEST_F(MemberWindows, TheLevelCountsUpTheExperienceThatTheAptitudeLetsTheMemberKeep) {
    // 400 experience toward the 361 of the second level: a poor batter keeps 85 percent of it, 340, so his
    // count-up stops short of the level, as the experience written at the end does.
    constexpr int BATTER = PlayerData::LVPARAMIDX_BATTER;
    // Two units of 200 make the 400. The normal batter spends 361 of it on the level and keeps 39.
    const struct {
        int aptitude, levelUps, level, exp;
    } cases[] = {{PlayerData::DEFFENCE_SPECIALINFO_01_NORMAL, 1, 2, 39},
                 {PlayerData::DEFFENCE_SPECIALINFO_02_BAD, 0, 1, 340}};
    for (const auto& c : cases) {
        PlayerData& receiver = AddStudent();
        receiver.paramI_[PlayerData::PARAMI_DEFFENCE_SPECIALINFO00 + BATTER] = c.aptitude;
        // New counters for each case, so a level-up sound of the first is not counted in the
        // second.
        apdat.resSound_ = CountedSounds();
        item.paramUpValue_player_ = {200};
        item.value1_ = SubForm::itemUseNum_ = 2;
        item.paramI_[ItemData::PARAMI_HAVENUM] = 1;
        const auto window = std::make_shared<SubForm>(SubForm::TYPE_ITEM_ANIME);
        window->playerData_ = &receiver;
        window->itemData_ = &item;
        Open(window);
        Wait(200);
        // Read before the confirming press, so it covers the count-up on the screen alone; the
        // level and experience below are the written ones, and both have to agree.
        EXPECT_EQ(Counted(*apdat.resSound_, RESSOUND_SND_SE_LEVELUP).starts, c.levelUps) << c.aptitude;
        Press({DECIDE});
        ASSERT_EQ(TopType(), NO_WINDOW);
        EXPECT_EQ(receiver.Get_lv(BATTER), c.level) << c.aptitude;
        EXPECT_EQ(receiver.Get_exp(BATTER), c.exp) << c.aptitude;
    }
}

TEST_F(MemberWindows, BallSpeedShowsAsThePitchSpeedItGivesAsOnTheStudentsPages) {
    // The straight runs from 100 to 160 km/h, eased by the evaluation, which equals the stat up to 500.
    constexpr int BALL_SPEED = PlayerData::PARAM_STATUS_04_BALLSPEED,
                  STAMINA = PlayerData::PARAM_STATUS_00_STAMINA;
    // The gain is the difference between two shown figures: 128 - 100 = 28, then 149 - 128 = 21
    // for the same 250 points. Stamina is shown as it is, and its gain is not cut at 9999.
    const struct {
        int stat, value, gain, figure, figureGain;
    } cases[] = {{BALL_SPEED, 0, 250, 100, 28},
                 {BALL_SPEED, 250, 250, 128, 21},
                 {BALL_SPEED, 500, 0, 149, 0},
                 {STAMINA, 81, 4, 81, 4},
                 {STAMINA, 9999, 5, 9999, 5}};
    for (const auto& c : cases) {
        EXPECT_EQ(facility_kit::StatFigure(c.stat, c.value), c.figure) << c.stat << " " << c.value;
        EXPECT_EQ(facility_kit::StatFigureGain(c.stat, c.value, c.gain), c.figureGain)
            << c.stat << " " << c.value;
    }
}

TEST_F(MemberWindows, ABigEaterGetsMoreFromEveryUnit) {
    member.skillSlot_[0] = AddSkill(SkillData::EFFTYPE_PERSONAL_EATING, 150).id_;
    item.paramUpValue_player_ = {15};
    item.value1_ = 2;
    OpenOnMember(SubForm::TYPE_ITEM_ANIME);
    Wait(200);
    Press({DECIDE});
    // The 150 percent is applied to each unit and rounded down there: 15 becomes 22, so two give
    // 44, where scaling the total of 30 would give 45.
    EXPECT_EQ(member.Get_exp(PlayerData::LVPARAMIDX_BATTER), 2 * 22);
}

TEST_F(MemberWindows, ASlotOffersItsOwnSkillFirstAndThenTheUnplacedOnes) {
    const int spare = Learn(), placed = Learn(), own = Learn();
    // The window starts on slot 1, which is why the presses below reach it without moving.
    member.skillSlot_ = {-1, own, placed, -1, -1};
    OpenOnMember(SubForm::TYPE_SKILL_TOP);
    Press({DECIDE, DECIDE});
    EXPECT_EQ(member.skillSlot_[1], own);
    // Up from the first entry wraps to the last. That is the spare skill, since the one placed in
    // slot 2 is not offered.
    Press({DECIDE, UP, DECIDE});
    EXPECT_EQ(member.skillSlot_[1], spare);
    Press({Canvas::KEY_SOFT1});
    EXPECT_EQ(member.skillSlot_[1], PlayerData::SKILLSLOT_NONE);
}

TEST_F(MemberWindows, TheCaptainsSkillStaysAndAnEmptyChoiceIsExplained) {
    const int captain = SkillData::data_captain->id_;
    member.skillSlot_ = {-1, captain, -1, -1, -1};
    OpenOnMember(SubForm::TYPE_SKILL_TOP);
    // Decide and the clearing key are both refused on the captain's slot, which makes two events.
    // Down then reaches an empty slot, and with no learnt skill left to place, Decide raises the
    // other event.
    Press({DECIDE, Canvas::KEY_SOFT1, DOWN, DECIDE});
    EXPECT_EQ(member.skillSlot_[1], captain);
    EXPECT_EQ(apdat.eventNum_[AppData::EVENT_NOT_CHANGE_CAPTAINSKILL], 2);
    EXPECT_EQ(apdat.eventNum_[AppData::EVENT_NOT_LEARNSKILL_CHANGEABLE], 1);
    EXPECT_EQ(TopType(), SubForm::TYPE_SKILL_TOP);
}

}  // namespace
}  // namespace game
