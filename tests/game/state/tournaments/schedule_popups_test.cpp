// Withdrawing from a tournament takes along every waiting word of the entry, and nothing else.
#include "tests/support/game/tournament_fixture.h"

namespace game {
namespace {

using SchedulePopups = TournamentTest;

TEST_F(SchedulePopups, EveryKindOfEntryNewsGoesWithTheEntry) {
    T& match = AddPractice(50);
    udat.Entry_tournament(match, 1, 5, 10, 0);
    const int id = match.id_;
    for (const int popup : {UserData::POPUPID_TOURNAMENT_ENTRY, UserData::POPUPID_TOURNAMENT_ENTRY_AUTO,
                            UserData::POPUPID_TOURNAMENT_ENTRY_1MATCH, UserData::POPUPID_ADD_NEWPLAYER})
        apdat.AddPopupMessage(popup, "x", {id});
    udat.CancelEntry_tournament(match, 5, 10);
    ASSERT_EQ(apdat.popupMessages_.Size(), 1);
    EXPECT_EQ(apdat.popupMessages_[0].id, UserData::POPUPID_ADD_NEWPLAYER);
}

}  // namespace
}  // namespace game
