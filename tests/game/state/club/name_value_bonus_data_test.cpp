// What fame earns: the rewards that open tournaments, once each.
#include "game/state/club/name_value_bonus_data.h"

#include "game/state/club/event_data.h"
#include "game/state/tournaments/team_data.h"
#include "game/state/tournaments/tournament_data.h"
#include "tests/support/game/game_fixture.h"
#include "tests/support/game/saved_bytes.h"

namespace game {
namespace {

using FameRewards = GameTest;

TEST_F(FameRewards, ARewardWhoseConditionsHoldOpensItsTournamentsOnceAndOnlyThose) {
    for (int i = 0; i < 3; ++i) {
        TournamentData& tournament = AddRow(apdat.tournamentData_);
        tournament.prize_ = {0, 0};
        tournament.NewGame();
        tournament.matchTeamData_ = {&AddRow(apdat.teamData_)};
    }
    while (apdat.eventData_.Size() < 2) AddRow(apdat.eventData_);
    apdat.eventNum_ = Vector<int>::Filled(apdat.eventData_.Size());
    Money() = 500;
    NameValueBonusData& earned = AddRow(apdat.nameValueBonusData_);
    earned.termsScript_ = {{0, EventData::TERM_MONEY, 500}};
    earned.execsScripts_ = {{EventData::SCR_EVENT, 1}, {EventData::SCR_TOURNAMENT_SCHEDULE_ADD, 2, 0, 0}};
    NameValueBonusData& unearned = AddRow(apdat.nameValueBonusData_);
    unearned.termsScript_ = {{0, EventData::TERM_MONEY, 501}};
    unearned.execsScripts_ = {{EventData::SCR_EVENT, 1}};
    const auto opened = [&] {
        Vector<int> states;
        for (const TournamentData& tournament : apdat.tournamentData_) states.Add(tournament.state_);
        return states;
    };

    // Away from the event window only the tournaments open, without a word.
    NameValueBonusData::Check_nameValueBonusGet(true);
    EXPECT_EQ(opened(), (Vector<int>{0, 0, TournamentData::STATE_FINDED}));
    EXPECT_EQ(apdat.eventNum_[1], 0);
    EXPECT_EQ(earned.paramI_[NameValueBonusData::PARAMI_FLAG], NameValueBonusData::FLAG_ACT_LVUP);
    EXPECT_EQ(unearned.paramI_[NameValueBonusData::PARAMI_FLAG], 0);

    // Granted once, a reward is not granted again; the other comes when it is earned, with its script.
    Money() = 501;
    NameValueBonusData::Check_nameValueBonusGet(false);
    EXPECT_EQ(apdat.eventNum_[1], 1) << "the second's script runs, and the first's is not run again";
    EXPECT_EQ(unearned.paramI_[NameValueBonusData::PARAMI_FLAG], NameValueBonusData::FLAG_ACT_LVUP);
}

// A reward is saved as its state in 16 bits and its granted bit in 32: 6 bytes.
TEST_F(FameRewards, AGrantedRewardStaysGrantedAcrossASaveButNotIntoANewGame) {
    NameValueBonusData& reward = AddRow(apdat.nameValueBonusData_);
    reward.state_ = 1;
    reward.paramI_[NameValueBonusData::PARAMI_FLAG] = NameValueBonusData::FLAG_ACT_LVUP;
    const Bytes saved = SavedBytes(reward);
    EXPECT_EQ(saved, (Bytes{0, 1, 0, 0, 0, 1}));

    NameValueBonusData loaded;
    LoadBytes(loaded, saved);
    EXPECT_EQ(loaded.state_, 1);
    EXPECT_EQ(loaded.paramI_[NameValueBonusData::PARAMI_FLAG], NameValueBonusData::FLAG_ACT_LVUP);

    reward.NewGame();
    EXPECT_EQ(reward.paramI_[NameValueBonusData::PARAMI_FLAG], 0);
}

}  // namespace
}  // namespace game
