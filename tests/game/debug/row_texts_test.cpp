/*
 * Runs the debug rows' text and stepping helpers on plain values, with no game started. Each test
 * passes inputs to one function and compares the result, so the tests share no state and can run
 * in any order.
 */
#include "game/debug/row_texts.h"

#include <gtest/gtest.h>

namespace game {
namespace {

// The text is the fifth tab-separated field. Length counts characters, not UTF-8 bytes: at most
// ten, and the last one is held back, so five give four and one gives none.
TEST(TalkExcerpt, CutsTheFirstTextShortOfItsEnd) {
    const struct {
        const char* record;
        const char* excerpt;
    } cases[] = {
        {"0\t1\t0\t-1\tはじめまして、よろしく頼む！", "はじめまして、よろし"},
        {"0\t1\t0\t-1\tこんにちは", "こんにち"},
        {"0\t1\t0\t-1\tあ", ""},
        {"0\t1\t0\t-1\t", ""},
        {"0\t1\t0", ""},
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(TalkExcerpt(c.record), c.excerpt) << c.record;
}

// Works on the third field split at '&'. Fifteen characters there leave five after the first ten,
// and dropping the last gives "abcd".
TEST(EventMsgExcerpt, TakesUpToFifteenFromTheEleventhButNeverTheLast) {
    const struct {
        const char* message;
        const char* excerpt;
    } cases[] = {
        {"0&1&0123456789abcdefghijklmnopqrstuvwxyz", "abcdefghijklmno"},
        {"0&1&0123456789abcde", "abcd"},
        {"0&1&0123456789a", ""},
        {"0&1&0123456789", ""},
        {"0&1&short", ""},
        {"0&1", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(EventMsgExcerpt(c.message), c.excerpt) << c.message;
}

// With both keys down at month 3, the left step is held at 3 before the right one adds 1, hence 4.
TEST(VirtualMonthRow, NeverGoesBelowTheCurrentMonth) {
    const struct {
        int target, now;
        bool left, right;
        int stepped;
    } cases[] = {{3, 3, true, false, 3},
                 {5, 3, true, false, 4},
                 {3, 3, false, true, 4},
                 {3, 3, true, true, 4},
                 {20, 3, false, false, 20}};
    for (const auto& c : cases) {
        EXPECT_EQ(StepVirtualMonth(c.target, c.now, c.left, c.right), c.stepped) << c.target << " " << c.left;
    }
}

TEST(VolumeRow, WrapsRoundSixLevels) {
    EXPECT_EQ(StepVolumeLevel(0, true, false), 5);
    EXPECT_EQ(StepVolumeLevel(5, false, true), 0);
    EXPECT_EQ(StepVolumeLevel(2, true, true), 2);
}

// With three entries the valid values are -1 to 2. Left from -1 lands on 0, not on the last entry.
TEST(OverrideRow, StepsFromNoneOntoTheTableAndOffEitherEnd) {
    const struct {
        int value;
        bool left, right;
        int stepped;
    } cases[] = {{-1, true, false, 0}, {-1, false, true, 0}, {0, true, false, -1}, {2, false, true, -1},
                 {1, false, true, 2},  {1, true, true, 1},   {1, false, false, 1}};
    for (const auto& c : cases) EXPECT_EQ(StepOverride(c.value, 3, c.left, c.right), c.stepped) << c.value;
}

}  // namespace
}  // namespace game
