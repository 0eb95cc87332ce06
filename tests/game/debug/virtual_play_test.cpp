// The jump ahead of the developer's menu, in a game made from the shipped tables and map.
#include "framework/io/bit_util.h"
#include "game/debug/debug_form.h"
#include "game/state/club/user_data.h"
#include "game/state/facilities/extend_data.h"
#include "game/state/facilities/tenant_data.h"
#include "game/state/players/player_data.h"
#include "tests/support/game/game_fixture.h"

namespace game {
namespace {

using U = UserData;

class JumpAhead : public GameTest {
protected:
    JumpAhead() { StartShippedGame(1); }

    int Year() { return apdat.Save().ints[AppData::SAVEI_YEAR]; }
    int Month() { return apdat.Save().ints[AppData::SAVEI_MONTH]; }
    const TenantData& Named(const std::string& name) {
        for (const TenantData& type : apdat.tenantData_) {
            if (type.name_ == name) return type;
        }
        throw std::runtime_error("no facility " + name);
    }

    U& club = U::GetInstance();
};

TEST_F(JumpAhead, ToTheSecondAprilOpensWhatTheFirstYearWouldHave) {
    ASSERT_EQ(apdat.Get_monthNum(), 3);
    const int64_t money = Money();
    const int semesters = club.paramI_[U::PARAMI_SEMESTER_NUM];
    Vector<bool> extended;
    for (const ExtendData& extension : apdat.extendData_)
        extended.Add(extension.paramI_[ExtendData::PARAMI_ACT] != 0);
    ASSERT_FALSE(club.playerDataList_.IsEmpty());
    PlayerData& senior = *club.playerDataList_[0];
    senior.paramI_[PlayerData::PARAMI_SCHOOLYEAR] = 3;

    DebugForm::Proc_setVirtualPlayData(15);

    EXPECT_EQ(Year(), 1);
    EXPECT_EQ(Month(), 3);
    EXPECT_EQ(Money(), money + 20000);
    EXPECT_GE(club.playerDataList_.Size(), 9);
    for (const int menu : {0, 2, 3, 5, 7, 8, 9, 11}) EXPECT_TRUE(club.Is_menuOpenFlag(menu)) << menu;
    // The dormitory menu waits for month 17.
    EXPECT_FALSE(club.Is_menuOpenFlag(U::MENUOPENID_01_PLAYER_DORMITORY));
    EXPECT_TRUE(BitUtil::Check(club.paramI_[U::PARAMI_FLAG], U::FLAG_EXTEND_PERMIT));
    EXPECT_FALSE(BitUtil::Check(club.paramI_[U::PARAMI_FLAG], U::FLAG_TENANTMOVE));
    // Semesters close at months 7, 12 and 15.
    EXPECT_EQ(club.paramI_[U::PARAMI_SEMESTER_NUM], semesters + 3);
    // The named facilities of the first year and the next March are owned; no site is extended yet.
    for (const char* name : {"アイス屋", "花屋", "英会話教室", "シャワー室", "保健室", "カフェ", "カレー屋"})
        EXPECT_EQ(Named(name).state_, TenantData::STATE_HAVE) << name;
    for (int i = 0; i < apdat.extendData_.Size(); ++i)
        EXPECT_EQ(apdat.extendData_[i].paramI_[ExtendData::PARAMI_ACT] != 0, extended[i]) << i;
    // A third year of the first April left in July.
    EXPECT_FALSE(club.playerDataList_.Contains(&senior));
}

TEST_F(JumpAhead, ToTheMonthItStandsInGrantsNothingButFillsASmallClub) {
    const int64_t money = Money();
    DebugForm::Proc_setVirtualPlayData(apdat.Get_monthNum());
    EXPECT_EQ(Year(), 0);
    EXPECT_EQ(Month(), 3);
    EXPECT_EQ(Money(), money);
    EXPECT_GE(club.playerDataList_.Size(), 9);
    EXPECT_TRUE(club.Is_menuOpenFlag(U::MENUOPENID_00_TOURNAMENT));
    EXPECT_TRUE(club.Is_menuOpenFlag(U::MENUOPENID_08_PLAYER_EDIT));
}

}  // namespace
}  // namespace game
