// PrintTable, and the small reckonings that several printouts share.
#include "game/debug/printouts.h"

#include "game/state/tournaments/tournament_data.h"
#include "game/world/game_util.h"

namespace game {

PrintTable::PrintTable(const std::string& topic, int dashes)
    : text_("■xls_" + topic + " " + std::string(dashes, '-') + "\n") {}

void PrintTable::Cell(const std::string& text) {
    // The flag rather than the text decides on the tab, so a row that opens with an empty cell
    // still gets its tab before the second.
    if (lineStarted_) text_ += '\t';
    text_ += text;
    lineStarted_ = true;
}

void PrintTable::CountCell(int value) {
    // An empty text still goes through Cell, so the columns after it keep their place.
    Cell(value >= 1 ? std::to_string(value) : "");
}

void PrintTable::Entries(const Vector<std::string>& entries) {
    std::string cell;
    for (int i = 0; i < entries.Size(); ++i) cell += (i > 0 ? "\n" : "") + entries[i];
    Cell(entries.Size() >= 2 ? '"' + cell + '"' : cell);
}

void PrintTable::EndLine() {
    text_ += '\n';
    lineStarted_ = false;
}

void PrintTable::AddLine(const std::string& line) {
    text_ += line + '\n';
}

const TeamData* DrawnOpponent(const TournamentData& tournament) {
    // The round counts from 0 and the list must be longer than it: with one entry, round 0 has an
    // opponent and round 1 gives null.
    const bool drawn = tournament.paramI_[TournamentData::PARAMI_ROUND] < tournament.matchTeamData_.Size();
    return drawn ? tournament.Get_matchTeamData() : nullptr;
}

int DesignRate(int x, int lo, int hi) {
    return GameUtil::RateConvert(x, 0, 1000, lo, hi, true);
}

}  // namespace game
