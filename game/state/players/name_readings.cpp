/*
 * Turns pairs of names into two opposite maps and looks a stored name up in the one for the
 * current language.
 */
#include "game/state/players/name_readings.h"

#include "framework/base/string_util.h"
#include "game/shell/my_form_base.h"

namespace game {

void NameReadings::Load(const Vector<std::string>& lines) {
    // Emptied first, so loading again replaces the old names.
    japanese_.clear();
    english_.clear();
    for (const std::string& line : lines) {
        const Vector<std::string> cells = StringUtil::Split(line, "\t");
        if (cells.Size() < 2 || cells[0].empty() || cells[1].empty()) continue;
        Add(japanese_, cells[1], cells[0]);
        Add(english_, cells[0], cells[1]);
    }
}

void NameReadings::Add(Readings& readings, const std::string& from, const std::string& to) {
    Vector<std::string>& known = readings[from];
    // Skips duplicates and keeps the order of the lines, which makes the first reading the
    // fallback.
    if (known.IndexOf(to) < 0) known.Add(to);
}

std::string NameReadings::InCurrentLanguage(const std::string& stored, const std::string& ownName) const {
    const Readings& readings = MyFormBase::Jp() ? japanese_ : english_;
    const auto found = readings.find(stored);
    if (found == readings.end()) return stored;
    const Vector<std::string>& candidates = found->second;
    // Entry 0 exists, because Add puts a reading into each list it creates.
    return candidates.IndexOf(ownName) >= 0 ? ownName : candidates[0];
}

}  // namespace game
