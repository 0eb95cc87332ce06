/*
 * Checks what a finished game hands on to the next. Set_continueGameData writes the built-up state
 * into binary blocks of apdat.sysSave_, and Reflect_continueGameData reads back one block by its
 * id, or the whole set for CONTINUEGAMEDATA_ALL. Between the two, the tests clear the tables and
 * call Init, which leaves sysSave_ as it is. CarryOver has a small set of rows for single cases,
 * and the fixture derived from it adds more so that the blocks can be told apart.
 */
#include <fmt/format.h>

#include <initializer_list>

#include "framework/base/exceptions.h"
#include "game/shell/master_rows.h"
#include "game/state/club/user_data.h"
#include "game/state/facilities/tenant.h"
#include "game/world/school/school_manager.h"
#include "tests/support/framework/byte_literals.h"
#include "tests/support/game/game_fixture.h"

namespace game {
namespace {

// The row references are member initialisers, so student, dormitory and corner are in their tables
// before the constructor body runs.
class CarryOver : public GameTest {
protected:
    CarryOver() {
        AddRow(apdat.faceImgData_);
        AddRow(apdat.skillData_);
        AddRow(apdat.throwBallData_);
        AddRow(apdat.dormitoryMealData_);
        for (int i = 0; i < 2; ++i) AddRow(apdat.managerData_).dormitoryMealDatas_ = {0};
        AddRow(apdat.eventData_).type_ = EventData::TYPE_SYSTEM;
        AddRow(apdat.eventData_).type_ = EventData::TYPE_ROUNDPLAY_ONE;
        apdat.eventNum_ = {0, 0};
        // These pointers are static and outlive a test, while their targets belong to the current
        // one, so they are set anew here.
        PlayerData::data_managerData = &managerFigure;
        TenantData::data_dormitoryData = &dormitory;
    }

    UserData& udat = UserData::GetInstance();
    PlayerData managerFigure;
    PlayerData& student = AddRow(apdat.playerData_);
    TenantData& dormitory = AddRow(apdat.tenantData_);
    SpecialConnerData& corner = AddRow(apdat.specialConnerData_);
};

// Nothing has called Set_continueGameData yet. A read must then leave the tables alone rather than
// clear them.
TEST_F(CarryOver, AFreshSystemSaveChangesNothing) {
    student.name1_ = "Mori";
    udat.Reflect_continueGameData(UserData::CONTINUEGAMEDATA_ALL);
    EXPECT_EQ(student.name1_, "Mori");
}

TEST_F(CarryOver, BringsWhatWasBuiltUpIntoTheNextGame) {
    student.name1_ = "Mori";
    student.skillSlot_ = {0, -1, PlayerData::SKILLSLOT_LOCK, -1, -1};
    student.throwBallAryList_ = {{0, 40}};
    for (auto& level : student.lvParam_) level[PlayerData::LVPARAMIDX2_LV] = 12;
    student.paramStatus_add_[7] = 33;
    student.allRecord_[PlayerData::ALLRECORD_BATTER_HITNUM] = 81;
    student.allRecord_recent_[0][PlayerData::ALLRECORD_BATTER_HITNUM] = 3;
    dormitory.SetLv(4);
    dormitory.Add_haveNum(2);
    // Placed buildings count as owned: 2 added by hand and these 3 give the 5 expected after the
    // restore. Their ints are sized here so that the slots exist when read.
    for (int i = 0; i < 3; ++i) {
        auto placed = std::make_shared<Tenant>();
        placed->param_.ints = Vector<int>::Filled(Tenant::PARAMI_MAX);
        SchoolManager::GetInstance().tenantList_.Add(placed);
    }
    corner.state_ = apdat.faceImgData_[0].state_ = 1;
    apdat.eventNum_ = {3, 1};
    udat.paramI_[UserData::PARAMI_MANAGERDATAID] = 1;
    udat.Set_continueGameData();
    // The 81 hits are gone from the student but come back further down, so the block is written
    // before the records are cleared.
    EXPECT_EQ(student.Get_allRecord(PlayerData::ALLRECORD_BATTER_HITNUM), 0)
        << "the finished game's students keep no career records";
    EXPECT_EQ(student.allRecord_recent_[0][PlayerData::ALLRECORD_BATTER_HITNUM], 0);
    // A 16-bit count of 2 is followed by one byte per event. The run count 3 is stored as 01: the
    // block tells that an event has run, not how often.
    EXPECT_EQ(apdat.sysSave_.bins[AppData::SYSSAVEB_ROUNDPLAY_PARAM], Hex("0002 01 01"));
    EXPECT_EQ(apdat.sysSave_.bins[AppData::SYSSAVEB_INT_VALUE],
              Hex("00000001 00000000 00000000 00000000 00000000"))
        << "the manager and four spare values";
    // The terms add up to 148 bytes for one student, so a field that is added, dropped or resized
    // shows here.
    EXPECT_EQ(apdat.sysSave_.bins[AppData::SYSSAVEB_PLAYER_PARAM]->size(),
              8u + 4 + 2 + 10 + 16 + 2 + 8 + 10 + 32 + 56);

    // Assigning through the references resets the rows where they stand, so data_dormitoryData
    // still points at the dormitory.
    student = {};
    dormitory = {};
    corner.state_ = apdat.faceImgData_[0].state_ = 0;
    apdat.eventNum_ = {0, 0};
    udat.Init();
    udat.Reflect_continueGameData(UserData::CONTINUEGAMEDATA_FACE_DISCOVER);
    EXPECT_EQ(apdat.faceImgData_[0].state_, 1);
    EXPECT_EQ(student.name1_, "");

    udat.Reflect_continueGameData(UserData::CONTINUEGAMEDATA_ALL);
    EXPECT_EQ(student.name1_, "Mori");
    EXPECT_EQ(student.skillSlot_[1], -1);
    EXPECT_EQ(student.skillSlot_[2], PlayerData::SKILLSLOT_NONE)
        << "a locked slot reads back, and opens with the levels, as every slot opens at level 0";
    EXPECT_EQ(student.throwBallAryList_[0].selectRate, 40);
    EXPECT_EQ(student.Get_lv(PlayerData::LVPARAMIDX_DE_OUTFIELD), 12);
    EXPECT_EQ(student.paramStatus_add_[7], 33);
    EXPECT_EQ(student.Get_allRecord(PlayerData::ALLRECORD_BATTER_HITNUM), 81);
    EXPECT_EQ(dormitory.paramI_[TenantData::PARAMI_LV], 4);
    EXPECT_EQ(dormitory.paramI_[TenantData::PARAMI_HAVENUM], 5);
    EXPECT_EQ(dormitory.state_, TenantData::STATE_HAVE);
    // Nothing opened this menu before the save. It opens because the corner comes back with state
    // 1; a later test shows that state 2 does not open it.
    EXPECT_TRUE(udat.Is_menuOpenFlag(UserData::MENUOPENID_10_SPECIALCONNER_DICTIONARY));
    // The system event comes back as 0 although it ran 3 times. The event that runs once keeps its
    // mark, so it will not run again.
    EXPECT_EQ(apdat.eventNum_, (Vector<int>{0, 1}));
    EXPECT_EQ(udat.paramI_[UserData::PARAMI_MANAGERDATAID], 1);
}

/// Three rows in every carried table, with their own values in each, so that a block read back into another
/// table, or into the wrong rows, shows.
class CarryOverOfEveryKind : public CarryOver {
protected:
    using P = PlayerData;

    // The base constructor has already run, so tables with one row get two more. Pitches end at 2
    // rows, managers and events at 3.
    CarryOverOfEveryKind() {
        for (int i = 0; i < 2; ++i) {
            AddRow(apdat.faceImgData_);
            AddRow(apdat.skillData_);
            AddRow(apdat.tenantData_);
            AddRow(apdat.specialConnerData_);
            AddRow(apdat.playerData_);
        }
        AddRow(apdat.throwBallData_);
        AddRow(apdat.managerData_).dormitoryMealDatas_ = {0};
        for (int i = 0; i < 3; ++i) {
            AddRow(apdat.playerPersonalityData_);
            AddRow(apdat.trainingCombiData_);
        }
        AddRow(apdat.eventData_).type_ = EventData::TYPE_ROUNDPLAY_ONE;
        apdat.eventNum_ = {0, 0, 0};
    }

    // Values follow from the row id and start from different numbers: records at 1000, added
    // status at 200, states at 11, 21, 31 and 41. Pitch ids keep to 0 and 1, the rows that exist,
    // because reading back an id without a row throws.
    void BuildUp() {
        for (int id = 0; id < 3; ++id) {
            P& one = apdat.playerData_[id];
            one.name1_ = "Mori" + std::to_string(id);
            one.name2_ = "Ken" + std::to_string(id);
            // Faces run against the ids, 2, 1, 0, so a face taken from the student's own row
            // number would show.
            one.SetFaceImgDataId(2 - id);
            one.skillSlot_ = {id, -1, 2, (id + 1) % 3, -1};
            for (int flag = 0; flag < 4; ++flag)
                one.paramI_[P::PARAMI_SKILLLEARN_FLAG00 + flag] = 100 * id + flag + 1;
            one.throwBallAryList_ = {{1, 40 + id}, {0, 50 + id}};
            for (int kind = 0; kind < P::LVPARAMIDX_MAX; ++kind) one.Set_lv(kind, 10 * id + kind + 1);
            for (int k = 0; k < one.paramStatus_add_.Size(); ++k) one.paramStatus_add_[k] = 200 + 10 * id + k;
            for (int k = 0; k < one.allRecord_.Size(); ++k) one.allRecord_[k] = 1000 + 100 * id + k;
            apdat.tenantData_[id].SetLv(3 + id);
            apdat.faceImgData_[id].state_ = 11 + id;
            apdat.playerPersonalityData_[id].state_ = 21 + id;
            // One corner has to be in the found state, or the restore would not open the
            // dictionary.
            apdat.specialConnerData_[id].state_ = id == 1 ? SpecialConnerData::STATE_FINDED : 31 + id;
            apdat.trainingCombiData_[id].state_ = 41 + id;
        }
        dormitory.Add_haveNum(2);
        // The restore sets this state and opens the menu below by itself. Both are set here as
        // well, so that what Carried() shows before the save matches what it shows after the
        // restore.
        dormitory.ChangeState(TenantData::STATE_HAVE);
        udat.Open_menu(UserData::MENUOPENID_10_SPECIALCONNER_DICTIONARY, false, false);
        // The first event is not one that runs once, so the next game may run it again.
        apdat.eventNum_ = {4, 0, 3};
        udat.paramI_[UserData::PARAMI_MANAGERDATAID] = 2;
    }

    /// What each carry-over id restores, written out.
    Array<std::string, UserData::CONTINUEGAMEDATA_ALL> Carried() {
        // The index is the carry-over id, 0 to 8. A space follows each value, so run counts 0, 0
        // and 1 read "0 0 1 ".
        Array<std::string, UserData::CONTINUEGAMEDATA_ALL> shown;
        const auto add = [&](int id, auto value) { shown[id] += fmt::format("{} ", value); };
        for (const P& one : apdat.playerData_) {
            add(0, one.name1_ + one.name2_);
            for (const int value : one.skillSlot_) add(0, value);
            for (int slot = P::PARAMI_SKILLLEARN_FLAG00; slot <= P::PARAMI_SKILLLEARN_FLAG03; ++slot)
                add(0, one.paramI_[slot]);
            add(0, one.paramI_[P::PARAMI_IMG_FACEIMG_DATAID]);
            for (const auto& pitch : one.throwBallAryList_)
                add(0, fmt::format("{}:{}", pitch.dataId, pitch.selectRate));
            for (int kind = 0; kind < P::LVPARAMIDX_MAX; ++kind) add(0, one.Get_lv(kind));
            for (const int value : one.paramStatus_add_) add(0, value);
            for (const int value : one.allRecord_) add(0, value);
        }
        for (const TenantData& type : apdat.tenantData_) add(1, type.paramI_[TenantData::PARAMI_LV]);
        add(2, dormitory.paramI_[TenantData::PARAMI_HAVENUM]);
        add(2, dormitory.state_);
        for (const auto& row : apdat.faceImgData_) add(3, row.state_);
        for (const auto& row : apdat.playerPersonalityData_) add(4, row.state_);
        for (const auto& row : apdat.specialConnerData_) add(5, row.state_);
        add(5, udat.Is_menuOpenFlag(UserData::MENUOPENID_10_SPECIALCONNER_DICTIONARY));
        for (const auto& row : apdat.trainingCombiData_) add(6, row.state_);
        for (const int runs : apdat.eventNum_) add(7, runs);
        add(8, udat.paramI_[UserData::PARAMI_MANAGERDATAID]);
        return shown;
    }

    /// A new game: every table as it was before the game was played.
    void StartAgain(const Vector<PlayerData>& students, const Vector<TenantData>& types) {
        // Rows are overwritten in place, which keeps the fixture's references and the static
        // pointers good. sysSave_ is not reset, since it holds the blocks under test.
        for (int id = 0; id < 3; ++id) {
            apdat.playerData_[id] = students[id];
            apdat.tenantData_[id] = types[id];
            for (BaseData* row : std::initializer_list<BaseData*>{
                     &apdat.faceImgData_[id], &apdat.playerPersonalityData_[id],
                     &apdat.specialConnerData_[id], &apdat.trainingCombiData_[id]}) {
                row->state_ = 0;
            }
        }
        apdat.eventNum_ = {0, 0, 0};
        udat.Init();
    }
};

TEST_F(CarryOverOfEveryKind, EachIdRestoresItsOwnBlockIntoItsOwnTableAndNothingElse) {
    Vector<PlayerData> students;
    Vector<TenantData> types;
    for (int id = 0; id < 3; ++id) {
        students.Add(apdat.playerData_[id]);
        types.Add(apdat.tenantData_[id]);
    }
    BuildUp();
    // This has to come before Set_continueGameData, which clears the career records.
    auto played = Carried();
    // Runs of 4, 0 and 3 come back as 0, 0 and 1: the system event is dropped and the 3 shrinks to
    // a mark.
    played[UserData::CONTINUEGAMEDATA_ROUNDPLAY_PARAM] = "0 0 1 ";
    udat.Set_continueGameData();
    StartAgain(students, types);
    const auto fresh = Carried();
    // A block that looked the same played and fresh could not show below whether it had been
    // restored.
    for (int kind = 0; kind < UserData::CONTINUEGAMEDATA_ALL; ++kind)
        ASSERT_NE(played[kind], fresh[kind]) << kind;

    // The loop goes one past the single ids to take in ALL. Each round starts from clean tables,
    // so nothing restored earlier is counted.
    for (int id = 0; id <= UserData::CONTINUEGAMEDATA_ALL; ++id) {
        StartAgain(students, types);
        udat.Reflect_continueGameData(id);
        const auto now = Carried();
        for (int kind = 0; kind < UserData::CONTINUEGAMEDATA_ALL; ++kind) {
            const bool restored = kind == id || id == UserData::CONTINUEGAMEDATA_ALL;
            EXPECT_EQ(now[kind], restored ? played[kind] : fresh[kind]) << "id " << id << ", kind " << kind;
        }
    }
}

TEST_F(CarryOver, RefusesAnIdThatTheTablesLack) {
    // The pitch table has row 0 alone. Writing takes the id as it stands; the refusal comes when
    // the block is read.
    student.throwBallAryList_ = {{1, 40}};
    udat.Set_continueGameData();
    EXPECT_THROW(udat.Reflect_continueGameData(UserData::CONTINUEGAMEDATA_PLAYER_PARAM), IOException);
}

TEST_F(CarryOver, ANewGameTakesOnlyWhatThereWasToCarry) {
    student.throwBallAryList_ = {{0, 40}};
    corner.state_ = 2;
    udat.Set_continueGameData();
    // The new game has a list of its own by now. One pitch at rate 40 must remain, so the carried
    // list replaces it and is not joined to it.
    student.throwBallAryList_ = {{0, 10}};
    corner.state_ = 0;
    udat.Init();
    udat.Reflect_continueGameData(UserData::CONTINUEGAMEDATA_ALL);
    ASSERT_EQ(student.throwBallAryList_.Size(), 1);
    EXPECT_EQ(student.throwBallAryList_[0].selectRate, 40);
    EXPECT_EQ(dormitory.state_, TenantData::STATE_UNFINDED) << "no dormitory was owned";
    EXPECT_EQ(dormitory.paramI_[TenantData::PARAMI_HAVENUM], 0);
    EXPECT_FALSE(udat.Is_menuOpenFlag(UserData::MENUOPENID_10_SPECIALCONNER_DICTIONARY));

    corner.state_ = SpecialConnerData::STATE_FINDED;
    udat.Set_continueGameData();
    corner.state_ = 0;
    udat.Init();
    // Older messages are cleared so that the last check sees just what this restore adds. The menu
    // must open without a popup, and the query with true must stay false.
    apdat.popupMessages_.Clear();
    udat.Reflect_continueGameData(UserData::CONTINUEGAMEDATA_SPCONNER_DISCOVER);
    EXPECT_TRUE(udat.Is_menuOpenFlag(UserData::MENUOPENID_10_SPECIALCONNER_DICTIONARY));
    EXPECT_FALSE(udat.Is_menuOpenFlag(UserData::MENUOPENID_10_SPECIALCONNER_DICTIONARY, true));
    EXPECT_TRUE(apdat.popupMessages_.IsEmpty());
}

}  // namespace

}  // namespace game
