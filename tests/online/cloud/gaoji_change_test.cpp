// The replacement table's rewrite of a text.
#include "online/cloud/gaoji_change.h"

#include <gtest/gtest.h>

namespace online::cloud {
namespace {

TEST(GaojiChange, AWholeMatchGivesTheRowsTextElseEveryRowReplacesInTurn) {
    const std::map<int, publisher::changegaoji::changegaojiObject> rows = {
        {1, {" foo ", " bar "}}, {2, {"o", "0"}}, {3, {" ", "never"}}};
    const struct {
        const char* from;
        const char* to;
    } cases[] = {
        {"foo", " bar "},  // exact match on the trimmed texts; the replacement as stored
        {" foo\t", " bar "},
        {"food", "bard"},  // the first row's trimmed texts, and no o left for the second
        {"oo-foo", "00-bar"},
        {"xyz", "xyz"},
    };
    for (const auto& c : cases) EXPECT_EQ(TovikGaojiChange::GetChangeToStr(c.from, rows), c.to) << c.from;
}

}  // namespace
}  // namespace online::cloud
