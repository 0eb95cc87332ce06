// What the school windows and the menu badges draw, looked at as pixels.
#include "framework/base/scope_exit.h"
#include "framework/graphics/drawn_texts.h"
#include "game/state/club/sponsor_data.h"
#include "game/state/facilities/special_conner_data.h"
#include "game/state/facilities/tenant_data.h"
#include "game/state/players/club_activity_data.h"
#include "game/state/players/throw_ball_data.h"
#include "game/subwindow/core/window_kit.h"
#include "game/ui/chara_anime_data.h"
#include "game/ui/chara_anime_seb_data.h"
#include "game/ui/chara_face_seb_data.h"
#include "game/world/player.h"
#include "resources/rodovovi.h"
#include "resources/rodovovi_com.h"
#include "tests/game/subwindow/school/school_window_fixture.h"
#include "tests/support/framework/gl_screen.h"
#include "tests/support/platform/value_scope.h"

namespace game {
namespace {

using A = ClubActivityData;

// Joins the pixel-reading screen with the club of nine, so a test sets game state directly, paints
// one window or badge and reads the result back from picture_ or Ink(). AddActivity supplies
// something to pay for, BadgeShown reduces a painted badge to yes or no, and
// ExpectNoShortageCounted checks that painting left the shortage counters alone.
class SchoolDrawing : public GlScreenTest, public SchoolWindowTest {
protected:
    // Builds just enough figure data to let the windows draw people. The order matters: the
    // animation rows must exist before the family pointers are set, and the last student must be
    // added before the new marks are cleared.
    SchoolDrawing() {
        LoadShippedPack(AppData::RSRES_RODOVOVI);
        LoadShippedPack(AppData::RSRES_RODOVOVI_COM);
        // Every figure stands still in one pose.
        for (int seb = 0; seb < Player::SEB_CHARA_MAX; ++seb)
            AddRow(apdat.charaAnimeSebData_).animeFrame_ = {3};
        // One row for each of the eight facings. All of them are left at their defaults, as the
        // pose itself is of no interest to these tests.
        for (int facing = 0; facing < 8; ++facing) AddRow(apdat.charaAnimeData_);
        // Each family shares the first of the rows added above, so whichever family a figure asks
        // for, it finds the same data.
        for (auto& family : CharaAnimeData::data_charaAnimeDatas) family = &apdat.charaAnimeData_[0];
        Player::Setting();
        // The passer is a student of his own, added on top of the nine members of the fixture.
        PlayerData::data_passerData = &AddStudent();
        // A new student marks the player and info entries as new, and a new mark takes the place
        // of a badge. Clearing them all here, the passer included, leaves each test to raise only
        // the marks it is about.
        for (PlayerData& student : apdat.playerData_) student.new_ = false;
    }

    // Adds an activity that has been found, is listed by the year and has its price in the first
    // of two cost entries. The cost type stays at its default, which the tests use as money; the
    // returned reference lets a test switch it to points later.
    A& AddActivity(int cost) {
        A& activity = AddRow(apdat.clubActivityData_);
        activity.state_ = A::STATE_FINDED;
        activity.listUpType_ = A::LISTUPTYPE_YEAR;
        activity.cost_ = {cost, 0};
        return activity;
    }

    // Paints nothing but the badge of one entry, with the entry at (100, 100), so any ink at all
    // means that the badge was drawn. Ink() still describes this painting afterwards, and the
    // width test relies on that to measure the badge.
    bool BadgeShown(int menuId) {
        Paint([&](Graphics& g) { SubForm::Draw_menuAbleValue(g, 100, 100, menuId); });
        return Ink().Width() > 0;
    }

    // Checks each counter from the money slot up to the last research point slot, both included.
    // This relies on those slots being numbered in a row. The slot is printed on failure to tell
    // which price was counted.
    void ExpectNoShortageCounted() const {
        for (int slot = UserData::PARAMI_NOTENOUGH_COST_MONEY; slot <= UserData::PARAMI_NOTENOUGH_COST_RP03;
             ++slot)
            EXPECT_EQ(udat.paramI_[slot], 0) << slot;
    }
};

TEST_F(SchoolDrawing, TheActivityBadgeCountsWhatCanBeHeldNowWithoutCountingAShortage) {
    // One activity at 1000 is followed through each condition in turn: menu closed, menu open,
    // money short, price in another currency, and finally a new mark.
    A& activity = AddActivity(1000);
    EXPECT_FALSE(BadgeShown(SubForm::MENU_SCHOOL_MANAGER)) << "activities are not open yet";
    // The second argument picks the flag: false opens the menu, true sets its new mark. Opening
    // alone is enough here, because the starting money already covers the price of 1000.
    udat.On_menuOpenFlag(UserData::MENUOPENID_03_SCHOOL_ACTIVITY, false);
    EXPECT_TRUE(BadgeShown(SubForm::MENU_SCHOOL_MANAGER));

    // One short of the price. Painting three times would make a counter that moves with each paint
    // stand out from zero.
    Money() = 999;
    for (int repaint = 0; repaint < 3; ++repaint) EXPECT_FALSE(BadgeShown(SubForm::MENU_SCHOOL_MANAGER));
    ExpectNoShortageCounted();

    Money() = 1000;
    // The money now matches the price exactly, so the badge can only stay away because the price
    // is no longer asked in money.
    activity.costType_ = UserData::COSTYTPE_RP_PLAY;
    EXPECT_FALSE(BadgeShown(SubForm::MENU_SCHOOL_MANAGER)) << "the price is in play points now";
    udat.researchPoint_[UserData::RESEARCHP_PLAY] = 1000;
    EXPECT_TRUE(BadgeShown(SubForm::MENU_SCHOOL_MANAGER));
    // The activity is still affordable at this point, which leaves the mark as the only reason for
    // the badge to go.
    udat.On_menuOpenFlag(UserData::MENUOPENID_03_SCHOOL_ACTIVITY, true);
    EXPECT_FALSE(BadgeShown(SubForm::MENU_SCHOOL_MANAGER)) << "the new mark takes the badge's place";
    ExpectNoShortageCounted();
}

// Both lists have to ask whether a price can be paid in order to draw it. The test holds them to
// asking without side effects: an activity costs 1000 with no money at hand, and a sponsor costs
// 50 nature points that the club was never given.
TEST_F(SchoolDrawing, PricesOutOfReachAreShownWithoutCountingAShortage) {
    Money() = 0;
    AddActivity(1000);
    SponsorData& sponsor = AddRow(apdat.sponsorData_);
    sponsor.state_ = SponsorData::STATE_FINDED;
    sponsor.costType_ = UserData::COSTYTPE_RP_NATURE;
    sponsor.cost_ = 50;

    // The list in braces is built whole before the loop starts, so both windows are open before
    // the first one is painted. Each is drawn directly, whether or not it is on top.
    for (const auto& window : {Open(SubForm::TYPE_SCHOOLACTIVITY_SELECT), Open(SubForm::TYPE_SPONSOR_LIST)}) {
        for (int repaint = 0; repaint < 3; ++repaint) Paint([&](Graphics& g) { window->Draw(g); });
    }
    ExpectNoShortageCounted();
}

// Paints the list twice, with the second and then the first sponsor selected, and compares only
// the pixels inside the two header texts. Since nothing but the selection differs, a pixel that
// changed there was covered by the balloon.
TEST_F(SchoolDrawing, TheFeelingBalloonOverTheFirstSponsorLeavesTheHeadersClear) {
    for (int i = 0; i < 2; ++i) AddRow(apdat.sponsorData_).state_ = SponsorData::STATE_FINDED;
    const auto list = Open(SubForm::TYPE_SPONSOR_LIST);
    // Text is recorded only while this is on, so it has to come before the paintings whose headers
    // are looked up.
    framework::DrawnTexts::SetEnabled(true);
    // The frame counter goes back to 0 for each painting, so that animation cannot cause a
    // difference between the two. The picture is returned as a copy, because the next Paint
    // replaces picture_.
    const auto paintWithSelected = [&](int row) {
        list->select_ = row;
        list->frame_ = 0;
        Paint([&](Graphics& g) { list->Draw(g); });
        return picture_;
    };
    const auto belowSecond = paintWithSelected(1);
    // Painted last on purpose: LastFrame() below then holds the texts of this painting.
    const auto belowFirst = paintWithSelected(0);
    std::vector<framework::DrawnText> headers;
    for (const auto& drawn : framework::DrawnTexts::LastFrame()) {
        if (drawn.text == SubForm::LT("交渉の相手") || drawn.text == SubForm::LT("部費協力"))
            headers.push_back(drawn);
    }
    // Switched off before the ASSERT, which leaves the test at once when it fails and would
    // otherwise keep the recording on for the tests that follow.
    framework::DrawnTexts::SetEnabled(false);
    ASSERT_EQ(headers.size(), 2u);
    int covered = 0;
    for (const auto& header : headers) {
        // The start is cut to a whole pixel and the loop runs while it is below the end, so partly
        // covered edges count too. A box from 10.5 to 22.5 is read over rows 10 to 22.
        for (int y = static_cast<int>(header.y); y < header.y + header.height; ++y) {
            for (int x = static_cast<int>(header.x); x < header.x + header.width; ++x)
                covered += belowFirst.At(x, y).ToArgb() != belowSecond.At(x, y).ToArgb();
        }
    }
    EXPECT_EQ(covered, 0) << "pixels of the headers that the balloon covered";
}

// Each case opens at most one menu and sets at most one new mark, then reads the locks of the five
// main icons and the marks of all entries. Opening a menu affects the locks, a new mark does not:
// with the training mark alone, the second and fourth icons stay locked.
TEST_F(SchoolDrawing, IconsLockAndMarksShowByTheMenuFlags) {
    constexpr int NONE = -1;
    // open is the menu to open and fresh the one to mark as new, with NONE for neither. marked
    // lists the entries that must show a mark; an entry left out must show none.
    const struct {
        int open, fresh;
        Array<bool, 5> locked;  // The main icons 3 to 7.
        Vector<int> marked;
    } cases[] = {
        {NONE, NONE, {false, true, false, true, false}, {}},
        {UserData::MENUOPENID_02_SCHOOL_BUILD, NONE, {false, false, false, true, false}, {}},
        {UserData::MENUOPENID_05_SCHOOL_OFFICE, NONE, {false, true, false, false, false}, {}},
        {NONE, UserData::MENUOPENID_00_TOURNAMENT, {false, true, false, true, false}, {}},
        {NONE,
         UserData::MENUOPENID_07_PLAYER_TRAINING,
         {false, true, false, true, false},
         {SubForm::MENU_MAIN_PLAYER, SubForm::MENU_PLAYER_TRAINING}},
        {NONE,
         UserData::MENUOPENID_01_PLAYER_DORMITORY,
         {false, true, false, true, false},
         {SubForm::MENU_MAIN_PLAYER, SubForm::MENU_PLAYER_DORMITORY}},
        {NONE,
         UserData::MENUOPENID_06_SCHOOL_SHOP,
         {false, true, false, true, false},
         {SubForm::MENU_MAIN_SCHOOL, SubForm::MENU_SCHOOL_SHOP}},
        {NONE,
         UserData::MENUOPENID_10_SPECIALCONNER_DICTIONARY,
         {false, true, false, true, false},
         {SubForm::MENU_MAIN_INFO, SubForm::MENU_INFO_SPECIALCONNER_DICTIONARY}},
    };
    for (const auto& c : cases) {
        // The flags live in the shared user data and outlast a case, so both kinds are cleared
        // before the next one sets its own.
        for (int id = 0; id <= UserData::MENUOPENID_11_PLAYER_ITEM; ++id) {
            udat.Off_menuOpenFlag(id, false);
            udat.Off_menuOpenFlag(id, true);
        }
        if (c.open != NONE) udat.On_menuOpenFlag(c.open, false);
        if (c.fresh != NONE) udat.On_menuOpenFlag(c.fresh, true);
        // The table index is added to the tournament icon, the first of the five. Index 1 is thus
        // the build icon and index 3 the school icon, the two that can be locked here.
        for (int icon = 0; icon < c.locked.Size(); ++icon)
            EXPECT_EQ(SubForm::Is_mainMenuIcon_question(SubForm::MENU_MAIN_TOURNAMENT + icon), c.locked[icon])
                << c.open << " " << icon;
        // Runs over every entry rather than just the expected ones, so a mark that turns up in the
        // wrong place fails as well.
        for (int menuId = SubForm::MENU_MAIN_TOURNAMENT;
             menuId <= SubForm::MENU_INFO_SPECIALCONNER_DICTIONARY; ++menuId)
            EXPECT_EQ(SubForm::Is_menuNewMark(menuId), c.marked.Contains(menuId)) << c.fresh << " " << menuId;
    }
}

// A mark can come from a menu flag, from a new row in a data table or from a cup's schedule. Each
// case raises one cause and expects the exact set of entries it marks. The tournament, build and
// corner causes come twice, closed and open, because their marks appear only once the menu is
// open.
TEST_F(SchoolDrawing, EveryEntryShowsItsNewMarkForEachOfItsCauses) {
    using S = SubForm;
    constexpr int NONE = -1;
    // Returns an action to be run later by the case loop. The menu id is captured by value, since
    // the parameter is gone by then.
    const auto fresh = [this](int menuOpenId) {
        return [this, menuOpenId] { udat.On_menuOpenFlag(menuOpenId, true); };
    };
    // The table is captured by reference so that the row lands in the game's own data when the
    // case runs, and not while the list of cases is being built.
    const auto newRow = [](auto& table) { return [&table] { AddRow(table).new_ = true; }; };
    // An item needs more than the mark: it is also given a count of one, so the case stands for a
    // new item that the club holds.
    const auto newItem = [this] {
        ItemData& item = AddRow(apdat.itemData_);
        item.new_ = true;
        item.paramI_[ItemData::PARAMI_HAVENUM] = 1;
    };
    // This mark sits on the cup itself and not in the menu flags, which is why it needs its own
    // removal between cases.
    const auto newSchedule = [this] { Cup(SUMMER1).paramI_[T::PARAMI_SCHEDULE_NEW] = 1; };
    // cause only labels failures. make is stored as a function so that each cause is raised after
    // the clean-up of its own case.
    const struct {
        const char* cause;
        std::function<void()> make;
        int open;
        Vector<int> marked;
    } cases[] = {
        {"new 0", fresh(UserData::MENUOPENID_00_TOURNAMENT), NONE, {}},
        {"new 0, open",
         fresh(UserData::MENUOPENID_00_TOURNAMENT),
         UserData::MENUOPENID_00_TOURNAMENT,
         {S::MENU_MAIN_TOURNAMENT}},
        {"new 1",
         fresh(UserData::MENUOPENID_01_PLAYER_DORMITORY),
         NONE,
         {S::MENU_MAIN_PLAYER, S::MENU_PLAYER_DORMITORY}},
        {"new 2", fresh(UserData::MENUOPENID_02_SCHOOL_BUILD), NONE, {}},
        {"new 2, open",
         fresh(UserData::MENUOPENID_02_SCHOOL_BUILD),
         UserData::MENUOPENID_02_SCHOOL_BUILD,
         {S::MENU_MAIN_BUILD}},
        {"new 3",
         fresh(UserData::MENUOPENID_03_SCHOOL_ACTIVITY),
         NONE,
         {S::MENU_MAIN_SCHOOL, S::MENU_SCHOOL_MANAGER}},
        {"new 4",
         fresh(UserData::MENUOPENID_04_SCHOOL_SPONSOR),
         NONE,
         {S::MENU_MAIN_SCHOOL, S::MENU_SCHOOL_SPONSOR}},
        {"new 5",
         fresh(UserData::MENUOPENID_05_SCHOOL_OFFICE),
         NONE,
         {S::MENU_MAIN_SCHOOL, S::MENU_SCHOOL_OFFICE}},
        {"new 6",
         fresh(UserData::MENUOPENID_06_SCHOOL_SHOP),
         NONE,
         {S::MENU_MAIN_SCHOOL, S::MENU_SCHOOL_SHOP}},
        {"new 7",
         fresh(UserData::MENUOPENID_07_PLAYER_TRAINING),
         NONE,
         {S::MENU_MAIN_PLAYER, S::MENU_PLAYER_TRAINING}},
        {"new 8",
         fresh(UserData::MENUOPENID_08_PLAYER_EDIT),
         NONE,
         {S::MENU_MAIN_PLAYER, S::MENU_PLAYER_EDIT}},
        {"new 9", fresh(9), NONE, {}},
        {"new 10",
         fresh(UserData::MENUOPENID_10_SPECIALCONNER_DICTIONARY),
         NONE,
         {S::MENU_MAIN_INFO, S::MENU_INFO_SPECIALCONNER_DICTIONARY}},
        {"new 11",
         fresh(UserData::MENUOPENID_11_PLAYER_ITEM),
         NONE,
         {S::MENU_MAIN_PLAYER, S::MENU_PLAYER_ITEM}},
        {"schedule", newSchedule, NONE, {}},
        {"schedule, open", newSchedule, UserData::MENUOPENID_00_TOURNAMENT, {S::MENU_MAIN_TOURNAMENT}},
        {"facility type", newRow(apdat.tenantData_), NONE, {}},
        {"facility type, open",
         newRow(apdat.tenantData_),
         UserData::MENUOPENID_02_SCHOOL_BUILD,
         {S::MENU_MAIN_BUILD}},
        {"training", newRow(apdat.trainingData_), NONE, {S::MENU_MAIN_PLAYER, S::MENU_PLAYER_TRAINING}},
        {"item", newItem, NONE, {S::MENU_MAIN_PLAYER, S::MENU_PLAYER_ITEM}},
        {"student",
         newRow(apdat.playerData_),
         NONE,
         {S::MENU_MAIN_PLAYER, S::MENU_MAIN_INFO, S::MENU_PLAYER_EDIT, S::MENU_INFO_PLAYERALL}},
        {"activity", newRow(apdat.clubActivityData_), NONE, {S::MENU_MAIN_SCHOOL, S::MENU_SCHOOL_MANAGER}},
        {"corner", newRow(apdat.specialConnerData_), NONE, {}},
        {"corner, open",
         newRow(apdat.specialConnerData_),
         UserData::MENUOPENID_10_SPECIALCONNER_DICTIONARY,
         {S::MENU_MAIN_INFO, S::MENU_INFO_SPECIALCONNER_DICTIONARY}},
    };
    for (const auto& c : cases) {
        for (int id = 0; id <= UserData::MENUOPENID_11_PLAYER_ITEM; ++id) {
            udat.Off_menuOpenFlag(id, false);
            udat.Off_menuOpenFlag(id, true);
        }
        // The rows added by earlier cases stay in their tables, so their marks have to be taken
        // off here. A student left marked, for instance, would go on marking four entries in the
        // cases after it.
        apdat.trainingData_.RemoveNewMarks();
        apdat.tenantData_.RemoveNewMarks();
        apdat.playerData_.RemoveNewMarks();
        apdat.clubActivityData_.RemoveNewMarks();
        apdat.specialConnerData_.RemoveNewMarks();
        apdat.itemData_.RemoveNewMarks();
        T::Remove_scheduleNew();
        // Opening is kept apart from the cause, so a pair such as "corner" and "corner, open"
        // differs in this step alone.
        if (c.open != NONE) udat.On_menuOpenFlag(c.open, false);
        c.make();
        for (int menuId = S::MENU_MAIN_TOURNAMENT; menuId <= S::MENU_INFO_SPECIALCONNER_DICTIONARY; ++menuId)
            EXPECT_EQ(S::Is_menuNewMark(menuId), c.marked.Contains(menuId)) << c.cause << ": " << menuId;
    }
}

// Opens each of the menus alone and checks the five main icons. Only menu 2 unlocks the build icon
// and only menus 3 to 6 unlock the school icon; the other three icons are never locked.
TEST_F(SchoolDrawing, TheBuildAndSchoolIconsUnlockWithTheirOwnMenusOnly) {
    for (int open = 0; open <= UserData::MENUOPENID_11_PLAYER_ITEM; ++open) {
        for (int id = 0; id <= UserData::MENUOPENID_11_PLAYER_ITEM; ++id) udat.Off_menuOpenFlag(id, false);
        udat.On_menuOpenFlag(open, false);
        // The school icon stands for a group of entries, and any one of menus 3 to 6 is enough to
        // unlock it.
        const bool school =
            open >= UserData::MENUOPENID_03_SCHOOL_ACTIVITY && open <= UserData::MENUOPENID_06_SCHOOL_SHOP;
        // With menu 2 open only the fourth icon is locked, with menu 4 open only the second, and
        // with menu 7 open both are.
        const Array<bool, 5> locked = {false, open != UserData::MENUOPENID_02_SCHOOL_BUILD, false, !school,
                                       false};
        for (int icon = 0; icon < locked.Size(); ++icon)
            EXPECT_EQ(SubForm::Is_mainMenuIcon_question(SubForm::MENU_MAIN_TOURNAMENT + icon), locked[icon])
                << "open " << open << ", icon " << SubForm::MENU_MAIN_TOURNAMENT + icon;
    }
}

// A badge is the round plate at the entry's offset with the count centred 7 pixels in and 4 down.
TEST_F(SchoolDrawing, EachBadgeShowsItsCountAtItsOffsetOnlyWhileItsOwnMenuIsOpen) {
    // Two practice matches on the same day at different hours, which gives the tournament badge
    // its count of 2. The ASSERT confirms that both can be joined before the badge is compared.
    for (const int hour : {10, 12}) udat.Add_tournamentSchedule(AddPractice(50), 1, 5, hour, 0);
    ASSERT_EQ(udat.Get_joinAbleTournamentNum(), 2);
    // Two kinds of item, 2 and 3 of them, must show as 5: the badge adds up the pieces and does
    // not count the kinds.
    for (const int held : {2, 3}) AddRow(apdat.itemData_).paramI_[ItemData::PARAMI_HAVENUM] = held;
    Money() = 1000;
    // With 1000 at hand, 400 and 1000 can each be paid and 1001 cannot, so the count is 2. Each
    // price is held against the full amount; 400 and 1000 together would already be too much.
    for (const int cost : {400, 1000, 1001}) AddActivity(cost);
    // offset is how far the badge sits to the right of the entry: none for a main icon, 49 pixels
    // for an entry in a list.
    const struct {
        int menuId, open, offset, count;
    } cases[] = {
        {SubForm::MENU_MAIN_TOURNAMENT, UserData::MENUOPENID_00_TOURNAMENT, 0, 2},
        {SubForm::MENU_PLAYER_ITEM, UserData::MENUOPENID_11_PLAYER_ITEM, 49, 5},
        {SubForm::MENU_SCHOOL_MANAGER, UserData::MENUOPENID_03_SCHOOL_ACTIVITY, 49, 2},
    };
    for (const auto& c : cases) {
        // First the reverse case, with each menu open except the entry's own. This shows that no
        // other menu can bring the badge up.
        for (int id = 0; id <= UserData::MENUOPENID_11_PLAYER_ITEM; ++id) udat.On_menuOpenFlag(id, false);
        udat.Off_menuOpenFlag(c.open, false);
        EXPECT_FALSE(BadgeShown(c.menuId)) << c.menuId << " with every menu open but its own";
        for (int id = 0; id <= UserData::MENUOPENID_11_PLAYER_ITEM; ++id) udat.Off_menuOpenFlag(id, false);
        udat.On_menuOpenFlag(c.open, false);
        // Puts the expected badge together by hand from the plate and the number. For an offset of
        // 49 the plate starts at x 149 and the count is centred at x 156, y 104.
        Paint([&](Graphics& g) {
            window_kit::DrawPicture(g, window_kit::GamePack(), RESRODOVOVI_IMG_MENU_BADGE, 100 + c.offset,
                                    100);
            apdat.DrawNumImage(g, RESRODOVOVICOM_SEB_NUMBER15, c.count, 100 + c.offset + 7, 104, 0,
                               Graphics::ANCHOR_CENTER);
        });
        // A copy, since the next Paint replaces picture_.
        const auto expected = picture_;
        Paint([&](Graphics& g) { SubForm::Draw_menuAbleValue(g, 100, 100, c.menuId); });
        int differing = 0;
        // The whole picture is compared, so a badge that is right but comes with stray ink
        // elsewhere fails too.
        for (int i = 0; i < static_cast<int>(expected.pixels.size()); ++i)
            differing += expected.pixels[i] != picture_.pixels[i];
        EXPECT_EQ(differing, 0) << c.menuId;
    }
    // The remaining entries must draw nothing at all, whatever the counts are.
    for (int menuId = SubForm::MENU_MAIN_TOURNAMENT; menuId <= SubForm::MENU_INFO_SPECIALCONNER_DICTIONARY;
         ++menuId) {
        if (menuId != SubForm::MENU_MAIN_TOURNAMENT && menuId != SubForm::MENU_PLAYER_ITEM &&
            menuId != SubForm::MENU_SCHOOL_MANAGER)
            EXPECT_FALSE(BadgeShown(menuId)) << menuId << " has no badge";
    }
}

// An open menu alone does not bring up the badge; something has to be held. Only the item entry
// shows the count, while its neighbour for editing stays bare.
TEST_F(SchoolDrawing, TheItemBadgeCountsWhatIsHeld) {
    udat.On_menuOpenFlag(UserData::MENUOPENID_11_PLAYER_ITEM, false);
    EXPECT_FALSE(BadgeShown(SubForm::MENU_PLAYER_ITEM));
    AddRow(apdat.itemData_).paramI_[ItemData::PARAMI_HAVENUM] = 3;
    EXPECT_TRUE(BadgeShown(SubForm::MENU_PLAYER_ITEM));
    EXPECT_FALSE(BadgeShown(SubForm::MENU_PLAYER_EDIT)) << "other entries have no badge";
}

// Changes the held count of a single item and measures the ink. One or two figures fit on the
// round plate, while three need a wider one.
TEST_F(SchoolDrawing, TheBadgeGrowsToTheRightRoundACountWiderThanItsRoundPlate) {
    // The plate is 15 pixels round; a figure takes 5, and the plate shows 2 of itself beside the count.
    constexpr int LIST_BADGE_LEFT = 100 + 49, PLATE = 15;
    udat.On_menuOpenFlag(UserData::MENUOPENID_11_PLAYER_ITEM, false);
    ItemData& item = AddRow(apdat.itemData_);
    // 7 takes 5 pixels and 42 takes 10, so both fit within 15. 669 takes 15 for its figures and 2
    // more on either side, 19 in all.
    const struct { int held, width; } cases[] = {{7, PLATE}, {42, PLATE}, {669, 3 * 5 + 2 * 2}};
    for (const auto& c : cases) {
        item.paramI_[ItemData::PARAMI_HAVENUM] = c.held;
        ASSERT_TRUE(BadgeShown(SubForm::MENU_PLAYER_ITEM));
        // The left edge must stay at 149 for each count, so that the extra width can only go to
        // the right.
        EXPECT_EQ(Ink().left, LIST_BADGE_LEFT) << c.held;
        EXPECT_EQ(Ink().Width(), c.width) << c.held;
    }
}

// The speed row shows the speed of the captain's value with the points added to it, on the straight ball's
// curve from 105 to 165 km/h (a value v of 500 or less at (v + 318 sin(0.18 v degrees)) × 60 / 1000 over 105,
// cut): the pitcher's 21 throws at 107 with up to four points more, at 108 with five to twelve, at 111 with
// all thirty.
TEST_F(SchoolDrawing, TheCaptainsSpeedRowShowsTheSpeedOfTheValueWithItsPoints) {
    // The captain stands on the window, in a pose of eight frames.
    for (const int pack :
         {AppData::RSRES_RODOVOVI_BODY, AppData::RSRES_RODOVOVI_HEAD, AppData::RSRES_RODOVOVI_HUMAN_BODY})
        LoadShippedPack(pack);
    // Each part gets a list of eight entries for each of its properties, so any of the eight
    // frames finds a value to read.
    for (CharaAnimeData& row : apdat.charaAnimeData_) {
        for (CharaAnimeData::Part* part : {&row.body_, &row.head_, &row.helmet_, &row.glove_, &row.bat_})
            part->Fill(Vector<int>::Filled(8));
    }
    AddRow(apdat.charaFaceSebData_);
    // The speed range comes from this row, and the pointer makes it the straight ball that the
    // window reads.
    ThrowBallData& straight = AddRow(apdat.throwBallData_);
    straight.ballSpeed_ = {105, 165};
    ThrowBallData::data_throwBallData = &straight;
    PlayerData::data_heroData = &AddStudent();
    AddRow(apdat.faceImgData_).flag_ = FaceImgData::FLAG_NEWGAME_SELECTABLE;
    AddRow(apdat.playerPersonalityData_).flag_ = PlayerPersonalityData::FLAG_NEWGAME_SELECTABLE;
    // The choices belong to SubForm and not to one window, so they outlive each window opened
    // below. The scope is set up before the cases start to overwrite them.
    const test::ValueScope<decltype(SubForm::workI_newGameCreate_)> choices{SubForm::workI_newGameCreate_};
    framework::DrawnTexts::SetEnabled(true);
    // Tied to the scope, so the recording ends however the test is left.
    const ScopeExit recordOff([] { framework::DrawnTexts::SetEnabled(false); });
    // The created captain's added points lie one after another from PARAM00, in the order of the
    // status values.
    constexpr int SPEED = SubForm::WORKI_NEWGAME_CREATE_PARAM00 + PlayerData::PARAM_STATUS_04_BALLSPEED;
    // The points sit on both sides of each step. With 4 points the value is 25, which gives about
    // 2.997 over 105 and is cut to 107; with 5 it is 26, about 3.117 over, and shows 108.
    const struct {
        int points, speed;
    } cases[] = {{0, 107}, {1, 107}, {2, 107}, {3, 107}, {4, 107}, {5, 108}, {12, 108}, {13, 109}, {30, 111}};
    for (const auto& c : cases) {
        // All choices are wiped first, so that the points of one case do not add to the next. The
        // points go in before the window is opened.
        SubForm::workI_newGameCreate_ = {};
        SubForm::workI_newGameCreate_[SPEED] = c.points;
        const auto window = Open(SubForm::TYPE_NEWGAME_CREATE);
        Paint([&](Graphics& g) { window->Draw(g); });
        // The values of the other rows, the points left and the gain all stay below 100.
        std::vector<int> speeds;
        // Only figures of 100 or more are kept, and the comparison is with a list of exactly one.
        // A missing speed fails just as a second one does.
        for (const framework::DrawnText& figure : framework::DrawnTexts::LastFigures()) {
            if (std::stoi(figure.text) >= 100) speeds.push_back(std::stoi(figure.text));
        }
        EXPECT_EQ(speeds, std::vector<int>{c.speed}) << c.points;
        // The window is closed and given two updates to go, so that the next case opens its own on
        // a clear stack.
        window->Pop();
        Wait(2);
    }
}

// Sets up everything the new game windows draw, with the first member as captain. Texts are
// recorded from construction to destruction, so each test can paint and then ask Shows what was
// written.
class NewGameDrawing : public GlScreenTest, public SchoolWindowTest {
protected:
    NewGameDrawing() {
        for (const int pack : {AppData::RSRES_RODOVOVI, AppData::RSRES_RODOVOVI_COM,
                               AppData::RSRES_RODOVOVI_BODY, AppData::RSRES_RODOVOVI_HEAD,
                               AppData::RSRES_RODOVOVI_HELMET, AppData::RSRES_RODOVOVI_HUMAN_BODY})
            LoadShippedPack(pack);
        StandFigures(10);
        PlayerData::data_heroData = members[0];
        // One added student fills both roles, so the window's character and the passer are the
        // same person.
        PlayerData::data_subWindowCharaData = PlayerData::data_passerData = &AddStudent();
        // The flag is added to the faces' existing ones instead of replacing them.
        for (FaceImgData& face : apdat.faceImgData_) face.flag_ |= FaceImgData::FLAG_NEWGAME_SELECTABLE;
        AddRow(apdat.playerPersonalityData_).flag_ = PlayerPersonalityData::FLAG_NEWGAME_SELECTABLE;
        framework::DrawnTexts::SetEnabled(true);
    }
    ~NewGameDrawing() override { framework::DrawnTexts::SetEnabled(false); }

    // Looks through the texts of the last painting for one that matches in full; a longer text
    // that merely contains it does not count. It has to be called after Paint and before the next
    // one.
    static bool Shows(const char* text) {
        return std::ranges::any_of(framework::DrawnTexts::LastFrame(),
                                   [&](const framework::DrawnText& t) { return t.text == text; });
    }
};

TEST_F(NewGameDrawing, OnlyTheCaptainsRowHasTheCaptainGreetTheNewCoach) {
    const auto window = Open(SubForm::TYPE_NEWGAME_TOP);
    // The name, the short name, the uniform, the coach, the area, the captain and the start.
    for (int row = 0; row < 7; ++row) {
        // The row is set directly instead of by key presses, so each painting depends on the
        // selection alone.
        window->select_ = row;
        Paint([&](Graphics& g) { window->Draw(g); });
        EXPECT_EQ(Shows("よろしく!"), row == 5) << row;
    }
}

// The captain raises his arms for six frames and lowers them for six over the first 18 frames of his call,
// and keeps them down for its last 12.
TEST_F(NewGameDrawing, TheCaptainCheersOverTheFirstEighteenFramesOfHisCall) {
    // Each animation frame shows its own body, so that the arms up and down are told apart.
    for (CharaAnimeData& row : apdat.charaAnimeData_)
        row.body_[CharaAnimeData::PIDX_FRAME] = {0, 1, 2, 3, 4, 5, 6, 7};
    const auto window = Open(SubForm::TYPE_NEWGAME_TOP);
    // The last row is the start, and deciding on it sets off the captain's call.
    window->select_ = 6;
    Press({DECIDE});
    std::vector<std::vector<uint32_t>> calls;
    // Paints before each update, so no frame of the call is missed. The loop ends when the window
    // gives way, and the limit of 100 keeps it from running on if that never happens.
    for (int update = 0; update < 100 && TopType() == SubForm::TYPE_NEWGAME_TOP; ++update) {
        Paint([&](Graphics& g) { window->Draw(g); });
        // Two wordings of the call are accepted. Only the pictures that show one of them are kept,
        // so index 0 is the first frame of the call.
        if (Shows("いくぞ!") || Shows("いくよ!")) {
            calls.emplace_back();
            for (const auto& pixel : picture_.pixels) calls.back().push_back(pixel.ToArgb());
        }
        Wait(1);
    }
    ASSERT_EQ(calls.size(), 30u);
    // Frame 0 stands for raised arms and frame 6 for lowered ones. They must differ, or the
    // comparison below would prove nothing.
    const auto& up = calls[0];
    const auto& down = calls[6];
    EXPECT_NE(up, down);
    // Frames 0 to 5 and 12 to 17 are up, 6 to 11 down. Frame 24 would be up again by the remainder
    // alone, so the limit of 18 is what keeps the arms down to the end.
    for (int t = 0; t < 30; ++t) EXPECT_EQ(calls[t], t < 18 && t % 12 < 6 ? up : down) << t;
}

}  // namespace
}  // namespace game
