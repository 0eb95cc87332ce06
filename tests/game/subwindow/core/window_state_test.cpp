// Scrolling, touch values, effects and the final score: the parts of a window that need no screen.

#include <map>
#include <set>
#include <sstream>
#include <string>

#include "game/subwindow/core/clear_points.h"
#include "game/subwindow/core/event_scene.h"
#include "game/subwindow/core/sub_form.h"
#include "game/subwindow/core/sub_screen.h"
#include "game/subwindow/core/window_traits.h"
#include "game/ui/game_view.h"
#include "resources/sound.h"
#include "tests/support/game/counted_sound.h"
#include "tests/support/game/game_fixture.h"

namespace game {
namespace {

using WindowState = GameTest;

// ScrollUpdate() takes the number of rows, the rows in view (4) and the cursor, and moves the view
// only as far as it must. Cursor 9 lies below a view from 0, so the view starts at 9 - 4 + 1 = 6;
// cursor 2 lies above a view from 5, so it starts at 2; cursor 6 is the last row of 3 to 6, so 3
// stays. Three rows fit as a whole and bring the view back to 0, while an empty list leaves the
// value alone.
TEST_F(WindowState, ScrollingKeepsTheCursorInSightAndTheListFull) {
    const struct {
        int rows, first, cursor, expected;
    } cases[] = {{10, 0, 9, 6}, {10, 5, 2, 2}, {10, 3, 6, 3}, {3, 2, 2, 0}, {0, 2, 0, 2}};
    for (const auto& c : cases) {
        SubForm list;
        list.scrollValue_ = c.first;
        list.ScrollUpdate(c.rows, 4, c.cursor);
        EXPECT_EQ(list.scrollValue_, c.expected) << c.rows << " rows, cursor " << c.cursor;
    }
}

TEST_F(WindowState, TouchValuesGoByTheirKindAlone) {
    SubForm form;
    // The 9 in the low bits selects nothing, and page and build category share one value: what is
    // set under one kind is read back under the other.
    form.SetTouchValue(GameView::VALUE_PAGE | 9, 5);
    EXPECT_EQ(form.GetTouchValue(GameView::VALUE_BUILDCATEGORY, 0), 5);
    // The game speed is written through to the save data.
    form.SetTouchValue(GameView::VALUE_GAMESPEED, 1);
    EXPECT_EQ(apdat.Save().ints[AppData::SAVEI_GAME_SPEED], 1);
}

// A wait of 4 and a flight of 50 leave the effect list empty after 4 + 50 = 54 updates.
TEST_F(WindowState, AFlyingIconLivesForItsWaitAndItsFlight) {
    SubForm::AddEffectIconMove(AppData::EFID_SUBWINDOW_ICON_MOVE, 0, 0, 9, 9, SubForm::ICON_MONEY, 0, 4, 50,
                               0);
    int updates = 0;
    // The limit of 99 turns an effect that does not end into a failed check instead of an endless
    // loop.
    for (; !SubForm::effect_.IsEmpty() && updates < 99; ++updates) SubForm::UpdateEffect();
    EXPECT_EQ(updates, 54);
}

// A sparkle that sounds gives its sound once, in its second update; the others stay silent.
TEST_F(WindowState, ASparkleSoundsOnceInItsSecondUpdate) {
    apdat.resSound_ = CountedSounds();
    constexpr int SILENT = -1;
    const struct {
        int id, sound;
    } cases[] = {
        {AppData::EFID_KIRAN1, SILENT},
        {AppData::EFID_WIN_KIRAN_EFF00, RESSOUND_SND_SE_KIRAN1},
        {AppData::EFID_WIN_KIRAN_EFF00_SE2, RESSOUND_SND_SE_KIRAN2},
        {AppData::EFID_WIN_KIRAN_EFF01, SILENT},
        {AppData::EFID_WIN_KIRAN_EFF02, RESSOUND_SND_SE_KIRAN2},
        {AppData::EFID_WIN_KIRAN_EFF03, RESSOUND_SND_SE_KIRAN2},
        {AppData::EFID_SUBWINDOW_KIRAN, SILENT},
        {AppData::EFID_SUBWINDOW_KIRAN_SE, RESSOUND_SND_SE_KIRAN2},
    };
    for (const auto& c : cases) {
        // The counters outlive a case, so they go back to 0 here; otherwise the sound of one
        // sparkle would be counted for the next.
        for (const int sound : {RESSOUND_SND_SE_KIRAN1, RESSOUND_SND_SE_KIRAN2})
            Counted(*apdat.resSound_, sound).starts = 0;
        const auto starts = [&](int sound) { return Counted(*apdat.resSound_, sound).starts; };
        const auto heard = [&] { return starts(RESSOUND_SND_SE_KIRAN1) + starts(RESSOUND_SND_SE_KIRAN2); };
        // The effect list is static and shared by all forms, so it is emptied before the one
        // sparkle under test goes in.
        SubForm::RemoveEffect();
        SubForm::AddEffectAnime(c.id, 0, 0, 0, 0);
        SubForm::UpdateEffect();
        EXPECT_EQ(heard(), 0) << c.id << " in its first update";
        SubForm::UpdateEffect();
        // SILENT is no sound that could be looked up; a silent sparkle is covered by the total at
        // the end of its life.
        if (c.sound != SILENT) {
            EXPECT_EQ(starts(c.sound), 1) << c.id << " in its second update";
        }
        for (int i = 0; i < 20 && !SubForm::effect_.IsEmpty(); ++i) SubForm::UpdateEffect();
        EXPECT_TRUE(SubForm::effect_.IsEmpty()) << c.id;
        // The total over both sounds also catches a second start or a start of the wrong sound.
        EXPECT_EQ(heard(), c.sound == SILENT ? 0 : 1) << c.id << " over its life";
    }
}

// Three ticks are queued for a count of 2, so one of them finds nothing left to take and must
// leave the count at 0, not at -1.
TEST_F(WindowState, ItemTicksCountDownToZeroAndNoFurther) {
    SubForm::itemUseNum_ = 2;
    for (int i = 0; i < 3; ++i) SubForm::AddEffectAnime(AppData::EFID_SUBWINDOW_SUB_ITEMUSENUM, 0, 0, 0, 0);
    SubForm::UpdateEffect();
    SubForm::UpdateEffect();
    EXPECT_EQ(SubForm::effect_.Size(), 1) << "the one after an ended effect sits an update out";
    SubForm::UpdateEffect();
    EXPECT_TRUE(SubForm::effect_.IsEmpty());
    EXPECT_EQ(SubForm::itemUseNum_, 0);
}

// A window is opened by its type, and each family lists the types it draws: a type listed twice would open
// the first family's screen and leave the other's unreached.
TEST(ScreenTable, NoWindowTypeHasTwoScreens) {
    // Rows of all five families are counted in one map, so a type repeated within a family fails
    // just as one shared by two families does.
    std::map<int, int> rows;
    for (const auto& family :
         {CoreScreens(), MatchScreens(), PlayerScreens(), FacilityScreens(), SchoolScreens()})
        for (const ScreenRow& row : family) ++rows[row.type];
    for (const auto& [type, count] : rows) EXPECT_EQ(count, 1) << "window type " << type;
}

// Frames outside the movement have offsets too: frame -3 still gives -13, and at frame 99 the glad
// character rests at 0 while the sad one stays at -6.
TEST(EventCharacters, JumpAndDroopThroughTheirMarks) {
    const struct {
        int frame, offset;
    } glad[] = {{-3, -13}, {20, 0}, {30, -3}, {99, 0}}, sad[] = {{0, -3}, {19, -10}, {38, -4}, {99, -6}};
    for (const auto& c : glad)
        EXPECT_EQ(EventScene::GetAnimeEventYorokobiJumpY(c.frame), c.offset) << c.frame;
    for (const auto& c : sad)
        EXPECT_EQ(EventScene::GetAnimeEventKanashimiJumpY(c.frame), c.offset) << c.frame;
}

// The first clear earns no bonus and shows 8 rows. From the second on there is a ninth row, worth
// a fifth of the sum for each clear after the first: 6350 / 5 = 1270 for two clears, 2 * 1270 =
// 2540 for three.
TEST(ClearPoints, EachFurtherClearAddsAFifth) {
    // 1000 + 200 + 5 * 30 + 2000 * 2 + 100 * (1 + 2 + 3 + 4) = 6350
    const struct { int clears, rows, bonus; } cases[] = {{1, 8, 0}, {2, 9, 1270}, {3, 9, 2540}};
    for (const auto& c : cases) {
        const ClearPoints points({1000, 200, 30, 2, 1, 2, 3, 4, c.clears});
        EXPECT_EQ(points.Size(), c.rows);
        // The bonus entry is read for the first clear as well, where it must exist and hold 0
        // although Size() leaves it out.
        EXPECT_EQ(points[ClearPoints::CPOINT_P08_ROUND_PLAY].points, c.bonus);
    }
}

TEST(SoftKeyTable, EveryTypeOfWindowShowsItsOwnPairOfLabels) {
    // By type number, the soft-key labels {left, right} and whether the window lays itself out over the
    // whole view.
    using A = AppConstants;
    const struct {
        int left, right;
        bool fullView;
        const char* types;  // type numbers and runs of them
    } rows[] = {
        {A::SOFT_NONE, A::SOFT_NONE, false,
         "0-1 4-5 11-12 15-25 41-42 53 63 66-71 85 89 91 95 100 105 107-108 111-113"},
        {A::SOFT_NONE, A::SOFT_MODORU, false,
         "2-3 6-10 13-14 30-34 37 39-40 55-57 59-61 74-78 84 92-94 96 99 102-104 106 109-110 114-130"},
        {A::SOFT_NONE, A::SOFT_MODORU, true, "26-28 54"},
        {A::SOFT_NONE, A::SOFT_NONE, true, "43-49 51"},
        {A::SOFT_CHANGE, A::SOFT_MODORU, true, "35-36"},
        {A::SOFT_CHANGE, A::SOFT_NONE, true, "50"},
        {A::SOFT_CHANGE, A::SOFT_NONE, false, "52 81"},
        {A::SOFT_CHANGE, A::SOFT_MODORU, false, "79-80 82-83 87 97-98"},
        {A::SOFT_INFO, A::SOFT_MODORU, false, "29"},
        {A::SOFT_REMOVE, A::SOFT_MODORU, false, "38 101"},
        {A::SOFT_EXPLAIN, A::SOFT_MODORU, false, "72 88"},
        {A::SOFT_EDIT, A::SOFT_MODORU, false, "73"},
        {A::SOFT_COMBI, A::SOFT_MODORU, false, "86"},
        {A::SOFT_ABSTENTION, A::SOFT_MODORU, false, "58"},
        {A::SOFT_TROPHY, A::SOFT_MODORU, false, "64-65"},
        {A::SOFT_NONE, A::SOFT_SEEOFF, false, "62"},
        {A::SOFT_NONE, A::SOFT_SKIP, false, "90"},
    };
    // Collects the types met so far, so that a type in two rows is reported and the total at the
    // end can show a gap.
    std::set<int> seen;
    for (const auto& row : rows) {
        std::istringstream runs(row.types);
        for (std::string run; runs >> run;) {
            // For "4-5" the dash is at 1, giving first 4 and last 5. For "53" there is no dash:
            // substr() then takes the whole run, and last equals first.
            const size_t dash = run.find('-');
            const int first = std::stoi(run.substr(0, dash));
            const int last = dash == std::string::npos ? first : std::stoi(run.substr(dash + 1));
            for (int type = first; type <= last; ++type) {
                const WindowTraits traits = WindowTraits::Of(type);
                EXPECT_EQ(traits.leftSoftLabel, row.left) << "type " << type;
                EXPECT_EQ(traits.rightSoftLabel, row.right) << "type " << type;
                EXPECT_EQ(traits.fullView, row.fullView) << "type " << type;
                EXPECT_TRUE(seen.insert(type).second) << "type " << type << " is in two rows";
            }
        }
    }
    // The runs go from 0 to 130 and repeat nothing, so 131 different types mean that no number
    // between them was left out. A type added to the table changes this count.
    EXPECT_EQ(seen.size(), 131u);
}

TEST(EventFrames, StandBetweenThePointCountersAndTheBottomBar) {
    // A window h high is centred 131 down on a layout raised by half the top bar (11); the point
    // counters end 36 down and the bottom bar begins at 218.
    const struct {
        int type, height;
    } cases[] = {
        {SubForm::TYPE_EVENT, 179},          {SubForm::TYPE_EVENT_DATA_YOROKOBI, 179},
        {SubForm::TYPE_TOMATCH_00_BUS, 179}, {SubForm::TYPE_TOURNAMENT_ANNOUNCE, 176},
        {SubForm::TYPE_SPONSOR_ANIME, 176},  {SubForm::TYPE_SPONSOR_CONTRACT, 176},
        {SubForm::TYPE_GETOBJ_EVENT, 173},
    };
    for (const auto& c : cases) {
        // The halving drops the remainder: a height of 179 gives 131 - 89 - 11 = 31 before the
        // drop. The top must then exceed 36 and the bottom may reach 218, so only a drop of 6 to 8
        // fits. A height of 176 allows 5 to 10, and 173 allows 3 to 11.
        const int top = 131 - c.height / 2 - 11 + WindowTraits::Of(c.type).drop;
        EXPECT_GT(top, 36) << c.type;
        EXPECT_LE(top + c.height, 218) << c.type;
    }
}

}  // namespace
}  // namespace game
