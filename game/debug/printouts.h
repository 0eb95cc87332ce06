// The balance printouts: tables worked out from the design columns of the master tables, as tab-separated
// text that pastes into a spreadsheet. Each function reads the tables of AppData and answers the texts in
// the order they are logged; those with random columns draw from the game's generator.
#pragma once

#include <string>

#include "framework/base/vector.h"
#include "game/forward.h"

namespace game {

/// A table being printed: a title line, then one line per master row with its cells between tabs.
class PrintTable {
public:
    /// `topic` follows "■xls_"; the title ends in `dashes` hyphens.
    explicit PrintTable(const std::string& topic, int dashes = 30);

    void Cell(const std::string& text);
    void Cell(int value) { Cell(std::to_string(value)); }
    /// A number of 1 or more, else an empty cell.
    void CountCell(int value);
    /// Several entries in one cell: a line feed between them, quoted when there are two or more.
    void Entries(const Vector<std::string>& entries);
    void EndLine();
    /// A line after the rows, as it stands.
    void AddLine(const std::string& line);
    const std::string& Text() const { return text_; }

private:
    std::string text_;
    bool lineStarted_ = false;
};

/// The club's opponent in the tournament's current round; null before its draw is made.
const TeamData* DrawnOpponent(const TournamentData& tournament);

/// Integers from 0 to 1000 mapped onto lo..hi, clamped at both ends.
int DesignRate(int x, int lo, int hi);

// The player tables: MAX parameters, their shares, initial parameters, the two aptitudes, initial pitches,
// favourite food, personality and initial levels. Leaves each row's MAX values in its workI_.
Vector<std::string> PlayerPrintouts();
/// The clever MAX as the printout shows it.
int CleverForPrint(int clever);

// The team tables: pitch types, the split of the war potential, spectators.
Vector<std::string> TeamPrintouts();
int SpectatorsFor(int warPotential);

// The facility tables: parameters, discovery, build cost, its surcharge, draw order (which is also stored
// in the rows), principal-shop cost type and usage fee, with the check lines between them where they arise.
Vector<std::string> TenantPrintouts();
/// Adds its check lines to `log` and answers the table.
std::string TenantDiscoveryTable(Vector<std::string>& log);

// One table each, but the club activities, which have three with their check lines.
Vector<std::string> ClubActivityPrintouts();
/// The item and meal tables leave the markers and weights of their last row in the form's scratch.
std::string ItemPrintout(DebugForm& scratch);
std::string DormitoryMealPrintout(DebugForm& scratch);
std::string TournamentPrintout();
std::string SponsorPrintout();
std::string ExtendPrintout();
std::string PointUsePrintout();

}  // namespace game
