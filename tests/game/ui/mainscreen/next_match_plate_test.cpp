// The plate of the next match at the top right of the school screen.
#include <gtest/gtest.h>

#include "framework/text/language.h"
#include "game/state/club/user_data.h"
#include "game/state/tournaments/team_data.h"
#include "game/state/tournaments/tournament_data.h"
#include "game/ui/mainscreen/screen_parts.h"
#include "tests/support/game/game_fixture.h"
#include "tests/support/platform/value_scope.h"

namespace game::mainscreen {
namespace {

// The label begins 35 pixels in and the plate keeps 10 after it; the opponent's name begins 60 in and is
// followed, 2 further, by its rank, 13 wide, with the same room after it.
TEST(NextMatchPlate, HoldsTheLabelAndTheOpponentsLineUnderIt) {
    const struct {
        const char* what;
        int label;
        std::optional<int> name;
        int width;
    } cases[] = {
        {"a practice match, with no opponent's line", 80, std::nullopt, 125},
        {"a short name under a long label", 80, 30, 125},
        {"a name that ends with its rank where the label ends", 80, 40, 125},
        {"a long name under a shorter label", 80, 60, 145},
    };
    for (const auto& c : cases) EXPECT_EQ(NextMatchPlateWidth(c.label, c.name), c.width) << c.what;
}

class NextMatchLabels : public GameTest {};

// A practice match has no opponent's line under its label, so the label is all that names the school: a
// shortened name such as のんびり for のんびり農業 reads as a name cut off.
TEST_F(NextMatchLabels, APracticeMatchNamesItsOpponentWholeInEitherLanguage) {
    for (const int language : {Language::JAPANESE, Language::ENGLISH}) {
        const test::ValueScope<std::atomic<int>> chosen{Language::priorityLanguage_, language};
        const test::ValueScope<std::string> code{Language::langPackCode_, ""};
        LoadShippedTables();
        int practices = 0;
        for (TournamentData& tournament : apdat.tournamentData_) {
            if (tournament.IsTournamentFormal()) continue;
            ++practices;
            tournament.Proc_initTournamentBattle();
            const std::string name = Require(tournament.Get_matchTeamData()).Get_name();
            const std::string label = NextMatchLabel(UserData::GetInstance(), tournament);
            EXPECT_TRUE(label.ends_with(name)) << language << ": " << label << " for " << name;
        }
        EXPECT_GT(practices, 60) << language;
    }
}

}  // namespace
}  // namespace game::mainscreen
