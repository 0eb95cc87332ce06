/*
 * Checks that Printable turns control characters, broken UTF-8 and direction marks into visible
 * escapes and leaves other text alone, and that reported faults come out escaped in the same way.
 */
#include "platform/printable.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/fault.h"

namespace platform {
namespace {

using namespace std::string_literals;

TEST(Printable, WritesWhatATerminalWouldActOnOrHideAsEscapes) {
    const struct {
        const char* what;
        std::string text, written;
    } cases[] = {
        {"words in any script", "se_levelup.ogg 打球音\ttab", "se_levelup.ogg 打球音\ttab"},
        {"a replacement character that was written", "back_\xEF\xBF\xBDky.png", "back_\xEF\xBF\xBDky.png"},
        {"bytes of no character", "a\xFF\xC3(b\xE3\x81", "a\\xFF\\xC3(b\\xE3\\x81"},
        {"an overlong form and a surrogate", "\xC0\xAF\xED\xA0\x80", "\\xC0\\xAF\\xED\\xA0\\x80"},
        {"controls", "NUL\0BEL\aESC\x1B[2J DEL\x7F"s, "NUL\\x00BEL\\x07ESC\\x1B[2J DEL\\x7F"},
        {"a control of the upper half", "next\xC2\x85line", "next\\u0085line"},
        {"marks that turn text around", "abc\xE2\x80\xAEgnp.exe\xE2\x81\xA6", "abc\\u202Egnp.exe\\u2066"},
        {"line breaks", "one\r\ntwo", "one\\x0D\\x0Atwo"},
    };
    for (const auto& c : cases) EXPECT_EQ(Printable(c.text), c.written) << c.what;
    // With the flag set a line feed stays, while a carriage return is still escaped.
    EXPECT_EQ(Printable("one\ntwo\r", true), "one\ntwo\\x0D");
}

TEST(Printable, AFaultIsOneWholeLine) {
    ClearFaults();
    // The `s` suffix keeps the text past the NUL; a plain literal would end there and the fault
    // would lose its tail. Faults are kept between calls, hence the clearing on both sides.
    ReportFault("cannot load \x01\n\0\xFF in common.dat"s);
    EXPECT_EQ(ReportedFaults(), std::vector<std::string>{"cannot load \\x01\\x0A\\x00\\xFF in common.dat"});
    ClearFaults();
}

}  // namespace
}  // namespace platform
