/*
 * Tests the negotiation with sponsors, from its numbers to the full run through the windows. The
 * odds, reward and verdict are checked directly on SponsorNegotiation. The window tests start from
 * the sponsor list and tap their way through.
 */
#include "game/state/club/sponsor_data.h"
#include "game/subwindow/school/sponsor_negotiation.h"
#include "tests/game/subwindow/school/school_window_fixture.h"

namespace game {
namespace {

using Three = Array<int, 3>;

class Sponsors : public SchoolWindowTest {
protected:
    // Adds a found sponsor and decides twice, which starts the negotiation at the given feeling.
    // The fee of 500 is spent on the way.
    SponsorData& Visit(int feeling) {
        SponsorData& sponsor = AddRow(apdat.sponsorData_);
        sponsor.state_ = SponsorData::STATE_FINDED;
        sponsor.cost_ = 500;
        sponsor.eva_negoDifficult_ = 1000;
        sponsor.paramI_[SponsorData::PARAMI_FEELPT] = feeling;
        Open(SubForm::TYPE_SPONSOR_LIST);
        Press({DECIDE, DECIDE});
        return sponsor;
    }
};

// The three weights of each case add up to 100. A fame below zero gives the same odds as zero.
TEST(SponsorOdds, SlideWithTheSchoolsAdvantage) {
    const struct {
        int fame, difficulty;
        Three weight, baseGain;
    } cases[] = {
        {0, 201, {5, 25, 70}, {30, 15, 3}},      {-5, 200, {5, 25, 70}, {30, 15, 3}},
        {700, 100, {43, 20, 37}, {37, 20, 5}},   {7001, 800, {82, 15, 3}, {45, 25, 8}},
        {9000, 1000, {43, 20, 37}, {37, 20, 5}},
    };
    for (const auto& c : cases) {
        const auto odds = SponsorNegotiation::OddsOf(c.fame, c.difficulty);
        EXPECT_EQ(odds.weight, c.weight) << c.fame;
        EXPECT_EQ(odds.baseGain, c.baseGain) << c.fame;
    }
}

TEST(SponsorReward, GrowsWithEvaluationGainAndSigning) {
    EXPECT_EQ(SponsorNegotiation::BaseReward(1000, 60, true), (Three{22, 46, 15}));
    EXPECT_EQ(SponsorNegotiation::BaseReward(0, 3, false), (Three{1, 1, 1}));
}

// Tries both sides of the limits: 100 is needed for success, while 75 and 25 already belong to the
// better verdict.
TEST_F(Sponsors, TheVerdictGoesByQuarters) {
    const struct {
        int feeling;
        const char* verdict;
    } cases[] = {{100, "成功!"},       {99, "あともう少し!"}, {75, "あともう少し!"},
                 {74, "手ごたえあり"}, {25, "まだまだ"},      {24, "かなり厳しい…。"}};
    SponsorNegotiation negotiation(0, SponsorNegotiation::OddsOf(0, 0));
    for (const auto& c : cases) {
        negotiation.attempts[2].feelingAfter = c.feeling;
        EXPECT_STREQ(negotiation.Verdict(), c.verdict) << c.feeling;
    }
}

TEST_F(Sponsors, WithNoneFoundThereIsOnlyAMessage) {
    Open(SubForm::TYPE_SPONSOR_LIST);
    forms.ExecuteInitAndFinish();
    EXPECT_EQ(window_kit::TopWindow()->text_, "地元協力がいません");
    Press({DECIDE});
    EXPECT_EQ(TopType(), NO_WINDOW);
}

TEST_F(Sponsors, AFullFeelingBringsTheRewardAndThenTheContract) {
    AreaData::data_allArea = &apdat.areaData_[HOME];
    udat.playerDataList_ = {members[0]};
    // One point short of the full 100, with 6500 left after the fee of 500.
    const SponsorData& sponsor = Visit(99);
    EXPECT_EQ(Money(), 6500);
    Wait(340);
    // Three frames at a time over ten frames take four taps: 3, 6, 9 and then the last one.
    EXPECT_EQ(UpdatesToTapThrough(), 4) << "ten frames are left, and a held key plays three at a time";
    ASSERT_EQ(TopType(), SubForm::TYPE_SPONSOR_PARAMUP);
    // Read before tapping on, so that the gain of this window can be measured.
    const int fans = udat.Get_teamParam(UserData::TEAMPARAMID_FAN);
    UpdatesToTapThrough();
    EXPECT_GE(udat.Get_teamParam(UserData::TEAMPARAMID_FAN), fans + 10);
    ASSERT_EQ(TopType(), SubForm::TYPE_SPONSOR_CONTRACT);
    UpdatesToTapThrough();
    EXPECT_TRUE(sponsor.IsContract());

    Press({DECIDE});
    EXPECT_EQ(TopType(), SubForm::TYPE_SPONSOR_LIST) << "there is nothing left to negotiate";
}

}  // namespace
}  // namespace game
