/*
 * Checks how downloaded bytes become saves on the device. SaveRestore::Check first parses and
 * classifies the whole download, throwing on damage, and only Apply writes records and updates the
 * system save in memory. The fixture stores one game and keeps its bytes, from which the tests
 * derive altered games and packages to download. Results are read back from the record store as
 * well as from apdat, because the two must agree after a restore.
 */
#include "online/social/save_restore.h"

#include <gtest/gtest.h>

#include "framework/io/config.h"
#include "framework/io/record_store.h"
#include "game/shell/app_data.h"
#include "online/social/save_transfer.h"
#include "tests/support/framework/byte_literals.h"
#include "tests/support/game/game_fixture.h"

namespace online::social {

using framework::Ascii;
using framework::Config;
using framework::RecordStore;
using game::AppData;

class SaveRestoreTest : public game::GameTest {
protected:
    // Slot 1 is filled before each test, so the tests can tell a slot that was overwritten or
    // emptied from one that was left alone.
    SaveRestoreTest() {
        apdat.SaveGame(false);
        apdat.SaveSystem();
        game_ = Record(AppData::RSSYS_SAVE1);
    }

    static Bytes Record(int record) { return RecordStore::ReadRecord(AppData::RS_SYSTEM, record); }

    /// A game save of another school with other money, as support would hand it back.
    Bytes OtherGame() {
        // This starts from the untouched game_ on each call, so repeated calls give equal bytes
        // and a test can compare a record with a fresh OtherGame().
        Property save = AppData::ParseGameSave(game_);
        save.strs[AppData::SAVES_NAME] = "Kitamura";
        save.lngs[AppData::SAVEL_MONEY] = 123456;
        return save.ToByteArray();
    }

    Bytes WholeStore(int appliType) {
        // The error text marks this system save, so a test can tell whether it or the device's own
        // one is in place. The blobs stand in record order: system save, manual slot 1, an empty
        // manual slot 2, automatic slot 1. There is no blob for automatic slot 2.
        Property system = SaveRestore::ParseSystemSave(Record(AppData::RSSYS_SYSSAVE));
        system.strs[AppData::SYSSAVES_ERROR] = "downloaded";
        return SavePackage{
            appliType, SaveKind::ALL, {system.ToByteArray(), OtherGame(), Bytes(), OtherGame()}}
            .ToBytes();
    }

    Bytes game_;
};

TEST_F(SaveRestoreTest, PutsASingleDownloadedSaveInManualSlotOneWithItsSummary) {
    // The kind says which slot the save came from, not where it goes: a save sent from AUTO2 still
    // lands in manual slot 1 and leaves the AUTO2 record empty.
    for (const int kind : {SaveKind::MANUAL1, SaveKind::AUTO2}) {
        const Bytes package = SavePackage{2, kind, {OtherGame()}}.ToBytes();
        const SaveRestore restore = SaveRestore::Check(package, Config::APPLI_TYPE_ANDROID);
        ASSERT_EQ(restore.GetContent(), SaveRestore::Content::GAME_SAVE);
        restore.Apply(apdat, false);

        EXPECT_EQ(Record(AppData::RSSYS_SAVE1), OtherGame()) << kind;
        EXPECT_TRUE(Record(AppData::RSSYS_AUTO2).empty()) << kind;
        EXPECT_EQ(apdat.sysSave_.strs[AppData::SYSSAVES_SAVE1_NAME], "Kitamura");
        EXPECT_EQ(apdat.sysSave_.strs[AppData::SYSSAVES_SAVE1_MONEY], "123456");
        // The summary must reach the stored system save as well as the one in memory, even though
        // Apply was told not to take over a downloaded system save.
        EXPECT_EQ(
            SaveRestore::ParseSystemSave(Record(AppData::RSSYS_SYSSAVE)).strs[AppData::SYSSAVES_SAVE1_NAME],
            "Kitamura");
    }
}

TEST_F(SaveRestoreTest, RefusesADamagedDownloadBeforeWritingAnything) {
    const Bytes system = Record(AppData::RSSYS_SYSSAVE);
    const Bytes whole = WholeStore(Config::APPLI_TYPE_ANDROID);
    const Bytes single = SavePackage{2, SaveKind::MANUAL1, {OtherGame()}}.ToBytes();
    // The cases cover a blob cut short in a whole store and in a single save, a web page in place
    // of a package, well-formed packages whose blobs do not parse, and a package without blobs.
    const Bytes broken[] = {
        Bytes(whole.begin(), whole.end() - 3),
        Bytes(single.begin(), single.end() - 1),
        Ascii("<html><body>500 Internal Server Error</body></html>"),
        SavePackage{2, SaveKind::MANUAL1, {Ascii("not a save")}}.ToBytes(),
        SavePackage{2, SaveKind::ALL, {Ascii("not a system save"), OtherGame()}}.ToBytes(),
        SavePackage{2, SaveKind::MANUAL1, {}}.ToBytes(),
    };
    for (const Bytes& download : broken) {
        // Check has to find each fault by itself: it is given no apdat, and once Apply starts,
        // records are being replaced.
        EXPECT_THROW(SaveRestore::Check(download, Config::APPLI_TYPE_ANDROID), std::exception);
        EXPECT_EQ(Record(AppData::RSSYS_SAVE1), game_);
        EXPECT_EQ(Record(AppData::RSSYS_SYSSAVE), system);
    }
}

TEST_F(SaveRestoreTest, WritesAWholeStoreAndTheSystemSaveOnlyWhenAsked) {
    const Bytes system = Record(AppData::RSSYS_SYSSAVE);
    // The package is a temporary that is gone after this statement, so the result must not hold
    // views into it. A store from iOS is accepted on Android.
    const SaveRestore restore =
        SaveRestore::Check(WholeStore(Config::APPLI_TYPE_IOS), Config::APPLI_TYPE_ANDROID);
    ASSERT_EQ(restore.GetContent(), SaveRestore::Content::WHOLE_STORE);

    restore.Apply(apdat, false);
    EXPECT_EQ(Record(AppData::RSSYS_SAVE1), OtherGame());
    EXPECT_TRUE(Record(AppData::RSSYS_SAVE2).empty());
    EXPECT_EQ(Record(AppData::RSSYS_AUTO1), OtherGame());
    // The summaries follow the records even when the system save stays: the emptied slot 2 loses
    // its date and AUTO1 takes the new school's name.
    EXPECT_EQ(apdat.sysSave_.ints[AppData::SYSSAVEI_SAVE2_DATE], AppData::NO_SAVE_DATE);
    EXPECT_EQ(apdat.sysSave_.strs[AppData::SYSSAVES_AUTO1_NAME], "Kitamura");
    EXPECT_NE(SaveRestore::ParseSystemSave(Record(AppData::RSSYS_SYSSAVE)).strs[AppData::SYSSAVES_ERROR],
              "downloaded");

    // Applying the same result again is allowed, as Apply leaves it unchanged; this time the
    // downloaded system save replaces the device's.
    restore.Apply(apdat, true);
    EXPECT_EQ(SaveRestore::ParseSystemSave(Record(AppData::RSSYS_SYSSAVE)).strs[AppData::SYSSAVES_ERROR],
              "downloaded");
    // The old system save in memory must not write itself back.
    EXPECT_EQ(apdat.sysSave_.strs[AppData::SYSSAVES_ERROR], "downloaded");
}

TEST_F(SaveRestoreTest, PutsEachRecordOfAWholeStoreInItsOwnSlot) {
    const auto game = [this](const char* school) {
        Property save = AppData::ParseGameSave(game_);
        save.strs[AppData::SAVES_NAME] = school;
        return save.ToByteArray();
    };
    const Bytes system = Record(AppData::RSSYS_SYSSAVE);
    // Blob n belongs to record n, with the system save at 0. So "Minami" at index 2 goes to manual
    // slot 2 and "Higashi" at index 4 to automatic slot 2, with the gaps between them kept.
    const SaveRestore restore =
        SaveRestore::Check(SavePackage{Config::APPLI_TYPE_ANDROID,
                                       SaveKind::ALL,
                                       {system, std::nullopt, game("Minami"), Bytes(), game("Higashi")}}
                               .ToBytes(),
                           Config::APPLI_TYPE_ANDROID);
    restore.Apply(apdat, false);
    const struct {
        int record, name, date;
        const char* school;  // none: the slot is empty, whether its block is none or empty
    } slots[] = {
        {AppData::RSSYS_SAVE1, AppData::SYSSAVES_SAVE1_NAME, AppData::SYSSAVEI_SAVE1_DATE, nullptr},
        {AppData::RSSYS_SAVE2, AppData::SYSSAVES_SAVE2_NAME, AppData::SYSSAVEI_SAVE2_DATE, "Minami"},
        {AppData::RSSYS_AUTO1, AppData::SYSSAVES_AUTO1_NAME, AppData::SYSSAVEI_AUTO1_DATE, nullptr},
        {AppData::RSSYS_AUTO2, AppData::SYSSAVES_AUTO2_NAME, AppData::SYSSAVEI_AUTO2_DATE, "Higashi"}};
    for (const auto& slot : slots) {
        if (slot.school) {
            EXPECT_EQ(Record(slot.record), game(slot.school)) << slot.record;
            EXPECT_EQ(apdat.sysSave_.strs[slot.name], slot.school) << slot.record;
            EXPECT_NE(apdat.sysSave_.ints[slot.date], AppData::NO_SAVE_DATE) << slot.record;
        } else {
            // Slot 1 held the fixture's game until now, so an absent blob clears its slot rather
            // than leaving the old save there.
            EXPECT_TRUE(Record(slot.record).empty()) << slot.record;
            EXPECT_EQ(apdat.sysSave_.ints[slot.date], AppData::NO_SAVE_DATE) << slot.record;
        }
    }
    // A store of more records than the device keeps, or without its system save, is refused.
    for (const Vector<std::optional<Bytes>>& blocks :
         {Vector<std::optional<Bytes>>{system, game("A"), game("B"), game("C"), game("D"), game("E")},
          Vector<std::optional<Bytes>>{std::nullopt, game("A")}}) {
        // The first list has five games for four slots; the second has a game but no system save
        // at index 0.
        EXPECT_THROW(
            SaveRestore::Check(SavePackage{Config::APPLI_TYPE_ANDROID, SaveKind::ALL, blocks}.ToBytes(),
                               Config::APPLI_TYPE_ANDROID),
            std::exception)
            << blocks.Size();
    }
}

TEST_F(SaveRestoreTest, SortsOutWhatItCannotOrNeedNotWrite) {
    // A reply of no bytes at all means that nothing was found, and is not treated as damage.
    EXPECT_EQ(SaveRestore::Check({}, Config::APPLI_TYPE_ANDROID).GetContent(),
              SaveRestore::Content::NOT_FOUND);
    // Only the pairing counts: the same feature phone store is turned away on Android but accepted
    // on a feature phone.
    EXPECT_EQ(SaveRestore::Check(WholeStore(Config::APPLI_TYPE_FEATURE_PHONE), Config::APPLI_TYPE_ANDROID)
                  .GetContent(),
              SaveRestore::Content::INCOMPATIBLE);
    EXPECT_EQ(
        SaveRestore::Check(WholeStore(Config::APPLI_TYPE_FEATURE_PHONE), Config::APPLI_TYPE_FEATURE_PHONE)
            .GetContent(),
        SaveRestore::Content::WHOLE_STORE);
    // A well-formed package whose blobs are all absent is no error; there is simply nothing to
    // write.
    EXPECT_EQ(SaveRestore::Check(SavePackage{2, SaveKind::SCRATCH, {std::nullopt, std::nullopt}}.ToBytes(),
                                 Config::APPLI_TYPE_ANDROID)
                  .GetContent(),
              SaveRestore::Content::NOTHING);
    // A game save without the package header around it is accepted too.
    const SaveRestore bare = SaveRestore::Check(OtherGame(), Config::APPLI_TYPE_ANDROID);
    EXPECT_EQ(bare.GetContent(), SaveRestore::Content::GAME_SAVE);
}

}  // namespace online::social
