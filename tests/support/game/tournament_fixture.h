// Small tables of areas, schools and tournaments, for testing the rules apart from the game's data.
#pragma once

#include "game/state/tournaments/area_data.h"
#include "game/state/tournaments/team_data.h"
#include "game/state/tournaments/tournament_data.h"
#include "game/ui/rodovovi_form.h"
#include "tests/support/game/student_fixture.h"

namespace game {

/// The club, of strength 100, lives in the north. The nine formal tournaments come first and have no fields
/// yet; the grades before the national ones have three rounds, as do the two world ones. It is six o'clock.
class TournamentTest : public StudentTest {
protected:
    using T = TournamentData;
    enum Area { NORTH, SOUTH, WORLD, HOME };
    enum Formal { SUMMER1, SUMMER2, SUMMER3, AUTUMN1, AUTUMN2, AUTUMN3, SPRING3, WORLD_CUP, TOP_CUP };

    TournamentTest() {
        AddRows(apdat.areaData_, {"0\t北\t0&5&15&0\t0\t\t200\t0\t1&1&1\tNorth\t16",
                                  "1\t南\t5&0&15&0\t0\t\t100\t0\t1&1&1\tSouth\t16",
                                  "2\t世界\t15&15&0&0\t0\t\t0\t0\t1&1&1\tWorld\t4",
                                  "3\t地元\t0&0&0&0\t0\t\t0\t0\t1&1&1\tHome\t8"});
        AreaData::Setting();
        AddSchool(100, HOME, TeamData::FLAG_TEAMDATA_HERO);
        TeamData::Setting();

        constexpr Array MONTHS = {6, 7, 8, 9, 10, 11, 3, 1, 2};
        for (int i = 0; i < MONTHS.Size(); ++i) {
            T& row = AddTournament(1 << i);
            row.tournamentRoundNum_ = row.IsSpProc(T::SPPROCTYPE_ANY_G3) ? 4 : 3;
            row.tournamentListUpValue_ = 100;
            row.hold_month_ = {MONTHS[i]};
            row.xls_hold_time_ = 10;
            row.matchTeamData_ = Vector<TeamData*>::Filled(row.tournamentRoundNum_, &Club());
        }
        T::Setting();

        apdat.frmRodovovi_ = std::make_shared<RodovoviForm>();
        SetHour(6);
    }

    TeamData& Club() { return udat.Get_myTeamData(); }
    T& Cup(Formal which) { return apdat.tournamentData_[which]; }
    void SetHour(int hour) { udat.timeDay_[UserData::TIMEDAY_NOW][UserData::TIMEDAY2_DISP_HOUR] = hour; }

    /// Named "S" and its id.
    TeamData& AddSchool(int strength, Area area = NORTH, int flag = 0) {
        TeamData& school = AddRow(apdat.teamData_);
        school.name_ = "S" + std::to_string(school.id_);
        school.xls_warPotential_ = strength;
        school.xls_warPotential_distribute_ = {1, 1, 1};
        school.xls_belongArea_ = area;
        school.flag_ = flag;
        school.Init();
        school.Init_cpuData();
        return school;
    }

    /// Of strength `weakest`, 10 more, and so on.
    void AddSchools(int count, int weakest, Area area = NORTH, int flag = 0) {
        for (int i = 0; i < count; ++i) AddSchool(weakest + 10 * i, area, flag);
    }

    /// A known practice match against a new school.
    T& AddPractice(int strength, int spProcType = 0) {
        T& match = AddTournament(spProcType);
        match.tournamentRoundNum_ = 1;
        match.xls_matchTeamDatas_ = {AddSchool(strength).id_};
        match.Proc_initTournamentBattle();
        match.ChangeState(T::STATE_FINDED);
        T::Setting();
        return match;
    }

private:
    /// Named "T" and its id.
    T& AddTournament(int spProcType) {
        T& row = AddRow(apdat.tournamentData_);
        row.name_ = row.name_short_ = "T" + std::to_string(row.id_);
        row.spProcType_ = spProcType;
        row.prize_ = {0, 0};
        row.NewGame();
        return row;
    }
};

}  // namespace game
