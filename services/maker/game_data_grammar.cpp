#include "services/maker/game_data_grammar.h"

#include <algorithm>
#include <charconv>
#include <string_view>

#include "services/maker/maker_request.h"

namespace services {
namespace {

constexpr size_t MAX_NAME = 32;
constexpr size_t MAX_PIECES = 32;

/// Longest first, so that "<=" is not read as "<".
constexpr struct {
    std::string_view text;
    CompareOp op;
} OPERATORS[] = {
    {"<=>", CompareOp::Equal},      {"<>", CompareOp::NotEqual},       {"!=", CompareOp::NotEqual},
    {"<=", CompareOp::LessOrEqual}, {">=", CompareOp::GreaterOrEqual}, {"=", CompareOp::Equal},
    {"<", CompareOp::Less},         {">", CompareOp::Greater},
};

[[noreturn]] void Refuse(const std::string& what) {
    throw MakerRefusal{MAKER_ERROR_PARAM_NG, what};
}

bool IsLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

bool IsIdentifier(std::string_view name) {
    return !name.empty() && name.size() <= MAX_NAME && IsLetter(name[0]) &&
           std::ranges::all_of(name, [](char c) { return IsLetter(c) || IsDigit(c); });
}

std::string_view Trimmed(std::string_view text) {
    const size_t begin = text.find_first_not_of(" \t");
    if (begin == std::string_view::npos) return {};
    return text.substr(begin, text.find_last_not_of(" \t") - begin + 1);
}

framework::Vector<std::string> Pieces(const std::string& text, const char* what) {
    framework::Vector<std::string> pieces;
    size_t begin = 0;
    // A comma inside a quoted text belongs to the text.
    bool quoted = false;
    for (size_t i = 0; i <= text.size(); ++i) {
        if (i < text.size() && text[i] == '\'') quoted = !quoted;
        if (i < text.size() && (quoted || text[i] != ',')) continue;
        const std::string_view piece = Trimmed(std::string_view(text).substr(begin, i - begin));
        if (!piece.empty()) pieces.Add(std::string(piece));
        begin = i + 1;
    }
    if (quoted) Refuse(std::string("A quoted text in the ") + what + " is not closed.");
    if (pieces.Size() > static_cast<int>(MAX_PIECES)) Refuse(std::string("The ") + what + " is too long.");
    return pieces;
}

std::optional<int64_t> ParseInteger(std::string_view text) {
    int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

bool IsBareWord(std::string_view word) {
    return !word.empty() && std::ranges::all_of(word, [](char c) {
        return IsLetter(c) || IsDigit(c) || c == '.' || c == ':' || c == '-';
    });
}

template <typename Value>
bool Compare(CompareOp op, const Value& a, const Value& b) {
    switch (op) {
        case CompareOp::Equal: return a == b;
        case CompareOp::NotEqual: return a != b;
        case CompareOp::Less: return a < b;
        case CompareOp::LessOrEqual: return a <= b;
        case CompareOp::Greater: return a > b;
        case CompareOp::GreaterOrEqual: return a >= b;
    }
    return false;
}

}  // namespace

GameDataValue GameDataValue::Of(const std::string& text) {
    return {text, ParseInteger(text)};
}

bool GameDataCondition::Holds(const std::optional<GameDataValue>& columnValue) const {
    if (!columnValue) return false;
    if (columnValue->number && value.number) return Compare(op, *columnValue->number, *value.number);
    return Compare(op, columnValue->text, value.text);
}

bool IsColumnName(const std::string& name) {
    const size_t dot = name.find('.');
    if (dot == std::string::npos) return IsIdentifier(name);
    return IsIdentifier(std::string_view(name).substr(0, dot)) &&
           IsIdentifier(std::string_view(name).substr(dot + 1));
}

bool IsTableName(const std::string& name) {
    return !name.empty() && name.size() <= MAX_NAME &&
           std::ranges::all_of(name, [](char c) { return IsLetter(c) || IsDigit(c); });
}

framework::Vector<std::string> ParseColumnList(const std::string& text) {
    framework::Vector<std::string> columns = Pieces(text, "column list");
    for (const std::string& column : columns) {
        if (!IsColumnName(column)) Refuse("\"" + column + "\" is no column name.");
    }
    return columns;
}

std::optional<std::string> Unquote(const std::string& text) {
    if (text.size() < 2 || text.front() != '\'' || text.back() != '\'') return std::nullopt;
    std::string plain;
    for (size_t i = 1; i + 1 < text.size(); ++i) {
        if (text[i] == '\'') {
            // Inside the quotes a quote comes only doubled.
            if (i + 2 >= text.size() || text[i + 1] != '\'') return std::nullopt;
            ++i;
        }
        plain += text[i];
    }
    return plain;
}

framework::Vector<GameDataCondition> ParseConditions(const std::string& text) {
    framework::Vector<GameDataCondition> conditions;
    for (const std::string& piece : Pieces(text, "conditions")) {
        size_t nameEnd = 0;
        while (nameEnd < piece.size() &&
               (IsLetter(piece[nameEnd]) || IsDigit(piece[nameEnd]) || piece[nameEnd] == '.'))
            ++nameEnd;
        GameDataCondition condition;
        condition.column = std::string(Trimmed(std::string_view(piece).substr(0, nameEnd)));
        if (!IsColumnName(condition.column)) Refuse("The condition \"" + piece + "\" names no column.");
        const std::string_view rest = Trimmed(std::string_view(piece).substr(nameEnd));
        const auto op =
            std::ranges::find_if(OPERATORS, [&](const auto& o) { return rest.starts_with(o.text); });
        if (op == std::end(OPERATORS)) Refuse("The condition \"" + piece + "\" has no comparison.");
        condition.op = op->op;
        const std::string value(Trimmed(rest.substr(op->text.size())));
        if (const auto plain = Unquote(value)) {
            condition.value = {*plain, std::nullopt};
        } else if (ParseInteger(value) || IsBareWord(value)) {
            condition.value = GameDataValue::Of(value);
        } else {
            Refuse("The condition \"" + piece + "\" compares with no value.");
        }
        conditions.Add(std::move(condition));
    }
    return conditions;
}

framework::Vector<GameDataOrder> ParseOrder(const std::string& text, const std::string& fallbackColumn) {
    framework::Vector<GameDataOrder> orders;
    for (const std::string& piece : Pieces(text, "order")) {
        std::string upper = piece;
        std::ranges::transform(upper, upper.begin(),
                               [](char c) { return c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c; });
        GameDataOrder order{fallbackColumn, false};
        std::string column = piece;
        if (upper.ends_with("DESC") || upper.ends_with("ASC")) {
            order.descending = upper.ends_with("DESC");
            column = std::string(
                Trimmed(std::string_view(piece).substr(0, piece.size() - (order.descending ? 4 : 3))));
        }
        if (!column.empty()) order.column = column;
        if (!IsColumnName(order.column)) Refuse("The order \"" + piece + "\" names no column.");
        orders.Add(std::move(order));
    }
    return orders;
}

int64_t EvaluateNumber(const std::string& text,
                       const std::function<std::optional<int64_t>(const std::string&)>& column) {
    const std::string_view expression = Trimmed(text);
    if (expression.empty()) Refuse("A number column needs a value.");
    int64_t total = 0;
    size_t at = 0;
    bool first = true;
    while (at < expression.size()) {
        int sign = 1;
        if (expression[at] == '+' || expression[at] == '-') {
            sign = expression[at] == '-' ? -1 : 1;
            ++at;
        } else if (!first) {
            Refuse("\"" + text + "\" is no sum of numbers and columns.");
        }
        while (at < expression.size() && expression[at] == ' ') ++at;
        size_t end = at;
        while (end < expression.size() && expression[end] != '+' && expression[end] != '-') ++end;
        const std::string term(Trimmed(expression.substr(at, end - at)));
        int64_t value = 0;
        if (const auto number = ParseInteger(term)) {
            value = *number;
        } else if (IsIdentifier(term)) {
            value = column(term).value_or(0);
        } else {
            Refuse("\"" + text + "\" is no sum of numbers and columns.");
        }
        if (sign < 0 && __builtin_mul_overflow(value, -1, &value)) Refuse("\"" + text + "\" is too large.");
        if (__builtin_add_overflow(total, value, &total)) Refuse("\"" + text + "\" is too large.");
        at = end;
        first = false;
    }
    return total;
}

}  // namespace services
