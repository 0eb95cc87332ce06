/*
 * Declares the functions that create the school's windows, all with one signature so that
 * SchoolScreens can list them in a table beside their window types. The caller passes the form and
 * owns the returned screen, without seeing its concrete class. What a window needs to know travels
 * on the form, as value1_ and value2_ do for the level screen.
 */
#pragma once
// The windows about the school. Each is defined in the file of its name.

#include <memory>

#include "game/subwindow/core/sub_screen.h"

namespace game {

std::unique_ptr<SubScreen> MakeActivityListScreen(SubForm& form);
std::unique_ptr<SubScreen> MakeActivityConfirmScreen(SubForm& form);
std::unique_ptr<SubScreen> MakeActivityRunScreen(SubForm& form);
std::unique_ptr<SubScreen> MakeActivitySummaryScreen(SubForm& form);

std::unique_ptr<SubScreen> MakePrizeScreen(SubForm& form);
std::unique_ptr<SubScreen> MakeSchoolLevelScreen(SubForm& form);

std::unique_ptr<SubScreen> MakeSponsorListScreen(SubForm& form);
std::unique_ptr<SubScreen> MakeSponsorVisitScreen(SubForm& form);
std::unique_ptr<SubScreen> MakeSponsorNegotiationScreen(SubForm& form);
std::unique_ptr<SubScreen> MakeSponsorRewardScreen(SubForm& form);
std::unique_ptr<SubScreen> MakeSponsorContractScreen(SubForm& form);

std::unique_ptr<SubScreen> MakeYearScheduleScreen(SubForm& form);
std::unique_ptr<SubScreen> MakeExtensionScreen(SubForm& form);
std::unique_ptr<SubScreen> MakeCheerScreen(SubForm& form);
std::unique_ptr<SubScreen> MakeSchoolInfoScreen(SubForm& form);

std::unique_ptr<SubScreen> MakeNewGameScreen(SubForm& form);
std::unique_ptr<SubScreen> MakeCaptainCreationScreen(SubForm& form);

}  // namespace game
