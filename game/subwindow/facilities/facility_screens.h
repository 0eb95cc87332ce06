/*
 * Declares the makers that turn a form into the screen for its window. They share one signature,
 * so a table can pair them with window types and call them all alike. Each returns a unique_ptr,
 * which leaves the caller as the screen's owner.
 */
#pragma once
// The screens about facilities, items, skills and shops. Each is made in the file of its name.

#include "game/subwindow/core/sub_screen.h"

namespace game {

std::unique_ptr<SubScreen> MakeBuildMenuScreen(SubForm& form);
std::unique_ptr<SubScreen> MakeFacilityInfoScreen(SubForm& form);
std::unique_ptr<SubScreen> MakeFacilityItemChoiceScreen(SubForm& form);
std::unique_ptr<SubScreen> MakeFacilityItemUseScreen(SubForm& form);
std::unique_ptr<SubScreen> MakeMemberItemChoiceScreen(SubForm& form);
std::unique_ptr<SubScreen> MakeMemberItemUseScreen(SubForm& form);
std::unique_ptr<SubScreen> MakeSkillOverviewScreen(SubForm& form);
std::unique_ptr<SubScreen> MakeSkillChoiceScreen(SubForm& form);
std::unique_ptr<SubScreen> MakeDormitoryListScreen(SubForm& form);
std::unique_ptr<SubScreen> MakeDormitoryScreen(SubForm& form);
std::unique_ptr<SubScreen> MakeDormitorySlotScreen(SubForm& form);
std::unique_ptr<SubScreen> MakeShopCounterScreen(SubForm& form);
std::unique_ptr<SubScreen> MakeShopShelfScreen(SubForm& form);
std::unique_ptr<SubScreen> MakeOfficeScreen(SubForm& form);
// Serves the same window type as MakeShopShelfScreen; the form's value1_ decides between them.
std::unique_ptr<SubScreen> MakeAssociationShopScreen(SubForm& form);

}  // namespace game
