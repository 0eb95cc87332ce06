/*
 * Builds sponsors from one tab-separated row and checks how the row's last cell decides the state
 * that a new game gives them, and how a change of state marks them new and opens a report window.
 * The starting state is judged by its saved bytes, the report by searching the forms that the
 * shared form manager holds.
 */
#include "game/state/club/sponsor_data.h"
#include "game/shell/form_manager.h"
#include "game/subwindow/core/sub_form.h"
#include "tests/support/framework/byte_literals.h"
#include "tests/support/game/game_fixture.h"
#include "tests/support/game/saved_bytes.h"

namespace game {
namespace {

using Sponsor = GameTest;

// Only the last cell varies, so any difference between two sponsors made here comes from the flag
// alone.
SponsorData WithFlag(int flag) {
    return SponsorData("a\tb\tc\td\t0\tBakery\t10\t300\t23\t2\t7\t0,12,50\t0&0\t0\t40\t80\t-1\tBread\t\t\t" +
                       std::to_string(flag));
}

// The saved form is 11 bytes: the state in 16 bits, one byte, then two 32-bit numbers. Flag 3
// combines the other two: it starts in state 2 as flag 2 does, with the byte set as for flag 1.
// 0x50 is 80, as in the row's text.
TEST_F(Sponsor, StartsAsItsFlagsSay) {
    const struct {
        int flag;
        const char* saved;
    } cases[] = {{0, "0000 00 00000050 00000000"},
                 {1, "0001 01 00000050 00000000"},
                 {2, "0002 00 00000050 00000000"},
                 {3, "0002 01 00000050 00000000"}};
    for (const auto& c : cases) {
        SponsorData sponsor = WithFlag(c.flag);
        // Fills every saved field with a value no case expects in that place, apart from the
        // one-byte mark, so that a field NewGame left alone would show. The state is read as
        // signed: ffff becomes -1, not 65535.
        LoadBytes(sponsor, Hex("ffff 01 00000064 00000002"));
        EXPECT_EQ(sponsor.state_, -1);
        sponsor.NewGame();
        EXPECT_EQ(SavedBytes(sponsor), Hex(c.saved)) << c.flag;
    }
}

TEST_F(Sponsor, IsMarkedNewWhenFoundAndReportedOnlyWhenAsked) {
    const auto reports = [] {
        const FormManager& forms = FormManager::GetInstance();
        Vector<const SponsorData*> reported;
        for (int i = 0; i < forms.GetFormsNum(); ++i) {
            // The cast gives null for a form of another type, so the window is tested before its
            // fields are read.
            const auto window = std::dynamic_pointer_cast<SubForm>(forms.GetForm(i));
            if (window && window->type_ == SubForm::TYPE_REPORT &&
                window->reportId_ == SubForm::REPORT_SPONSOR_DISCOVER)
                reported.Add(window->sponsorData_);
        }
        return reported;
    };
    SponsorData quiet = WithFlag(0);
    quiet.ChangeState(SponsorData::STATE_FINDED, false);
    EXPECT_TRUE(quiet.new_);
    EXPECT_TRUE(reports().IsEmpty());

    SponsorData found = WithFlag(0);
    found.ChangeState(SponsorData::STATE_FINDED);
    EXPECT_TRUE(found.new_);
    EXPECT_EQ(reports(), (Vector<const SponsorData*>{&found}));

    // The mark is cleared first so that a second marking would be seen. The window from the
    // discovery is still among the forms, so a count of 1 means that the contract opened none.
    found.new_ = false;
    found.ChangeState(SponsorData::STATE_CONTRACT);
    EXPECT_EQ(found.state_, SponsorData::STATE_CONTRACT);
    EXPECT_FALSE(found.new_);
    EXPECT_EQ(reports().Size(), 1);
}

}  // namespace

}  // namespace game
