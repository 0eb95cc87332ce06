#pragma once

// What the screens before and after a match know of it, and the scenery that they share.

#include "game/subwindow/match/match_kit.h"

namespace game::match_kit {

constexpr int CLUB_SIDE = 0;
constexpr int OPPONENT_SIDE = 1;
constexpr int HALF_DIM = 127;
constexpr int BONUS_GOLD = OpaqueColor(207, 176, 2);

// These two throw when the club has no match booked.
TournamentData& MatchTournament();
TeamData& MatchOpponent();
/// A SubForm::MATCHRESULT_, for the club.
int MatchResult();
inline bool MatchWon() {
    return MatchResult() == SubForm::MATCHRESULT_WON;
}
/// The match was one of a bracket, and not its final.
bool TournamentGoesOn();

int ResultJingle();
/// Starts the music of the result screens once the result's jingle has ended.
void ContinueFanfare();
/// For developers, who open the result screens without playing: makes up records where there are none.
void Test_setMatchResult();

void DimView(Graphics& g, int alpha);
void DrawStadium(Graphics& g);
/// The pattern, the stadium and the tournament's name.
void DrawResultBackdrop(Graphics& g);
void DrawAssist(Graphics& g, int points, int x, int y);
/// A strip at one side's edge of the view, named for a team parameter. Answers with its left edge.
int DrawCornerStrip(Graphics& g, int side, int teamParamId, int y);
void DrawAudience(Graphics& g, int side, int y);
/// The club's assist points on the left, and on the right its record against the opponent, with a result that
/// is not in the books yet.
void DrawAssistAndRecord(Graphics& g, int y, int newWins, int newLosses);

/// The gilt card of the two bonus screens, in the middle of the view.
void DrawBonusCard(Graphics& g, const std::string& title);
/// The label plate and the rule of one row of that card, the rule `BONUS_RULE_DY` pixels below the row's top.
void DrawBonusRow(Graphics& g, int y);
constexpr int BONUS_RULE_DY = 12;

}  // namespace game::match_kit
