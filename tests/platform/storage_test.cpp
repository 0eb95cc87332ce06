/*
 * Writes preferences, settings and captures into a scratch data folder and reads them back, also
 * after trouble staged on disk: a size limit, leftover temporary files, a held lock and damaged
 * values. Byte records live under preferences/ and typed settings under settings/. The tests reach
 * into both by path, so those folder names and the .unfinished- prefix are part of what they pin
 * down.
 */
#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>

#include "platform/assets.h"
#include "platform/plugin.h"
#include "platform/preferences.h"
#include "tests/support/platform/scratch_data_folder.h"

namespace platform {
namespace {

using Bytes = std::vector<uint8_t>;
using testing::ElementsAre;

class Storage : public testing::Test {
protected:
    ScratchDataFolder folder_;
};

TEST_F(Storage, AFailedWriteIsReportedAndKeepsTheOldValue) {
    BytePreferences::Put("00001", Bytes{1, 2, 3});
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    // Only the soft limit drops to 100 bytes; the hard limit stays, so the soft one can be raised
    // again afterwards. Writing past it raises SIGXFSZ, which by default ends the process, so the
    // signal is ignored and the write fails with an error instead.
    const rlimit fullDisk{100, limit.rlim_max};
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &fullDisk);
    EXPECT_THROW(BytePreferences::Put("00001", Bytes(1000)), FileError);
    setrlimit(RLIMIT_FSIZE, &limit);

    EXPECT_EQ(Files::Read(folder_.path + "/preferences/00001"), (Bytes{1, 2, 3}));
}

TEST_F(Storage, WhatACrashLeftBehindIsNoKey) {
    BytePreferences::Put("00001", {});
    Files::Append(folder_.path + "/preferences/.unfinished-abc123", Bytes{1});
    EXPECT_THAT(BytePreferences::GetKeys(), ElementsAre("00001"));
    // An empty value is still a value: the stored key gives empty bytes, a missing one gives
    // nullopt.
    EXPECT_EQ(BytePreferences::Get("00001"), Bytes());
    EXPECT_EQ(BytePreferences::Get("00002"), std::nullopt);
}

TEST_F(Storage, StartUpClearsWhatACrashLeftButNotAWriteUnderWay) {
    BytePreferences::Put("00001", Bytes{1});
    Preferences::SetInt("count", 2);
    const std::string records = folder_.path + "/preferences/", settings = folder_.path + "/settings/";
    for (const auto& path : {records + ".unfinished-crash1", settings + ".unfinished-crash2"})
        Files::Append(path, Bytes{9});
    // As a writer does, from this process or another, until its rename.
    Files::Append(records + ".unfinished-busy", Bytes{9});
    const int busy = open((records + ".unfinished-busy").c_str(), O_RDONLY | O_CLOEXEC);
    // The lock belongs to the open file description, so it holds off another open of the same file
    // even within this process. Closing `busy` below releases it, and the next sweep then removes
    // exactly that file.
    ASSERT_EQ(flock(busy, LOCK_EX), 0);

    Preferences::RemoveUnfinishedWrites();
    EXPECT_TRUE(Files::Exists(records + ".unfinished-busy"));
    EXPECT_FALSE(Files::Exists(records + ".unfinished-crash1"));
    EXPECT_FALSE(Files::Exists(settings + ".unfinished-crash2"));
    EXPECT_EQ(Files::RemoveUnfinished(folder_.path + "/missing"), 0);
    close(busy);
    EXPECT_EQ(Files::RemoveUnfinished(records), 1);

    // Writes go on as before, and leave nothing behind.
    BytePreferences::Put("00001", Bytes{3});
    EXPECT_EQ(BytePreferences::Get("00001"), Bytes{3});
    EXPECT_EQ(Preferences::GetInt("count"), 2);
    EXPECT_EQ(Files::RemoveUnfinished(records), 0);
}

TEST_F(Storage, AnyKeyStaysInsideTheStore) {
    // `100%41` would come back as `100A` if its percent sign were stored as it is and decoded on
    // the way back. Each value is its key's own bytes, so two keys sharing a file would show.
    const std::vector<std::string> keys{"", "..", "../save", "a/b", "100%41", "名前"};
    for (const auto& key : keys) BytePreferences::Put(key, Bytes(key.begin(), key.end()));
    EXPECT_THAT(BytePreferences::GetKeys(), testing::UnorderedElementsAreArray(keys));
    for (const auto& key : keys) EXPECT_EQ(BytePreferences::Get(key), Bytes(key.begin(), key.end()));
    EXPECT_THAT(Files::List(folder_.path), testing::IsEmpty());
}

TEST_F(Storage, TypedPreferencesAreApartFromSavesAndKeepTheirType) {
    Preferences::SetInt("count", -7);
    Preferences::SetString("list", "a\nb");
    EXPECT_EQ(Preferences::GetInt("count"), -7);
    EXPECT_EQ(Preferences::GetString("list"), "a\nb");
    EXPECT_EQ(Preferences::GetInt("list", 5), 5);
    EXPECT_THAT(BytePreferences::GetKeys(), testing::IsEmpty());
    Preferences::DeleteKey("count");
    EXPECT_FALSE(Preferences::HasKey("count"));
}

TEST_F(Storage, ASettingThatHoldsNoValueOfItsKindIsUnsetAndKeptAsideBeforeItIsWrittenOver) {
    const std::string settings = folder_.path + "/settings/";
    const std::string unset =
        "settings/choice does not begin with \"string:\", so the setting counts as unset\n";
    // The cases build on each other, since the kept copies stay in the folder: the second `str`
    // finds its bytes in choice.damaged and adds nothing, while `int:4`, a value of another kind,
    // goes on to number 3.
    const struct {
        std::string stored;
        std::string aside;  // where its bytes are kept, if anywhere
        bool copied;        // false where the same bytes were kept before
    } cases[] = {{"", "", false},
                 {"str", "choice.damaged", true},
                 {"\x8f\x01zz", "choice.damaged-2", true},
                 {"str", "choice.damaged", false},
                 {"int:4", "choice.damaged-3", true}};
    for (const auto& [stored, aside, copied] : cases) {
        SCOPED_TRACE(stored);
        Files::Write(settings + "choice", Bytes(stored.begin(), stored.end()));
        testing::internal::CaptureStderr();
        EXPECT_EQ(Preferences::GetString("choice", "fallback"), "fallback");
        Preferences::SetString("choice", "chosen");
        const std::string log = testing::internal::GetCapturedStderr();
        // The unset line is expected once, although both the read and the write meet the bad
        // value.
        EXPECT_EQ(log, unset + (copied ? "settings/choice is kept as settings/" + aside +
                                             " before it is written over\n"
                                       : ""));
        EXPECT_EQ(Preferences::GetString("choice"), "chosen");
        if (!aside.empty()) {
            EXPECT_EQ(Files::Read(settings + aside), Bytes(stored.begin(), stored.end()));
        }
    }
    EXPECT_FALSE(Files::Exists(settings + "choice.damaged-4"));

    // A value of its own kind is simply replaced.
    Preferences::SetInt("count", 3);
    Preferences::SetInt("count", 4);
    EXPECT_FALSE(Files::Exists(settings + "count.damaged"));
}

TEST_F(Storage, AssetsAndCapturesCannotLeaveTheirFolders) {
    Files::Write(folder_.path + "/assets/snd/hit.ogg", Bytes{1});
    Files::Write(folder_.path + "/secret", Bytes{2});
    Assets::SetFolder(folder_.path + "/assets");
    EXPECT_EQ(Assets::Find("snd/hit"), folder_.path + "/assets/snd/hit.ogg");
    // The file does exist at that path, so nullopt means the name was refused and not that nothing
    // was found.
    EXPECT_EQ(Assets::Read("../secret"), std::nullopt);
    EXPECT_EQ(Assets::Read("snd"), std::nullopt);
    EXPECT_FALSE(Plugin::Get().SaveToSd("../secret", Bytes{3}));
    EXPECT_TRUE(Plugin::Get().SaveToSd("shot.png", Bytes{3}));
    EXPECT_EQ(Files::Read(folder_.path + "/sd/shot.png"), Bytes{3});
}

}  // namespace
}  // namespace platform
