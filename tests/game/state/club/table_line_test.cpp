/*
 * Covers the way from a line of a table to a searchable row: cells are taken one after another by
 * kind, a bad cell is reported by its column, and scripts, rows and texts are then looked up or
 * split. Tabs part the cells, & the entries within a cell and commas the numbers within a script's
 * entry.
 */
#include <gtest/gtest.h>

#include "framework/base/exceptions.h"
#include "game/state/club/event_data.h"
#include "game/state/club/table_line.h"

namespace game {
namespace {

// Each call consumes the next cell, so the checks must follow the order of the line. NextInts
// skips the blank entry in " 1 & & 2 " and gives 1 and 2, while NextTexts keeps the one in "a&&b"
// as an empty text. The carriage return after the last 3 does no harm.
TEST(TableLine, ReadsEachKindOfCellInItsPlace) {
    TableLine line(" -7 \tname\t\t 1 & & 2 \ta&&b\t0,1,5 & 2, 7\t\t3\r");
    EXPECT_EQ(line.NextInt(), -7);
    EXPECT_EQ(line.NextText(), "name");
    EXPECT_TRUE(line.NextInts().IsEmpty());
    EXPECT_EQ(line.NextInts(), (Vector<int>{1, 2}));
    EXPECT_EQ(line.NextTexts(), (Vector<std::string>{"a", "", "b"}));
    EXPECT_EQ(line.NextScript(), (Script{{0, 1, 5}, {2, 7}}));
    EXPECT_TRUE(line.NextScript().IsEmpty());
    EXPECT_EQ(line.NextInt(), 3);
}

// Columns count from 0, and an empty cell is not a missing one: the second line ends in a tab, so
// its column 3 exists but is empty, and the error names column 4. An empty number, as in column 2
// of the third line, is an error too.
TEST(TableLine, NamesTheColumnOfABadCell) {
    const struct {
        const char* line;
        const char* error;
    } cases[] = {
        {"", "column 0 is missing"},
        {"0\tname\t1\t", "column 4 is missing"},
        {"0\tname\t\t\t", "column 2 holds"},
        {"0\tname\t1.5\t\t", "column 2 holds"},
        {"0\tname\t1\t1,,2\t", "column 3 holds"},
        {"0\tname\t1\t\t2,x", "column 4 holds"},
    };
    for (const auto& c : cases) {
        try {
            EventData{c.line};
            ADD_FAILURE() << c.line;
        } catch (const FormatException& e) {
            EXPECT_TRUE(std::string(e.what()).starts_with(c.error)) << e.what();
        }
    }
}

// The trailing & yields a second, empty entry. The search compares the first number of each entry
// and stops at a match: 13 is found before the empty entry is reached, 4 is only an argument and
// does not match, and going on to the empty entry throws.
TEST(ScriptCell, KeepsEmptyEntriesAndIsSearchedByOpcode) {
    const Script script = EventData::ReadScript("13,4&");
    EXPECT_EQ(script, (Script{{13, 4}, {}}));
    EXPECT_TRUE(EventData::CheckScript(script, 13));
    EXPECT_FALSE(EventData::CheckScript({{13, 4}}, 4));
    EXPECT_THROW(EventData::CheckScript(script, 4), std::out_of_range);
}

// A null row keeps its place, so the event after it is found at 2, not 1. Searching for 5 passes
// over the gap and ends in -1.
TEST(EventTable, IsSearchedFromItsFirstRowAcrossGaps) {
    Table<EventData> events;
    events.Add(std::make_unique<EventData>("0\topening\t0\t\t"));
    events.Add(nullptr);
    events.Add(std::make_unique<EventData>("1\tgreeting\t1\t\t"));
    EXPECT_EQ(EventData::Search(events, 0), 0);
    EXPECT_EQ(EventData::Search(events, 1), 2);
    EXPECT_EQ(EventData::Search(events, 5), -1);
}

// Only <br> splits; the placeholder <0> stays in its text, and two breaks in a row leave an empty
// text so that later indices hold. The table is static, hence the clearing.
TEST(EventTexts, AreSplitAtEachBreakAndTrimmed) {
    EventData::LoadStringTable(" Welcome <br>to <0><br><br>High");
    EXPECT_EQ(EventData::stringTable_, (Vector<std::string>{"Welcome", "to <0>", "", "High"}));
    EventData::stringTable_.Clear();
}

}  // namespace

}  // namespace game
