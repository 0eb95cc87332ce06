// The club's fame adds up in the area where it is earned and across the country.
#include "game/shell/master_rows.h"
#include "game/state/club/user_data.h"
#include "tests/support/game/game_fixture.h"

namespace game {
namespace {

using TeamParams = GameTest;

// Fame given with an area is split: of 10 for area 3, 2 go to entry 0 and 8 to entry 3. Without an
// area the whole amount goes to entry 0. The totals are 5 + 2 + 2 + 3 = 12 and 7 + 8 + 8 = 23, so
// each call adds to what was there.
TEST_F(TeamParams, FameEarnedAgainAddsToWhatTheClubHad) {
    UserData& udat = UserData::GetInstance();
    AreaData::data_allArea = &AddRow(apdat.areaData_);
    udat.nameValueArea_ = {5, 0, 0, 7};
    udat.Add_teamParam(UserData::TEAMPARAMID_NAMEVALUE, 10, 3);
    udat.Add_teamParam(UserData::TEAMPARAMID_NAMEVALUE, 10, 3);
    udat.Add_teamParam(UserData::TEAMPARAMID_NAMEVALUE, 3);
    EXPECT_EQ(udat.nameValueArea_, (Array<int, 12>{5 + 2 + 2 + 3, 0, 0, 7 + 8 + 8}));
}

// The four values differ, so a parameter that read another's place would fail. Students and fame
// go through Add_teamParam and start from zero for that reason; the other two are set directly.
// The id 3 belongs to none of the four and reads as 0.
TEST_F(TeamParams, EachParameterReadsItsOwnValue) {
    UserData& udat = UserData::GetInstance();
    AreaData::data_allArea = &AddRow(apdat.areaData_);
    udat.nameValueArea_ = {};
    udat.paramI_[UserData::PARAMI_TEAMPARAM_STUDENT] = 0;
    udat.paramI_[UserData::PARAMI_TEAMPARAM_ASSIST] = 20;
    udat.paramI_[UserData::PARAMI_TEAMPARAM_FAN] = 50;
    udat.Add_teamParam(UserData::TEAMPARAMID_STUDENT, 7);
    udat.Add_teamParam(UserData::TEAMPARAMID_NAMEVALUE, 40);
    const struct {
        int id, value;
    } cases[] = {{UserData::TEAMPARAMID_STUDENT, 7},
                 {UserData::TEAMPARAMID_ASSIST, 20},
                 {UserData::TEAMPARAMID_NAMEVALUE, 40},
                 {UserData::TEAMPARAMID_FAN, 50},
                 {3, 0}};
    for (const auto& c : cases) EXPECT_EQ(udat.Get_teamParam(c.id), c.value) << c.id;
}

}  // namespace
}  // namespace game
