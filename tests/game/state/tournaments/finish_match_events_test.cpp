// What the club is told after a practice match it did not win, and the script of each round won.
#include "game/state/club/event_data.h"
#include "tests/support/game/tournament_fixture.h"

namespace game {
namespace {

constexpr MatchScore WIN = {3, 1}, DRAW = {2, 2}, LOSS = {0, 5};

class FinishMatchEvents : public TournamentTest {
protected:
    // Adds a row for each event id from 0 to EVENT_REVIEW_PLEASE, so that an id doubles as an
    // index, and then sizes the run counts to match the rows.
    FinishMatchEvents() {
        for (int id = 0; id <= AppData::EVENT_REVIEW_PLEASE; ++id) AddRow(apdat.eventData_);
        apdat.eventNum_ = Vector<int>::Filled(apdat.eventData_.Size());
        AddMembers(9);
        udat.Save_startMemberList();
        AddSchools(15, 10);
    }
    int Runs(int event) const { return apdat.eventNum_[event]; }
};

TEST_F(FinishMatchEvents, APracticeMatchNotWonGivesAdviceOnceEachThenTheUsualWord) {
    T& match = AddPractice(50);
    const struct {
        MatchScore score;
        bool activitiesOpen;
        int event;
    } steps[] = {
        {DRAW, false, AppData::EVENT_TOURNAMENT_DRAW},
        {LOSS, false, AppData::EVENT_TOURNAMENT_LOSE_1MATCH_FIRST},
        {LOSS, false, AppData::EVENT_TOURNAMENT_LOSE_1MATCH_SECOND},
        {LOSS, true, AppData::EVENT_TOURNAMENT_LOSE_1MATCH_FIRST_OPEN_SCHOOLACTIVITY},
        {LOSS, true, AppData::EVENT_TOURNAMENT_LOSE_1MATCH_SECOND},
    };
    // The rows depend on their order, since each loss leaves its event counted: the second loss
    // gets the usual word, the opened menu in the fourth row brings one more piece of advice, and
    // the fifth goes back to the usual word.
    for (const auto& step : steps) {
        if (step.activitiesOpen) udat.Open_menu(UserData::MENUOPENID_03_SCHOOL_ACTIVITY, false, false);
        const int before = Runs(step.event);
        udat.Entry_tournament(match, 1, 4, 10, 0);
        CloseMatch(udat, step.score);
        EXPECT_EQ(Runs(step.event), before + 1) << step.event;
    }
    // Five matches and a total of five: with the check in each step, this shows that no match ran
    // two of these events.
    EXPECT_EQ(Runs(AppData::EVENT_TOURNAMENT_DRAW) + Runs(AppData::EVENT_TOURNAMENT_LOSE_1MATCH_FIRST) +
                  Runs(AppData::EVENT_TOURNAMENT_LOSE_1MATCH_FIRST_OPEN_SCHOOLACTIVITY) +
                  Runs(AppData::EVENT_TOURNAMENT_LOSE_1MATCH_SECOND),
              5);
}

TEST_F(FinishMatchEvents, TheFirstRoundEverWonHasItsOwnScript) {
    T& cup = Cup(AUTUMN3);
    cup.execsScript_win_first_ = {{EventData::SCR_MONEY, 100}};
    cup.execsScript_win_second_ = {{EventData::SCR_MONEY, 1}};
    const int64_t money = Money();
    cup.Proc_startTournamentBattle();
    udat.Entry_tournament(cup, 1, cup.hold_month_[0], 10, 0);
    // The match counts its win before it closes.
    for (const int wins : {1, 2, 3}) {
        // The test writes the win count by hand. A count of 1 picks the first script and pays 100;
        // 2 and 3 pick the second and pay 1 each, 102 in all.
        cup.paramI_[T::PARAMI_MATCH_WINNUM] = wins;
        cup.Proc_updateTournamentBattle(true, WIN);
        CloseMatch(udat, WIN);
    }
    EXPECT_EQ(Money() - money, 100 + 1 + 1);
}

}  // namespace
}  // namespace game
