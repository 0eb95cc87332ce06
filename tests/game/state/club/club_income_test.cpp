/*
 * Checks how the club's income is worked out and reported. The fixture sets the figures directly,
 * Update_clubIncome turns them into a total and fills the report rows for totals and growth, and
 * Get_clubIncome reads the total. Update_semesterReportValue closes a semester: it stores the
 * current figures as the previous ones, so later growth is measured from there, and clears the
 * first-win flags.
 */
#include "game/shell/master_rows.h"
#include "game/state/club/user_data.h"
#include "game/state/facilities/tenant.h"
#include "game/world/school/school_manager.h"
#include "tests/support/game/game_fixture.h"

namespace game {
namespace {

class ClubIncome : public GameTest {
protected:
    // Levels 0 to 5 need 0, 0, 100, 200, 300 and 400 points, so a kind with no points can already
    // stand at level 1.
    ClubIncome() {
        for (int level = 0; level <= 5; ++level)
            AddRow(apdat.schoolPointLvUpData_).needLvUpNum_ = std::max(level - 1, 0) * 100;
    }

    void SetLevel(int kind, int level) {
        // The reference is to the stored points, so the level query sees every step of the loop.
        // The bound of 1000 ends the loop even if the level is never reached.
        int& points = udat.researchSchoolPoint_[UserData::RESEARCHSCHOOLP_IDX_VALUE][kind];
        for (points = 0; points < 1000 && udat.Get_researchSchoolPoint_lv(kind) < level;) ++points;
    }

    // Members are the same student repeated, and facilities are given by list length alone, since
    // these terms depend on counts. Fame is put into the first area.
    void SetClub(int members, int fans, int fame, int facilities) {
        udat.playerDataList_ = Vector<PlayerData*>::Filled(members, &student);
        udat.paramI_[UserData::PARAMI_TEAMPARAM_FAN] = fans;
        udat.nameValueArea_[0] = fame;
        SchoolManager::GetInstance().tenantList_.SetSize(facilities);
    }

    int Recomputed() {
        udat.Update_clubIncome();
        return udat.Get_clubIncome();
    }

    UserData& udat = UserData::GetInstance();
    PlayerData student;
};

TEST_F(ClubIncome, IsTheSumOfItsTerms) {
    // The results fit 200 per member above or below 4, 50 per facility above or below 6, and 3000
    // per study level above 1. Fans above 30 and fame above 10 bring 3 each, cut to tens and never
    // negative: 57 fans give 27 * 3 = 81, so 80. No members and 5 facilities give -800 - 50 =
    // -850.
    const struct {
        int members, fans, fame, facilities, study, income;
    } cases[] = {{4, 30, 13, 6, 1, 0},    {9, 0, 0, 6, 1, 1000}, {0, 0, 0, 5, 1, -850}, {4, 57, 0, 6, 1, 80},
                 {4, 100, 47, 6, 1, 320}, {4, 0, 0, 20, 1, 700}, {4, 0, 0, 6, 3, 6000}};
    // Sports stands at level 4 throughout, which shows that it adds nothing to the sum.
    SetLevel(UserData::RESEARCHP_SPORTS, 4);
    for (const auto& c : cases) {
        SetClub(c.members, c.fans, c.fame, c.facilities);
        SetLevel(UserData::RESEARCHP_STUDY, c.study);
        EXPECT_EQ(Recomputed(), c.income);
    }
}

TEST_F(ClubIncome, EachFigureStandsInItsOwnColumnOfTheReport) {
    // 11 members, 40 fans, fame 20, 7 facilities, the school points at levels 2 to 5 and a cleverness of 9
    // each; only members, fans, fame, facilities and study pay.
    SetClub(11, 40, 20, 7);
    student.state_ = PlayerData::STATE_FINDED;
    // The report adds cleverness over the members: 11 * 9 = 99. It appears as a value and brings
    // no income.
    student.paramStatus_[PlayerData::PARAM_STATUS_07_CLEVER] = 9;
    const int kinds[] = {UserData::RESEARCHP_STUDY, UserData::RESEARCHP_SPORTS, UserData::RESEARCHP_PLAY,
                         UserData::RESEARCHP_NATURE};
    for (int i = 0; i < 4; ++i) SetLevel(kinds[i], 2 + i);
    Recomputed();
    EXPECT_EQ(udat.semesterReportP_[UserData::SEMESTERREPORTPIDX_TOTAL_VALUE],
              (Array<int, 13>{0, 0, 40, 20, 99, 11, 7, 2, 3, 4, 5, 0, 0}));
    EXPECT_EQ(udat.semesterReportP_[UserData::SEMESTERREPORTPIDX_TOTAL_INCOME],
              (Array<int, 13>{0, 0, 30, 30, 0, 1400, 50, 3000, 0, 0, 0, 0, 0}));
}

TEST_F(ClubIncome, GrowsFromAThousandAndReportsTheGrowth) {
    SetClub(9, 30, 10, 3);
    // The base is set so that this club starts at 1000 whatever its terms come to.
    udat.Set_clubIncome_initValue();
    EXPECT_EQ(Recomputed(), 1000);
    udat.Update_semesterReportValue();

    SetClub(11, 30, 10, 3);
    for (const int state : {SponsorData::STATE_FINDED, SponsorData::STATE_CONTRACT}) {
        SponsorData& sponsor = AddRow(apdat.sponsorData_);
        sponsor.state_ = state;
        sponsor.addClubIncome_ = 300;
    }
    TournamentData& cup = AddRow(apdat.tournamentData_);
    cup.addClubIncome_ = 2000;
    cup.paramI_[TournamentData::PARAMI_SEMESTERREPORT_FLAG] = TournamentData::SEMESTERREPORT_FLAG_WIN_FIRST;
    // 1000 + 400 for two more members + 300 from the contract + 2000 for the first win = 3700. The
    // win goes into the base, so the growth row has no column for it.
    EXPECT_EQ(Recomputed(), 3700);
    EXPECT_EQ(udat.semesterReportP_[UserData::SEMESTERREPORTPIDX_ADD_VALUE],
              (Array<int, 13>{0, 0, 0, 0, 0, 2, 0, 0, 0, 0, 0, 1}));
    EXPECT_EQ(udat.semesterReportP_[UserData::SEMESTERREPORTPIDX_ADD_INCOME],
              (Array<int, 13>{0, 0, 0, 0, 0, 400, 0, 0, 0, 0, 0, 300}));

    udat.Update_semesterReportValue();
    // The total stays because the win is already in the base and its flag is cleared. Growth is
    // zero, as the snapshot holds the same figures.
    EXPECT_EQ(Recomputed(), 3700);
    EXPECT_EQ(udat.semesterReportP_[UserData::SEMESTERREPORTPIDX_ADD_INCOME], (Array<int, 13>{}));
}

TEST_F(ClubIncome, EveryContractedSponsorPaysItsOwnAmountAndNoFoundOnePays) {
    SetClub(4, 0, 0, 6);
    SetLevel(UserData::RESEARCHP_STUDY, 1);
    const struct {
        int state, income;
    } sponsors[] = {{SponsorData::STATE_CONTRACT, 300}, {SponsorData::STATE_FINDED, 40},
                    {SponsorData::STATE_CONTRACT, 500}, {SponsorData::STATE_UNFINDED, 7000},
                    {SponsorData::STATE_CONTRACT, 60},  {SponsorData::STATE_FINDED, 2000}};
    for (const auto& s : sponsors) {
        SponsorData& sponsor = AddRow(apdat.sponsorData_);
        sponsor.state_ = s.state;
        sponsor.addClubIncome_ = s.income;
    }
    // The club's own terms are all zero here, so the total is the three contracts alone: 300 + 500
    // + 60 = 860.
    EXPECT_EQ(Recomputed(), 860);
    const auto column = [&](int row) {
        return udat.semesterReportP_[row][UserData::SEMESTERREPORTPIDX2_SPONSOR];
    };
    EXPECT_EQ(column(UserData::SEMESTERREPORTPIDX_TOTAL_VALUE), 3);
    EXPECT_EQ(column(UserData::SEMESTERREPORTPIDX_TOTAL_INCOME), 860);

    udat.Update_semesterReportValue();
    EXPECT_EQ(column(UserData::SEMESTERREPORTPIDX_PRI_VALUE), 3);
    EXPECT_EQ(column(UserData::SEMESTERREPORTPIDX_PRI_INCOME), 860);
    // A found sponsor signs after the snapshot, so growth shows one contract and its 40, not the
    // full 900.
    apdat.sponsorData_[1].state_ = SponsorData::STATE_CONTRACT;
    EXPECT_EQ(Recomputed(), 900);
    EXPECT_EQ(column(UserData::SEMESTERREPORTPIDX_ADD_VALUE), 1);
    EXPECT_EQ(column(UserData::SEMESTERREPORTPIDX_ADD_INCOME), 40);
}

TEST_F(ClubIncome, EveryFirstWinRaisesTheBaseByItsOwnAmountAndTheSnapshotKeepsTheTotal) {
    SetClub(4, 0, 0, 6);
    SetLevel(UserData::RESEARCHP_STUDY, 1);
    udat.paramI_[UserData::PARAMI_CLUBINCOME_BASE] = 100;
    const struct {
        int flags, income;
    } cups[] = {
        {TournamentData::SEMESTERREPORT_FLAG_WIN_FIRST, 2000},
        {TournamentData::SEMESTERREPORT_FLAG_WIN_TOURNAMENT, 9000},
        {TournamentData::SEMESTERREPORT_FLAG_WIN_FIRST | TournamentData::SEMESTERREPORT_FLAG_WIN_TOURNAMENT,
         500},
        {0, 40000}};
    for (const auto& c : cups) {
        TournamentData& cup = AddRow(apdat.tournamentData_);
        cup.addClubIncome_ = c.income;
        cup.paramI_[TournamentData::PARAMI_SEMESTERREPORT_FLAG] = c.flags;
    }
    // Two cups carry the first-win flag, one of them along with another flag: 100 + 2000 + 500 =
    // 2600. A win that is not the first adds nothing.
    EXPECT_EQ(Recomputed(), 2600);
    // The raise is written into the stored base, while the report column still shows the 100 from
    // before the wins.
    EXPECT_EQ(udat.paramI_[UserData::PARAMI_CLUBINCOME_BASE], 2600);
    EXPECT_EQ(
        udat.semesterReportP_[UserData::SEMESTERREPORTPIDX_TOTAL_INCOME][UserData::SEMESTERREPORTPIDX2_BASE],
        100);

    udat.Update_semesterReportValue();
    EXPECT_EQ(
        udat.semesterReportP_[UserData::SEMESTERREPORTPIDX_PRI_VALUE][UserData::SEMESTERREPORTPIDX2_TOTAL],
        2600);
    EXPECT_EQ(Recomputed(), 2600) << "the flags were cleared";
}

TEST_F(ClubIncome, TheSportsLevelRaisesTheCeilingOfCheering) {
    SetLevel(UserData::RESEARCHP_SPORTS, 4);
    // At sports level 4 the ceiling is 130, so 200 is cut to that. Taking off 65 leaves 65, and
    // the rate is measured against the ceiling: 65 of 130 is 50.
    udat.Add_teamParam(UserData::TEAMPARAMID_ASSIST, 200);
    EXPECT_EQ(udat.Get_teamParam(UserData::TEAMPARAMID_ASSIST), 130);
    udat.Add_teamParam(UserData::TEAMPARAMID_ASSIST, -65);
    EXPECT_EQ(udat.Get_teamParamAssist_rate(), 50);
}

}  // namespace

}  // namespace game
