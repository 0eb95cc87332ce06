// Saving, loading and scripts, in a game made from the shipped tables and map.
#include <algorithm>
#include <optional>
#include <stdexcept>

#include "framework/app/entered_text.h"
#include "framework/io/record_store.h"
#include "framework/text/language.h"
#include "game/shell/form_manager.h"
#include "game/shell/master_rows.h"
#include "game/shell/online_layer.h"
#include "game/shell/title_form.h"
#include "game/state/club/user_data.h"
#include "game/state/facilities/school_point_lv_up_data.h"
#include "game/state/facilities/tenant.h"
#include "game/state/facilities/tenant_data.h"
#include "game/state/players/player_data.h"
#include "game/state/tournaments/team_data.h"
#include "game/state/tournaments/tournament_data.h"
#include "game/subwindow/core/clear_points.h"
#include "game/subwindow/core/sub_form.h"
#include "game/subwindow/core/window_kit.h"
#include "game/ui/mainscreen/calendar.h"
#include "game/world/map_main.h"
#include "game/world/mapchip_main.h"
#include "game/world/player.h"
#include "game/world/school/school_manager.h"
#include "game/world/tile_grid.h"
#include "platform/preferences.h"
#include "tests/support/game/game_fixture.h"
#include "tests/support/platform/value_scope.h"

namespace game {
namespace {

using platform::BytePreferences;

// Starts a game from the shipped data in slot 1 before each test body. GoogleTest builds a new
// fixture for each test, so the tests may change the running game freely. Those that load again
// first start another game or alter the live values, so that what they find can only have come
// from the record.
class WholeGame : public GameTest {
protected:
    static constexpr int SLOT = 1;

    WholeGame() { StartShippedGame(SLOT); }
};

TEST_F(WholeGame, LoadingRestoresWhatWasSaved) {
    SetDate(2, 7, 1);
    MapMain::Update_seasonMapchip();
    Money() = -250;
    apdat.eventNum_[AppData::EVENT_JOINCLUB] = 3;
    apdat.delayEvents_ = {DelayEvent(0, 1, 40, -1, 0, -1, 0, "text", {7})};
    apdat.SaveGame(false);
    const Property saved = apdat.Save();
    for (const bool isAuto : {false, true}) {
        // The date is packed as year * 10000 + month * 100 + week: 2, 7 and 1 give 20701. One
        // manual save is enough to list it under both the manual and the automatic place.
        EXPECT_EQ(apdat.sysSave_.ints[AppData::PlaceOf(SLOT, isAuto).date], 20701);
    }

    apdat.NewGame(0, "Another");
    // This reads the automatic record although only a manual save was made, so SaveGame(false) has
    // to write both records.
    apdat.LoadGame(SLOT, true);
    // Saving again turns the loaded objects back into blocks, so the comparison below covers state
    // that has no check of its own here, such as the delayed event.
    apdat.SaveGame(true);

    EXPECT_EQ(AppData::currentSaveSlot_, SLOT);
    EXPECT_EQ(Money(), -250);
    EXPECT_EQ(apdat.eventNum_[AppData::EVENT_JOINCLUB], 3);
    EXPECT_EQ(apdat.Save().ints, saved.ints);
    for (int block = 0; block < AppData::SAVEB_END; ++block) {
        EXPECT_TRUE(apdat.Save().bins[block] == saved.bins[block]) << "block " << block;
    }
}

TEST_F(WholeGame, EveryNameThatCanBeEnteredComesBackFromALoadAsItWasWritten) {
    using framework::EnteredText;
    // Usable names go on to the round trip; the other two kinds are only classified. Invisible
    // names consist of blanks, while Unusable ones hold control or formatting characters, the
    // replacement character or broken UTF-8. \377 is written in octal because a hexadecimal escape
    // would take the B after it as another digit.
    const struct {
        const char* name;
        EnteredText kind;
    } cases[] = {
        {"Riverside Tech", EnteredText::Usable},
        {"すこやか学園", EnteredText::Usable},
        {"ｽｺﾔｶ", EnteredText::Usable},
        {"e\u0301 \u00E9", EnteredText::Usable},
        {"\u26BE\uFE0F", EnteredText::Usable},
        {"\U0001F600", EnteredText::Usable},
        {"", EnteredText::Invisible},
        {"\u3000\u2003", EnteredText::Invisible},
        {"\u3164", EnteredText::Invisible},
        {"\x01", EnteredText::Unusable},
        {"a\tb", EnteredText::Unusable},
        {"a\x7F", EnteredText::Unusable},
        {"\x1B[31m", EnteredText::Unusable},
        {"\u202Eabc", EnteredText::Unusable},
        {"\u200B\u200B", EnteredText::Unusable},
        {"a\bb", EnteredText::Unusable},
        {"\uFEFFa", EnteredText::Unusable},
        {"a\u2028b", EnteredText::Unusable},
        {"A\uFFFDB", EnteredText::Unusable},
        {"A\377B", EnteredText::Unusable},
        {"A\xEF\xBF", EnteredText::Unusable},
    };
    // Both references are taken once and used again after each load, so the loop relies on a load
    // refilling these objects in place.
    PlayerData& captain = UserData::GetInstance().Get_heroData();
    TeamData& school = UserData::GetInstance().Get_myTeamData();
    for (const auto& c : cases) {
        EXPECT_EQ(framework::KindOfEnteredText(c.name), c.kind) << c.name;
        if (c.kind != EnteredText::Usable) continue;
        // The name panel marks what was typed with a backspace.
        const std::string entered = std::string(c.name) + '\b';
        captain.name1_ = entered;
        school.Set_name(entered);
        apdat.SaveGame(false);
        // The live names are changed before the load, so a load that restored nothing would fail
        // the checks below.
        captain.name1_ = school.Get_name() + "?";
        school.Set_name("Another");
        apdat.LoadGame(SLOT, false);
        EXPECT_EQ(UserData::GetInstance().Get_heroData().name1_, entered) << c.name;
        EXPECT_EQ(UserData::GetInstance().Get_myTeamData().Get_name(), entered) << c.name;
    }
}

TEST_F(WholeGame, TheAprilAfterSevenSchoolYearsEndsTheGame) {
    FormManager& forms = FormManager::GetInstance();
    Vector<int>& system = apdat.sysSave_.ints;
    // The year without an ending has to run first: the system save's CLEARNUM and the game's
    // ENDING are expected to be 0 then, and neither is reset between the rounds.
    for (const int year : {AppData::ENDING_YEAR - 1, AppData::ENDING_YEAR}) {
        const bool ends = year == AppData::ENDING_YEAR;
        // Drops the windows that the previous round opened and keeps the form at the bottom of the
        // stack.
        forms.formStack_.SetSize(1);
        system[AppData::SYSSAVEI_OPEN_HIGHSPEED] = system[AppData::SYSSAVEI_ENDING] = 0;
        apdat.Save().ints[AppData::SAVEI_CLEARNUM] = 2;
        SetDate(year, calendar::APRIL);
        // The date already stands in April while the steps run are those of March, the month just
        // finished.
        calendar::RunMonthlySteps(calendar::MARCH);

        std::string texts;
        Vector<int> types;
        for (const auto& form : forms.formStack_) {
            if (const auto* window = dynamic_cast<const SubForm*>(form.get())) {
                types.Add(window->type_);
                for (const std::string& page : window->textAry_)
                    texts += window_kit::FillPlaceholders(page, window->talkArg_) + "\n";
            }
        }
        EXPECT_EQ(types.Contains(SubForm::TYPE_CLEARPOINT), ends) << year;
        EXPECT_EQ(texts.find(">7年間<") != std::string::npos, ends) << texts;
        EXPECT_EQ(system[AppData::SYSSAVEI_OPEN_HIGHSPEED], ends ? 1 : 0) << year;
        EXPECT_EQ(system[AppData::SYSSAVEI_ENDING], ends ? 1 : 0) << year;
        // The ending adds one to the game's own count of 2 and puts the result, 3, in the system
        // save.
        EXPECT_EQ(system[AppData::SYSSAVEI_CLEARNUM], ends ? 3 : 0) << year;
        EXPECT_EQ(apdat.Save().ints[AppData::SAVEI_ENDING], ends ? 1 : 0) << year;
    }
}

TEST_F(WholeGame, TheOnlineLayerKeepsItsPartOfEachGameInThatGamesSave) {
    // Stands in for a real online layer and records the calls it gets. An empty optional from
    // WriteGameServiceState means that there is nothing new to write, which differs from writing
    // an empty block.
    struct Recorder : OnlineLayer {
        void OnNewGame() override { ++newGames; }
        std::optional<Bytes> WriteGameServiceState() override { return state; }
        void OnGameLoaded(const Bytes& serviceState) override { loaded.push_back(serviceState); }
        int newGames = 0;
        std::optional<Bytes> state;
        std::vector<Bytes> loaded;
    };
    auto owned = std::make_unique<Recorder>();
    // PlugIn takes over the ownership, so this reference is the test's only way to the layer
    // afterwards. It is not to be used once another layer, or none, is plugged in.
    Recorder& layer = *owned;
    OnlineLayer::PlugIn(std::move(owned));

    apdat.NewGame(SLOT, "Hilltop");
    EXPECT_EQ(layer.newGames, 1);
    layer.state = Bytes{1, 2, 3};
    apdat.SaveGame(false);
    layer.state.reset();  // offline now: what the save holds stays
    apdat.SaveGame(true);
    // The automatic record was written while the layer had no state to give, so it must still
    // carry the 1, 2, 3 of the save before.
    apdat.LoadGame(SLOT, true);
    ASSERT_EQ(layer.loaded.size(), 1u);
    EXPECT_EQ(layer.loaded[0], (Bytes{1, 2, 3}));

    // A save from before the block existed.
    Property old = apdat.Save();
    // The block's index serves as the new size, so that block and any after it are cut off. The
    // load must still call the layer, with empty bytes.
    old.bins.SetSize(AppData::SAVEB_ORVANE_SERVICE);
    RecordStore::WriteRecord(AppData::RS_SYSTEM, AppData::PlaceOf(SLOT, false).record, old.ToByteArray());
    apdat.LoadGame(SLOT, false);
    ASSERT_EQ(layer.loaded.size(), 2u);
    EXPECT_TRUE(layer.loaded[1].empty());
    // The plugged-in layer is reached through a static function and does not belong to the
    // fixture, so it is taken out here to keep later tests from calling it.
    OnlineLayer::PlugIn(nullptr);
}

// Saves of old held the table's name as if the player had typed it, in the language they were made in.
TEST_F(WholeGame, TheSchoolsUntouchedNameSavedInEnglishIsJapaneseInAJapaneseGame) {
    const test::ValueScope<std::string> code{Language::langPackCode_, ""};
    const auto playIn = [&](int language) {
        const test::ValueScope<std::atomic<int>> chosen{Language::priorityLanguage_, language};
        LoadShippedTables();
    };
    playIn(Language::ENGLISH);
    apdat.NewGame(SLOT, "Hilltop");
    TeamData& club = Require(TeamData::data_heroTeamData);
    ASSERT_EQ(club.Get_name(), "Hinata High");
    // Puts the table's English names where a typed name is kept, which makes the record look like
    // one of those old saves.
    club.paramS_ = {"Hinata High", "Hinata"};
    apdat.SaveGame(false);

    const test::ValueScope<std::atomic<int>> japanese{Language::priorityLanguage_, Language::JAPANESE};
    LoadShippedTables();
    apdat.LoadGame(SLOT, false);
    const TeamData& loaded = Require(TeamData::data_heroTeamData);
    // The load has to recognise the stored text as the table's own name: both names then come from
    // the Japanese table, and the name typed by the player is empty. The extra parentheses keep
    // the macro from splitting its arguments at the commas.
    EXPECT_EQ((Array{loaded.Get_name(), loaded.Get_name2(), loaded.Get_playersName()}),
              (Array<std::string, 3>{"ひなた高校", "ひなた", ""}));
    const std::string& listed = apdat.sysSave_.strs[AppData::PlaceOf(SLOT, false).name];
    // The slot summary keeps the text it was saved with, so the title translates it when it is
    // shown. A name that is not the table's passes through unchanged.
    ASSERT_EQ(listed, "Hinata High");
    EXPECT_EQ(TitleForm::SavedSchoolName(listed), "ひなた高校");
    EXPECT_EQ(TitleForm::SavedSchoolName("すこやか学園"), "すこやか学園");
}

TEST_F(WholeGame, AnOpposingSchoolsPlayersKeepTheirNamesThroughALoad) {
    TeamData& school = apdat.teamData_[1];
    // Reads the names from the rows that Set_cpuImg fills. They are shared by the opposing
    // schools, so the result depends on which school was set last.
    const auto lineUpNames = [] {
        std::vector<std::string> names;
        for (const PlayerData* row : PlayerData::cpuDataList)
            names.push_back(row->name1_ + " " + row->name2_);
        return names;
    };
    UserData::GetInstance().Set_cpuImg(school);
    const auto met = lineUpNames();
    apdat.SaveGame(false);
    const Property saved = apdat.Save();

    apdat.NewGame(0, "Another");
    apdat.LoadGame(SLOT, false);
    // Setting another school first overwrites the shared rows, so the names found after the next
    // call must come from what the load restored for school 1.
    UserData::GetInstance().Set_cpuImg(apdat.teamData_[2]);
    UserData::GetInstance().Set_cpuImg(apdat.teamData_[1]);
    EXPECT_EQ(lineUpNames(), met);

    // A save from before the names were kept loads, and the school's players are named anew.
    Property old = saved;
    // Cuts off the block of names and any after it. The list of names must then be empty, not left
    // over from the game that was running.
    old.bins.SetSize(AppData::SAVEB_DATA_TEAMDATA_CPUNAMES);
    RecordStore::WriteRecord(AppData::RS_SYSTEM, AppData::PlaceOf(SLOT, false).record, old.ToByteArray());
    apdat.LoadGame(SLOT, false);
    EXPECT_TRUE(apdat.teamData_[1].cpuNames_.IsEmpty());
}

TEST_F(WholeGame, ASaveMadeWithATableOfAnotherSizeIsRefused) {
    apdat.SaveGame(true);
    const Property good = apdat.Save();
    const auto systemSave = BytePreferences::Get("0000");
    // Treats the block as rows of one size: its length divided by the number of items is the
    // length of a row.
    const int rowSize =
        static_cast<int>(good.bins[AppData::SAVEB_DATA_ITEMDATA]->size()) / apdat.itemData_.Size();

    for (const int extraRows : {-1, 1}) {
        // Each round starts from the intact save, so the missing row of the first does not cancel
        // the extra row of the second.
        Property other = good;
        Bytes& items = *other.bins[AppData::SAVEB_DATA_ITEMDATA];
        // With -1 the negative product is converted to an unsigned value and the sum wraps round
        // to the shorter length: 400 bytes with rows of 40 become 360.
        items.resize(items.size() + extraRows * rowSize);
        RecordStore::WriteRecord(AppData::RS_SYSTEM, AppData::RSSYS_SAVE1, other.ToByteArray());
        // Slot 0 with false reads the RSSYS_SAVE1 record written just above. The type of the
        // exception is left open; what counts is that the load fails and the stored system save
        // keeps its bytes.
        EXPECT_ANY_THROW(apdat.LoadGame(0, false)) << extraRows;
        EXPECT_EQ(BytePreferences::Get("0000"), systemSave);
    }
}

TEST_F(WholeGame, TheMoneyRecordStandsStillAfterTheEnding) {
    apdat.AddMoney(5000, UserData::RECORD_ID_ELSE);
    apdat.Save().ints[AppData::SAVEI_ENDING] = 1;
    // The game starts with 7000, so the first gain makes both the money and the record 12000.
    // After the ending the money still moves on to 12001, but the record does not follow.
    EXPECT_EQ(apdat.AddMoney(1, UserData::RECORD_ID_ELSE), 12001);
    EXPECT_EQ(apdat.GetMoneyHighScore(), 12000);
    EXPECT_EQ(apdat.sysSave_.strs[AppData::SYSSAVES_MONEY_HIGHSCORE_NAME], "Hilltop");
}

TEST_F(WholeGame, CarriedOverFacilityLevelsCountFromTheFirstDayOfTheNextGame) {
    UserData& udat = UserData::GetInstance();
    // The lambda returns a copy, so firstDay and carried keep their values while the game
    // recalculates the points.
    const auto schoolPoints = [&] {
        return udat.researchSchoolPoint_[UserData::RESEARCHSCHOOLP_IDX_TENANTFIX];
    };
    for (const auto& placed : SchoolManager::GetInstance().tenantList_)
        Require(placed->GetTenantData()).SetLv(TenantData::TENANTLV_MAX);
    // The raised levels have to be noted before NewGame replaces the game they belong to;
    // Reflect_continueGameData then applies them to the new one.
    udat.Set_continueGameData();

    apdat.NewGame(SLOT, "Hilltop");
    const auto firstDay = schoolPoints();
    udat.Reflect_continueGameData(UserData::CONTINUEGAMEDATA_ALL);
    const auto carried = schoolPoints();
    // Without a difference here the last check would prove nothing, since points that ignored the
    // carried levels would match as well.
    EXPECT_NE(carried, firstDay);
    // What a load of this game would find.
    MapMain::Update_mapchipBaseInfo(false, nullptr);
    EXPECT_EQ(carried, schoolPoints());
}

// The events run one after another in the same game, with no reset between them, so a later event
// meets whatever the earlier ones left behind.
TEST_F(WholeGame, EveryShippedEventCanBeTestedAndRunToItsEnd) {
    for (int id = 0; id < apdat.eventData_.Size(); ++id) {
        const EventData* event = apdat.eventData_.Find(id);
        // Ids may have gaps: Find gives null for an id without an event.
        if (!event) continue;
        SCOPED_TRACE(event->name_);
        for (const ScriptLine& term : event->termsScript_) EXPECT_NO_THROW(apdat.CheckTermScript(term));
        for (const ScriptLine& command : event->execsScript_) {
            EXPECT_NO_THROW(apdat.ExecuteScript(command, true, "text", {1, 1, 1, 1}));
        }
    }
}

/// A place on the school grounds where a facility of this type fits between the others.
Point FreePlaceFor(const TenantData& type) {
    // These cells are offsets from the tile on which the facility is anchored.
    const auto& cells = TenantData::SETMAPCHIP_ADDRESS[type.mapchipPattern_][0];
    std::optional<Point> found;
    VisitTiles(AppData::GetInstance().mapchipMain_, [&](const MapchipMain& anchor) {
        const bool fits = std::ranges::all_of(cells, [&](Point cell) {
            const Point address = anchor.address_ + cell;
            // The order matters: the tile is looked up only once the address is known to lie
            // within the school.
            return MapMain::Is_inSchool(address) && !MapMain::GetMapchip(address).GetTenant();
        });
        // The visit goes on over the remaining tiles after a match, so only the first fitting
        // place is kept.
        if (fits && !found) found = anchor.address_;
    });
    if (!found) throw std::logic_error("the school has no room left");
    return *found;
}

/// What a player would notice of the school after a load.
struct SchoolState {
    Vector<int> users, meters, rooms, lineUp;

    // Notes students by their ids because a load may build new objects, for which pointers would
    // not compare. The lists follow the order of the facilities, so a load that changed that order
    // would show up as a difference too.
    static SchoolState Now() {
        SchoolState seen;
        for (const auto& tenant : SchoolManager::GetInstance().tenantList_) {
            for (const auto& user : tenant->usePlayerList_)
                seen.users.Add(user->paramI_[Player::PARAMI_SCHOOLID]);
            for (const int slot :
                 {Tenant::PARAMI_TENANTUSE_STATE, Tenant::PARAMI_TENANTUSE_STATECNT,
                  Tenant::PARAMI_TENANTUSE_METER_VALUE, Tenant::PARAMI_TENANTUSE_METER_ADD_REST})
                seen.meters.Add(tenant->param_.ints[slot]);
            for (const PlayerData* resident : tenant->dormitoryPlayerDatas_) seen.rooms.Add(IdOf(resident));
        }
        const UserData& udat = UserData::GetInstance();
        for (const PlayerData* fielder : udat.startMemberData_deffence_) seen.lineUp.Add(IdOf(fielder));
        for (const PlayerData* batter : udat.startMemberData_order_) seen.lineUp.Add(IdOf(batter));
        return seen;
    }

    // An empty place becomes DATA_NONE instead of being left out, so the students after it keep
    // their positions in the list.
    static int IdOf(const PlayerData* student) { return student ? student->id_ : AppData::DATA_NONE; }
};

TEST_F(WholeGame, AFacilityInUseComesBackWithItsUsersMeterRoomsAndLineUp) {
    SchoolManager& school = SchoolManager::GetInstance();
    const UserData& udat = UserData::GetInstance();
    ASSERT_GE(udat.playerDataList_.Size(), 3);
    const auto ordinary = std::ranges::find_if(school.tenantList_, [](const auto& tenant) {
        const TenantData& type = tenant->GetType();
        return type.useType_ == TenantData::USETYPE_TENANTIN && !type.IsData_dormitory() &&
               !type.IsData_school();
    });
    ASSERT_NE(ordinary, school.tenantList_.end());
    // Copies the shared pointer out of the list, since the iterator may not outlive the changes
    // that building the dormitory makes.
    const auto facility = *ordinary;
    const TenantData& dormitoryType = Require(TenantData::data_dormitoryData);
    const auto dormitory = TenantData::Build(FreePlaceFor(dormitoryType), dormitoryType.id_, 0, true, false);
    dormitory->Regist_dormitoryPlayerData(*udat.playerDataList_[2], 3);

    Vector<std::shared_ptr<Player>> group;
    for (int member = 0; member < 2; ++member) {
        const auto walker = std::make_shared<Player>();
        walker->paramI_[Player::PARAMI_CHARATYPE] = Player::CHARATYPE_SCHOOL_PLAYER;
        // Both ids point to the same student, and the second is the one that SchoolState compares.
        walker->paramI_[Player::PARAMI_PLAYERDATAID] = walker->paramI_[Player::PARAMI_SCHOOLID] =
            udat.playerDataList_[member]->id_;
        walker->address_ = facility->address_;
        school.playerList_.Add(walker);
        group.Add(walker);
    }
    school.Set_group(true, group);
    // The group is formed before its first member enters. The link from the player back to the
    // facility is set separately on the next line.
    facility->SetTenantIn(*group[0]);
    group[0]->tenant_ = facility;
    for (int frame = 0; frame < 30; ++frame) facility->Update();
    // The updates have to bring the facility to the stage where its meter fills; otherwise the
    // save would not catch it in the middle of its use.
    ASSERT_EQ(facility->param_.ints[Tenant::PARAMI_TENANTUSE_STATE], Tenant::TENANTUSE_ANIME_04_METERADD);
    apdat.SaveGame(false);
    const Property saved = apdat.Save();
    const SchoolState before = SchoolState::Now();

    apdat.NewGame(0, "Another");
    apdat.LoadGame(SLOT, false);
    const SchoolState after = SchoolState::Now();
    EXPECT_EQ(after.users, before.users);
    EXPECT_EQ(after.meters, before.meters);
    EXPECT_EQ(after.rooms, before.rooms);
    EXPECT_EQ(after.lineUp, before.lineUp);
    EXPECT_EQ(Require(udat.playerDataList_[2]->Get_belongDormitry()).address_, dormitory->address_);

    // A second save must give the same blocks, which also catches differences that SchoolState
    // does not list.
    apdat.SaveGame(false);
    for (int block = 0; block < AppData::SAVEB_END; ++block) {
        EXPECT_TRUE(apdat.Save().bins[block] == saved.bins[block]) << "block " << block;
    }
}

TEST_F(WholeGame, AFacilityRaisedSinceTheLastMapChangeKeepsTheSchoolPointsThroughALoad) {
    const UserData& udat = UserData::GetInstance();
    // This is a reference to the live points, so it shows the new values after the load; played,
    // below, is a copy taken before it.
    const auto& fixed = udat.researchSchoolPoint_[UserData::RESEARCHSCHOOLP_IDX_TENANTFIX];
    // Only a facility that gives study points will do, because the test recognises the higher
    // level by a rise in them.
    const auto raised = std::ranges::find_if(
        SchoolManager::GetInstance().tenantList_,
        [](const auto& tenant) { return tenant->GetTenantData()->Get_param(TenantData::TP_STUDY) > 0; });
    ASSERT_NE(raised, SchoolManager::GetInstance().tenantList_.end());
    TenantData& type = *(*raised)->GetTenantData();
    const int studyBefore = (*raised)->Get_param(TenantData::TP_STUDY);
    // Gives exactly the experience that the next level needs, so that Proc_lvUp has a level to
    // grant.
    type.paramI_[TenantData::PARAMI_EXP] = type.Get_needLvUpExp();
    type.Proc_lvUp(nullptr);
    // The level raises the facility at once, and the school's points at the next change of the map.
    ASSERT_GT((*raised)->Get_param(TenantData::TP_STUDY), studyBefore);
    const auto played = fixed;
    apdat.SaveGame(false);
    const Property saved = apdat.Save();

    apdat.NewGame(0, "Another");
    apdat.LoadGame(SLOT, false);
    // The save was made while the points still lagged behind the raised facility. A load that
    // recalculated them from the new level would give other points than the player had.
    EXPECT_EQ(fixed, played);
    apdat.SaveGame(false);
    EXPECT_TRUE(apdat.Save().bins[AppData::SAVEB_GAME_USERDATA] == saved.bins[AppData::SAVEB_GAME_USERDATA]);
}

TEST_F(WholeGame, TheFinalScoreCountsTheTitlesTheMembersBatterLevelsAndEachSchoolPointsLevel) {
    UserData& udat = UserData::GetInstance();
    auto& values = udat.researchSchoolPoint_[UserData::RESEARCHSCHOOLP_IDX_VALUE];
    // The level depends on the sum of both parts, so the fixed part is subtracted below. For point
    // 0 the sum is one less than Get_needLvUpNum(3), which leaves it at level 2.
    const auto& fixed = udat.researchSchoolPoint_[UserData::RESEARCHSCHOOLP_IDX_TENANTFIX];
    // Study reaches level 2, sports 3, play 4 and nature 5; each stands a point short of the next.
    for (int point = 0; point < UserData::RESEARCHP_MAX; ++point)
        values[point] = SchoolPointLvUpData::Get_needLvUpNum(point + 3) - 1 - fixed[point];
    Require(TournamentData::data_summer_tournamet_g3).paramI_[TournamentData::PARAMI_VICTORY_NUM] = 3;
    // Only two students have ever joined the club.
    int members = 0;
    for (PlayerData& student : apdat.playerData_) {
        const bool joined = student.id_ == 0 || student.id_ == 1;
        student.paramI_[PlayerData::PARAMI_JOINCLUB_NUM] = joined ? 1 : 0;
        // Despite its name, members adds up batter levels, not heads; students who have not joined
        // add nothing.
        if (joined) members += student.Get_lv(PlayerData::LVPARAMIDX_BATTER);
    }

    const ClearPoints::Values measured = ClearPoints::Measure();
    EXPECT_EQ(measured[ClearPoints::CPOINT_P02_PLAYER_LV], members);
    EXPECT_EQ(measured[ClearPoints::CPOINT_P03_SUMMER_G3_VICTORYNUM], 3);
    // Adding point to the first index relies on the school levels lying side by side in the same
    // order as the points. The expected levels run from 2 for point 0 to 5 for point 3.
    for (int point = 0; point < UserData::RESEARCHP_MAX; ++point)
        EXPECT_EQ(measured[ClearPoints::CPOINT_P04_SCHOOL_LV_STUDY + point], point + 2) << point;
}

}  // namespace
}  // namespace game
