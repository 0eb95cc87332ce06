// The screen table's rows for the screens about club members and their training.
#include "game/subwindow/players/player_screens.h"

namespace game {

// Pairs SubForm types with the functions that build their screens and hands the pairs back as a
// fresh vector on each call. Related types share a maker: seven types lead to MakePlayerListScreen
// and four to MakePlayerCardScreen. Because a maker receives the form itself, a screen that serves
// several types can ask the form which of them it stands for. Nothing is built here; the rows hold
// functions, and a screen comes into being when its maker is called.
Vector<ScreenRow> PlayerScreens() {
    // No type appears in two rows, so the order of the rows does not decide which maker a type
    // gets. A new type needs a row here, and a new maker also a declaration in player_screens.h.
    // The corner dictionary uses one maker for its list, page and discovery, while the combination
    // dictionary has a separate maker for the list.
    return {
        {SubForm::TYPE_TRAINING_TOP, MakeTrainingTopScreen},
        {SubForm::TYPE_TRAINING_SELECT_TRAINING, MakeTrainingChoiceScreen},
        {SubForm::TYPE_TRAINING_ANIME, MakeTrainingRunScreen},
        {SubForm::TYPE_PLAYER_INFOALL, MakePlayerListScreen},
        {SubForm::TYPE_PLAYER_INFOALL_BENCH, MakePlayerListScreen},
        {SubForm::TYPE_PLAYER_INFOALL_CAPTAIN, MakePlayerListScreen},
        {SubForm::TYPE_PLAYER_INFOALL_JOINCLUB, MakePlayerListScreen},
        {SubForm::TYPE_PLAYER_INFOALL_DORMITORY, MakePlayerListScreen},
        {SubForm::TYPE_TRAINING_SELECT_PLAYER, MakePlayerListScreen},
        {SubForm::TYPE_ITEM_PLAYER_LIST, MakePlayerListScreen},
        {SubForm::TYPE_SORT, MakeSortScreen},
        {SubForm::TYPE_PLAYER_INFO, MakePlayerCardScreen},
        {SubForm::TYPE_PLAYER_INFO_CONFIRM, MakePlayerCardScreen},
        {SubForm::TYPE_PLAYER_INFO_CAPTAIN, MakePlayerCardScreen},
        {SubForm::TYPE_PLAYER_INFO_JOINCLUB, MakePlayerCardScreen},
        {SubForm::TYPE_PLAYER_INFODIRECT, MakeDirectMenuScreen},
        {SubForm::TYPE_PLAYER_CHANGE_NAME, MakeNameChangeScreen},
        {SubForm::TYPE_PLAYER_EXPLAIN, MakePlayerHelpScreen},
        {SubForm::TYPE_PLAYER_INFO_MANAGER, MakeManagerCardScreen},
        {SubForm::TYPE_PLAYER_INFO_MANAGER_SELECT, MakeManagerCardScreen},
        {SubForm::TYPE_RECOMMAND_EDIT, MakeRecommendedLineUpScreen},
        {SubForm::TYPE_REVIEW, MakeReviewScreen},
        {SubForm::TYPE_SEMESTER_REPORT_NEWVER, MakeBudgetScreen},
        {SubForm::TYPE_SEMESTER_REPORT_BATTINGRATE_ORDER, MakeBattingRankingScreen},
        {SubForm::TYPE_SEMESTER_REPORT_TESTRESULT_NEWVER, MakeTestResultScreen},
        {SubForm::TYPE_SEMESTER_REPORT_TESTRESULT_NEWVER_REDSCORE, MakeTestResultScreen},
        {SubForm::TYPE_PRACTICE_POLICY, MakePracticePolicyScreen},
        {SubForm::TYPE_FORMULA_JOINCLUB, MakeWelcomeScreen},
        {SubForm::TYPE_FORMULA_WITHDRAWALCLUB, MakeRetirementScreen},
        {SubForm::TYPE_SPECIALCONNER_DICTIONARY_LIST, MakeCornerDictionaryScreen},
        {SubForm::TYPE_SPECIALCONNER_DICTIONARY, MakeCornerDictionaryScreen},
        {SubForm::TYPE_SPECIALCONNER_DICTIONARY_DISCOVER, MakeCornerDictionaryScreen},
        {SubForm::TYPE_TRAININGCOMBI_DICTIONARY_LIST, MakeCombinationListScreen},
        {SubForm::TYPE_TRAININGCOMBI_DICTIONARY, MakeCombinationPageScreen},
        {SubForm::TYPE_TRAININGCOMBI_DICTIONARY_DISCOVER, MakeCombinationPageScreen},
    };
}

}  // namespace game
