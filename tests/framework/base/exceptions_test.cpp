/*
 * Checks what the player is told when a file fails to load, and what the exception itself says.
 * Exceptions are built directly or raised through ReadingContentFile, then turned into messages
 * under a language fixed for the test. The messages must name the file and keep technical text
 * out.
 */
#include "framework/base/exceptions.h"

#include <gmock/gmock.h>

#include "framework/base/string_ex.h"
#include "platform/files.h"
#include "tests/support/framework/language_scope.h"

namespace framework {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::Not;

TEST(PlayerMessage, NamesTheFileAndNeverShowsTheExceptionText) {
    const LanguageScope japanese(Language::JAPANESE);
    const DamagedFileException content("title.dat", "EOFException: request[9] read[2]",
                                       DamagedFileException::Owner::Content);
    const DamagedFileException own("title.dat", "EOFException: request[9] read[2]",
                                   DamagedFileException::Owner::Player);
    // The system refuses a content file: installing the game again would not help.
    const DamagedFileException refusedContent = [] {
        // Goes through the real wrapper, so that the refusal is worked out from the EACCES in the
        // platform error and not set by hand.
        try {
            ReadingContentFile("title.dat",
                               [] { throw platform::FileError("/game/Data/title.dat", EACCES); });
        } catch (const DamagedFileException& e) {
            return e;
        }
        // Reached only if the wrapper let the read pass without throwing; the test then fails here
        // and not later with a misleading message.
        throw std::logic_error("the read did not fail");
    }();
    const IOException refused("cannot open",
                              std::make_exception_ptr(platform::FileError("/saves/0000", EACCES)));
    const std::out_of_range other("index 1 is outside a list of 1");
    // The table holds references, so the exceptions above must stay alive until the loop is done.
    const struct {
        const char* what;
        const std::exception& error;
        const char* shown;
    } cases[] = {
        {"content", content, "アプリを再インストールしてください。<br>(title.dat)"},
        {"the player's file", own, "「title.dat」を読み込めませんでした。"},
        {"a content file that may not be read", refusedContent, "「title.dat」を読み込めませんでした。"},
        {"a refused file, as the cause", refused, "「/saves/0000」を読み込めませんでした。"},
        {"anything else", other, "エラーが発生しました。"},
    };
    for (const auto& c : cases) {
        // "Permission denied" is the system's text for EACCES and "index 1" comes from the
        // out_of_range; neither may reach the player.
        EXPECT_THAT(PlayerMessageOf(c.error),
                    AllOf(HasSubstr(c.shown), Not(HasSubstr("Exception")), Not(HasSubstr("index 1")),
                          Not(HasSubstr("Permission denied"))))
            << c.what;
    }
}

/// Before the game's texts are read, as when the file that holds them is the one that failed.
TEST(PlayerMessage, IsInEnglishWithoutTheGamesTexts) {
    const LanguageScope english(Language::ENGLISH);
    // Must come after the language is set, so that the messages are made with English chosen but
    // no texts to look up.
    Language::ClearTextTable();
    for (const auto owner : {DamagedFileException::Owner::Content, DamagedFileException::Owner::Player}) {
        for (const bool refused : {false, true}) {
            const std::string shown = DamagedFileException("xls.dat", "", owner, refused).PlayerMessage();
            EXPECT_THAT(shown, HasSubstr("xls.dat"));
            // The check needs whole characters, not UTF-8 bytes. The range from 0x3040 to 0x9FFF
            // takes in kana and the common ideographs.
            for (const char16_t c : StringEx::ToUtf16(shown))
                ASSERT_FALSE(c >= 0x3040 && c <= 0x9FFF) << shown;
        }
    }
}

TEST(DamagedFile, ReadingNamesTheFileInTheFailure) {
    // The wrapper puts the file's name before the type and text of the exception it caught. When
    // nothing is thrown, the function's own result comes through.
    EXPECT_THAT([] { ReadingContentFile("map.dat", [] { throw EOFException("request[4] read[0]"); }); },
                testing::ThrowsMessage<DamagedFileException>(HasSubstr("map.dat: EOFException: request[4]")));
    EXPECT_EQ(ReadingContentFile("map.dat", [] { return 3; }), 3);
}

}  // namespace
}  // namespace framework
