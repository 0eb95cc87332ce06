/*
 * Turns the rest of a script line into a whole number, a count, a point or a text, and throws
 * CommandError when it does not fit.
 */
#include "tools/drive/commands.h"

#include <fmt/format.h>

#include <sstream>

namespace drive {
namespace {

template <class... Values>
void Read(const std::string& argument, const char* expected, Values&... values) {
    std::istringstream in(argument);
    std::string extra;
    // The second test runs once all values are read and fails on any leftover: "12x" gives 12 and
    // then "x".
    if (!(in >> ... >> values) || in >> extra) {
        throw CommandError(fmt::format("expected {}, got \"{}\"", expected, argument));
    }
}

}  // namespace

int Call::Integer() const {
    int value = 0;
    Read(argument, "a whole number", value);
    return value;
}

int Call::Count() const {
    const int count = Integer();
    if (count < 0) throw CommandError("expected a count of 0 or more");
    return count;
}

PointF Call::Position() const {
    PointF at;
    Read(argument, "X and Y", at.x, at.y);
    return at;
}

const std::string& Call::Text() const {
    if (argument.empty()) throw CommandError("expected a text after the command");
    return argument;
}

}  // namespace drive
