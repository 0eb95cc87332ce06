#include "game/state/facilities/dormitory_meal_data.h"
#include "tests/support/framework/byte_literals.h"
#include "tests/support/game/game_fixture.h"
#include "tests/support/game/saved_bytes.h"
#include "tests/support/platform/value_scope.h"

namespace game {
namespace {

using DormitoryMeal = GameTest;

TEST_F(DormitoryMeal, ListsWhatItRaises) {
    const struct {
        const char* raises;
        std::vector<std::tuple<int, int, int>> listed;
    } cases[] = {
        {"0&40&0&0&0&0&12&0&0&0&0&0&30", {{1, 1, 40}, {2, 1, 12}, {2, 7, 30}}},
        // The first and the last column: the batter's experience and the last parameter.
        {"7&0&0&0&0&0&0&0&0&0&0&0&3", {{1, 0, 7}, {2, 7, 3}}},
        {"0&0&0&0&0&0&0&0&0&0&0&0&0", {}},
    };
    for (const auto& c : cases) {
        const DormitoryMealData meal("0\tCurry\t1\t\t" + std::string(c.raises) + "\t5\t2\t100\tHot\t0");
        std::vector<std::tuple<int, int, int>> raises;
        for (const ParamUp& up : meal.Get_paramUpList_player())
            raises.emplace_back(up.type, up.paramId, up.value);
        EXPECT_EQ(raises, c.listed) << c.raises;
    }
}

// Columns: id, name, strength, design marks, raises, recovery, icon, upkeep, explanation, flags.
TEST_F(DormitoryMeal, ARowGivesItsRecoveryIconUpkeepAndFlags) {
    AddRows(apdat.dormitoryMealData_,
            {"0\tRice\t1\t\t0\t20\t3\t150\tPlain\t1", "1\tCurry\t1\t\t0\t35\t4\t400\tHot\t2",
             "2\tStew\t1\t\t0\t10\t5\t90\tWarm\t2"});
    const DormitoryMealData& rice = apdat.dormitoryMealData_[0];
    EXPECT_EQ(rice.name_, "Rice");
    EXPECT_EQ(rice.recoverPhysicalRate_, 20);
    EXPECT_EQ(rice.icon_, 3);
    EXPECT_EQ(rice.Get_dormitory_upKeepCost(), 150);
    EXPECT_EQ(rice.explain_, "Plain");
    // The last row with the default flag is the meal a new dormitory serves; the one found at the start is
    // found without its new mark.
    const test::ValueScope<DormitoryMealData*> kept(DormitoryMealData::data_dormitoryMealDefault);
    DormitoryMealData::Setting();
    EXPECT_EQ(DormitoryMealData::data_dormitoryMealDefault, &apdat.dormitoryMealData_[2]);
    for (DormitoryMealData& meal : apdat.dormitoryMealData_) meal.NewGame();
    const int found[] = {DormitoryMealData::STATE_FINDED, DormitoryMealData::STATE_UNFINDED,
                         DormitoryMealData::STATE_UNFINDED};
    for (int id = 0; id < 3; ++id) {
        EXPECT_EQ(apdat.dormitoryMealData_[id].state_, found[id]) << id;
        EXPECT_FALSE(apdat.dormitoryMealData_[id].IsNew()) << id;
    }
}

TEST_F(DormitoryMeal, IsNewOnlyWhenFoundInPlay) {
    for (const int flag : {0, DormitoryMealData::FLAG_INIT}) {
        DormitoryMealData meal;
        meal.flag_ = flag;
        meal.NewGame();
        meal.ChangeState(DormitoryMealData::STATE_FINDED);
        EXPECT_EQ(meal.IsNew(), flag == 0);
    }
}

// A row is saved as its state in two bytes, its new mark in one and its value in four.
TEST_F(DormitoryMeal, AFoundMealIsSavedAndLoadedAndANewGameForgetsIt) {
    DormitoryMealData meal;
    meal.NewGame();
    meal.ChangeState(DormitoryMealData::STATE_FINDED);
    const Bytes saved = SavedBytes(meal);
    EXPECT_EQ(saved, Hex("0001 01 00000000"));
    meal.NewGame();
    EXPECT_EQ(meal.state_, DormitoryMealData::STATE_UNFINDED);
    EXPECT_FALSE(meal.IsNew());
    LoadBytes(meal, saved);
    EXPECT_EQ(meal.state_, DormitoryMealData::STATE_FINDED);
    EXPECT_TRUE(meal.IsNew());
}

}  // namespace

}  // namespace game
