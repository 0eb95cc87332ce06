/*
 * Checks which tournaments and rivals the school information lists, and how its pages turn.
 */
#include "game/subwindow/school/school_info_pages.h"
#include "tests/game/subwindow/school/school_window_fixture.h"

namespace game {
namespace {

using SchoolInfo = SchoolWindowTest;

// A single lost match counts as having played, and the cup then joins the list at its end.
TEST_F(SchoolInfo, TheWorldCupIsListedOnceTheClubHasPlayedInIt) {
    AddPractice(50);
    EXPECT_EQ(school_info::KnownTournaments().Size(), 7);
    Cup(WORLD_CUP).paramI_[T::PARAMI_MATCH_LOSENUM] = 1;
    EXPECT_EQ(school_info::KnownTournaments().LastElement(), &Cup(WORLD_CUP));
}

// The southern school is stronger at 900 but comes last, because area goes before strength.
TEST_F(SchoolInfo, RivalsGoByAreaThenStrengthAndTheWorldsStayHidden) {
    const TeamData& southern = AddSchool(900, SOUTH);
    const TeamData& weak = AddSchool(10);
    const TeamData& strong = AddSchool(500);
    AddSchool(999, WORLD);
    EXPECT_EQ(school_info::KnownRivals(), (Vector<const TeamData*>{&strong, &weak, &southern}));
}

// Going left from page 0 leads to page 4 and resets the scrolling. The trophy page stays at 2.
TEST_F(SchoolInfo, PagesWrapButTheTrophyRoomStaysOnItsOwnAndClosesOnATap) {
    const auto info = Open(SubForm::TYPE_SCHOOL_INFO);
    info->scrollValue_ = 2;
    Press({LEFT, DECIDE});
    EXPECT_EQ(info->page_, 4);
    EXPECT_EQ(info->scrollValue_, 0);

    const auto trophies = Open(SubForm::TYPE_SCHOOL_INFO_TROPHY);
    Press({RIGHT, DECIDE});
    EXPECT_EQ(trophies->page_, 2);
    EXPECT_EQ(TopType(), SubForm::TYPE_SCHOOL_INFO);
}

}  // namespace
}  // namespace game
