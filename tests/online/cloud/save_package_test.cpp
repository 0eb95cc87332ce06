// The save package: how the save record store is packed for travel, and how a package is installed.
#include "online/cloud/save_package.h"
#include "framework/base/byte_array_output_stream.h"
#include "framework/base/exceptions.h"
#include "framework/io/record_store.h"
#include "framework/io/stream_util.h"
#include "online/cloud/first_run_install.h"
#include "online/cloud/path_kit.h"
#include "platform/assets.h"
#include "platform/files.h"
#include "platform/preferences.h"
#include "tests/support/framework/byte_literals.h"
#include "tests/support/game/game_fixture.h"

namespace online::cloud {
namespace {

using framework::Ascii;
using framework::Hex;
using framework::RecordStore;
using game::AppData;

// Builds save packages, hands them to the reader or the installer, and compares the record store
// and the system save in memory with what went in. The fixture first fills records 0 to 4 with
// recognisable bytes, so that an installed record can be told from an untouched one. Packages for
// the installer are written byte by byte in the fixture, which also allows malformed ones. The
// first-run tests share that fixture, place a prepared package among the assets and step the
// install routine until it ends.
constexpr int RECORDS = 5;

class SavePackageTest : public game::GameTest {
protected:
    SavePackageTest() {
        for (int rcId = 0; rcId < RECORDS; ++rcId) store.WriteRecord(rcId, Old(rcId));
    }

    // The second byte is the record's number, so a record that landed in the wrong place shows
    // too: record 3 holds EE 03.
    static Bytes Old(int rcId) { return {0xEE, static_cast<uint8_t>(rcId)}; }
    static Bytes GameSave(int year, int month, int week, int64_t money, const std::string& name) {
        // Starting from the default save keeps every other field present, so the bytes can be read
        // back as a game save.
        framework::Property save = AppData::DefaultGameSave();
        save.ints[AppData::SAVEI_YEAR] = year;
        save.ints[AppData::SAVEI_MONTH] = month;
        save.ints[AppData::SAVEI_WEEK] = week;
        save.lngs[AppData::SAVEL_MONEY] = money;
        save.strs[AppData::SAVES_NAME] = name;
        save.bins[AppData::SAVEB_GAME_USERDATA] = Bytes{1};
        return save.ToByteArray();
    }
    static Bytes Package(int marker, const std::vector<std::optional<Bytes>>& blocks,
                         const char* magic = "save") {
        framework::ByteArrayOutputStream os;
        for (const char* c = magic; *c; ++c) os.Write(*c);
        os.Write('0');
        os.Write(2);
        os.Write(marker);
        // A missing block and an empty one are different things: the installer refuses a package
        // with the first and stores the second as an empty record.
        for (const auto& block : blocks) framework::StreamUtil::WriteOptionalBlock(os, block);
        return os.ToByteArray();
    }
    static Bytes Truncated(Bytes bytes) {
        bytes.pop_back();
        return bytes;
    }
    std::vector<Bytes> Records() const {
        std::vector<Bytes> records;
        for (int rcId = 0; rcId < RECORDS; ++rcId) records.push_back(store.ReadRecord(rcId));
        return records;
    }
    int Date(int place) const { return apdat.sysSave_.ints[place]; }

    // The store that the packer and the installer work on. As a member it is open before the
    // constructor's body fills it.
    const RecordStore store = RecordStore::OpenRecordStore(AppData::RS_SYSTEM);
};

TEST_F(SavePackageTest, PacksEveryRecordOfTheStoreSystemSaveFirst) {
    const Bytes package = SavePackage::FromRecordStore();
    // The letters "save", the digit 0, type 2, and the marker -1 as the single byte FF.
    Bytes expected = Hex("73 61 76 65 30 02 FF");
    for (int rcId = 0; rcId < RECORDS; ++rcId) {
        // A four-byte length of 2, high byte first, and then Old(rcId). The appended digit
        // completes the last hex byte, which works for record numbers below 10.
        const Bytes block = Hex("00 00 00 02 EE 0" + std::to_string(rcId));
        expected.insert(expected.end(), block.begin(), block.end());
    }
    EXPECT_EQ(package, expected);

    // The marker for all records does not say how many there are, so the reader has to be given
    // the store's record count.
    const auto contents = SavePackage::ReadMarked(package, RECORDS);
    EXPECT_EQ(contents.marker, SavePackage::MARKER_ALL_RECORDS);
    ASSERT_EQ(contents.blocks.Size(), 5);
    EXPECT_EQ(contents.blocks[4], Old(4));
}

TEST(SavePackage, BeginsWithItsMarkTypeAndMarkerThenLengthPrefixedBlocks) {
    const SavePackage package{2, 1, {Ascii("ab"), std::nullopt}};
    const Bytes bytes = package.ToBytes();
    // "ab" is length 2 and the bytes 61 62. The missing block is the length -1, written ffffffff,
    // with no bytes after it.
    EXPECT_EQ(bytes, Hex("73 61 76 65 30 02 01 00000002 6162 ffffffff"));

    const SavePackage read = SavePackage::Read(bytes);
    EXPECT_EQ(read.appliType, 2);
    EXPECT_EQ(read.marker, 1);
    EXPECT_EQ(read.blocks, package.blocks);
    // The marker byte is read as signed: FF comes back as -1, not as 255.
    EXPECT_EQ(SavePackage::Read(SavePackage{3, SavePackage::MARKER_ALL_RECORDS, {}}.ToBytes()).marker, -1);
}

TEST(SavePackage, TheWholeReadingRefusesWhatTheMarkedOneLeavesAside) {
    const Bytes whole =
        SavePackage{2, SavePackage::MARKER_ALL_RECORDS, {Ascii("system"), Ascii("save1")}}.ToBytes();
    // "save1" has five bytes, so each cut falls within the last block: its length still says 5
    // while only 4 down to 0 bytes follow.
    for (size_t cut = 1; cut <= 5; ++cut) {
        EXPECT_THROW(SavePackage::Read(ByteView(whole).first(whole.size() - cut)), std::exception) << cut;
    }
    // The marked reading takes the blocks that the store has room for and ignores what follows them.
    EXPECT_EQ(SavePackage::ReadMarked(whole, 1).blocks.Size(), 1);
    Bytes stray = whole;
    stray.push_back(0);
    // The single byte left over cannot be a block, and the whole reading must use up its input.
    // The marked reading stops after two blocks and does not reach it.
    EXPECT_THROW(SavePackage::Read(stray), std::exception);
    EXPECT_EQ(SavePackage::ReadMarked(stray, 2).blocks.Size(), 2);
    EXPECT_THROW(SavePackage::ReadMarked(whole, 3), framework::EOFException);

    // The mark alone does not make a package, because the type and marker bytes are missing.
    EXPECT_FALSE(SavePackage::IsPackage(Ascii("save0")));
    EXPECT_FALSE(SavePackage::IsPackage(Ascii("<html>error</html>")));
    EXPECT_THROW(SavePackage::Read(Ascii("<html>error</html>")), framework::IOException);
    EXPECT_THROW(SavePackage::ReadMarked(Ascii("<html>error</html>"), 1), framework::IOException);
}

TEST(SavePackage, ItsMarkerSaysHowManyBlocksTheMarkedReadingTakes) {
    const struct {
        int marker;
        int blocks;
    } cases[] = {{0, 1},
                 {SavePackage::MARKER_LAST_GAME_SAVE, 1},
                 {SavePackage::MARKER_SCRATCH, 2},      // scratch pads 0 and 1
                 {SavePackage::MARKER_ALL_RECORDS, 3},  // the store's record count
                 {-3, 0}};
    for (const auto& c : cases) {
        // Four blocks are more than any case takes, and the room is 3 in each, so the differing
        // counts come from the marker alone. The unknown marker -3 takes none and does not throw.
        const Bytes data =
            SavePackage{2, c.marker, {Ascii("a"), Ascii("b"), Ascii("c"), Ascii("d")}}.ToBytes();
        EXPECT_EQ(SavePackage::ReadMarked(data, 3).blocks.Size(), c.blocks) << c.marker;
    }
}

TEST_F(SavePackageTest, OneGameSaveBecomesTheFirstManualSaveAndItsSummary) {
    const Bytes save = GameSave(3, 2, 1, 98765, "Riverside");
    // The marker 5 does not choose the record: the single block goes to record 1.
    ASSERT_TRUE(TovikForVezuzu::ChangeStreamDownloadToStorge(Package(5, {save})));

    const auto records = Records();
    EXPECT_EQ(records[1], save);
    for (const int untouched : {2, 3, 4}) EXPECT_EQ(records[untouched], Old(untouched)) << untouched;
    // Year, month and week become decimal places of one number, here 30201.
    EXPECT_EQ(Date(AppData::SYSSAVEI_SAVE1_DATE), 3 * 10000 + 2 * 100 + 1);
    EXPECT_EQ(apdat.sysSave_.strs[AppData::SYSSAVES_SAVE1_MONEY], "98765");
    EXPECT_EQ(apdat.sysSave_.strs[AppData::SYSSAVES_SAVE1_NAME], "Riverside");
}

TEST_F(SavePackageTest, TheWholeStoreIsInstalledWithThePackagesOwnSystemSaveLast) {
    const Bytes system = Hex("5A 5A");
    // The blocks stand in record order: system save, first and second manual save, first and
    // second automatic save. The empty third block therefore leaves the second manual save without
    // a date.
    const std::vector<std::optional<Bytes>> blocks = {system, GameSave(1, 4, 0, 100, "A"), Bytes{},
                                                      GameSave(2, 5, 2, 200, "B"),
                                                      GameSave(4, 6, 3, 300, "C")};
    // Record 0 must end up as the package's own two bytes. A write of the system save in memory
    // that came after them would replace them.
    ASSERT_TRUE(TovikForVezuzu::ChangeStreamDownloadToStorge(Package(-1, blocks)));

    const auto records = Records();
    for (int rcId = 0; rcId < RECORDS; ++rcId) EXPECT_EQ(records[rcId], *blocks[rcId]) << rcId;
    // The game-wide system save in memory describes the new saves; an empty record is no save.
    EXPECT_EQ(Date(AppData::SYSSAVEI_SAVE1_DATE), 10400);
    EXPECT_EQ(Date(AppData::SYSSAVEI_SAVE2_DATE), AppData::NO_SAVE_DATE);
    EXPECT_EQ(Date(AppData::SYSSAVEI_AUTO1_DATE), 20502);
    EXPECT_EQ(Date(AppData::SYSSAVEI_AUTO2_DATE), 40603);
    EXPECT_EQ(apdat.sysSave_.strs[AppData::SYSSAVES_AUTO2_NAME], "C");
}

TEST_F(SavePackageTest, ABadPackageChangesNoRecord) {
    const Bytes save = GameSave(1, 4, 0, 100, "A");
    const struct {
        const char* what;
        Bytes package;
    } cases[] = {
        {"too few blocks", Package(-1, {save, save, save})},
        {"a missing block", Package(-1, {save, save, std::nullopt, save, save})},
        {"a record that is no game save", Package(-1, {save, save, Hex("01 02 03"), save, save})},
        {"not a save package", Package(-1, {save, save, save, save, save}, "SAVE")},
        {"a game save that is none", Package(0, {Hex("01")})},
        {"a game save cut short", Truncated(Package(0, {save}))},
        {"scratch pads", Package(-2, {Hex("01"), Hex("02")})},
        {"an unknown marker", Package(-3, {save})},
    };
    // The records are not refilled between cases, so a case that changes one makes the later cases
    // fail as well; look at the first failure.
    for (const auto& c : cases) {
        TovikForVezuzu::ChangeStreamDownloadToStorge(c.package);
        const auto records = Records();
        for (int rcId = 0; rcId < RECORDS; ++rcId)
            EXPECT_EQ(records[rcId], Old(rcId)) << c.what << " " << rcId;
    }
}

// Adds an asset folder inside the test's data folder and sets the routine's two static switches.
// Both outlive a test: the constructor raises them anew, because single tests lower them, and the
// destructor switches the install off for the tests that follow.
class FirstRunInstall : public SavePackageTest {
protected:
    FirstRunInstall() {
        platform::Assets::SetFolder(dataFolder.path + "/assets");
        TovikForVezuzu::USEVEZUZU = true;
        TovikForVezuzu::IsCreateRecordStoreOK = true;
    }
    ~FirstRunInstall() override { TovikForVezuzu::USEVEZUZU = false; }

    /// The number of steps until the routine ends.
    static int Run() {
        auto step = TovikForVezuzu::GetInstance().FirstTimeCopyStorage();
        // Starts at 1 because the loop does not count the last call, the one that returns false. A
        // routine that ends at once gives 1.
        int steps = 1;
        while (step()) ++steps;
        return steps;
    }
    static void Ship(const Bytes& package) {
        platform::Files::Write(PathKit::GetStreamingPathByExt(TovikForVezuzu::PREPARED_SET, ""), package);
    }
    static int Installed() { return platform::Preferences::GetInt(TovikForVezuzu::INSTALLED_VERSION_KEY); }
};

TEST_F(FirstRunInstall, InstallsThePreparedSetOncePerVersion) {
    const Bytes save = GameSave(2, 1, 0, 5, "Prepared");
    Ship(Package(0, {save}));
    EXPECT_EQ(Run(), 1);
    EXPECT_EQ(Records()[1], save);
    EXPECT_EQ(Installed(), 12);

    // Puts the old bytes back, so that a second install of the same set would show in record 1.
    store.WriteRecord(1, Old(1));
    Run();
    EXPECT_EQ(Records()[1], Old(1)) << "the same version is not installed again";
}

TEST_F(FirstRunInstall, WaitsOneStepForTheRecordStores) {
    TovikForVezuzu::IsCreateRecordStoreOK = false;
    Ship(Package(0, {GameSave(2, 1, 0, 5, "Prepared")}));
    // The test never raises the flag, yet the second step installs: the routine gives the stores
    // one step and does not wait for the flag.
    EXPECT_EQ(Run(), 2);
    EXPECT_EQ(Installed(), 12);
}

TEST_F(FirstRunInstall, DoesNothingWhenSwitchedOffOrWithoutASet) {
    Run();
    EXPECT_EQ(Installed(), 0) << "no set shipped";
    Ship({});
    Run();
    EXPECT_EQ(Installed(), 0) << "an empty set";

    TovikForVezuzu::USEVEZUZU = false;
    Ship(Package(0, {GameSave(2, 1, 0, 5, "Prepared")}));
    EXPECT_EQ(Run(), 1);
    EXPECT_EQ(Records()[1], Old(1));
    // Asks for the key itself, because Installed() gives 0 for a missing key and could not tell it
    // from a stored 0.
    EXPECT_FALSE(platform::Preferences::HasKey(TovikForVezuzu::INSTALLED_VERSION_KEY));
}

TEST_F(SavePackageTest, KeepsADownloadedPackageInTheDataFolder) {
    // Two bytes that are no save package: the data is kept as it came, without being read.
    TovikForVezuzu::SaveStreamDownloadData(Hex("01 02"));
    EXPECT_EQ(platform::Files::Read(PathKit::RESROOT() + "HighLevelPlayer"), Hex("01 02"));
}

TEST(PathKit, SplitsPathsAndFormsDataAddresses) {
    EXPECT_EQ(PathKit::getFileDir("a\\b\\c.txt"), "a/b");
    EXPECT_EQ(PathKit::getFileName("a/b/c.txt"), "c.txt");
    EXPECT_EQ(PathKit::getFileName("c.txt"), "c.txt");
    EXPECT_EQ(PathKit::GetURLPath("x", true, true), "file://" + PathKit::RESROOT() + "x" + PathKit::FORMAT);
    EXPECT_EQ(PathKit::GetURLPath("x", false, false), PathKit::RESROOT() + "x");
}

}  // namespace
}  // namespace online::cloud
