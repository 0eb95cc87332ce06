/*
 * Splits a line at its tabs once, then hands the cells out from left to right as typed values.
 * Each reader passes its own parser to Next, which alone picks the cell and rewraps a parse error,
 * so callers must read in the order of the table's columns.
 */
#include "game/state/club/table_line.h"

#include <fmt/format.h>

#include "framework/base/exceptions.h"
#include "framework/base/j_integer.h"
#include "framework/base/string_util.h"
#include "game/state/club/event_data.h"

namespace game {

TableLine::TableLine(const std::string& src) : cells_(StringUtil::Split(src, "\t")) {}

template <typename Parse>
auto TableLine::Next(Parse parse) {
    // The column moves on before the check, and skipped cells count too: after NextInt and Skip(2)
    // this is column 3, counted from zero.
    const int column = column_++;
    if (column >= cells_.Size()) throw FormatException(fmt::format("column {} is missing", column));
    try {
        return parse(cells_[column]);
    } catch (const std::exception& e) {
        throw FormatException(fmt::format("column {} holds \"{}\": {}", column, cells_[column], e.what()));
    }
}

int TableLine::NextInt() {
    return Next([](const std::string& cell) { return JInteger::ParseInt(cell); });
}

std::string TableLine::NextText() {
    return Next([](const std::string& cell) { return cell; });
}

Vector<int> TableLine::NextInts() {
    return Next([](const std::string& cell) { return StringUtil::SplitIntegers(cell, "&"); });
}

Vector<std::string> TableLine::NextTexts() {
    return Next([](const std::string& cell) { return StringUtil::Split(cell, "&"); });
}

Script TableLine::NextScript() {
    return Next(EventData::ReadScript);
}

}  // namespace game
