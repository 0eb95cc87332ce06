/*
 * Checks how the coach's and the manager's gender turn into body and face images, what appointing
 * a manager changes, and what a save keeps of one. The fixture lays out small face and meal
 * tables, so the ids that the tests expect are simply row positions. Appointing goes through the
 * club's UserData, which picks the manager's row, unlocks a meal and writes the new looks into the
 * walkers that SchoolManager holds. The save test needs no tables: it compares a manager's bytes
 * and reads them back.
 */
#include <memory>

#include "game/state/club/user_data.h"
#include "game/state/facilities/dormitory_meal_data.h"
#include "game/state/players/face_img_data.h"
#include "game/state/players/manager_data.h"
#include "game/world/player.h"
#include "game/world/school/school_manager.h"
#include "tests/support/framework/byte_literals.h"
#include "tests/support/game/game_fixture.h"
#include "tests/support/game/saved_bytes.h"

namespace game {
namespace {

// The coach and the manager walk the school map in the body and face that their gender gives them.
class StaffLooks : public GameTest {
protected:
    StaffLooks() {
        // The plain row 0 keeps the coach's faces off the default id: the man's face is row 1 and
        // the woman's row 2. Setting runs once the flags are in place.
        AddRow(apdat.faceImgData_);
        AddRow(apdat.faceImgData_).flag_ = FaceImgData::FLAG_COACH_FACE_MAN;
        AddRow(apdat.faceImgData_).flag_ = FaceImgData::FLAG_COACH_FACE_WOMAN;
        FaceImgData::Setting();
        for (int i = 0; i < 3; ++i) AddRow(apdat.dormitoryMealData_);
    }

    UserData& udat = UserData::GetInstance();
};

TEST_F(StaffLooks, TheCoachAndTheManagerLookTheirGender) {
    // Gender 0 has its own images, while 1 and 2 share theirs: coach body 450 with face 2, and
    // manager body 350.
    const struct {
        int gender, coachBody, coachFace, managerBody;
    } cases[] = {{0, 400, 1, 300}, {1, 450, 2, 350}, {2, 450, 2, 350}};
    for (const auto& c : cases) {
        udat.paramI_[UserData::PARAMI_COACH_GENDER] = c.gender;
        EXPECT_EQ(udat.Get_coach_bodyImg(), c.coachBody) << c.gender;
        EXPECT_EQ(udat.Get_coach_faceImgDataId(), c.coachFace) << c.gender;
        ManagerData manager;
        manager.gender_ = c.gender;
        EXPECT_EQ(manager.Get_bodyImg(), c.managerBody) << c.gender;
    }
}

TEST_F(StaffLooks, AnAppointedManagerBringsAMealAndDressesTheManagerWalker) {
    ManagerData& first = AddRow(apdat.managerData_);
    // The first manager's meal is 0, so finding meal 0 below would mean that the wrong manager's
    // list was used.
    first.dormitoryMealDatas_ = {0};
    ManagerData& second = AddRow(apdat.managerData_);
    second.gender_ = 1;
    second.faceImgDataId_ = 7;
    second.dormitoryMealDatas_ = {2, 1};
    auto& walkers = SchoolManager::GetInstance().playerList_;
    // One walker of each type, so that the test can tell whether the looks go to the manager's
    // walker alone.
    for (int type : {Player::CHARATYPE_SCHOOL_MANAGER, Player::CHARATYPE_SCHOOL_PLAYER}) {
        walkers.Add(std::make_shared<Player>());
        walkers.LastElement()->paramI_[Player::PARAMI_CHARATYPE] = type;
    }

    udat.Set_managerDataId(1);
    EXPECT_EQ(&udat.Get_managerData(), &second);
    // Of the second manager's meals {2, 1} only the leading entry, 2, is found on appointment.
    EXPECT_EQ(apdat.dormitoryMealData_[2].state_, DormitoryMealData::STATE_FINDED);
    EXPECT_NE(apdat.dormitoryMealData_[1].state_, DormitoryMealData::STATE_FINDED);
    EXPECT_NE(apdat.dormitoryMealData_[0].state_, DormitoryMealData::STATE_FINDED);
    const auto& manager = walkers[0]->schoolParamI_;
    EXPECT_EQ(manager[Player::SCHOOLPARAMI_PASSER_BODY_IMG], 350);
    EXPECT_EQ(manager[Player::SCHOOLPARAMI_PASSER_FACEIMG_DATAID], 7);
    EXPECT_EQ(manager[Player::SCHOOLPARAMI_PASSER_GENDER], 1);
    // The student walker keeps body image 0, as it is no manager.
    EXPECT_EQ(walkers[1]->schoolParamI_[Player::SCHOOLPARAMI_PASSER_BODY_IMG], 0);
    // The list belongs to the SchoolManager instance and not to the test, so the walkers are taken
    // out again.
    walkers.Clear();
}

TEST_F(StaffLooks, AManagersStateAndSchoolYearComeBackFromASave) {
    ManagerData manager;
    manager.NewGame();
    manager.Add_schoolYear();
    manager.Add_schoolYear();
    manager.ChangeState(ManagerData::STATE_FINDED);
    const Bytes saved = SavedBytes(manager);
    // Comparing with fixed bytes catches a changed layout even when saving and loading still agree
    // with each other. The last four bytes are the school year, 3 after two added years, with the
    // highest byte first.
    EXPECT_EQ(saved, Hex("0001 00 00000003"));
    ManagerData loaded;
    LoadBytes(loaded, saved);
    EXPECT_EQ(loaded.state_, ManagerData::STATE_FINDED);
    EXPECT_EQ(loaded.paramI_[ManagerData::PARAMI_SCHOOLYEAR], 3);
}

}  // namespace
}  // namespace game
