// A practice match on the staged diamond, with the club's nine as its line-up, for testing the rules.
#pragma once

#include "game/state/club/event_data.h"
#include "game/state/tournaments/tournament_data.h"
#include "tests/support/game/diamond_fixture.h"

namespace game {

// The members initialised at the end of the class are set before the constructor's body runs, so
// the tournament already has its row and id when the entry list names it. The base fixture must
// have put a second team in the table by then.
class RulesTest : public DiamondTest {
protected:
    RulesTest() {
        tournament.tournamentRoundNum_ = 1;
        tournament.matchTeamData_ = {&opponent};
        udat.tournamentEntryList_ = {{.dataId = tournament.id_}};
        Match::GAME_INNING_NUM = 9;
        while (apdat.eventData_.Size() <= AppData::EVENT_REVIEW_RECEIVE) AddRow(apdat.eventData_);
        // Sized after the loop above, so each event id up to EVENT_REVIEW_RECEIVE has both a row
        // and a counter to index.
        apdat.eventNum_ = Vector<int>::Filled(apdat.eventData_.Size());
        for (const auto& team : match.teams_) {
            for (const auto& figure : team->playerList_) team->Join_batterData(figure->GetPlayerData());
            team->Join_pitcherData(team->GetPitcher()->GetPlayerData());
        }
        for (int slot = 0; slot < Team::PLAYER_NUM; ++slot) {
            // The batting order and the fielding order name the same student for a slot, so slot 3
            // means one student in both lists.
            udat.startMemberData_order_[slot] = udat.startMemberData_deffence_[slot] = &Member(slot);
        }
        match.Set_batterResult_start();
    }

    PlayerData& Member(int slot) { return *Batting().playerList_[slot]->GetPlayerData(); }
    int& Today(const Player& figure, int record) { return figure.GetPlayerData()->todayRecord_[record]; }

    // The club is side 0 and the opponents are side 1.
    void SetScore(int club, int opponents) {
        match.SetScore(0, 0, club);
        match.SetScore(0, 1, opponents);
    }

    void SetCount(int balls, int strikes, int outs) {
        match.count_[Match::ARYIDX_GAME] = {balls, strikes, outs};
    }
    Array<int, 3> Count() const { return match.count_[Match::ARYIDX_GAME]; }

    void SetHalf(int inning, int half) {
        match.Set_inning(false, inning);
        match.Set_inningTern(false, half);
    }

    TournamentData& tournament = AddRow(apdat.tournamentData_);
    TeamData& opponent = apdat.teamData_[1];
};

}  // namespace game
