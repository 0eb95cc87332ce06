// The names that the tables give people, in both languages. A save keeps each name as its game wrote it, so
// a game saved in English holds "Kiryu"; a game in Japanese shows that student as 桐生, and the other way
// round, while the save goes on holding what it held.
#pragma once

#include <string>
#include <unordered_map>

#include "framework/base/vector.h"
#include "game/forward.h"

namespace game {

class NameReadings {
public:
    /// Lines "japanese\tenglish"; a line without a tab is skipped.
    void Load(const Vector<std::string>& lines);

    /// `stored` as the current language writes it: itself, unless it is a table name of the other
    /// language. Where that name reads several ways ("Sota" is 颯太 and 草太), `ownName`, the name that the
    /// person's own table row gives in this language, wins over the first reading.
    std::string InCurrentLanguage(const std::string& stored, const std::string& ownName = "") const;

private:
    using Readings = std::unordered_map<std::string, Vector<std::string>>;

    static void Add(Readings& readings, const std::string& from, const std::string& to);

    Readings japanese_;  ///< By the English name.
    Readings english_;   ///< By the Japanese name.
};

}  // namespace game
