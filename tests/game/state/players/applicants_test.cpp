/*
 * Checks how club activities gather applicants from the four members set up by the fixture. Offer
 * adds an activity in the found state, Update_clubActivity_applicantList fills the applicantList_
 * of the offered rows, and the tests read those lists back. Two tests play many random rounds; the
 * other two script the draws and so also pin the order in which random numbers are asked for.
 * Members and activities live in shared state, the apdat tables and the UserData singleton.
 */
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
        // The list holds pointers into the table, so rows must stay where they are while later
        // ones are added.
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
        // The size stays at three through all fifty rounds, so an update replaces the earlier
        // list. With three of the four members at the party, at most one is left for the outing.
        ASSERT_EQ(party.applicantList_.Size(), 3);
        for (const PlayerData* student : outing.applicantList_)
            EXPECT_FALSE(party.applicantList_.Contains(student));
    }
}

TEST_F(Applicants, AnActivityJustHeldDrawsFewer) {
    ClubActivityData& outing = Offer(ClubActivityData::PROCTYPE_NORMAL);
    // The last month is the current one in both cases, yet it counts only once the activity has
    // been held: with timesHeld 0 the odds remain those of a fresh one.
    outing.paramI_[ClubActivityData::PARAMI_LASTACT_MONTHNUM] = apdat.Get_monthNum();
    // Weight 21 out of a sum of 99 leaves 212 rounds per mille without applicants, and 70 out of
    // 100 leaves 700.
    const struct { int timesHeld, emptyPerMille; } cases[] = {{0, 212}, {1, 700}};
    for (const auto& c : cases) {
        outing.paramI_[ClubActivityData::PARAMI_ACTNUM] = c.timesHeld;
        int empty = 0;
        for (int round = 0; round < 1000; ++round) {
            ClubActivityData::Update_clubActivity_applicantList();
            empty += outing.applicantList_.IsEmpty();
        }
        // Over 1000 rounds the standard deviation is about 13 to 15, so 55 allows roughly four of
        // them for chance.
        EXPECT_NEAR(empty, c.emptyPerMille, 55);
    }
}

// The odds of no, one, two and three applicants follow the activity's appeal: fresh, just held, seasonal.
// A draw at each end of every weight tells the weights apart.
TEST_F(Applicants, TheOddsOfEachCountFollowTheAppealOfTheActivity) {
    ClubActivityData& outing = Offer(ClubActivityData::PROCTYPE_NORMAL);
    outing.icon2_ = 7;
    const struct {
        int timesHeld, monthsAgo;
        bool seasonal;
        Array<int, 4> weights;
    } cases[] = {
        {0, 0, false, {21, 25, 27, 26}}, {0, 0, true, {0, 30, 35, 35}},   {1, 0, false, {70, 15, 10, 5}},
        {1, 0, true, {49, 19, 17, 14}},  {1, 7, false, {46, 20, 18, 15}}, {1, 20, false, {21, 25, 27, 26}},
    };
    for (const auto& c : cases) {
        outing.paramI_[ClubActivityData::PARAMI_ACTNUM] = c.timesHeld;
        outing.paramI_[ClubActivityData::PARAMI_LASTACT_MONTHNUM] = apdat.Get_monthNum() - c.monthsAgo;
        outing.listUpType_ =
            c.seasonal ? ClubActivityData::LISTUPTYPE_SEMESTER : ClubActivityData::LISTUPTYPE_YEAR;
        // Set in every case, but the weights shift only where listUpType_ is the semester kind.
        outing.listUpTypeValue_ = UserData::GetInstance().Get_semesterNumber();
        // The sum is the range of the scripted draw and is not always 100: the fresh weights add
        // up to 99.
        const int sum = c.weights[0] + c.weights[1] + c.weights[2] + c.weights[3];
        int below = 0;
        for (int count = 0; count < 4; ++count) {
            // With weights 21, 25, 27, 26, one applicant answers to draws 21 to 45 and two to
            // draws 46 to 72.
            for (int draw : {below, below + c.weights[count] - 1}) {
                // A weight of 0 has no draw of its own; its upper end would fall at below - 1.
                if (c.weights[count] == 0) continue;
                // The four members and the one activity are shuffled first.
                SetNextDraws({{4, 0, 3}, {4, 0, 3}, {4, 0, 3}, {4, 0, 3}, {1, 0}, {sum, draw}});
                ClubActivityData::Update_clubActivity_applicantList();
                EXPECT_EQ(outing.applicantList_.Size(), count)
                    << c.timesHeld << " times, " << c.monthsAgo << " months ago, draw " << draw;
            }
            below += c.weights[count];
        }
    }
}

// The members and then the activities are shuffled before anybody signs up.
TEST_F(Applicants, TheShuffleDecidesWhoSignsUpForWhich) {
    // Both are one-time-only, so no draw for the number of applicants is scripted after the
    // shuffles.
    ClubActivityData& first = Offer(ClubActivityData::PROCTYPE_ONETIMEONLY);
    ClubActivityData& second = Offer(ClubActivityData::PROCTYPE_ONETIMEONLY);
    const auto& members = UserData::GetInstance().playerDataList_;
    // The first member changes places with the last; the two activities change places.
    SetNextDraws({{4, 3}, {4, 1}, {4, 2}, {4, 3}, {2, 1}, {2, 1}});
    ClubActivityData::Update_clubActivity_applicantList();
    // The members now stand 3, 1, 2, 0 and second comes before first, so second takes three from
    // the front and first gets the one left over.
    EXPECT_EQ(second.applicantList_, (Vector{members[3], members[1], members[2]}));
    EXPECT_EQ(first.applicantList_, Vector{members[0]});
}

}  // namespace

}  // namespace game
