/*
 * Checks the shortcuts that open up the game: filling the club with students, raising players'
 * levels and marking level-ups as seen. Each test builds its own blank rows through the fixture
 * and works on the one shared UserData. MyConfig::DEBUG_CMD decides whether the level-up shortcut
 * acts.
 */
#include "game/debug/open_everything.h"

#include <gtest/gtest.h>

#include "game/shell/my_config.h"
#include "game/state/club/user_data.h"
#include "game/state/facilities/school_point_lv_up_data.h"
#include "game/state/players/face_img_data.h"
#include "game/state/players/manager_data.h"
#include "game/state/players/player_data.h"
#include "game/world/map_main.h"
#include "tests/support/game/game_fixture.h"

namespace game {
namespace {

class OpenEverything : public GameTest {
protected:
    OpenEverything() {
        AddRow(apdat.faceImgData_);
        AddRow(apdat.managerData_);
    }

    UserData& club = UserData::GetInstance();

    // With no flags the row is a student that FillClub may take; a CPU, manager or passer flag
    // keeps it out.
    PlayerData& Student(int flags = 0) {
        PlayerData& player = AddRow(apdat.playerData_);
        player.flag_ = flags;
        player.init_memberParam_ = {-1, 0};
        return player;
    }
};

TEST_F(OpenEverything, AFewStudentsFillTheClubAsFarAsTheyGo) {
    for (int i = 0; i < 3; ++i) Student();
    const PlayerData& cpu = Student(PlayerData::FLAG_CPUDATA);
    const PlayerData& manager = Student(PlayerData::FLAG_MANAGER);
    const PlayerData& passer = Student(PlayerData::FLAG_PASSER);
    FillClub(club);
    EXPECT_EQ(club.playerDataList_.Size(), 3);
    for (const PlayerData* other : {&cpu, &manager, &passer})
        EXPECT_FALSE(club.playerDataList_.Contains(other));
}

TEST_F(OpenEverything, TheFillStopsPastFiftyMembers) {
    for (int i = 0; i < 60; ++i) Student();
    FillClub(club);
    // Sixty could join, but the fill ends only once the count is past fifty, so it stops at 51.
    EXPECT_EQ(club.playerDataList_.Size(), 51);
}

TEST_F(OpenEverything, TheStrongerModesRaiseEveryPlayerMemberOrNot) {
    MapMain::extendBaseAddressList_ = {{20, 20}};
    const PlayerData& outsider = Student();
    // Mode 0 must come first: both modes act on the same player, and the levels that mode 1 raises
    // would still be there.
    const struct { int mode, level; } cases[] = {{0, 0}, {1, 30}};  // a blank row starts at level 0
    for (const auto& c : cases) {
        club.Proc_openGameElement(c.mode);
        for (int kind = 0; kind < PlayerData::LVPARAMIDX_MAX; ++kind)
            EXPECT_EQ(outsider.Get_lv(kind), c.level) << c.mode;
    }
    // The player was raised without being a member, so the raise goes over the table and not the
    // club's list.
    EXPECT_FALSE(club.playerDataList_.Contains(&outsider));
}

TEST_F(OpenEverything, LevelUpsReachedCountAsSeenOnlyWithTheMenuSwitch) {
    // The rows need 0, 100 and 200 points, so the 150 given below reach row 1 but not row 2.
    for (int i = 0; i < 3; ++i) AddRow(apdat.schoolPointLvUpData_).needLvUpNum_ = i * 100;
    const auto flags = [&](int row) {
        return apdat.schoolPointLvUpData_[row].paramI_[SchoolPointLvUpData::PARAMI_FLAG];
    };
    club.Add_researchSchoolPoint(1, UserData::RESEARCHSCHOOLP_IDX_VALUE, 150);
    MyConfig::DEBUG_CMD = false;
    club.Cancel_schoolPointLvUpEvent();
    EXPECT_EQ(flags(1), 0);
    MyConfig::DEBUG_CMD = true;
    club.Cancel_schoolPointLvUpEvent();
    // Cleared before the check, so that the global switch does not stay on for later tests.
    MyConfig::DEBUG_CMD = false;
    EXPECT_EQ(flags(1), SchoolPointLvUpData::FLAG_ACT_SPORTS);
}

}  // namespace
}  // namespace game
