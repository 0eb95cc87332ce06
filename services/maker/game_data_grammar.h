// The fixed grammar of the game-data script's query texts: column lists, conditions, orders and the
// number expressions that a written column may hold. A text outside the grammar is refused as a whole;
// nothing of it is ever handed to the database as statement text or used as a path.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "framework/base/vector.h"

namespace services {

/// A value of a condition or a column: a number when its whole text is a decimal integer.
struct GameDataValue {
    std::string text;
    std::optional<int64_t> number;

    static GameDataValue Of(const std::string& text);
};

enum class CompareOp { Equal, NotEqual, Less, LessOrEqual, Greater, GreaterOrEqual };

struct GameDataCondition {
    std::string column;
    CompareOp op = CompareOp::Equal;
    GameDataValue value;

    /// A missing column meets no condition.
    bool Holds(const std::optional<GameDataValue>& columnValue) const;
};

struct GameDataOrder {
    std::string column;
    bool descending = false;
};

/// A column name: a letter or "_", then letters, digits and "_", at most 32 characters; a name of another
/// table carries that table's name and a ".".
bool IsColumnName(const std::string& name);
/// A table name: letters, digits and "_", at most 32 characters.
bool IsTableName(const std::string& name);

/// "a,b,c", each a column name; empty pieces are skipped. Throws MakerRefusal on anything else.
framework::Vector<std::string> ParseColumnList(const std::string& text);
/// "name op value" joined by ",", all of which must hold. The operators are = <=> <> != < <= > >=; a value
/// is a quoted text ('' for a quote inside), a decimal integer, or a bare word of letters, digits and
/// "_.:-". Empty pieces are skipped. Throws MakerRefusal on anything else.
framework::Vector<GameDataCondition> ParseConditions(const std::string& text);
/// "name [ASC|DESC]" joined by ","; a bare "ASC" or "DESC" orders by `fallbackColumn`.
framework::Vector<GameDataOrder> ParseOrder(const std::string& text, const std::string& fallbackColumn);
/// A quoted text without its quotes; none when `text` is not one quoted text.
std::optional<std::string> Unquote(const std::string& text);

/// Integers and column names joined by + and -, such as "v1+1" or "-5"; a column is read through
/// `column`, and a missing or non-numeric one counts as 0. Throws MakerRefusal outside the grammar or on
/// an overflow.
int64_t EvaluateNumber(const std::string& text,
                       const std::function<std::optional<int64_t>(const std::string&)>& column);

}  // namespace services
