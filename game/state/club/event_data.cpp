/*
 * Reads events from table lines and turns script text into lists of numbers that can be searched
 * by their first number. The string table is shared by all events and loaded separately.
 */
#include "game/state/club/event_data.h"

#include <algorithm>

#include "framework/base/j_integer.h"
#include "framework/base/string_util.h"
#include "game/state/club/table_line.h"

namespace game {

EventData::EventData(const std::string& src) {
    Load(src);
}

void EventData::Load(const std::string& src) {
    TableLine line(src);
    id_ = line.NextInt();
    name_ = line.NextText();
    type_ = line.NextInt();
    termsScript_ = line.NextScript();
    execsScript_ = line.NextScript();
}

// Splits at "&" into entries and then at "," into numbers: "1,500&4,3" becomes {1, 500} and {4,
// 3}.
Script EventData::ReadScript(const std::string& source) {
    Script script;
    for (const std::string& text : StringUtil::Split(source, "&")) {
        ScriptLine entry;
        for (const std::string& number : StringUtil::Split(text, ",")) entry.Add(JInteger::ParseInt(number));
        script.Add(std::move(entry));
    }
    return script;
}

bool EventData::CheckScript(const Script& script, int scrId) {
    // Reads the first number unconditionally, so every entry must have at least one.
    return std::ranges::any_of(script, [&](const ScriptLine& entry) { return entry[0] == scrId; });
}

int EventData::Search(const Table<EventData>& events, int id) {
    for (int index = 0; index < events.Size(); ++index) {
        // Find may give null for an index, and such rows are skipped.
        const EventData* event = events.Find(index);
        if (event && event->id_ == id) return index;
    }
    return -1;
}

void EventData::LoadStringTable(const std::string& src) {
    stringTable_ = StringUtil::Split(src, "<br>");
}

}  // namespace game
