// Rewrites a text through the replacement table "changegaoji": a row whose text matches the whole input
// gives its replacement as it stands, and otherwise every row's text is replaced inside the input in turn.
#pragma once

#include <map>
#include <string>

#include "online/publisher/data_table_manager.h"

namespace online::cloud {

class TovikGaojiChange {
public:
    /// Through the table of the publisher layer's configuration; the text unchanged without one.
    static std::string GetChangeToStr(const std::string& from);
    static std::string GetChangeToStr(const std::string& from,
                                      const std::map<int, publisher::changegaoji::changegaojiObject>& rows);
};

}  // namespace online::cloud
