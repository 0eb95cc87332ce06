// The drills in which a ball goes from hand to hand, and whole days with everything going on at once.
#include <set>

#include "game/match/ball.h"
#include "tests/game/world/school/school_fixture.h"

namespace game {
namespace {

using BallDrills = SchoolLifeTest;
using BusySchool = SchoolLifeTest;

TEST_F(BallDrills, TheOddOneOutWaitsForAPartner) {
    const auto area = OpenGround();
    const Walkers members = StartDrill(*area, TArea::PRACTICE_01_CATCHBALL, 3);
    EXPECT_EQ(area->standbyList_, Walkers{members[2]});
    const auto late = Join(*area, 1)[0];
    Step();
    EXPECT_EQ(late->GetThrowBallTarget(), members[2]);

    const auto ball = area->GetBall(*late);
    for (const auto& holder : {late, members[2], late}) {
        EXPECT_TRUE(StepUntil([&] { return ball->havePlayer_.lock() == holder; }, 300));
    }
}

TEST_F(BallDrills, FieldersTakeTurnsAtTheKnocks) {
    const auto area = OpenGround();
    StartDrill(*area, TArea::PRACTICE_04_KNOCK, 3);
    Join(*area, 1);
    std::set<Player*> fielded;
    EXPECT_TRUE(StepUntil([&] {
        if (const auto holder = area->tAreaGroupList_[0]->GetBall()->havePlayer_.lock())
            fielded.insert(holder.get());
        return fielded.size() == 3;
    }));
}

TEST_F(BallDrills, EveryPitchIsAFreshBallAndIsBunted) {
    const auto area = OpenGround();
    const auto batter = StartDrill(*area, TArea::PRACTICE_05_BUNT, 2)[0];
    std::set<Ball*> bunted;
    EXPECT_TRUE(StepUntil(
        [&] {
            if (FrontOpcode(*batter) == Player::SCR_WAITSTOP_SEB) bunted.insert(area->GetBall(*batter).get());
            return bunted.size() == 4;
        },
        500));
}

TEST_F(BusySchool, EmptiesEveryNightWhateverIsBuiltOrPulledDown) {
    SetDate(1, 4);
    OpenClassrooms({3, 6});
    const TenantData& ground = OpenGround()->tenant_.lock()->GetType();
    const TenantData& shop = OpenShop({6, 2})->GetType();
    const auto dormitory = OpenDormitory({0, 4});
    for (int i = 0; i < 12; ++i) udat.playerDataList_.Add(&AddStudent());
    for (int i = 0; i < 3; ++i) dormitory->Regist_dormitoryPlayerData(*udat.playerDataList_[i]);
    const auto toggle = [&](const TenantData& type, Point address) {
        if (!TileAt(address.x, address.y).tenant_) return void(Open(type, address));
        TenantData::DestructTenant(address, false, GameUtil::Random(2) == 0);
        school.Update_isNotRoute();
    };
    const auto everyoneIsHome = [&] {
        return !school::FindFirst(school.playerList_, [&](const Player& walker) {
            return !walker.script_.IsEmpty() || !dormitory->usePlayerList_.Contains(&walker);
        });
    };

    for (int day = 0; day < 12; ++day) {
        SetTime(6);
        udat.Set_practice_pollicyId(day % 4);
        for (int update = 1; Minute() < 21 * 60 - 1; ++update) {
            MoveClockTo(6 * 60 + update / 3);
            if (update == 3 * 30) dormitory->SetDormitoryOut();
            if (update % (3 * 60) == 0) school.Proc_checkHour_forceReturn(0);
            if (GameUtil::Random(100) == 0) toggle(shop, {4 + GameUtil::Random(6), 2 + GameUtil::Random(2)});
            if (GameUtil::Random(2500) == 0) toggle(ground, GROUND_ADDRESS);
            school.Update_main();
        }
        SetTime(20, 59);
        for (int call = 1; call <= 20 && !everyoneIsHome(); ++call) {
            Step(50);
            school.Proc_checkHour_forceReturn(call);
        }
        ASSERT_TRUE(everyoneIsHome()) << "day " << day;
        EXPECT_EQ(school.groupList_.Size(), school.playerList_.Size());
        for (const auto& tenant : school.tenantList_) {
            EXPECT_TRUE(tenant->orderPlayerList_.IsEmpty());
            EXPECT_TRUE(tenant == dormitory || tenant->usePlayerList_.IsEmpty());
        }
    }
    EXPECT_GT(udat.paramI_[UserData::PARAMI_PRACTICE_DECIDENUM], 3);
}

}  // namespace
}  // namespace game
