// The intro, the choice of watching mode and the coach's instructions.
#include "tests/game/subwindow/match/match_window_fixture.h"

namespace game {
namespace {

constexpr int WATCH_LIVE = 1, WATCH_DIGEST = 2;

using WatchMode = MatchWindowTest;

TEST_F(WatchMode, CannotBeDodgedAndPutsTheLineUpAside) {
    Open(SubForm::TYPE_TOMATCH_02_MATCH);
    Press({BACK, DECIDE, BACK});
    ASSERT_EQ(TopType(), SubForm::TYPE_TOMATCH_03_SELECTMODE);
    Choose(GameView::VALUE_SELECT, WATCH_DIGEST);
    EXPECT_EQ(TopType(), NO_WINDOW);
    EXPECT_EQ(MatchFormState(), RodovoviMatchForm::STATE_DIGEST);
    EXPECT_EQ(udat.save_startMemberData_order_, udat.startMemberData_order_);
    EXPECT_EQ(Assist(), 0);
}

TEST_F(WatchMode, LiveBringsFivePointsAndSevenInAFinal) {
    const struct {
        int rounds, round, points, updates;
    } cases[] = {{1, 0, 5, 36}, {3, 1, 5, 36}, {3, 2, 7, 38}};
    for (const auto& c : cases) {
        tournament.tournamentRoundNum_ = c.rounds;
        tournament.paramI_[TournamentData::PARAMI_ROUND] = c.round;
        Assist() = 0;
        Open(SubForm::TYPE_TOMATCH_03_SELECTMODE);
        Choose(GameView::VALUE_SELECT, WATCH_LIVE);
        Wait(c.updates - 2);
        ASSERT_EQ(TopType(), SubForm::TYPE_TOMATCH_03_SELECTMODE);
        Wait(1);
        EXPECT_EQ(TopType(), NO_WINDOW);
        EXPECT_EQ(Assist(), c.points);
    }
}

TEST(Pulse, RisesToEachPeakAndRepeats) {
    constexpr Array<Array<int, 2>, 4> PULSE = {{45, 100}, {8, 120}, {2, 100}, {8, 115}};
    const int cases[][2] = {{0, 100},  {46, 105}, {49, 120}, {52, 105},
                            {54, 100}, {56, 103}, {59, 115}, {63 + 49, 120}};
    for (const auto& [step, percent] : cases)
        EXPECT_EQ(SubForm::Get_scaleValue_animeAry(PULSE, step), percent) << step;
}

class Instructions : public MatchWindowTest {
protected:
    void OpenFrom(int matchFormState, int assist) {
        Assist() = assist;
        Open(std::make_shared<SubForm>(SubForm::TYPE_SCENETRANSITION_DIGEST_TO_MAIN, matchFormState));
        Wait(4);
        TapUntil(SubForm::TYPE_SCENETRANSITION_DIGEST_TO_MAIN);
    }
};

TEST_F(Instructions, AnAuraCostsPointsAndCannotBeBoughtTwice) {
    OpenFrom(RodovoviMatchForm::STATE_RODOVOVI, 29);
    Choose(GameView::VALUE_SELECT, PlayerData::AURAID_BLUE);
    EXPECT_EQ(apdat.eventNum_[AppData::EVENT_NOT_ASSIST], 1);
    Choose(GameView::VALUE_SELECT, PlayerData::AURAID_RED);
    Wait(58);
    EXPECT_EQ(TopType(), NO_WINDOW);
    EXPECT_EQ(Assist(), 19);
    EXPECT_EQ(Member(0).Get_matchAuraId(), PlayerData::AURAID_RED);
    EXPECT_EQ(match.paramI_[Match::PARAMI_DIGEST_INSTRUCTION_ID],
              Match::DIGESTINSTRUCTION_ID_BATTER_01_HOMERUN);

    OpenFrom(RodovoviMatchForm::STATE_DIGEST, 19);
    Choose(GameView::VALUE_SELECT, PlayerData::AURAID_RED);
    Press({BACK});
    EXPECT_EQ(Assist(), 19);
    EXPECT_EQ(MatchFormState(), RodovoviMatchForm::STATE_DIGEST);
    EXPECT_TRUE(match.CheckFlag(Match::FLAG_RESERVE_NEXTBATTER_WAIT));
}

TEST_F(Instructions, TheFreeOneHelpsAClubThatRunsLowInTheDigest) {
    constexpr int LIVE = RodovoviMatchForm::STATE_RODOVOVI, DIGEST = RodovoviMatchForm::STATE_DIGEST;
    const struct {
        int from, assist, clubRuns, after;
    } cases[] = {{DIGEST, 5, 0, 8}, {DIGEST, 9, 2, 10}, {DIGEST, 10, 0, 10}, {LIVE, 5, 0, 5}};
    for (const auto& c : cases) {
        SetScore(c.clubRuns, 1);
        OpenFrom(c.from, c.assist);
        Choose(GameView::VALUE_SELECT, 0);
        Wait(38);
        ASSERT_EQ(TopType(), NO_WINDOW);
        EXPECT_EQ(Assist(), c.after) << c.assist;
    }
}

}  // namespace
}  // namespace game
