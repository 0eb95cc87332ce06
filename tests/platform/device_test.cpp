/*
 * Covers what the platform layer asks of the system: locale names, time zone offsets, opening
 * addresses and mails, and running a program. The address tests replace the URL opener with one
 * that records, so they see exactly which strings would leave the process and nothing is launched.
 * That opener is shared state, and each test that sets it clears it again.
 */
#include "platform/device.h"

#include <gmock/gmock.h>

#include "platform/files.h"
#include "platform/plugin.h"
#include "platform/process.h"

namespace platform {
namespace {

TEST(Device, ReadsLocaleNames) {
    const struct {
        const char *name, *language, *country;
    } cases[] = {
        {"ja_JP.UTF-8", "ja", "JP"}, {"de_DE@euro", "de", "DE"}, {"ja", "ja", ""}, {"C.UTF-8", "en", "US"}};
    // Encoding and modifier after "." or "@" are dropped, a missing country stays empty, and the
    // "C" locale falls back to English and US.
    for (const auto& c : cases) {
        EXPECT_EQ(Device::ParseLocale(c.name).language, c.language) << c.name;
        EXPECT_EQ(Device::ParseLocale(c.name).country, c.country) << c.name;
    }
}

TEST(Device, KnowsStandardOffsets) {
    const struct {
        const char* zone;
        int minutes;
    } cases[] = {{"Asia/Tokyo", 540},
                 {"America/St_Johns", -210},
                 {"Asia/Kathmandu", 345},
                 {"Australia/Sydney", 600},
                 {"UTC", 0},
                 {"Nowhere", 0},
                 {"../zoneinfo/Asia/Tokyo", 0}};
    // Offsets are in milliseconds and leave out daylight saving: Sydney is 600 minutes, or
    // 36,000,000 ms, all year. Unknown names and names that climb out by a path give 0.
    for (const auto& c : cases) EXPECT_EQ(Device::GetRawUtcOffset(c.zone), c.minutes * 60'000) << c.zone;
}

TEST(Device, OpensOnlyWebAndStoreAddresses) {
    std::vector<std::string> opened;
    Device::SetUrlOpener([&](const std::string& url) {
        opened.push_back(url);
        return true;
    });
    // Declared after opened, so it is destroyed first: the opener, which holds a reference to
    // opened, is gone before the vector is, even if the test leaves early.
    struct Forget {
        ~Forget() { Device::SetUrlOpener(nullptr); }
    } const forget;
    for (const char* url : {"file:///etc/passwd", "--help", "http://a\nb", ""})
        EXPECT_FALSE(Device::OpenUrl(url)) << url;
    // The scheme is matched without regard to case, and the address is passed on unchanged. The
    // list below also proves that the four refused addresses never reached the opener.
    EXPECT_TRUE(Device::OpenUrl("HTTPS://example.org/"));
    EXPECT_THAT(opened, testing::ElementsAre("HTTPS://example.org/"));
}

TEST(Device, OpensAMailWhoseTextCannotAddAHeader) {
    std::vector<std::string> opened;
    Device::SetUrlOpener([&](const std::string& url) {
        opened.push_back(url);
        return true;
    });
    struct Forget {
        ~Forget() { Device::SetUrlOpener(nullptr); }
    } const forget;
    // The plugin turns the text's line marks into line breaks; "&", "=", "?" and new lines stay text.
    Plugin::Get().LaunchMailer("Join me? (Quillon2)", "ID: 1&to=x@y<br>友<br>");
    EXPECT_TRUE(Device::OpenMail("a b", ""));
    // Both mails end at the same opener, in call order. Each UTF-8 byte outside the plain set is
    // escaped, so "&" becomes %26 and cannot start a new field, and each <br> arrives as %0A.
    EXPECT_THAT(opened, testing::ElementsAre("mailto:?subject=Join%20me%3F%20%28Quillon2%29"
                                             "&body=ID%3A%201%26to%3Dx%40y%0A%E5%8F%8B%0A",
                                             "mailto:?subject=a%20b&body="));
}

TEST(RunProgram, PassesEachArgumentAsItIs) {
    // No shell sees the arguments, so the quotes and $HOME arrive literally. printf reuses its
    // format for each further argument, which puts each in its own brackets.
    const auto output = RunProgram({"printf", "[%s]", "a\" \"b", "$HOME"});
    EXPECT_EQ(std::string(output.begin(), output.end()), "[a\" \"b][$HOME]");
    EXPECT_THROW(RunProgram({"no-such-program"}), FileError);
}

}  // namespace
}  // namespace platform
