// The screen table's rows for the line-up, the trip to a match, its results and the tournament lists.
#include "game/subwindow/match/match_screens.h"

namespace game {

// Builds the table that ties window types to the factories of their screens, here for matches and
// tournaments. A row holds a factory and not a finished screen, so nothing is constructed until
// that factory is called with its form. Types that share a factory get the same class, which has
// to tell them apart by itself.
Vector<ScreenRow> MatchScreens() {
    // MakePairingsScreen stands in two rows, and its screen reads form_.type_ to choose between
    // the scores of a played round and the draw of a new one. Keep both rows when changing either,
    // since the screen takes any type but the result one for the draw.
    return {
        {SubForm::TYPE_PLAYER_EDIT, MakeLineUpScreen},
        {SubForm::TYPE_PLAYER_EDIT_FROM_MATCH, MakeLineUpScreen},
        {SubForm::TYPE_SCENETRANSITION_DIGEST_TO_MAIN, MakeInstructionScreen},

        {SubForm::TYPE_TOMATCH_00_BUS, MakeDepartureScreen},
        {SubForm::TYPE_TOMATCH_01_STUDIUM, MakeStadiumScreen},
        {SubForm::TYPE_TOMATCH_02_MATCH, MakeMatchIntroScreen},
        {SubForm::TYPE_TOMATCH_03_SELECTMODE, MakeWatchModeScreen},

        {SubForm::TYPE_FINISHMATCH_00_VICTORY, MakeVictoryScreen},
        {SubForm::TYPE_FINISHMATCH_01_RESULT_MATCH, MakeMatchResultScreen},
        {SubForm::TYPE_FINISHMATCH_02_BONUS, MakeTrophyBonusScreen},
        {SubForm::TYPE_FINISHMATCH_03_MATCHBONUS, MakeMatchPrizeScreen},
        {SubForm::TYPE_FINISHMATCH_04_EXP, MakeExperienceScreen},
        {SubForm::TYPE_FINISHMATCH_05_RESULT_BATTER, MakeBatterResultsScreen},
        {SubForm::TYPE_FINISHMATCH_06_RESULT_PITCHER, MakePitcherResultsScreen},
        {SubForm::TYPE_FINISHMATCH_065_TOURNAMENT_RESULT, MakePairingsScreen},
        {SubForm::TYPE_FINISHMATCH_07_ELSEINFO, MakeClosingScreen},

        {SubForm::TYPE_TOURNAMENT_LIST, MakeTournamentListScreen},
        {SubForm::TYPE_TOURNAMENT_LIST_AREA, MakeOpponentListScreen},
        {SubForm::TYPE_TOURNAMENT_INFO, MakeTournamentInfoScreen},
        {SubForm::TYPE_TOURNAMENT_INFO_CONFIRM, MakeTournamentInfoScreen},
        {SubForm::TYPE_TOURNAMENT_ENEMYLIST, MakeEntrantListScreen},
        {SubForm::TYPE_TOURNAMENT_ANNOUNCE, MakeAnnouncementScreen},
        {SubForm::TYPE_TOURNAMENT_ABSTENTION, MakeWithdrawalScreen},
        {SubForm::TYPE_TOURNAMENT_JOIN_CONFIRM, MakeInvitationScreen},
        {SubForm::TYPE_TOURNAMENT_JOIN_CONFIRM_ENEMYINFO, MakePairingsScreen},
    };
}

}  // namespace game
