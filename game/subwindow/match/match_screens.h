#pragma once

// The screens around a match. Each is defined in the file of its name.

#include <memory>

#include "game/subwindow/core/sub_screen.h"

namespace game {

std::unique_ptr<SubScreen> MakeLineUpScreen(SubForm& form);
std::unique_ptr<SubScreen> MakeInstructionScreen(SubForm& form);

std::unique_ptr<SubScreen> MakeDepartureScreen(SubForm& form);
std::unique_ptr<SubScreen> MakeStadiumScreen(SubForm& form);
std::unique_ptr<SubScreen> MakeMatchIntroScreen(SubForm& form);
std::unique_ptr<SubScreen> MakeWatchModeScreen(SubForm& form);

std::unique_ptr<SubScreen> MakeVictoryScreen(SubForm& form);
std::unique_ptr<SubScreen> MakeMatchResultScreen(SubForm& form);
std::unique_ptr<SubScreen> MakeTrophyBonusScreen(SubForm& form);
std::unique_ptr<SubScreen> MakeMatchPrizeScreen(SubForm& form);
std::unique_ptr<SubScreen> MakeExperienceScreen(SubForm& form);
std::unique_ptr<SubScreen> MakeBatterResultsScreen(SubForm& form);
std::unique_ptr<SubScreen> MakePitcherResultsScreen(SubForm& form);
std::unique_ptr<SubScreen> MakePairingsScreen(SubForm& form);
std::unique_ptr<SubScreen> MakeClosingScreen(SubForm& form);

std::unique_ptr<SubScreen> MakeTournamentListScreen(SubForm& form);
std::unique_ptr<SubScreen> MakeOpponentListScreen(SubForm& form);
std::unique_ptr<SubScreen> MakeTournamentInfoScreen(SubForm& form);
std::unique_ptr<SubScreen> MakeEntrantListScreen(SubForm& form);
std::unique_ptr<SubScreen> MakeAnnouncementScreen(SubForm& form);
std::unique_ptr<SubScreen> MakeWithdrawalScreen(SubForm& form);
std::unique_ptr<SubScreen> MakeInvitationScreen(SubForm& form);

/// How far above its place a trophy's addition to row `row` stands, `count` frames into their appearance,
/// for figures `figureHeight` pixels tall.
int TrophyAdditionLift(int row, int count, int figureHeight);

/// The two schools face to face, which is also the backdrop of the choice of watching mode. `frame` drives
/// the logo; without `isTop` it stands still, and the tournament's name is left out.
void Draw_toMatch_02_match(Graphics& g, bool isTop, int frame);

}  // namespace game
