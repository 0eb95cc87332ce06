/*
 * Runs the shipped tables through the game's own setup and checks that the data holds together.
 * One test plays each cup in each area that can be chosen at the start, and the other counts left-
 * and right-handed aces by area. Both add the rows they need themselves, so they fail when a table
 * is edited badly, not only when the code changes.
 */
#include <map>
#include <utility>

#include "game/state/club/user_data.h"
#include "game/state/tournaments/area_data.h"
#include "game/state/tournaments/stadium_data.h"
#include "game/state/tournaments/team_data.h"
#include "game/state/tournaments/tournament_data.h"
#include "game/state/tournaments/trophy_data.h"
#include "tests/support/game/game_fixture.h"

namespace game {
namespace {

using ShippedTournamentsTest = GameTest;

TEST_F(ShippedTournamentsTest, EveryBracketFindsAChampionInEveryArea) {
    AddShippedRows(apdat.areaData_, "areaData.txt");
    AddShippedRows(apdat.stadiumData_, "stadiumData.txt");
    AddShippedRows(apdat.teamData_, "teamData.txt");
    AddShippedRows(apdat.tournamentData_, "tournamentData.txt");
    AddShippedRows(apdat.trophyData_, "trophyData.txt");
    TournamentData::CheckFields();
    AreaData::Setting();
    TeamData::Setting();
    TournamentData::Setting();
    for (TeamData& team : apdat.teamData_) team.NewGame();

    for (const AreaData& area : apdat.areaData_) {
        if (!area.Check(AreaData::FLAG_INIT_SELECTABLE)) continue;
        // Set before the cups are started, so that each one is set up with this area as the
        // user's.
        UserData::GetInstance().paramI_[UserData::PARAMI_TOURNAMENT_AREA] = area.id_;
        for (TournamentData& cup : apdat.tournamentData_) {
            cup.NewGame();
            cup.Proc_initTournamentBattle();
            EXPECT_FALSE(cup.Get_matchTeamData()->Is_myTeamData()) << cup.name_;
            EXPECT_EQ(cup.GetStadiumData().name_, cup.stadiumName_);
            // Informal cups stop here; only formal ones are played on to a champion.
            if (!cup.IsTournamentFormal()) continue;
            cup.Proc_updateTournamentBattle(false, {});
            // One entry left in the list at index tournamentRoundNum_ is the champion.
            EXPECT_EQ(cup.tournamentJoinDataList_round_[cup.tournamentRoundNum_].Size(), 1) << cup.name_;
        }
    }
}

TEST_F(ShippedTournamentsTest, EveryAreaHasLeftAndRightHandedPitchersToFace) {
    AddShippedRows(apdat.teamData_, "teamData.txt");
    std::map<int, std::pair<int, int>> handsByArea;
    int lefties = 0;
    for (const TeamData& team : apdat.teamData_) {
        if (team.Check(TeamData::FLAG_TEAMDATA_HERO)) continue;
        const bool lefty = team.Check(TeamData::FLAG_TEAMDATA_LEFTY_ACE);
        // The first school of an area creates its pair at 0 and 0, so areas without schools are
        // never checked.
        auto& [left, right] = handsByArea[team.xls_belongArea_];
        ++(lefty ? left : right);
        lefties += lefty;
    }
    for (const auto& [area, hands] : handsByArea) {
        EXPECT_GT(hands.first, 0) << "area " << area << " has no left-handed pitcher";
        EXPECT_GT(hands.second, 0) << "area " << area << " has no right-handed pitcher";
    }
    // One row is taken off for the hero school, which the loop skipped.
    const int schools = apdat.teamData_.Size() - 1;
    // Multiplying by 5 avoids rounding: of 50 schools, 10 to 20 may be left-handed.
    EXPECT_GE(lefties * 5, schools) << "a fifth of the schools or more";
    EXPECT_LE(lefties * 5, schools * 2) << "two fifths or fewer";
}

}  // namespace
}  // namespace game
