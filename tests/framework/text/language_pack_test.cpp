/*
 * Checks that language packs translate a game's texts and item tables, and that a pack which
 * cannot be used changes nothing. The fixture starts a small Japanese game with French packs in
 * its archive. Tests then choose a pack by name, load one from bytes, or hand one over as if
 * downloaded, and read the result through `Texts` and `Items`. The choice, the kept copy and its
 * settings are files in the app's data folder, so a test can alter them and call `Language::Init`
 * again to play the next start. What the player is told is collected by `Dialogs`.
 */
#include "framework/text/language_pack.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <map>

#include "framework/base/string_ex.h"
#include "framework/io/storage.h"
#include "platform/files.h"
#include "platform/plugin.h"
#include "platform/preferences.h"
#include "tests/support/framework/config_scope.h"
#include "tests/support/framework/language_game.h"
#include "tests/support/framework/language_scope.h"
#include "tests/support/framework/resource_files.h"
#include "tests/support/framework/test_app.h"

namespace framework {
namespace {

Bytes BytesOf(const std::string& text) {
    return StringEx::GetBytes(text);
}

const std::string HEADER = "@appli,107 - Do not change\n@scale,100\n";

using namespace language_pack;
using testing::ElementsAre;
using testing::HasSubstr;

/// Keeps the message of every dialog and toast, and answers no.
struct Dialogs : platform::Plugin {
    // The plugin is owned by the platform layer once installed, and the cast holds because it is
    // the one just put in. A new one for each test starts with no messages.
    static Dialogs& Installed() {
        Install(std::make_unique<Dialogs>());
        return static_cast<Dialogs&>(Get());
    }
    int ShowDialog(int, const std::string&, const std::string& message, const std::optional<std::string>&,
                   int) override {
        messages.push_back(message);
        return BUTTON_NO;
    }
    void ShowToast(const std::string& text, int) override { toasts.push_back(text); }

    std::vector<std::string> messages, toasts;
};

/// A Japanese device with a game of two items and one text, and a French pack in the archive.
class Packs : public testing::Test {
protected:
    // The assets must be in place before `Start`, and the game's id and name before
    // `Language::Init`. fr(cpy).csv has no `@appli` line and so cannot be used alone, only
    // together with fr.csv.
    Packs() {
        test::AddLanguageGame(app_.folders);
        app_.folders.AddAsset(
            "language.dat",
            test::PackFile({{"fr(cpy).csv", BytesOf("@language,fr\n#0,Batte\n#2,chat")},
                            {"fr.csv", BytesOf("@language,fr\n" + HEADER + "#2,chien\n\n#3,Mot")}}));
        app_.Start();
        Config::PID = 107;
        Config::OUTPUT_CSV_NAME = "Persio";
        Language::Init();
    }

    // The last argument makes the choice a remembered one, which the next `Init` restores.
    static bool Choose(const std::string& file) {
        return Language::SetLanguagePack(file, std::nullopt, true);
    }
    // Loads without the dialogs of `SetLanguagePack`, so a refusal reaches the test as an
    // exception.
    static void Load(const std::string& records) {
        Language::LoadLanguagePack(BytesOf(HEADER + records), {});
    }
    // Runs an item table through the current pack. The names of rows 0 and 1 are the records #0
    // and #1, and the other columns must come out unchanged.
    static std::string Items() {
        const Bytes text =
            Language::ConvertLanguagePack("English.lproj/Item.txt", BytesOf("0\tBat\t5\n1\tBat+1\t7\n"));
        return {text.begin(), text.end()};
    }
    // The first two texts are the records #2 and #3. The third is in none of the packs, so it
    // shows what an untranslated text falls back to.
    static std::string Texts() {
        return Language::LT("犬") + "," + Language::LT("メッセージ") + "," + Language::LT("了解");
    }

    // Members are built in this order and destroyed in reverse: the dialogs and both scopes are
    // there before the app starts and outlast it.
    Dialogs& dialogs_ = Dialogs::Installed();
    const ConfigScope config_;
    const LanguageScope language_;
    TestApp app_;
};

// Two files can be one choice. Both have #2, and "chien" from the first named is used, while #0
// comes from the second, the only one that has it. #1 is in neither and stays "Bat+1".
TEST_F(Packs, SwitchBothWaysAndAreRestoredAtTheNextStart) {
    EXPECT_EQ(Texts(), "犬,メッセージ,了解");
    ASSERT_EQ(Language::GetSystemLanguagePackFiles().LastElement().file, "fr.csv,fr(cpy).csv");

    ASSERT_TRUE(Choose("fr.csv,fr(cpy).csv"));
    EXPECT_EQ(Texts(), "chien,Mot,Got it");
    EXPECT_EQ(Items(), "0\tBatte\t5\n1\tBat+1\t7\n");

    ASSERT_TRUE(Choose("*English"));
    EXPECT_EQ(Texts(), "dog,Message,Got it");
    // Not remembered, so Japanese lasts only until the `Init` below, which returns to the English
    // chosen before.
    ASSERT_TRUE(Language::SetLanguagePack("*Japanese", std::nullopt, false));
    EXPECT_EQ(Texts(), "犬,メッセージ,了解");

    Language::Init();
    EXPECT_EQ(Texts(), "dog,Message,Got it");
}

// One file does not exist, one lacks the header, and one address was never downloaded. Each has to
// fail before the language, the texts or the remembered choice is touched.
TEST_F(Packs, AFailedSwitchLeavesTheLanguageWhole) {
    for (const char* file : {"missing.csv", "fr(cpy).csv", "http://localhost/never-downloaded"}) {
        EXPECT_FALSE(Choose(file)) << file;
        EXPECT_TRUE(Language::Japanese()) << file;
        EXPECT_EQ(Texts(), "犬,メッセージ,了解") << file;
        EXPECT_EQ(platform::Preferences::GetString("_language_pack"), "*Japanese") << file;
    }
}

TEST_F(Packs, HostilePacksAreRefusedAndThePreviousOneStays) {
    ASSERT_TRUE(Choose("fr.csv"));
    // The line of #0 is 2,003 letters and that of #1 only 364, so both are within the limit for a
    // line. The 40 calls each ask for all of #0, though, which makes 80,000 letters.
    std::string huge = "#0," + std::string(2000, 'x') + "\n#1,=";
    for (int i = 0; i < 40; ++i) huge += "MID(#0,1)";
    // The others name another game, a record number out of range, an unclosed quote, a line
    // without a comma, a start of 9 in a text of two letters, and a `MID` without its start.
    for (const std::string records : {"@appli,25\n#2,x", "#512,x", "#-1,x", "#2,\"", "no comma",
                                      "#0,ab\n#1,=MID(#0,9)", "#0,ab\n#1,=MID(#0)", huge.c_str()}) {
        EXPECT_ANY_THROW(Load(records)) << records.substr(0, 30);
        EXPECT_EQ(Texts(), "chien,Mot,Got it");
        EXPECT_EQ(Language::GetLanguageCode(), "fr");
    }
}

// `MID` counts from 1: (#0,1,4) of "Baseball" is "Base". A negative start counts from the end, so
// -4 gives "ball", and a negative length leaves letters off the end, so (#0,2,-1) gives "asebal".
// Text after "=" that is no formula is shown as written. A tab becomes a space, since it would
// otherwise add a column to the table.
TEST_F(Packs, TranslationsMayBeFormulasButCannotShiftCells) {
    ASSERT_TRUE(Choose("*English"));
    const struct {
        const char *written, *shown;
    } cases[] = {{"=#0", "Baseball"},         {"=MID(#0,1,4)&' club'", "Base club"}, {"=mid(#00,-4)", "ball"},
                 {"=MID(#0,2,-1)", "asebal"}, {"=no record", "=no record"},          {"\"a\tb\"", "a b"}};
    for (const auto& c : cases) {
        Load(std::string("#0,Baseball\n#1,") + c.written);
        EXPECT_EQ(Items(), std::string("0\tBaseball\t5\n1\t") + c.shown + "\t7\n");
    }
}

// The code is brought to its usual spelling, and the folders go from the nearest to the most
// general. A second `@scale` replaces the 100 from `HEADER`. For Thai that 100 turns into 85, with
// no scale of the pack's own.
TEST_F(Packs, TheHeaderGivesFoldersAndABoundedScale) {
    Load("@language,ZH-hk\n@scale,400%");
    EXPECT_EQ(Language::GetLanguagePackFolders(), (Vector<std::string>{"zh-HK", "zh-TW", "zh"}));
    EXPECT_EQ(Language::langPackScale_, 400);
    Load("@language,th");
    EXPECT_EQ(Language::langPackScale_, 85);
    // A word, and a number below 1, give the neutral scale.
    const struct {
        const char* written;
        int scale;
    } cases[] = {{"85%", 85}, {"150", 150}, {"0", 100}, {"-50", 100}, {"large", 100}};
    for (const auto& c : cases) {
        // Does not use `Load`, whose header would bring a scale of its own.
        Language::LoadLanguagePack(BytesOf(std::string("@appli,107\n@scale,") + c.written), {});
        EXPECT_EQ(Language::langPackScale_, c.scale) << c.written;
    }
}

/// The header, then lines that no reader takes, to `lines` lines in all.
std::string PackOfLines(int lines) {
    // This makes three lines, which is why the loop counts from 3. No line break follows the last
    // line, as it could count as one more.
    std::string pack = HEADER + "#2,x";
    for (int line = 3; line < lines; ++line) pack += "\nnote,x";
    return pack;
}

/// The header, then lines that no reader takes, to `bytes` bytes in all.
std::string PackOfBytes(int bytes) {
    // Lines of half the allowed length come to about 4,000 for 4 MB, well below the 20,000
    // allowed, so the size is the only limit that the pack can pass.
    std::string pack = HEADER + "#2,x";
    while (std::ssize(pack) < bytes) pack += "\nnote," + std::string(MAX_LINE_LENGTH / 2, 'x');
    // The loop ends at or beyond the size; the cut makes it exact, so that one byte more or less
    // decides the test.
    pack.resize(bytes);
    return pack;
}

std::string HeaderLine(const char* key, int length) {
    return HEADER + key + "," + std::string(length, 'a');
}

// Each limit is tried twice, exactly at its value and one step beyond. The downloads at the limit
// are not remembered, whereas the bad ones ask to be, so a copy or setting left behind by a
// refusal would be found.
TEST_F(Packs, ADamagedDownloadIsRefusedInTheGamesWordsAndNeitherKeptNorRemembered) {
    // The three letters of "#2," count towards the line, so this one has exactly the greatest
    // length.
    const std::string longestLine = "#2," + std::string(MAX_LINE_LENGTH - 3, 'x');
    // Each limit itself is allowed.
    const std::string atLimits[] = {HEADER + longestLine,
                                    PackOfLines(MAX_PACK_LINES),
                                    PackOfBytes(MAX_PACK_BYTES),
                                    HeaderLine("@language", MAX_HEADER_LENGTH),
                                    HeaderLine("@title", MAX_HEADER_LENGTH),
                                    HeaderLine("@author", MAX_HEADER_LENGTH),
                                    HEADER + "@scale," + std::to_string(MAX_SCALE)};
    for (const std::string& pack : atLimits) {
        EXPECT_TRUE(Language::SetLanguagePack("http://localhost/long.csv", BytesOf(pack), false))
            << pack.substr(HEADER.size(), 30);
    }
    // Gives the refusals below a known pack and a known choice to leave untouched.
    ASSERT_TRUE(Choose("fr.csv"));

    // A bound that was passed is named; anything else is damage.
    const std::string damaged = "This language pack is damaged and can't be used.";
    const std::string refused = "This language pack can't be used:\n";
    const std::string scaleTooLarge = refused + "its text size (@scale) is above 400%.";
    // 4294967396 is 2^32 + 100, so in 32 bits it would pass as 100, and the scale of twenty nines
    // does not fit even 64 bits. Both must be told as too large, not taken and not called damage.
    const struct {
        const char* fault;
        std::string pack, told;
    } cases[] = {
        {"a line too long", HEADER + longestLine + "x", refused + "its line 3 is longer than 2,048 letters."},
        {"too many lines", PackOfLines(MAX_PACK_LINES + 1), refused + "it has more than 20,000 lines."},
        {"too many bytes", PackOfBytes(MAX_PACK_BYTES + 1), refused + "it is larger than 4 MB."},
        {"a code too long", HeaderLine("@language", MAX_HEADER_LENGTH + 1),
         refused + "its language code (@language) is longer than 64 letters."},
        {"a title too long", HeaderLine("@title", MAX_HEADER_LENGTH + 1),
         refused + "its title (@title) is longer than 64 letters."},
        {"an author too long", HeaderLine("@author", MAX_HEADER_LENGTH + 1),
         refused + "its author's name (@author) is longer than 64 letters."},
        {"not UTF-8", HEADER + "#2,chi\xE3\x81" + "en", damaged},
        {"a scale too large", HEADER + "@scale," + std::to_string(MAX_SCALE + 1), scaleTooLarge},
        {"a scale that wraps round to 100", HEADER + "@scale,4294967396", scaleTooLarge},
        {"a scale of no size", HEADER + "@scale,99999999999999999999", scaleTooLarge},
        {"a NUL", HEADER + "#2,chi" + std::string(1, '\0') + "en", damaged},
        {"a bell", HEADER + "#2,chi\aen", damaged},
        {"an escape", HEADER + "#2,\x1B[31mchien", damaged},
        {"a control of the upper half", HEADER + "#2,chi\xC2\x85" + "en", damaged},
        {"a mark that turns the text around", HEADER + "#2,\xE2\x80\xAEneihc", damaged},
        {"a record the template lacks", HEADER + "#4096,x", damaged},
        {"a lone quote", HEADER + "#2,\"", damaged},
        {"no header", "#2,chat", damaged},
        {"nothing", "", damaged},
    };
    for (const auto& c : cases) {
        EXPECT_FALSE(Language::SetLanguagePack("http://localhost/bad.csv", BytesOf(c.pack), true)) << c.fault;
        // Takes the messages out as it compares them, so each case must show exactly one dialog
        // and starts with none.
        EXPECT_THAT(std::exchange(dialogs_.messages, {}), ElementsAre(c.told)) << c.fault;
        EXPECT_EQ(Texts(), "chien,Mot,Got it") << c.fault;
        EXPECT_EQ(platform::Preferences::GetString("_language_pack"), "fr.csv") << c.fault;
        EXPECT_FALSE(Storage::Exists(Storage::MEDIA_FILES, CUSTOM_COPY)) << c.fault;
        EXPECT_FALSE(Language::GetCustomLanguagePackLocation()) << c.fault;
    }
}

// The limits are counted in letters as a reader sees them. 64 times "e" with an acute is 192 bytes
// and 128 code points but 64 letters, and is accepted; one more is refused. The last entry has two
// marks on one letter and still counts as one.
TEST_F(Packs, LimitsCountALetterWithItsMarksAsOne) {
    // "é" written as an "e" and a combining acute, "ç" as a "c" and a cedilla, "ï" as an "i" and a diaeresis.
    const auto repeated = [](const std::string& letter, int times) {
        std::string text;
        for (int i = 0; i < times; ++i) text += letter;
        return text;
    };
    const std::string accented[] = {"e\u0301", "c\u0327", "i\u0308", "e\u0301\u0308"};
    for (const std::string& letter : accented) {
        const std::string title = repeated(letter, MAX_HEADER_LENGTH);
        EXPECT_TRUE(Language::SetLanguagePack("http://localhost/marks.csv",
                                              BytesOf(HEADER + "@title," + title), false))
            << letter;
        // The title is kept with its marks, neither shortened nor rewritten.
        EXPECT_EQ(Language::langPackTitle_, title);
        EXPECT_FALSE(Language::SetLanguagePack("http://localhost/marks.csv",
                                               BytesOf(HEADER + "@title," + title + letter), false))
            << letter;
        // As above, "#2," takes three letters of the line.
        const std::string line = "#2," + repeated(letter, MAX_LINE_LENGTH - 3);
        EXPECT_TRUE(Language::SetLanguagePack("http://localhost/marks.csv", BytesOf(HEADER + line), false))
            << letter;
        EXPECT_FALSE(
            Language::SetLanguagePack("http://localhost/marks.csv", BytesOf(HEADER + line + letter), false))
            << letter;
    }
    dialogs_.messages.clear();
}

/// Every file under `folder`, with its bytes; a folder in place of a file is named as one.
std::map<std::string, std::string> FilesIn(const std::filesystem::path& folder) {
    // Names are relative to the folder, so two of these maps can be compared whole: a file added,
    // removed or changed anywhere below it makes them differ.
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        const std::string name = entry.path().lexically_relative(folder);
        if (entry.is_directory()) {
            files[name] = "(folder)";
        } else {
            const auto bytes = platform::Files::Read(entry.path()).value();
            files[name].assign(bytes.begin(), bytes.end());
        }
    }
    return files;
}

// The copy of a remembered pack is altered between two starts. If its bytes can be read and are
// not those that were kept, the pack is told as damaged and the choice emptied. If they cannot be
// read, nothing is known about the pack, so the choice stays for a later start.
TEST_F(Packs, AKeptPackDamagedSinceIsToldAtTheNextStartAndForgottenOnlyWhenRefused) {
    const std::string pack = "@appli,107 - Do not change\n@language,fr\n#2,chat\n#3,Mot\n";
    const std::string address = "http://localhost/fr.csv";
    const std::string damaged = "This language pack is damaged and can't be used.";
    std::string flipped = pack;
    // Turns "c", 0x63, into 0xE3, which in UTF-8 opens a sequence of three bytes; the "h" behind
    // it cannot continue one.
    flipped[pack.find("chat")] ^= 0x80;  // a sequence that does not go on
    std::string changed = pack;
    // The result is valid in every line, so reading it as a pack cannot show the change. Only a
    // comparison with what was kept can, and the same holds for the pack cut in half.
    changed[pack.find("chat")] = 'k';  // still a pack, but not the one that was kept

    const struct {
        const char* damage;
        std::optional<std::string> bytes;  ///< none: a folder stands in the copy's place
        std::string told, choice;
    } cases[] = {
        {"cut short of its header", pack.substr(0, 10), damaged, ""},
        // What is left reads as a pack with fewer texts.
        {"cut in half", pack.substr(0, pack.size() / 2), damaged, ""},
        {"cut after its header", pack.substr(0, pack.find("#2")), damaged, ""},
        {"bytes flipped", flipped, damaged, ""},
        {"a letter changed", changed, damaged, ""},
        {"emptied", "", damaged, ""},
        {"random", std::string("\x9c\x17\xf3\x00\xa8\x41\xde\x05", 8), damaged, ""},
        {"unreadable", std::nullopt, "files/_custom_lang_pack.csv", address},
    };
    const std::filesystem::path data = app_.folders.DataFolder();
    const std::filesystem::path copy = data / "files" / CUSTOM_COPY;
    for (const auto& c : cases) {
        // Each case keeps the pack anew, because the one before may have emptied the choice and
        // has removed the copy.
        ASSERT_TRUE(Language::SetLanguagePack(address, BytesOf(pack), true)) << c.damage;
        std::filesystem::remove(copy);
        if (c.bytes) {
            platform::Files::Write(copy, BytesOf(*c.bytes));
        } else {
            std::filesystem::create_directory(copy);
        }
        // Taken after the damage and before the start. The remembered choice is the one file
        // allowed to differ, so the start must also leave the altered copy and the other settings
        // as they are.
        auto unchanged = FilesIn(data);
        unchanged["settings/_language_pack"] = "string:" + c.choice;
        dialogs_.messages.clear();

        Language::Init();
        EXPECT_THAT(dialogs_.messages, ElementsAre(HasSubstr(c.told))) << c.damage;
        // The pack had made the language English, and the default keeps it.
        EXPECT_EQ(Texts(), "dog,Message,Got it") << c.damage;
        EXPECT_EQ(FilesIn(data), unchanged) << c.damage;
        // Removes a folder as well as a file, as the last case puts a folder there.
        std::filesystem::remove_all(copy);
    }
}

// A missing copy differs from a damaged one: nothing is left to return to, so the digest and the
// address go along with the choice, and the following start has nothing to tell.
TEST_F(Packs, AKeptPackWhoseFileIsDeletedIsToldOnceAndForgottenWhole) {
    const std::string address = "http://localhost/fr.csv";
    ASSERT_TRUE(Language::SetLanguagePack(address, BytesOf(HEADER + "#2,chat"), true));
    std::filesystem::remove(std::filesystem::path(app_.folders.DataFolder()) / "files" / CUSTOM_COPY);
    dialogs_.messages.clear();

    Language::Init();
    EXPECT_THAT(dialogs_.messages,
                ElementsAre("The file files/_custom_lang_pack.csv of the language pack is missing."));
    EXPECT_EQ(Texts(), "dog,Message,Got it");
    for (const char* key : {"_language_pack_digest", "_language_pack_location"})
        EXPECT_FALSE(platform::Preferences::HasKey(key)) << key;
    EXPECT_EQ(platform::Preferences::GetString("_language_pack"), "");
    EXPECT_FALSE(Language::GetCustomLanguagePackLocation()) << "the list no longer offers it";

    dialogs_.messages.clear();
    Language::Init();
    EXPECT_TRUE(dialogs_.messages.empty());

    // Chosen again from the list, which offers the kept pack until its file is found gone.
    ASSERT_TRUE(Language::SetLanguagePack(address, BytesOf(HEADER + "#2,chat"), true));
    std::filesystem::remove(std::filesystem::path(app_.folders.DataFolder()) / "files" / CUSTOM_COPY);
    // With English chosen, the kept pack is still offered though its file is gone. Choosing it
    // finds this out, tells it once and takes it off the list, and English stays the remembered
    // choice.
    ASSERT_TRUE(Choose("*English"));
    dialogs_.messages.clear();
    EXPECT_FALSE(Choose(address));
    EXPECT_THAT(dialogs_.messages, ElementsAre(HasSubstr("files/_custom_lang_pack.csv")));
    EXPECT_FALSE(Language::GetCustomLanguagePackLocation());
    EXPECT_EQ(platform::Preferences::GetString("_language_pack"), "*English");
}

// The pack itself is whole here and only a setting beside it cannot be read, so a toast is enough
// and "chat" is still shown. Without its address the pack cannot be offered in the list; the other
// setting has no effect on that.
TEST_F(Packs, ASettingOfTheKeptPackThatCannotBeReadIsToldAndThePackStaysInUse) {
    const std::string address = "http://localhost/fr.csv";
    const struct {
        const char* setting;
        std::optional<std::string> offered;
    } cases[] = {{"_language_pack_send", address}, {"_language_pack_location", std::nullopt}};
    for (const auto& c : cases) {
        ASSERT_TRUE(Language::SetLanguagePack(address, BytesOf(HEADER + "#2,chat"), true)) << c.setting;
        const std::filesystem::path setting =
            std::filesystem::path(app_.folders.DataFolder()) / "settings" / c.setting;
        // A link to itself, which the system refuses to follow.
        std::filesystem::remove(setting);
        // The target is the bare file name, which is looked up in the link's own folder and so
        // leads back to the link.
        std::filesystem::create_symlink(setting.filename(), setting);
        dialogs_.toasts.clear();

        Language::Init();
        EXPECT_EQ(Texts(), "chat,Message,Got it") << c.setting;
        EXPECT_EQ(Language::GetCustomLanguagePackLocation(), c.offered) << c.setting;
        EXPECT_THAT(dialogs_.toasts, ElementsAre(HasSubstr(std::string("settings/") + c.setting)))
            << c.setting;
        // The link must go before the next case keeps the pack and writes its settings again.
        std::filesystem::remove(setting);
    }
}

// A draft made from the game's own Japanese texts has to be a valid pack without any editing. Its
// file name joins the game's output name with the language, and the version 100 is written as
// 1.00.
TEST_F(Packs, AJapaneseDraftLoadsAsAPack) {
    const Language::PackDraft draft = Language::MakeLangPackTemplate(true, 100);
    EXPECT_EQ(draft.file, "Persio_ja.csv");
    // "バット+1" is the text of #0 with an ending, so the draft writes it as a formula, and a
    // translator who changes #0 changes both.
    EXPECT_NE(draft.orgData.find("\"#00001\",\"=MID(#00000,1)&'+1'\""), std::string::npos);
    const auto info = Language::GetLanguagePackInfo(BytesOf(draft.orgData));
    EXPECT_EQ(info.Appli, "107 - Do not change");
    EXPECT_EQ(info.Version, "1.00");

    // Starting from English makes the Japanese names below proof that the draft was applied, the
    // formula included.
    ASSERT_TRUE(Choose("*English"));
    Language::LoadLanguagePack(BytesOf(draft.orgData), {});
    EXPECT_EQ(Items(), "0\tバット\t5\n1\tバット+1\t7\n");
}

}  // namespace
}  // namespace framework
