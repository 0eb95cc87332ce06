#include "framework/base/exceptions.h"
#include "framework/io/record_store.h"
#include "platform/files.h"
#include "platform/preferences.h"
#include "tests/support/game/game_fixture.h"

namespace game {
namespace {

using SystemSave = GameTest;

TEST_F(SystemSave, IsAbsentOnAFirstStartAndAfterAnInterruptedOne) {
    EXPECT_FALSE(apdat.LoadSystem());
    RecordStore::OpenRecordStore(AppData::RS_SYSTEM).AddRecord(AppData::RSSYS_SIZE_SYSSAME);
    EXPECT_FALSE(apdat.LoadSystem());
}

TEST_F(SystemSave, AnOlderShorterRecordKeepsTheDefaultsOfWhatItLacks) {
    apdat.sysSave_.ints.SetSize(20);
    apdat.sysSave_.ints[AppData::SYSSAVEI_BGM_LEVEL] = 5;
    ASSERT_TRUE(apdat.SaveSystem());

    ASSERT_TRUE(apdat.LoadSystem());
    const Vector<int> expected = {100, 0, 0, 0, 5, 3, 0, -1, -1, 0, 0,  0,  0, 0, 0, 0, 0, 0,
                                  1,   2, 3, 4, 5, 6, 7, 8,  0,  0, -1, -1, 0, 0, 1, 0, 0, 0};
    EXPECT_EQ(apdat.sysSave_.ints, expected);
}

TEST_F(SystemSave, ADamagedRecordIsRefused) {
    apdat.SaveSystem();
    Bytes stored = platform::BytePreferences::Get("0000").value();
    stored[20] ^= 1;
    platform::BytePreferences::Put("0000", stored);
    EXPECT_THROW(apdat.LoadSystem(), IllegalFileException);
}

TEST_F(SystemSave, AFailedWriteIsReported) {
    platform::Files::CreateFolder(dataFolder.path + "/preferences/0000");
    EXPECT_FALSE(apdat.SaveSystem());
}

TEST_F(SystemSave, SummariesAreRebuiltFromTheGameSavesAndStillListTheUnreadableOnes) {
    SetDate(2, 7, 1);
    apdat.Save().strs[AppData::SAVES_NAME] = "Hilltop";
    apdat.Save().bins[AppData::SAVEB_GAME_USERDATA] = Bytes{1};
    RecordStore::WriteRecord(AppData::RS_SYSTEM, AppData::RSSYS_AUTO2, apdat.Save().ToByteArray());
    RecordStore::WriteRecord(AppData::RS_SYSTEM, AppData::RSSYS_SAVE1, apdat.sysSave_.ToByteArray());
    platform::BytePreferences::Put("0002", Bytes(40, 7));

    apdat.RebuildSlotSummaries();

    EXPECT_EQ(apdat.sysSave_.ints[AppData::SYSSAVEI_AUTO2_DATE], 20701);
    EXPECT_EQ(apdat.sysSave_.strs[AppData::SYSSAVES_AUTO2_NAME], "Hilltop");
    EXPECT_EQ(apdat.sysSave_.strs[AppData::SYSSAVES_AUTO2_MONEY], "7000");
    // The title then finds that they cannot be read, and says so.
    EXPECT_EQ(apdat.sysSave_.ints[AppData::SYSSAVEI_SAVE1_DATE], 0);
    EXPECT_EQ(apdat.sysSave_.ints[AppData::SYSSAVEI_SAVE2_DATE], 0);
    EXPECT_EQ(apdat.sysSave_.ints[AppData::SYSSAVEI_AUTO1_DATE], -1) << "no record, no save";
    EXPECT_EQ(platform::BytePreferences::Get("0002"), Bytes(40, 7));
}

TEST_F(SystemSave, ASaveIsListedWhereTheGameGoesOnAndSaysWhenTheUpkeepIsDueFirst) {
    // A month's last week runs from 18:00, an hour of it being 18,000 units; the gate closes at 21:00.
    constexpr int HOUR = 18000;
    const struct {
        int year, month, week, time, before, listed;
        bool upkeepDue;
    } cases[] = {
        {0, 4, 3, 4 * HOUR + 50 * 300, 4 * HOUR + 49 * 300, 500, true},  // by hand at 22:50 on May's last day
        {0, 4, 3, 3 * HOUR, 3 * HOUR - 108, 500, true},                  // as the gate closes
        {0, 4, 3, 3 * HOUR - 300, 3 * HOUR - 408, 403, false},           // at 20:59 the day still goes on
        {2, 11, 3, 5 * HOUR + 100, 5 * HOUR + 100, 30000, true},         // December's goes on in January
        {2, 5, 2, 5 * HOUR + 100, 5 * HOUR + 100, 20503, false},         // a week's end within the month
        {2, 5, 1, 5 * HOUR + 100, 5 * HOUR, 20501, false},               // late in a week whose clock runs on
    };
    for (const auto& c : cases) {
        SetDate(c.year, c.month, c.week);
        apdat.Save().ints[AppData::SAVEI_TIME] = c.time;
        apdat.Save().ints[AppData::SAVEI_TIME_OLD] = c.before;
        apdat.Save().lngs[AppData::SAVEL_MONEY] = 6750;
        for (const bool isAuto : {false, true}) {
            const AppData::SavePlace place = AppData::PlaceOf(1, isAuto);
            EXPECT_EQ(apdat.SetSlotSummary(1, isAuto, apdat.Save()), c.upkeepDue) << c.listed;
            EXPECT_EQ(apdat.sysSave_.ints[place.date], c.listed);
            // The money is listed as saved: the upkeep it has yet to pay depends on the whole school.
            EXPECT_EQ(apdat.sysSave_.strs[place.money], "6750");
        }
    }
}

TEST_F(SystemSave, TheErrorLogKeepsItsLastCharacters) {
    const std::string filler(1022, 'x');
    apdat.AddErrorLog("old" + filler);
    apdat.AddErrorLog("失敗");
    EXPECT_EQ(apdat.sysSave_.strs[AppData::SYSSAVES_ERROR], filler + "失敗");
}

}  // namespace
}  // namespace game
