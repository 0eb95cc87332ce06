#include "game/state/club/user_data.h"
#include "game/state/players/club_activity_data.h"
#include "game/state/players/manager_data.h"
#include "game/state/players/player_data.h"
#include "tests/support/game/game_fixture.h"

namespace game {
namespace {

class Applicants : public GameTest {
protected:
    Applicants() {
        AddRow(apdat.managerData_);
        for (int i = 0; i < 4; ++i) UserData::GetInstance().playerDataList_.Add(&AddRow(apdat.playerData_));
    }

    ClubActivityData& Offer(int procType) {
        ClubActivityData& activity = AddRow(apdat.clubActivityData_);
        activity.state_ = ClubActivityData::STATE_FINDED;
        activity.listUpType_ = ClubActivityData::LISTUPTYPE_YEAR;
        activity.procType_ = procType;
        return activity;
    }
};

TEST_F(Applicants, OneTimeActivitiesAreServedFirstAndNobodyAppliesTwice) {
    const ClubActivityData& outing = Offer(ClubActivityData::PROCTYPE_NORMAL);
    const ClubActivityData& party = Offer(ClubActivityData::PROCTYPE_ONETIMEONLY);
    for (int round = 0; round < 50; ++round) {
        ClubActivityData::Update_clubActivity_applicantList();
        ASSERT_EQ(party.applicantList_.Size(), 3);
        for (const PlayerData* student : outing.applicantList_)
            EXPECT_FALSE(party.applicantList_.Contains(student));
    }
}

TEST_F(Applicants, AnActivityJustHeldDrawsFewer) {
    ClubActivityData& outing = Offer(ClubActivityData::PROCTYPE_NORMAL);
    outing.paramI_[ClubActivityData::PARAMI_LASTACT_MONTHNUM] = apdat.Get_monthNum();
    const struct { int timesHeld, emptyPerMille; } cases[] = {{0, 212}, {1, 700}};
    for (const auto& c : cases) {
        outing.paramI_[ClubActivityData::PARAMI_ACTNUM] = c.timesHeld;
        int empty = 0;
        for (int round = 0; round < 1000; ++round) {
            ClubActivityData::Update_clubActivity_applicantList();
            empty += outing.applicantList_.IsEmpty();
        }
        EXPECT_NEAR(empty, c.emptyPerMille, 55);
    }
}

}  // namespace

}  // namespace game
