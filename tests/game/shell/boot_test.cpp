/*
 * Checks what happens from the start of the program until the game can run: opening or repairing
 * the system save, the progress ring, loading the master tables, the work queue and the
 * pictographs. The save tests share one pattern: a first OpenSystemSave writes the defaults, the
 * stored records are then damaged or removed, and a second one must report what it found. Records
 * are reached both through RecordStore and as raw bytes under the keys 0000 to 0004, where 0000 is
 * the system save.
 */
#include <gmock/gmock.h>

#include <filesystem>
#include <functional>

#include "framework/graphics/text_layout.h"
#include "framework/io/jar_inflater.h"
#include "framework/io/record_store.h"
#include "framework/text/language.h"
#include "game/shell/boot_form.h"
#include "game/shell/master_data.h"
#include "game/shell/pictographs.h"
#include "game/shell/thread_pool.h"
#include "platform/device.h"
#include "platform/preferences.h"
#include "platform/threads.h"
#include "tests/support/game/game_fixture.h"

namespace game {
namespace {

using Boot = GameTest;
using SystemSave = BootForm::SystemSave;
using platform::BytePreferences;
using testing::HasSubstr;
using testing::ThrowsMessage;

TEST_F(Boot, TheFirstStartWritesTheSystemSaveAndFourEmptySlots) {
    // Has to come before the save is opened, because that first opening writes the defaults.
    Language::language_ = Language::priorityLanguage_ = Language::ENGLISH;
    EXPECT_EQ(BootForm::OpenSystemSave(), SystemSave::Read);
    EXPECT_THAT(BytePreferences::GetKeys(),
                testing::UnorderedElementsAre("0000", "0001", "0002", "0003", "0004"));
    // A slot without a game is a key with no bytes, not a missing key.
    EXPECT_EQ(BytePreferences::Get("0004"), Bytes());
    ASSERT_TRUE(apdat.LoadSystem());
    EXPECT_EQ(apdat.sysSave_.ints[AppData::SYSSAVEI_CURRENCY], 1);
}

TEST_F(Boot, ADamagedSystemSaveIsReplacedAndStillListsTheGames) {
    BootForm::OpenSystemSave();
    apdat.Save().bins[AppData::SAVEB_GAME_USERDATA] = Bytes{1};
    RecordStore::WriteRecord(AppData::RS_SYSTEM, AppData::RSSYS_SAVE2, apdat.Save().ToByteArray());
    const auto game = BytePreferences::Get("0002");
    // A record whose checksum holds, but whose first text announces -842150451 bytes.
    Bytes negativeLength{0x0d, 0, 0, 0, 0, 0, 0, 0, 0};
    negativeLength.insert(negativeLength.end(), 24, 0xcd);
    // Two depths of damage: the first overwrites the raw bytes past the record store, the second
    // goes through the store, so the record is accepted and the fault shows only when its contents
    // are parsed.
    const struct {
        const char* damage;
        std::function<void()> store;
    } cases[] = {
        {"bytes flipped", [] { BytePreferences::Put("0000", Bytes(30, 1)); }},
        {"a block of a negative length",
         [&] { RecordStore::WriteRecord(AppData::RS_SYSTEM, AppData::RSSYS_SYSSAVE, negativeLength); }},
    };
    for (const auto& c : cases) {
        c.store();
        // Taken before the opening, which replaces the record with defaults. It is what the copy
        // set aside must equal.
        const auto damaged = BytePreferences::Get("0000");
        std::optional<std::string> kept;
        EXPECT_EQ(BootForm::OpenSystemSave(&kept), SystemSave::Damaged) << c.damage;
        EXPECT_EQ(kept, "0000.damaged") << c.damage;
        EXPECT_EQ(BytePreferences::Get("0000.damaged"), damaged)
            << c.damage << ": kept before the defaults are written";

        // The second opening finds the defaults written by the first, so the damage is reported
        // only once. The date in the next check must come from the game's own record, since the
        // system save was lost.
        EXPECT_EQ(BootForm::OpenSystemSave(), SystemSave::Read) << c.damage;
        EXPECT_EQ(apdat.sysSave_.ints[AppData::SYSSAVEI_SAVE2_DATE], 300) << c.damage;
        EXPECT_EQ(BytePreferences::Get("0002"), game) << c.damage;
        // The five usual records plus the copy set aside.
        EXPECT_EQ(BytePreferences::GetKeys().size(), 6u) << c.damage;
        // Each key is a file of its own in this folder. Removing the copy lets the next row start
        // without it.
        std::filesystem::remove(platform::Device::GetDataFolder() + "/preferences/0000.damaged");
    }
}

TEST_F(Boot, ADamagedSystemSaveThatCannotBeKeptAsideIsLeftAsItIs) {
    BootForm::OpenSystemSave();
    apdat.Save().bins[AppData::SAVEB_GAME_USERDATA] = Bytes{1};
    RecordStore::WriteRecord(AppData::RS_SYSTEM, AppData::RSSYS_SAVE1, apdat.Save().ToByteArray());
    const struct {
        const char* damage;
        Bytes stored;
    } cases[] = {{"flipped", Bytes(30, 1)}, {"emptied", Bytes()}};
    for (const auto& c : cases) {
        BytePreferences::Put("0000", c.stored);
        // A folder where the copy would go: the system refuses to read it as a file.
        std::filesystem::create_directory(platform::Device::GetDataFolder() + "/preferences/0000.damaged");
        // Starts with a value, so that the nullopt expected below proves the call cleared it.
        std::optional<std::string> kept = "unset";
        EXPECT_EQ(BootForm::OpenSystemSave(&kept), SystemSave::Damaged) << c.damage;
        EXPECT_EQ(kept, std::nullopt) << c.damage;
        // With no copy made, the stored bytes are the only ones left and must not be overwritten
        // with defaults. The dates are still filled in for this run.
        EXPECT_EQ(BytePreferences::Get("0000"), c.stored) << c.damage;
        EXPECT_EQ(apdat.sysSave_.ints[AppData::SYSSAVEI_SAVE1_DATE], 300)
            << c.damage << ": the game still lists";
        std::filesystem::remove(platform::Device::GetDataFolder() + "/preferences/0000.damaged");
        // The record was never written anew, so the store is told to forget that it was damaged
        // before the next row.
        RecordStore::OpenRecordStore(AppData::RS_SYSTEM).ForgetDamaged(AppData::RSSYS_SYSSAVE);
    }
}

TEST_F(Boot, AnEmptySystemSaveIsDamagedAndADeletedOneMissingOnlyBesideAGame) {
    BootForm::OpenSystemSave();
    const Bytes game = apdat.Save().ToByteArray();
    // A lost system save is only worth reporting when a game lies beside it. Without one, an empty
    // or absent record looks the same as a first start and simply reads as new.
    const struct {
        const char* what;
        bool gameSaved, deleted;
        SystemSave found;
    } cases[] = {{"a first start cut short", false, false, SystemSave::Read},
                 {"emptied after a save", true, false, SystemSave::Damaged},
                 {"a first start without its file", false, true, SystemSave::Read},
                 {"deleted after a save", true, true, SystemSave::Missing}};
    for (const auto& c : cases) {
        // Written in every row, so that a game from the row before does not linger. The system
        // save is written next, which makes sure there is a file to delete.
        BytePreferences::Put("0003", c.gameSaved ? game : Bytes());
        BytePreferences::Put("0000", Bytes());
        if (c.deleted) std::filesystem::remove(platform::Device::GetDataFolder() + "/preferences/0000");
        EXPECT_EQ(BootForm::OpenSystemSave(), c.found) << c.what;
        EXPECT_TRUE(apdat.LoadSystem()) << c.what;
    }
}

TEST_F(Boot, TheRingFillsInSixSteps) {
    // The steps are count * 6 / total, rounded down: 8 * 6 = 48 is below 53 and lights none, 9 * 6
    // = 54 lights one. Counts past the total stay at 6, and a total of 0 or a negative count
    // lights nothing.
    const struct {
        int count, total, lit;
    } cases[] = {{0, 53, 0},  {8, 53, 0},  {9, 53, 1}, {52, 53, 5},
                 {53, 53, 6}, {70, 53, 6}, {3, 0, 0},  {-20, 53, 0}};
    for (const auto& c : cases) EXPECT_EQ(BootForm::LitSteps(c.count, c.total), c.lit) << c.count;
}

TEST_F(Boot, AMissingTableIsNamed) {
    // This pack exists but does not hold the tables, so loading must fail with a message that
    // names the missing table.
    const JarInflater empty(RecordStore::ReadRecord(AppData::RS_RESOURCE, AppData::RSRES_TEST));
    EXPECT_THAT([&] { LoadMasterTables(apdat, empty, [] {}); },
                ThrowsMessage<std::exception>(HasSubstr("mapchip_rodovoviMatch.txt")));
}

TEST_F(Boot, ThePoolFinishesItsWorkInOrderAndThenReportsTheFirstFailure) {
    std::string done;
    ThreadPool::QueueThread([&] { done += "a"; });
    // A failing job must not stop the queue: b still runs after both failures, and only the first
    // one is reported.
    ThreadPool::QueueThread([] { throw std::runtime_error("first"); });
    ThreadPool::QueueThread([] { throw std::runtime_error("second"); });
    ThreadPool::QueueThread([&] { done += "b"; });
    // IsWork does two jobs here: it tells whether work is left, and it throws the stored failure
    // to the thread that asks. The jobs write to done by reference, so done may be read only after
    // this wait.
    const auto wait = [] {
        while (ThreadPool::IsWork()) platform::Threads::Sleep(1);
    };
    EXPECT_THAT(wait, ThrowsMessage<std::runtime_error>("first"));
    EXPECT_EQ(done, "ab");
}

TEST_F(Boot, TheShippedPacksHoldEveryPictograph) {
    LoadShippedPack(AppData::RSRES_RODOVOVI);
    LoadShippedPack(AppData::RSRES_RODOVOVI_COM);
    // Both packs must be loaded first, as the pictographs are taken from them. The keys below are
    // samples of the different kinds of name.
    RegisterPictographs(apdat);
    for (const char* key :
         {"rp00", "rp33", "pp17", "assist", "money01", "season16_03", "semester_02", "ppFace2"}) {
        EXPECT_NE(TextLayout::GetPictograph(key), nullptr) << key;
    }
}

}  // namespace
}  // namespace game
