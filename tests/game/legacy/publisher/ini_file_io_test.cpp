/*
 * Exercises an INI reader and writer that keeps its open file and parsed settings in static state.
 * Tests create, append to or load a file in a private folder, then compare its exact text or read
 * the values back, both from disk and from memory. A file has to be opened in the matching mode
 * before writing, and Close ends the session and drops what was read. Captured log lines show
 * which input was rejected.
 */
#include "game/legacy/publisher/ini_file_io.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "game/legacy/publisher/plain_log.h"
#include "platform/files.h"

namespace legacy::publisher {
namespace {

class IniFiles : public testing::Test {
protected:
    void SetUp() override {
        // Naming the folder after the test keeps tests apart, and clearing it first removes
        // remains of an aborted run.
        folder_ = std::filesystem::temp_directory_path() /
                  ("ini_" + std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
    }
    void TearDown() override {
        // The open file outlives the test object, so it is closed before its folder is deleted.
        IniFileIO::Close();
        std::filesystem::remove_all(folder_);
    }
    std::string PathOf(const std::string& name) const { return (folder_ / name).string(); }
    void Put(const std::string& name, std::string_view text) const {
        platform::Files::Write(PathOf(name),
                               std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
    }
    std::string Get(const std::string& name) const {
        const auto bytes = platform::Files::Read(PathOf(name));
        // The marker tells an absent file from an empty one, which reads as "".
        return bytes ? std::string(bytes->begin(), bytes->end()) : "(missing)";
    }
    static void ReadBuffer(std::string_view text) {
        IniFileIO::OpenBuffer(std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
    }

    std::filesystem::path folder_;
};

TEST_F(IniFiles, WriteLowerCasedLinesThatReadBack) {
    ASSERT_TRUE(IniFileIO::CreateFile(PathOf("a.ini")));
    IniFileIO::Write("Net", "Port", 80);
    IniFileIO::Write("Net", "Secure", true);
    IniFileIO::Write("Net", "Ratio", 0.5f);
    IniFileIO::Close();
    // Sections and keys are lower-cased, and a run of keys in one section shares a single header.
    // Lookups ignore case too, as "NET" and "PORT" show below.
    EXPECT_EQ(Get("a.ini"), "[net]\nport=80\nsecure=true\nratio=0.5\n");

    ASSERT_TRUE(IniFileIO::OpenFile(PathOf("a.ini"), false));
    EXPECT_EQ(IniFileIO::ReadInt("NET", "PORT"), 80);
    EXPECT_TRUE(IniFileIO::ReadBool("net", "secure"));
    EXPECT_EQ(IniFileIO::ReadFloat("net", "ratio"), 0.5f);
    // A file opened for reading refuses writes by throwing.
    EXPECT_THROW(IniFileIO::Write("net", "x", "y"), std::exception);
    IniFileIO::Close();
    // After Close the settings are gone, and -1 is the answer for a missing integer.
    EXPECT_EQ(IniFileIO::ReadInt("net", "port"), -1);
}

TEST_F(IniFiles, AKeyOfAnEarlierSectionGetsItsHeaderAgainAndReadsBackThere) {
    ASSERT_TRUE(IniFileIO::CreateFile(PathOf("b.ini")));
    IniFileIO::Write("a", "one", "1");
    IniFileIO::Write("b", "two", "2");
    // The current section is "b" by now, so "a" needs a second header or the key would land under
    // "b".
    IniFileIO::Write("a", "three", "3");
    PlainLogCapture log;
    // Duplicates are looked up by section and key over the whole file, so this is dropped with a
    // log line and "1" stays.
    IniFileIO::Write("a", "one", "again");
    EXPECT_EQ(log.Lines(),
              std::vector<std::string>{"[IniFileIO:]The setting has a same key, don't write it again."});
    IniFileIO::Close();
    EXPECT_EQ(Get("b.ini"), "[a]\none=1\n[b]\ntwo=2\n[a]\nthree=3\n");

    ASSERT_TRUE(IniFileIO::OpenFile(PathOf("b.ini"), false));
    EXPECT_EQ(IniFileIO::ReadString("a", "three"), "3");
    EXPECT_EQ(IniFileIO::ReadString("b", "three"), "");
    EXPECT_EQ(IniFileIO::ReadString("a", "one"), "1");
}

TEST_F(IniFiles, AnAppendingWriteCanBeOpenedAgain) {
    // The last line has no line break, so one must be added before the first appended key, or
    // "host" would run into "80".
    Put("c.ini", "[net]\nport=80");
    ASSERT_TRUE(IniFileIO::OpenFile(PathOf("c.ini"), true));
    IniFileIO::BeginWrite(true);
    // The file ends inside "net", so no header is repeated here.
    IniFileIO::Write("net", "host", "h");
    IniFileIO::Write("other", "k", "v");
    IniFileIO::EndWrite();
    IniFileIO::BeginWrite(true);
    // The earlier session ended in "other", so "net" gets its header again. Reading merges both
    // parts of "net".
    IniFileIO::Write("net", "more", "m");
    IniFileIO::Close();
    EXPECT_EQ(Get("c.ini"), "[net]\nport=80\nhost=h\n[other]\nk=v\n[net]\nmore=m\n");
    ASSERT_TRUE(IniFileIO::OpenFile(PathOf("c.ini"), false));
    EXPECT_EQ(IniFileIO::ReadInt("net", "port"), 80);
    EXPECT_EQ(IniFileIO::ReadString("net", "host"), "h");
    EXPECT_EQ(IniFileIO::ReadString("other", "k"), "v");
    EXPECT_EQ(IniFileIO::ReadString("net", "more"), "m");
}

TEST_F(IniFiles, LinesThatAreNoSettingsAreReportedByNumberAndSkipped) {
    Put("d.ini",
        "early=1\r\n[Version]\r\nVersion = "
        "1.0.A\r\na=b=c\r\n\r\n[]\r\nversion=2\r\nx]y[=z\r\npath=[x]\rk=v\n");
    PlainLogCapture log;
    ASSERT_TRUE(IniFileIO::OpenFile(PathOf("d.ini"), false));
    const std::string prefix =
        "[IniFileIO:]The line in file " + PathOf("d.ini") + " is not a INI config. The line num is ";
    EXPECT_EQ(log.Lines(), (std::vector<std::string>{prefix + "1", prefix + "4", prefix + "5", prefix + "6",
                                                     prefix + "7", prefix + "8"}));
    // Values are lower-cased as well, and the blanks around the equals sign are trimmed.
    EXPECT_EQ(IniFileIO::ReadString("VERSION", "version"), "1.0.a");
    EXPECT_EQ(IniFileIO::ReadString("x", "k"), "v");
    EXPECT_EQ(IniFileIO::ReadString("version", "early"), "");
}

TEST_F(IniFiles, BuffersSkipQuietlyAndKeepBlanksInsideBrackets) {
    PlainLogCapture log;
    // The byte order mark must be skipped for the first header to be recognised. Blanks inside
    // brackets are part of the name, so " net " and "net" are two sections.
    ReadBuffer("\xEF\xBB\xBF[ net ]\nport=12abc\nflag=yes\n[net]\nk=1\nk=2\n");
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_EQ(IniFileIO::ReadString("net", "port"), "");
    // "12abc" is not read as 12: the whole value has to be a number, otherwise -1 is returned.
    EXPECT_EQ(IniFileIO::ReadInt(" net ", "port"), -1);
    EXPECT_FALSE(IniFileIO::ReadBool(" net ", "flag"));
    // The first of two equal keys wins, here without a log line.
    EXPECT_EQ(IniFileIO::ReadInt("net", "k"), 1);
    EXPECT_EQ(IniFileIO::ReadFloat("net", "missing"), -1.0f);
}

TEST_F(IniFiles, AMissingFileToReadIsReported) {
    PlainLogCapture log;
    EXPECT_FALSE(IniFileIO::OpenFile(PathOf("none.ini"), false));
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_TRUE(log.Lines()[0].starts_with("[IniFileIO:]Cannot find the fie " + PathOf("none.ini")));
    // The failed open leaves nothing to write to.
    EXPECT_THROW(IniFileIO::Write("a", "b", "c"), std::exception);
    // Opening for writing creates the missing file, which stays empty when nothing is written.
    EXPECT_TRUE(IniFileIO::OpenFile(PathOf("made.ini"), true));
    IniFileIO::Close();
    EXPECT_EQ(Get("made.ini"), "");
}

}  // namespace
}  // namespace legacy::publisher
