#pragma once
// The screens about club members and their training. Each is defined in the file of its name.

#include <memory>

#include "game/subwindow/core/sub_screen.h"

namespace game {

/// The result_ of a combination's page that has filled the training slots.
constexpr int COMBINATION_SET = 0;

std::unique_ptr<SubScreen> MakeTrainingTopScreen(SubForm& form);
std::unique_ptr<SubScreen> MakeTrainingChoiceScreen(SubForm& form);
std::unique_ptr<SubScreen> MakeTrainingRunScreen(SubForm& form);
std::unique_ptr<SubScreen> MakePlayerListScreen(SubForm& form);
std::unique_ptr<SubScreen> MakeSortScreen(SubForm& form);
std::unique_ptr<SubScreen> MakePlayerCardScreen(SubForm& form);
std::unique_ptr<SubScreen> MakeDirectMenuScreen(SubForm& form);
std::unique_ptr<SubScreen> MakeNameChangeScreen(SubForm& form);
std::unique_ptr<SubScreen> MakePlayerHelpScreen(SubForm& form);
std::unique_ptr<SubScreen> MakeManagerCardScreen(SubForm& form);
std::unique_ptr<SubScreen> MakeRecommendedLineUpScreen(SubForm& form);
std::unique_ptr<SubScreen> MakeReviewScreen(SubForm& form);
std::unique_ptr<SubScreen> MakeBudgetScreen(SubForm& form);
std::unique_ptr<SubScreen> MakeBattingRankingScreen(SubForm& form);
std::unique_ptr<SubScreen> MakeTestResultScreen(SubForm& form);
std::unique_ptr<SubScreen> MakePracticePolicyScreen(SubForm& form);
std::unique_ptr<SubScreen> MakeWelcomeScreen(SubForm& form);
std::unique_ptr<SubScreen> MakeRetirementScreen(SubForm& form);
std::unique_ptr<SubScreen> MakeCornerDictionaryScreen(SubForm& form);
std::unique_ptr<SubScreen> MakeCombinationListScreen(SubForm& form);
std::unique_ptr<SubScreen> MakeCombinationPageScreen(SubForm& form);

}  // namespace game
