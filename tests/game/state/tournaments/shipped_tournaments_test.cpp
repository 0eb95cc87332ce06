#include "framework/base/j_string.h"
#include "framework/base/string_util.h"
#include "framework/io/jar_inflater.h"
#include "framework/io/record_store.h"
#include "game/state/club/user_data.h"
#include "game/state/tournaments/area_data.h"
#include "game/state/tournaments/stadium_data.h"
#include "game/state/tournaments/team_data.h"
#include "game/state/tournaments/tournament_data.h"
#include "game/state/tournaments/trophy_data.h"
#include "tests/support/game/game_fixture.h"

namespace game {
namespace {

template <typename Row>
void ReadShipped(Table<Row>& table, const char* entry) {
    const JarInflater archive(RecordStore::ReadRecord(AppData::RS_RESOURCE, AppData::RSRES_XLS));
    const auto data = archive.GetData(entry);
    for (const std::string& line : StringUtil::Split(JString::New(Require(data)), "\n", false)) {
        table.Add(std::make_unique<Row>(line));
    }
}

using ShippedTournamentsTest = GameTest;

TEST_F(ShippedTournamentsTest, EveryBracketFindsAChampionInEveryArea) {
    ReadShipped(apdat.areaData_, "areaData.txt");
    ReadShipped(apdat.stadiumData_, "stadiumData.txt");
    ReadShipped(apdat.teamData_, "teamData.txt");
    ReadShipped(apdat.tournamentData_, "tournamentData.txt");
    ReadShipped(apdat.trophyData_, "trophyData.txt");
    TournamentData::CheckFields();
    AreaData::Setting();
    TeamData::Setting();
    TournamentData::Setting();
    for (TeamData& team : apdat.teamData_) team.NewGame();

    for (const AreaData& area : apdat.areaData_) {
        if (!area.Check(AreaData::FLAG_INIT_SELECTABLE)) continue;
        UserData::GetInstance().paramI_[UserData::PARAMI_TOURNAMENT_AREA] = area.id_;
        for (TournamentData& cup : apdat.tournamentData_) {
            cup.NewGame();
            cup.Proc_initTournamentBattle();
            EXPECT_FALSE(cup.Get_matchTeamData()->Is_myTeamData()) << cup.name_;
            EXPECT_EQ(cup.GetStadiumData().name_, cup.stadiumName_);
            if (!cup.IsTournamentFormal()) continue;
            cup.Proc_updateTournamentBattle(false, {});
            EXPECT_EQ(cup.tournamentJoinDataList_round_[cup.tournamentRoundNum_].Size(), 1) << cup.name_;
        }
    }
}

}  // namespace
}  // namespace game
