/*
 * Checks that loading a stored game that is empty, cut short, of another kind or wrongly dated
 * throws and leaves the stored system save as it was, and that a price of zero can be paid even
 * with negative money.
 */
#include "framework/io/record_store.h"
#include "platform/preferences.h"
#include "tests/support/game/game_fixture.h"

namespace game {
namespace {

using GameSave = GameTest;
using platform::BytePreferences;

TEST_F(GameSave, ARecordThatIsNoGameFailsToLoadAndChangesNothingStored) {
    apdat.SaveSystem();
    const auto systemSave = BytePreferences::Get("0000");
    Property game = AppData::DefaultGameSave();
    game.bins[AppData::SAVEB_GAME_USERDATA] = Bytes{1};
    const Bytes whole = game.ToByteArray();
    // Months count from 0, so 12 is one past December. The bytes in whole were taken before this,
    // so the truncated case carries no bad date.
    game.ints[AppData::SAVEI_MONTH] = 12;

    const struct {
        const char* what;
        Bytes record;
    } cases[] = {{"empty", {}},
                 {"truncated", Bytes(whole.begin(), whole.end() - 9)},
                 {"another kind of record", apdat.sysSave_.ToByteArray()},
                 {"an impossible date", game.ToByteArray()}};
    for (const auto& c : cases) {
        RecordStore::WriteRecord(AppData::RS_SYSTEM, AppData::RSSYS_SAVE2, c.record);
        EXPECT_THROW(apdat.LoadGame(1, false), std::runtime_error) << c.what;
        EXPECT_EQ(BytePreferences::Get("0000"), systemSave) << c.what;
    }
}

TEST_F(GameSave, WhatIsFreeIsAffordableEvenInDebt) {
    EXPECT_TRUE(apdat.ChPayMoney(7000));
    EXPECT_FALSE(apdat.ChPayMoney(7001));
    Money() = -1;
    EXPECT_TRUE(apdat.ChPayMoney(0));
}

}  // namespace
}  // namespace game
