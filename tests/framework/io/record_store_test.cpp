#include <gmock/gmock.h>
#include <unistd.h>
#include <filesystem>

#include "framework/base/exceptions.h"
#include "framework/io/config.h"
#include "framework/io/encrypter.h"
#include "framework/io/record_store.h"
#include "platform/preferences.h"
#include "tests/support/framework/byte_literals.h"
#include "tests/support/framework/config_scope.h"
#include "tests/support/framework/idle_application.h"
#include "tests/support/framework/scratch_folders.h"
#include "tests/support/platform/own_process.h"

namespace framework {
namespace {

class Records : public testing::Test {
protected:
    void SetUp() override { RecordStore::Setup(); }
    // The next test stores in files, in the clear but for the one-byte key of a fresh start.
    void TearDown() override {
        RecordStore::SetPreferenceMode(false);
        Encrypter::SetEncryptionKey(Bytes{0});
    }

    static Bytes Stored(const char* name) {
        return Storage::Read(Storage::MEDIA_RECORDS, true, name).value();
    }
    static void Plant(const char* name, const Bytes& data) {
        Storage::Write(Storage::MEDIA_RECORDS, true, name, data);
    }

    const ConfigScope config_;
    ScratchFolders folders_;
    RecordStore saves_ = RecordStore::OpenRecordStore(0);
};

TEST_F(Records, AreStoredAsChecksumAndPayloadUnderTheKey) {
    saves_.WriteRecord(1, Ascii("abc"));
    EXPECT_EQ(Stored("0001"), Hex("00000000 359a67d0 616263"));

    Encrypter::SetEncryptionKey(Hex("01 00"));
    saves_.WriteRecord(12, Ascii("abc"));
    EXPECT_EQ(Stored("0012"), Hex("01000100 349a66d0 606262"));
    EXPECT_EQ(saves_.ReadRecord(12), Ascii("abc"));
    EXPECT_EQ(saves_.GetRecordSize(12), 11);
}

TEST_F(Records, DamageIsDetectedAtEveryByte) {
    saves_.WriteRecord(0, Ascii("abc"));
    const Bytes sound = Stored("0000");
    for (size_t i = 1; i < sound.size(); ++i) {
        Bytes flipped = sound;
        flipped[i] ^= 1;
        for (const Bytes& damaged : {flipped, Bytes(sound.data(), sound.data() + i)}) {
            Plant("0000", damaged);
            EXPECT_THROW(saves_.ReadRecord(0), IllegalFileException) << i;
        }
    }
}

TEST_F(Records, ADamagedRecordIsNamedWithWhatIsWrongWithIt) {
    saves_.WriteRecord(3, Ascii("a game"));
    const Bytes whole = Stored("0003");
    Bytes flipped = whole;
    flipped.back() ^= 1;
    const struct {
        Bytes stored;
        const char* reason;
    } cases[] = {{Hex("0102"), "the record 0003 holds 2 bytes, too few for its checksum"},
                 {Bytes(whole.begin(), whole.end() - 1), "the record 0003 (13 bytes) does not"},
                 {flipped, "the record 0003 (14 bytes) does not match its checksum"}};
    for (const auto& c : cases) {
        Plant("0003", c.stored);
        EXPECT_THAT([&] { saves_.ReadRecord(3); },
                    testing::ThrowsMessage<IllegalFileException>(testing::HasSubstr(c.reason)));
    }
}

TEST_F(Records, AreAddedBehindTheHighestNumber) {
    EXPECT_EQ(saves_.GetNumRecords(), 0);
    for (const char* name : {"0000", "0004", "1009"}) Plant(name, {});
    EXPECT_EQ(saves_.GetRecordSize(5), -1);
    EXPECT_EQ(saves_.AddRecord(512000), 5);
    EXPECT_EQ(saves_.GetRecordSize(5), 0);
    EXPECT_EQ(saves_.ReadRecord(5), Bytes());
    EXPECT_EQ(saves_.ReadRecord(2), Bytes());
}

TEST_F(Records, ADamagedOneIsCopiedAsideUnderANameOfItsOwn) {
    Plant("0001", Hex("0102"));
    EXPECT_EQ(saves_.CopyAside(1, ".damaged"), "0001.damaged");
    EXPECT_EQ(saves_.CopyAside(1, ".damaged"), "0001.damaged") << "the same bytes are kept once";
    Plant("0001", Hex("0304"));
    EXPECT_EQ(saves_.NameAside(1, ".damaged"), "0001.damaged-2") << "the name is given before the copy";
    EXPECT_FALSE(Storage::Read(Storage::MEDIA_RECORDS, true, "0001.damaged-2")) << "nothing is copied for it";
    EXPECT_EQ(saves_.CopyAside(1, ".damaged"), "0001.damaged-2") << "other bytes keep the first copy";
    EXPECT_EQ(Stored("0001.damaged"), Hex("0102"));
    EXPECT_EQ(Stored("0001.damaged-2"), Hex("0304"));
    EXPECT_EQ(Stored("0001"), Hex("0304"));
    EXPECT_EQ(saves_.GetNumRecords(), 2) << "the copies are no records";
    EXPECT_THROW(saves_.CopyAside(2, ".damaged"), IOException);
}

TEST_F(Records, ADamagedOneIsKeptAsideBeforeTheFirstWriteOverIt) {
    const struct {
        const char* what;
        void (*damage)(const RecordStore&);
        bool kept;
    } cases[] = {
        {"its checksum fails",
         [](const RecordStore& s) { EXPECT_THROW(s.ReadRecord(1), IllegalFileException); }, true},
        {"its reader refuses the payload", [](const RecordStore& s) { s.MarkDamaged(1); }, true},
        {"the player gave it up",
         [](const RecordStore& s) {
             s.MarkDamaged(1);
             s.ForgetDamaged(1);
         },
         false},
        {"it was never read", [](const RecordStore&) {}, false},
    };
    for (const auto& c : cases) {
        std::filesystem::remove(Storage::GetFolder(Storage::MEDIA_RECORDS) + "/0001.damaged");
        Plant("0001", Hex("0102"));
        c.damage(saves_);
        saves_.WriteRecord(1, Ascii("new"));
        saves_.WriteRecord(1, Ascii("newer"));
        EXPECT_EQ(saves_.ReadRecord(1), Ascii("newer")) << c.what;
        const auto copy = Storage::Read(Storage::MEDIA_RECORDS, true, "0001.damaged");
        EXPECT_EQ(copy, c.kept ? std::optional(Hex("0102")) : std::nullopt) << c.what;
        EXPECT_FALSE(Storage::Exists(Storage::MEDIA_RECORDS, "0001.damaged-2")) << c.what << ": kept once";
    }
}

TEST_F(Records, ADamagedOneThatIsGoneSinceLeavesNothingToKeep) {
    Plant("0001", Hex("0102"));
    saves_.MarkDamaged(1);
    std::filesystem::remove(Storage::GetFolder(Storage::MEDIA_RECORDS) + "/0001");
    saves_.WriteRecord(1, Ascii("new"));
    EXPECT_EQ(saves_.ReadRecord(1), Ascii("new"));
    EXPECT_FALSE(Storage::Exists(Storage::MEDIA_RECORDS, "0001.damaged"));
}

TEST_F(Records, ADamagedOneThatCannotBeKeptIsNotWrittenOver) {
    Plant("0002", Hex("0102"));
    saves_.MarkDamaged(2);
    const std::string copy = Storage::GetFolder(Storage::MEDIA_RECORDS) + "/0002.damaged";
    // A folder where the copy would go: the system refuses to read it as a file.
    std::filesystem::create_directory(copy);
    EXPECT_THAT([&] { saves_.WriteRecord(2, Ascii("new")); },
                testing::ThrowsMessage<IOException>(testing::HasSubstr("0002 could not be kept aside")));
    EXPECT_EQ(Stored("0002"), Hex("0102"));
    std::filesystem::remove(copy);
    saves_.WriteRecord(2, Ascii("new"));
    EXPECT_EQ(Stored("0002.damaged"), Hex("0102")) << "the mark outlives a failed copy";
    EXPECT_EQ(saves_.ReadRecord(2), Ascii("new"));
}

TEST_F(Records, LiveInThePreferencesOutsideTheEditor) {
    const IdleApplication app;
    RecordStore::SetPreferenceMode(true);
    EXPECT_EQ(saves_.AddRecord(0), 0);
    saves_.WriteRecord(1, Ascii("abc"));
    EXPECT_EQ(platform::BytePreferences::Get("0001"), Hex("00000000 359a67d0 616263"));
    EXPECT_EQ(saves_.ReadRecord(1), Ascii("abc"));
    EXPECT_EQ(saves_.GetNumRecords(), 2);
    EXPECT_FALSE(Storage::Exists(Storage::MEDIA_RECORDS, "0001"));
}

TEST_F(Records, OfTheResourceStoreComeFromAssets) {
    folders_.AddAsset("a.dat", Ascii("A"));
    folders_.AddAsset("b.dat", Ascii("B"));
    RecordStore::SetResourceFiles({"a", "b.dat"});
    RecordStore::WriteRecord(1, 0, Ascii("ignored"));
    EXPECT_EQ(RecordStore::ReadRecord(1, 0), Ascii("A"));
    EXPECT_EQ(RecordStore::ReadRecord(1, 1), Ascii("B"));
    EXPECT_FALSE(Storage::Exists(Storage::MEDIA_RECORDS, "1000"));
}

// The files in memory last as long as the process: each run of the test has a process of its own.
TEST(Storage, FilesAndMemoryBehaveAlike) {
    test::InAProcessOfItsOwn([] {
        const ScratchFolders folders;
        for (const int media : {Storage::MEDIA_FILES, Storage::MEDIA_HEAP}) {
            const Storage storage = Storage::Open(media, false).value();
            EXPECT_EQ(storage.Read("art/a.png"), std::nullopt);
            EXPECT_EQ(storage.GetSize("art/a.png"), -1);
            storage.Write("art/a.gif", Ascii("old"));
            storage.Write("art/a.gif", Ascii("newer"));
            EXPECT_EQ(storage.Read("art/a.png"), Ascii("newer"));
            EXPECT_EQ(storage.GetSize("art/a.gif"), 5);
            EXPECT_EQ(storage.GetFiles(), Vector<std::string>{"art/a.png"});
        }
        EXPECT_TRUE(Storage::Exists(Storage::MEDIA_FILES, "art/"));
    });
}

TEST(Storage, RefusesUnknownMediaAndNamesOutsideItsFolder) {
    const ScratchFolders folders;
    const ConfigScope config;
    EXPECT_FALSE(Storage::Open(5, false));
    Config::USE_HEAP_STORAGE = false;
    EXPECT_THROW(Storage::Open(Storage::MEDIA_HEAP, false), IOException);
    for (const std::string& name : {std::string("lineup/../../rs/0001"), folders.DataFolder() + "/c:x"}) {
        EXPECT_THROW(Storage::Write(Storage::MEDIA_FILES, false, name, {}), IOException) << name;
    }
}

TEST(Storage, ReportsAFailedWrite) {
    const ScratchFolders folders;
    Storage::Write(Storage::MEDIA_FILES, false, "file", {});
    EXPECT_THROW(Storage::Write(Storage::MEDIA_FILES, false, "file/below", {}), IOException);
}

TEST(Storage, TurnsRefusedAccessIntoAPermissionError) {
    const ScratchFolders folders;
    const ConfigScope config;
    Config::LANGUAGE = Config::LANGUAGE_JAPANESE;
    std::filesystem::permissions(folders.DataFolder(), std::filesystem::perms::none);
    // The superuser is never refused.
    constexpr uid_t NOBODY = 65534;
    const uid_t user = geteuid();
    ASSERT_EQ(seteuid(user == 0 ? NOBODY : user), 0);
    EXPECT_THROW(Storage::Write(Storage::MEDIA_FILES, false, "file", {}), NotPermitException);
    ASSERT_EQ(seteuid(user), 0);
    std::filesystem::permissions(folders.DataFolder(), std::filesystem::perms::owner_all);
}

}  // namespace
}  // namespace framework
