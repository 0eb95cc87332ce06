#include "framework/base/exceptions.h"
#include "game/shell/master_rows.h"
#include "game/state/club/user_data.h"
#include "game/state/facilities/tenant.h"
#include "game/world/school/school_manager.h"
#include "tests/support/framework/byte_literals.h"
#include "tests/support/game/game_fixture.h"

namespace game {
namespace {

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
        PlayerData::data_managerData = &managerFigure;
        TenantData::data_dormitoryData = &dormitory;
    }

    UserData& udat = UserData::GetInstance();
    PlayerData managerFigure;
    PlayerData& student = AddRow(apdat.playerData_);
    TenantData& dormitory = AddRow(apdat.tenantData_);
    SpecialConnerData& corner = AddRow(apdat.specialConnerData_);
};

TEST_F(CarryOver, AFreshSystemSaveChangesNothing) {
    student.name1_ = "Mori";
    udat.Reflect_continueGameData(UserData::CONTINUEGAMEDATA_ALL);
    EXPECT_EQ(student.name1_, "Mori");
}

TEST_F(CarryOver, BringsWhatWasBuiltUpIntoTheNextGame) {
    student.name1_ = "Mori";
    student.skillSlot_ = {0, -1, -1, -1, -1};
    student.throwBallAryList_ = {{0, 40}};
    for (auto& level : student.lvParam_) level[PlayerData::LVPARAMIDX2_LV] = 12;
    student.paramStatus_add_[7] = 33;
    student.allRecord_[PlayerData::ALLRECORD_BATTER_HITNUM] = 81;
    student.allRecord_recent_[0][PlayerData::ALLRECORD_BATTER_HITNUM] = 3;
    dormitory.SetLv(4);
    dormitory.Add_haveNum(2);
    for (int i = 0; i < 3; ++i) {
        auto placed = std::make_shared<Tenant>();
        placed->param_.ints = Vector<int>::Filled(Tenant::PARAMI_MAX);
        SchoolManager::GetInstance().tenantList_.Add(placed);
    }
    corner.state_ = apdat.faceImgData_[0].state_ = 1;
    apdat.eventNum_ = {3, 1};
    udat.paramI_[UserData::PARAMI_MANAGERDATAID] = 1;
    udat.Set_continueGameData();
    EXPECT_EQ(student.Get_allRecord(PlayerData::ALLRECORD_BATTER_HITNUM), 0)
        << "the finished game's students keep no career records";
    EXPECT_EQ(student.allRecord_recent_[0][PlayerData::ALLRECORD_BATTER_HITNUM], 0);
    EXPECT_EQ(apdat.sysSave_.bins[AppData::SYSSAVEB_ROUNDPLAY_PARAM], Hex("0002 01 01"));
    EXPECT_EQ(apdat.sysSave_.bins[AppData::SYSSAVEB_PLAYER_PARAM]->size(),
              8u + 4 + 2 + 10 + 16 + 2 + 8 + 10 + 32 + 56);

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
    EXPECT_EQ(student.throwBallAryList_[0].selectRate, 40);
    EXPECT_EQ(student.Get_lv(PlayerData::LVPARAMIDX_DE_OUTFIELD), 12);
    EXPECT_EQ(student.paramStatus_add_[7], 33);
    EXPECT_EQ(student.Get_allRecord(PlayerData::ALLRECORD_BATTER_HITNUM), 81);
    EXPECT_EQ(dormitory.paramI_[TenantData::PARAMI_LV], 4);
    EXPECT_EQ(dormitory.paramI_[TenantData::PARAMI_HAVENUM], 5);
    EXPECT_EQ(dormitory.state_, TenantData::STATE_HAVE);
    EXPECT_TRUE(udat.Is_menuOpenFlag(UserData::MENUOPENID_10_SPECIALCONNER_DICTIONARY));
    EXPECT_EQ(apdat.eventNum_, (Vector<int>{0, 1}));
    EXPECT_EQ(udat.paramI_[UserData::PARAMI_MANAGERDATAID], 1);
}

TEST_F(CarryOver, RefusesAnIdThatTheTablesLack) {
    student.throwBallAryList_ = {{1, 40}};
    udat.Set_continueGameData();
    EXPECT_THROW(udat.Reflect_continueGameData(UserData::CONTINUEGAMEDATA_PLAYER_PARAM), IOException);
}

}  // namespace

}  // namespace game
