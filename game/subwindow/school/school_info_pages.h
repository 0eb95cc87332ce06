#pragma once
// The pages of the school information. Each is in the file of its subject.

#include "game/subwindow/core/sub_form.h"

namespace game::school_info {

// school_standing_page.cpp
void Draw_school_info_p00_top(Graphics& g);
/// The emblem and the name, above a page.
void DrawSchoolName(Graphics& g);

// school_income_page.cpp
void Draw_school_info_p01_income(Graphics& g, const SubForm& form);

// school_trophies_page.cpp
constexpr int SHOWN_TOURNAMENTS = 5;
/// The formal ones, less the two great ones until the club has played in them.
Vector<const TournamentData*> KnownTournaments();
void Draw_school_info_p02_tournamentResult(Graphics& g, const SubForm& form,
                                           const Vector<const TournamentData*>& tournaments);

// school_team_page.cpp
void Draw_school_info_p03_myTeam(Graphics& g, const SubForm& form);

// school_rivals_page.cpp
constexpr int SHOWN_RIVALS = 7;
/// The other schools by area, the strongest first.
Vector<const TeamData*> KnownRivals();
void Draw_school_info_p04_area(Graphics& g, const SubForm& form, const Vector<const TeamData*>& rivals);

}  // namespace game::school_info
