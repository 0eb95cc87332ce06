// The students' tables that the game ships with, as the game's own rows read them.

#include "framework/base/j_string.h"
#include "framework/base/string_util.h"
#include "framework/io/jar_inflater.h"
#include "framework/io/record_store.h"
#include "game/shell/master_rows.h"
#include "game/state/club/user_data.h"
#include "tests/support/game/game_fixture.h"

namespace game {
namespace {

using P = PlayerData;

class ShippedStudents : public GameTest {
protected:
    ShippedStudents() : udat(UserData::GetInstance()) {
        Load(apdat.playerData_, "playerData.txt");
        Load(apdat.throwBallData_, "throwBallData.txt");
        Load(apdat.managerData_, "managerData.txt");
        Load(apdat.faceImgData_, "faceImgData.txt");
        Load(apdat.nameData_, "nameData.txt");
        Load(apdat.playerCommentData_, "playerCommentData.txt");
        Load(apdat.playerPersonalityData_, "playerPersonalityData.txt");
        Load(apdat.trainingCombiData_, "trainingCombiData.txt");
        Load(apdat.clubActivityData_, "fanActData.txt");
        Load(apdat.trainingData_, "trainingData.txt");
        Load(apdat.skillData_, "skill.txt");
        Load(apdat.generationData_, "generation.txt");
        Load(apdat.itemData_, "item.txt");
        ThrowBallData::Setting();
        SkillData::Setting();
        P::Setting();
        for (P& student : apdat.playerData_) student.NewGame();
    }

    UserData& udat;

private:
    template <typename Row>
    void Load(Table<Row>& table, const char* entry) {
        const std::string text = JString::New(archive_.GetData(entry).value());
        for (const auto& line : StringUtil::Split(text, "\n")) table.Add(std::make_unique<Row>(line));
    }

    const JarInflater archive_{RecordStore::ReadRecord(AppData::RS_RESOURCE, AppData::RSRES_XLS)};
};

TEST_F(ShippedStudents, FoundersAndFirstRecruitsMakeAWholeTeam) {
    for (P& student : apdat.playerData_) {
        if (student.Check(P::FLAG_INITAPPEAR)) udat.Proc_joinClub(true, student);
    }
    for (P* recruit : udat.Get_joinClubList()) udat.Proc_joinClub(true, *recruit);

    for (const P* fielder : udat.startMemberData_deffence_) EXPECT_NE(fielder, nullptr);
    for (const P* batter : udat.startMemberData_order_) EXPECT_NE(batter, nullptr);
    EXPECT_TRUE(udat.Get_heroData().Is_deffencePitcher());
    EXPECT_EQ(udat.benchList_.Size(), udat.playerDataList_.Size() - 9);
}

TEST_F(ShippedStudents, EveryPersonalityBringsItsOwnSkill) {
    for (const P& student : apdat.playerData_) {
        const SkillData& skill = apdat.skillData_[student.skillSlot_[P::SKILLSLOTID_PERSONALITY]];
        EXPECT_EQ(skill.name_, Require(student.Get_playerPersonalityData()).name_) << student.id_;
    }
}

TEST_F(ShippedStudents, TrainingsFindTheirItemsAndTheirNextLevels) {
    for (const TrainingData& training : apdat.trainingData_) {
        EXPECT_EQ(training.Get_trainingItemData() != nullptr,
                  training.Check(TrainingData::FLAG_TRAINING_ITEM));
        EXPECT_GT(training.Get_training_upParamNum(), 0) << training.name_;
        bool hasNext = false;
        for (const TrainingData& other : apdat.trainingData_) {
            hasNext |= other.categoryIndex_ == training.categoryIndex_ &&
                       other.categoryLv_ == training.categoryLv_ + 1;
        }
        EXPECT_EQ(training.categoryLvUpNum_ != TrainingData::TRAINING_LVUPNUM_INFINITY, hasNext)
            << training.name_;
    }
}

}  // namespace
}  // namespace game
