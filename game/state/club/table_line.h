// One tab-separated line of a master table, read cell by cell from the left. A missing or malformed cell
// throws a FormatException that names its column.
#pragma once

#include <string>

#include "framework/base/vector.h"
#include "game/state/club/script.h"

namespace game {

class TableLine {
public:
    explicit TableLine(const std::string& src);

    int NextInt();
    std::string NextText();
    /// Integers joined by "&"; empty pieces are dropped.
    Vector<int> NextInts();
    /// Texts joined by "&"; empty pieces stay.
    Vector<std::string> NextTexts();
    Script NextScript();
    void Skip(int cells) { column_ += cells; }

private:
    template <typename Parse>
    auto Next(Parse parse);

    Vector<std::string> cells_;
    int column_ = 0;
};

}  // namespace game
