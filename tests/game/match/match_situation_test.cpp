#include "game/state/players/skill_data.h"
#include "tests/support/game/rules_fixture.h"

namespace game {
namespace {

class Situation : public RulesTest {
protected:
    /// Five outs since the last chance notice, of which there have been `timesRaised`, and these draws
    /// from the odds of the notice on; tells whether it is raised.
    bool DrawChance(int timesRaised, std::initializer_list<Draw> draws) {
        match.digestP_[Match::DIGESTP_CHANCENOTICE_CHANCE_BATTERNUM] = 5;
        match.digestP_[Match::DIGESTP_CHANCENOTICE_CHANCE_ACTNUM] = timesRaised;
        SetNextDraws(draws);
        match.Update_chancePinchFlag();
        return match.Is_chanceFlag();
    }
    void StartAs(bool isDigest) { match.paramI_[Match::PARAMI_WATCHMODE_START_FULL] = isDigest ? 0 : 1; }
};

TEST_F(Situation, AChanceNeedsARunnerOnSecondOrThird) {
    for (const int base : {1, 2, 3}) {
        SetRunners({base});
        EXPECT_EQ(match.IsUserChance(), base > 1);
        EXPECT_EQ(match.Is_playerPinch(Fielder(Match::POSITION_PITCHER)), base > 1);
        EXPECT_FALSE(match.IsUserPinch());
    }
}

TEST_F(Situation, NoticesAreFiveOutsApart) {
    // With the bases loaded, nobody out and the score level, no draw can turn the first notice down.
    match.paramI_[Match::PARAMI_WATCHMODE_START_FULL] = 1;
    SetRunners({1, 2, 3});
    for (int outs = 1; outs <= 6; ++outs) {
        match.Add_chancePinchOutCnt();
        match.Update_chancePinchFlag();
        EXPECT_EQ(match.Is_chanceFlag(), outs == 5) << outs;
    }
}

TEST_F(Situation, TheOddsOfANoticeGrowWithTheOutsLeftTheRunnersAlongAndTheFirstExtraInning) {
    // 15 a share before the first notice of the kind and 9 after it: three shares with nobody out, two with
    // one, one with two; one more for each base that each runner stands on; 30 more in the first extra
    // inning.
    StartAs(false);
    const struct {
        int outs;
        Vector<int> runners;
        int timesRaised, inning, odds;
    } cases[] = {{0, {2}, 0, 4, 75}, {1, {1, 3}, 0, 4, 90}, {2, {2}, 0, 4, 45},
                 {2, {2}, 1, 4, 27}, {2, {3}, 2, 8, 36},    {2, {2}, 0, 9, 75}};
    for (const auto& c : cases) {
        SetRunners(c.runners);
        SetCount(0, 0, c.outs);
        SetHalf(c.inning, match.Get_inningTern());
        for (const int draw : {c.odds - 1, c.odds}) {
            EXPECT_EQ(DrawChance(c.timesRaised, {{100, draw}, {100, 99}}), draw < c.odds) << &c - cases;
        }
    }
}

TEST_F(Situation, ANoticeIsDroppedInTheFirstInningWhenTooFrequentAndInADigestByTheirOwnDraws) {
    // Draws after that of the odds: below 75 drops a digest's chance in the first inning; below 85 drops a
    // notice that comes sooner than five innings (four if the match started live) for each one before it,
    // unless it is the first extra inning and the club trails by three at most or leads by one at most;
    // below 15 drops any notice of a digest.
    SetRunners({2});
    using Range = std::pair<int, int>;
    constexpr Range ANY = {0, 99};
    const struct {
        bool isDigest;
        int inning, timesRaised, lead;
        Array<Range, 3> draws;
        bool isRaised;
    } cases[] = {{true, 0, 0, 0, {{{74, 74}, ANY, ANY}}, false},
                 {true, 0, 0, 0, {{{75, 75}, {14, 14}, ANY}}, false},
                 {true, 0, 0, 0, {{{75, 75}, {15, 15}, ANY}}, true},
                 {false, 0, 0, 0, {{ANY, ANY, ANY}}, true},
                 {false, 3, 1, 0, {{{84, 84}, ANY, ANY}}, false},
                 {false, 3, 1, 0, {{{85, 85}, ANY, ANY}}, true},
                 {false, 4, 1, 0, {{{0, 0}, ANY, ANY}}, true},
                 {true, 4, 1, 0, {{{85, 85}, {15, 15}, ANY}}, true},
                 {true, 4, 1, 0, {{{84, 84}, ANY, ANY}}, false},
                 {true, 5, 1, 0, {{{15, 15}, ANY, ANY}}, true},
                 {false, 8, 3, 0, {{{84, 84}, ANY, ANY}}, false},
                 {false, 9, 3, 0, {{{0, 0}, ANY, ANY}}, true},
                 {false, 9, 3, 1, {{{0, 0}, ANY, ANY}}, true},
                 {false, 9, 3, 2, {{{84, 84}, ANY, ANY}}, false},
                 {false, 9, 3, -3, {{{50, 50}, ANY, ANY}}, true},
                 {false, 9, 3, -4, {{{84, 84}, ANY, ANY}}, false}};
    for (const auto& c : cases) {
        StartAs(c.isDigest);
        SetHalf(c.inning, match.Get_inningTern());
        SetScore(std::max(c.lead, 0), std::max(-c.lead, 0));
        const auto draw = [&](int i) { return Draw(100, c.draws[i].first, c.draws[i].second); };
        EXPECT_EQ(DrawChance(c.timesRaised, {{100, 0, 44}, draw(0), draw(1), draw(2)}), c.isRaised)
            << &c - cases;
    }
}

TEST_F(Situation, AFrequentPinchNoticeIsKeptInTheFirstExtraInningWhileTheClubLeadsByThreeAtMost) {
    // The opponents bat in the first extra inning with a runner on second, after three notices of a pinch:
    // a close game skips the draw that drops a frequent notice, so the next draw is that of a one-sided
    // match.
    StartAs(false);
    SetHalf(Match::GAME_INNING_NUM, 1);
    Team& opponents = match.GetOffenceTeam();
    Player& runner = *opponents.playerList_[5];
    runner.ChangeRunState(Player::RUNPSTATE_RUNNER);
    runner.runP_[Player::RUNP_BASE_START] = runner.runP_[Player::RUNP_BASE_ARRIVE] = Match::BASE_2;
    opponents.offencePlayerList_ = {opponents.Get_batterCallPlayer(), runner.shared_from_this()};
    ASSERT_TRUE(match.IsUserPinch());
    const struct {
        int lead, secondDraw;
        bool isRaised;
    } cases[] = {{3, 99, true}, {-6, 99, true}, {4, 84, false}, {4, 85, true}};
    for (const auto& c : cases) {
        SetScore(std::max(c.lead, 0), std::max(-c.lead, 0));
        match.digestP_[Match::DIGESTP_CHANCENOTICE_PINCH_BATTERNUM] = 5;
        match.digestP_[Match::DIGESTP_CHANCENOTICE_PINCH_ACTNUM] = 3;
        SetNextDraws({{100, 0}, {100, c.secondDraw}, {100, 99}});
        match.Update_chancePinchFlag();
        EXPECT_EQ(match.Is_pinchFlag(), c.isRaised) << c.lead;
    }
}

TEST_F(Situation, ANoticeIsDroppedTheMoreOftenTheMoreOneSidedTheMatch) {
    // The gap less the runners, less a run for every six scored while it is four or less, maps 1..10 onto
    // 0..95 percent.
    StartAs(false);
    SetRunners({2});
    const struct {
        int club, opponents, odds;
    } cases[] = {{8, 4, 0}, {3, 0, 10}, {4, 0, 21}, {11, 6, 31}, {0, 7, 52}, {10, 0, 84}, {11, 0, 95}};
    for (const auto& c : cases) {
        SetScore(c.club, c.opponents);
        if (c.odds > 0) {
            EXPECT_FALSE(DrawChance(0, {{100, 0}, {100, c.odds - 1}})) << &c - cases;
        }
        EXPECT_TRUE(DrawChance(0, {{100, 0}, {100, c.odds}})) << &c - cases;
    }
}

TEST_F(Situation, AHomeRunTurnsTheMatchOnlyWithEnoughRunners) {
    SetRunners({1, 2});
    for (const int deficit : {0, 1, 2, 3}) {
        SetScore(0, deficit);
        EXPECT_EQ(match.Is_reversedHomeRun_able(Batter()), deficit == 1 || deficit == 2) << deficit;
    }
}

TEST_F(Situation, TheDigestTellsAChanceByTheRunnersItShowsOnSecondAndThird) {
    // In the digest only the shown frame counts, whatever stands on the field.
    SetRunners({});
    const struct {
        int chara, field;
        bool isChance;
    } cases[] = {{Match::BATTINGRECORD_CHARA_RUNNER1, Match::BATTINGRECORD_ARY_PLAYERID, false},
                 {Match::BATTINGRECORD_CHARA_RUNNER2, Match::BATTINGRECORD_ARY_PLAYERID, true},
                 {Match::BATTINGRECORD_CHARA_RUNNER3, Match::BATTINGRECORD_ARY_PLAYERID, true},
                 {Match::BATTINGRECORD_CHARA_RUNNER3, Match::BATTINGRECORD_ARY_SEBID, false},
                 {Match::BATTINGRECORD_CHARA_MAX - 1, Match::BATTINGRECORD_ARY_PLAYERID, false}};
    for (const auto& c : cases) {
        for (auto& record : match.battingDispRecord_)
            for (auto& figure : record) figure.Fill(-1);
        match.battingDispRecord_[0][c.chara][c.field] = 4;
        EXPECT_EQ(match.IsUserChance(true), c.isChance) << c.chara << ", " << c.field;
        EXPECT_FALSE(match.IsUserChance(false));
    }
    // An older frame does not count.
    for (auto& record : match.battingDispRecord_)
        for (auto& figure : record) figure.Fill(-1);
    match.battingDispRecord_[1][Match::BATTINGRECORD_CHARA_RUNNER2][Match::BATTINGRECORD_ARY_PLAYERID] = 4;
    EXPECT_FALSE(match.IsUserChance(true));
}

TEST_F(Situation, ARaisedNoticeStartsItsOwnCountOfOutsAgainAndCountsAsAChangeOfScene) {
    StartAs(false);
    SetRunners({2});
    const int scenes = match.digestP_[Match::DIGESTP_CHANCENOTICE_MOVESCENENUM];
    match.digestP_[Match::DIGESTP_CHANCENOTICE_PINCH_BATTERNUM] = 7;
    ASSERT_TRUE(DrawChance(0, {{100, 0}, {100, 99}}));
    EXPECT_EQ(match.digestP_[Match::DIGESTP_CHANCENOTICE_CHANCE_BATTERNUM], 0);
    EXPECT_EQ(match.digestP_[Match::DIGESTP_CHANCENOTICE_CHANCE_ACTNUM], 1);
    EXPECT_EQ(match.digestP_[Match::DIGESTP_CHANCENOTICE_PINCH_BATTERNUM], 7);
    EXPECT_EQ(match.digestP_[Match::DIGESTP_CHANCENOTICE_MOVESCENENUM], scenes + 1);
    EXPECT_FALSE(match.Is_pinchFlag());
}

TEST_F(Situation, TheHandTheCrowdAndTheFirstChallengeAnswerForEitherSide) {
    // A pitcher's skill against batters of one hand, by the batter's hand.
    Player& pitcher = Fielder(Match::POSITION_PITCHER);
    for (const bool lefty : {false, true}) {
        PlayerData& batter = *Batter().GetPlayerData();
        batter.flag_ = lefty ? batter.flag_ | PlayerData::FLAG_LEFTHAND_PLAYER
                             : batter.flag_ & ~PlayerData::FLAG_LEFTHAND_PLAYER;
        for (const int skill : {SkillData::EFFTYPE_PITCHER_VS_LEFT_BATTER_GOOD,
                                SkillData::EFFTYPE_PITCHER_VS_RIGHT_BATTER_GOOD}) {
            Equip(pitcher, skill);
            EXPECT_EQ(match.Is_skillOk_vsBatterLRArm(pitcher),
                      lefty == (skill == SkillData::EFFTYPE_PITCHER_VS_LEFT_BATTER_GOOD))
                << lefty << ", " << skill;
        }
    }
    // The side with the bigger crowd, each way round.
    const struct {
        int club, opponents;
        bool clubWins, opponentsWin;
    } crowds[] = {{101, 100, true, false}, {100, 101, false, true}, {100, 100, false, false}};
    for (const auto& c : crowds) {
        match.paramI_[Match::PARAMI_CUSTOMERNUM1] = c.club;
        match.paramI_[Match::PARAMI_CUSTOMERNUM1 + 1] = c.opponents;
        EXPECT_EQ(match.Is_customerNum_win(Batter()), c.clubWins) << c.club << "-" << c.opponents;
        EXPECT_EQ(match.Is_customerNum_win(pitcher), c.opponentsWin) << c.club << "-" << c.opponents;
    }
    // The club is helped in the first match of a challenge only, while it leads by less than two.
    tournament.spProcType_ = TournamentData::SPPROCTYPE_CHALLENGER_FIRST;
    const struct {
        int won, lost, lead;
        bool helped;
    } matches[] = {{0, 1, 0, true}, {0, 0, 1, true}, {0, 0, 2, false}, {1, 0, 0, false}};
    for (const auto& c : matches) {
        tournament.paramI_[TournamentData::PARAMI_MATCH_WINNUM] = c.won;
        tournament.paramI_[TournamentData::PARAMI_MATCH_LOSENUM] = c.lost;
        SetScore(std::max(c.lead, 0), 0);
        EXPECT_EQ(match.Is_firstOneMatch_userAdvantage(Batter()), c.helped) << c.won << ", " << c.lead;
        EXPECT_FALSE(match.Is_firstOneMatch_userAdvantage(pitcher));
    }
}

TEST_F(Situation, OutsCountTowardTheNoticeOfTheSideAtBatAndNoNoticeComesWithoutAChanceOrAPinch) {
    for (const int half : {0, 1}) {
        match.Set_inningTern(true, half);
        match.digestP_[Match::DIGESTP_CHANCENOTICE_CHANCE_BATTERNUM] =
            match.digestP_[Match::DIGESTP_CHANCENOTICE_PINCH_BATTERNUM] = 0;
        match.Add_chancePinchOutCnt();
        EXPECT_EQ(match.digestP_[Match::DIGESTP_CHANCENOTICE_CHANCE_BATTERNUM], half == 0 ? 1 : 0);
        EXPECT_EQ(match.digestP_[Match::DIGESTP_CHANCENOTICE_PINCH_BATTERNUM], half == 1 ? 1 : 0);
    }
    StartAs(false);
    SetRunners({1});
    match.digestP_[Match::DIGESTP_CHANCENOTICE_PINCH_BATTERNUM] = 5;
    EXPECT_FALSE(DrawChance(0, {{100, 0}, {100, 99}}));
    EXPECT_FALSE(match.Is_pinchFlag());
}

}  // namespace
}  // namespace game
