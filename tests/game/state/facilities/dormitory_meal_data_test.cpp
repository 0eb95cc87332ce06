#include "game/state/facilities/dormitory_meal_data.h"
#include "tests/support/game/game_fixture.h"

namespace game {
namespace {

using DormitoryMeal = GameTest;

TEST_F(DormitoryMeal, ListsWhatItRaises) {
    const DormitoryMealData meal("0\tCurry\t1\t\t0&40&0&0&0&0&12&0&0&0&0&0&30\t5\t2\t100\tHot\t0");
    std::vector<std::tuple<int, int, int>> raises;
    for (const ParamUp& up : meal.Get_paramUpList_player())
        raises.emplace_back(up.type, up.paramId, up.value);
    EXPECT_EQ(raises, (decltype(raises){{1, 1, 40}, {2, 1, 12}, {2, 7, 30}}));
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

}  // namespace

}  // namespace game
