// What the club remembers for the length of a semester.
#include "game/shell/master_rows.h"
#include "game/state/club/user_data.h"
#include "tests/support/game/game_fixture.h"

namespace game {
namespace {

using Semester = GameTest;

// Rows are registered by reference and told apart by identity: trip is row 1, so registering that
// row marks trip and leaves camp, row 0, unmarked. The clear at the end takes the mark away again.
TEST_F(Semester, AnActivityHeldCountsAsHeldUntilTheSemesterIsOver) {
    UserData& udat = UserData::GetInstance();
    const ClubActivityData& camp = AddRow(apdat.clubActivityData_);
    const ClubActivityData& trip = AddRow(apdat.clubActivityData_);
    udat.Regist_actClubActivityDataList(apdat.clubActivityData_[1]);
    EXPECT_EQ((Array{camp.Is_act_semeter(), trip.Is_act_semeter()}), (Array{false, true}));
    udat.Clear_actClubActivityDataList();
    EXPECT_FALSE(trip.Is_act_semeter());
}

// The parameter holds the sponsor's row in the table rather than a pointer: bank is the second row
// added, hence 1. Since row 0 is a real sponsor, passing null is stored as -1.
TEST_F(Semester, TheReportShowsTheSponsorLastContractedUntilItIsPaid) {
    UserData& udat = UserData::GetInstance();
    AddRow(apdat.sponsorData_);
    const SponsorData& bank = AddRow(apdat.sponsorData_);
    udat.Set_semesterReport_sponsor(&bank);
    EXPECT_EQ(udat.paramI_[UserData::PARAMI_SEMESTERREPORT_DISP_SPONSOR], 1);
    udat.Set_semesterReport_sponsor(nullptr);
    EXPECT_EQ(udat.paramI_[UserData::PARAMI_SEMESTERREPORT_DISP_SPONSOR], -1);
}

}  // namespace
}  // namespace game
