// The training that stands for the students' study.
#include "game/state/players/training_data.h"
#include "tests/support/game/game_fixture.h"

namespace game {
namespace {

using TrainingRows = GameTest;

TEST_F(TrainingRows, StudyIsTheLastRowFlaggedAsStudy) {
    for (const int flag : {TrainingData::FLAG_TRAINING_STUDY, TrainingData::FLAG_TRAINING_STUDY, 0})
        AddRow(apdat.trainingData_).flag_ = flag;
    TrainingData::Setting();
    EXPECT_EQ(TrainingData::data_study, &apdat.trainingData_[1]);
}

}  // namespace
}  // namespace game
