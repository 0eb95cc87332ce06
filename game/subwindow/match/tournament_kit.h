#pragma once

// What the screens about entering tournaments share. Positions are in the centred layout.

#include "game/state/tournaments/tournament_data.h"
#include "game/subwindow/match/match_kit.h"

namespace game::match_kit {

/// The result_ of a window through which the club entered or withdrew.
constexpr int ENTRIES_CHANGED = 0;

/// Forgets a window that has closed; true when it changed the club's entries.
bool TakeEntriesChanged(std::shared_ptr<SubForm>& closed);
/// Opens the information screen for an offer. When the club cannot enter, says why and answers with null.
std::shared_ptr<SubForm> OpenOffer(SubForm& form, const TournamentEntry& offer);
/// Enters the next such month's match, and announces it.
void BookEntry(TournamentData& tournament, int month, int hour, int fee);
/// The first year's autumn tournament is part of learning the game.
bool IsCompulsory(const TournamentData& tournament);

/// The list of offers in a window 285 wide. A record whose dataId is OTHER_OPPONENTS is the row that leads to
/// the practice opponents.
constexpr int OTHER_OPPONENTS = -1;
void DrawOffers(Graphics& g, const SubForm& form, const Vector<TournamentEntry>& offers, int top);
/// The arrow keys over such a list: up and down through its `offers` rows, scrolled into sight, and left and
/// right through its `tabs`, which `tab` counts. Both wrap.
void MoveAmongOffersByKeys(SubForm& form, int offers, int& tab, int tabs);

/// `month` is 1 to 12; `x` is the middle.
void DrawMonth(Graphics& g, int month, int x, int y);
/// 50 pixels wide.
void DrawHour(Graphics& g, int hour, int x, int y);
/// The yellow bar with a prize and an entry fee; without a tournament it has only its labels.
void DrawMoneyBar(Graphics& g, const TournamentData* tournament, int fee, int x, int y, int width);
/// The captain, the club's area and strength, and its two rankings: 192 pixels wide.
void DrawClubStanding(Graphics& g, int x, int y);
/// A ranking's box, 66 x 19: its label, and the place in the window at its right.
void DrawRanking(Graphics& g, const std::string& label, int order, int x, int y);
/// The single button that acknowledges.
void DrawOnlyChoice(Graphics& g, const SubForm& form, int y);
/// The coach and the manager, side by side and facing right.
void DrawStaff(Graphics& g, int x, int y);

}  // namespace game::match_kit
