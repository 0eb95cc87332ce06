// The students' tables that the game ships with, as the game's own rows read them.

#include "game/shell/master_rows.h"
#include "game/state/club/user_data.h"
#include "tests/support/game/game_fixture.h"

namespace game {
namespace {

using P = PlayerData;

// Each test gets a fresh set of tables filled from the shipped text files, so a failure here
// points at the game's own data as much as at the code that reads it.
class ShippedStudents : public GameTest {
protected:
    ShippedStudents() : udat(UserData::GetInstance()) {
        AddShippedRows(apdat.playerData_, "playerData.txt");
        AddShippedRows(apdat.throwBallData_, "throwBallData.txt");
        AddShippedRows(apdat.managerData_, "managerData.txt");
        AddShippedRows(apdat.faceImgData_, "faceImgData.txt");
        AddShippedRows(apdat.nameData_, "nameData.txt");
        AddShippedRows(apdat.playerCommentData_, "playerCommentData.txt");
        AddShippedRows(apdat.playerPersonalityData_, "playerPersonalityData.txt");
        AddShippedRows(apdat.trainingCombiData_, "trainingCombiData.txt");
        AddShippedRows(apdat.clubActivityData_, "fanActData.txt");
        AddShippedRows(apdat.trainingData_, "trainingData.txt");
        AddShippedRows(apdat.skillData_, "skill.txt");
        AddShippedRows(apdat.generationData_, "generation.txt");
        AddShippedRows(apdat.itemData_, "item.txt");
        // The Setting calls stand after the last row is added, so they see full tables, and they
        // are done before NewGame runs on any student.
        ThrowBallData::Setting();
        SkillData::Setting();
        P::Setting();
        for (P& student : apdat.playerData_) student.NewGame();
    }

    UserData& udat;
};

TEST_F(ShippedStudents, FoundersAndFirstRecruitsMakeAWholeTeam) {
    for (P& student : apdat.playerData_) {
        // The founders join first, because the list of recruits is asked for only once they are in
        // the club.
        if (student.Check(P::FLAG_INITAPPEAR)) udat.Proc_joinClub(true, student);
    }
    for (P* recruit : udat.Get_joinClubList()) udat.Proc_joinClub(true, *recruit);

    // An empty place in the field or in the batting order would show as a null pointer.
    for (const P* fielder : udat.startMemberData_deffence_) EXPECT_NE(fielder, nullptr);
    for (const P* batter : udat.startMemberData_order_) EXPECT_NE(batter, nullptr);
    EXPECT_TRUE(udat.Get_heroData().Is_deffencePitcher());
    // Nine members play and the rest sit on the bench: with 12 members the bench must hold 3.
    EXPECT_EQ(udat.benchList_.Size(), udat.playerDataList_.Size() - 9);
}

TEST_F(ShippedStudents, EveryPersonalityBringsItsOwnSkill) {
    for (const P& student : apdat.playerData_) {
        // The slot holds an index into the skill table, so a student whose slot points at the
        // wrong row is caught by the differing names.
        const SkillData& skill = apdat.skillData_[student.skillSlot_[P::SKILLSLOTID_PERSONALITY]];
        EXPECT_EQ(skill.name_, Require(student.Get_playerPersonalityData()).name_) << student.id_;
    }
}

TEST_F(ShippedStudents, TrainingsFindTheirItemsAndTheirNextLevels) {
    for (const TrainingData& training : apdat.trainingData_) {
        // Comparing the two truths tests both directions: a flagged training without an item
        // fails, and so does an item whose training lacks the flag.
        EXPECT_EQ(training.Get_trainingItemData() != nullptr,
                  training.Check(TrainingData::FLAG_TRAINING_ITEM));
        EXPECT_GT(training.Get_training_upParamNum(), 0) << training.name_;
        // The next level is a row of the same category one level higher, wherever it stands in the
        // table.
        bool hasNext = false;
        for (const TrainingData& other : apdat.trainingData_) {
            hasNext |= other.categoryIndex_ == training.categoryIndex_ &&
                       other.categoryLv_ == training.categoryLv_ + 1;
        }
        // A finite number of runs to the next level needs such a row, and the last level of a
        // category must be marked as infinite.
        EXPECT_EQ(training.categoryLvUpNum_ != TrainingData::TRAINING_LVUPNUM_INFINITY, hasNext)
            << training.name_;
    }
}

}  // namespace
}  // namespace game
