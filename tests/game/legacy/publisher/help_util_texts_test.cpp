/*
 * Checks text helpers that turn numbers, bytes, dates and stack frames into strings, and one that
 * parses a vector. Most cases are pure conversions. The clock test changes the process time zone
 * and must put it back, while the localised durations need a fixture with the global script
 * running.
 */
#include "game/legacy/publisher/help_util_texts.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <limits>

#include "framework/base/string_util.h"
#include "tests/support/online/publisher_fixture.h"

namespace legacy::publisher {
namespace {

TEST(HelpUtilTexts, WritesDurationsInTotalHours) {
    // Hours do not roll over into days: 90000 / 3600 gives 25. Two digits are the minimum width,
    // so 100 hours take three, and a negative time gives an empty text.
    const struct {
        int time;
        const char* text;
    } cases[] = {{0, "00:00:00"},     {59, "00:00:59"},      {3600, "01:00:00"},
                 {90000, "25:00:00"}, {360000, "100:00:00"}, {-1, ""}};
    for (const auto& c : cases) EXPECT_EQ(HelpUtilTexts::GetTimeFormat(c.time), c.text) << c.time;
}

TEST(HelpUtilTexts, DumpsBytesSixteenALine) {
    EXPECT_EQ(HelpUtilTexts::ParseHexString(std::vector<uint8_t>{}), "");
    EXPECT_EQ(HelpUtilTexts::ParseHexString(std::vector<uint8_t>{0, 255}), "00 FF ");
    // Sixteen bytes take 16 * 3 = 48 characters, the line break sits at index 48, and the
    // seventeenth byte adds three more.
    const std::string line = HelpUtilTexts::ParseHexString(std::vector<uint8_t>(17, 0xAB));
    EXPECT_EQ(line.size(), 48u + 1u + 3u);
    EXPECT_EQ(line[48], '\n');
    EXPECT_EQ(line.substr(49), "AB ");
}

TEST(HelpUtilTexts, ReadsExactlyThreeNumbers) {
    EXPECT_EQ(HelpUtilTexts::GetSplitVector3("1,2,3"), (Vec3{1, 2, 3}));
    // A part that is no number becomes the lowest float, whereas a wrong number of parts throws.
    EXPECT_EQ(HelpUtilTexts::GetSplitVector3("1,x,3"), (Vec3{1, std::numeric_limits<float>::lowest(), 3}));
    EXPECT_THROW(HelpUtilTexts::GetSplitVector3("1,2"), std::logic_error);
    EXPECT_THROW(HelpUtilTexts::GetSplitVector3("1,2,3,4"), std::logic_error);
}

TEST(HelpUtilTexts, ComputesThePortOutputInFloats) {
    const struct {
        int64_t influence;
        int level, output;
    } cases[] = {{100, 16, 30}, {0, 0, 10}, {2, 1, 16}};
    for (const auto& c : cases) EXPECT_EQ(HelpUtilTexts::CalcPortOilOutput(c.influence, c.level), c.output);
}

TEST(HelpUtilTexts, WritesDatesAndLocalClockTimes) {
    std::tm date{};
    // Months count from 0 in std::tm, so 2 is written as 03.
    date.tm_mon = 2;
    date.tm_mday = 5;
    date.tm_hour = 9;
    date.tm_min = 5;
    EXPECT_EQ(HelpUtilTexts::GetTimeFormatMail(date), "03/05 09:05");

    const char* const saved = std::getenv("TZ");
    // The value is copied because setenv may invalidate the pointer from getenv. Afterwards the
    // pointer just tells whether TZ was set at all.
    const std::string old = saved ? saved : "";
    // POSIX zone offsets count westward, so -8 means eight hours ahead of UTC and time 0 reads
    // 08:00.
    setenv("TZ", "XST-8", 1);
    tzset();
    EXPECT_EQ(HelpUtilTexts::TimeStampFormat(0), "1970-01-01 08:00:00");
    // The input is in milliseconds: 1462338420 seconds is 05:07 UTC, thus 13:07 here.
    EXPECT_EQ(HelpUtilTexts::JsTime2CSharpWithoutSeconds(1462338420000), "2016-05-04 13:07");
    saved ? setenv("TZ", old.c_str(), 1) : unsetenv("TZ");
    tzset();
}

TEST(HelpUtilTexts, WritesOneLineAFrameIndentingAllButTheFirst) {
    const auto lines = framework::StringUtil::Split(HelpUtilTexts::GetCallStack(), "\n", false);
    ASSERT_GE(lines.Size(), 3);
    EXPECT_FALSE(lines[0].starts_with(" "));
    EXPECT_FALSE(lines[0].empty());
    EXPECT_TRUE(lines[1].starts_with("  "));
    // The text ends with a line break, which leaves an empty last piece; three pieces therefore
    // mean at least two frames.
    EXPECT_TRUE(lines[lines.Size() - 1].empty());
}

class LocalisedDurations : public online::publisher::PublisherTest {
protected:
    LocalisedDurations() {
        CreateGlobalScript();
        Frame();
    }
};

TEST_F(LocalisedDurations, UseTheLargestUnitPresent) {
    // 3725 is 3600 + 2 * 60 + 5. Units below the largest are written even when zero, as 86400
    // shows, and zero or negative times give an empty text.
    const struct {
        int time;
        const char* text;
    } cases[] = {
        {3725, "1時間2分5秒"}, {86400, "1日0時間0分0秒"}, {59, "59秒"}, {61, "1分1秒"}, {0, ""}, {-5, ""}};
    for (const auto& c : cases) EXPECT_EQ(HelpUtilTexts::GetTimeFormatChinese(c.time), c.text) << c.time;
    EXPECT_EQ(HelpUtilTexts::GetIntlTimeFormat(3725), "1:02:05");
}

}  // namespace
}  // namespace legacy::publisher
