// Saving, loading and scripts, in a game made from the shipped tables and map.
#include "framework/io/record_store.h"
#include "game/shell/boot_form.h"
#include "game/shell/form_manager.h"
#include "game/shell/master_rows.h"
#include "game/state/club/user_data.h"
#include "game/subwindow/core/sub_form.h"
#include "game/ui/rodovovi_form.h"
#include "game/world/game_camera.h"
#include "game/world/map_main.h"
#include "platform/preferences.h"
#include "tests/support/game/game_fixture.h"

namespace game {
namespace {

using platform::BytePreferences;

class WholeGame : public GameTest {
protected:
    static constexpr int SLOT = 1;

    WholeGame() {
        LoadShippedTables();
        apdat.camera = &GameCamera::GetInstance();
        apdat.frmRodovovi_ = std::make_shared<RodovoviForm>();
        BootForm::Setting();
        FormManager::GetInstance().Push(apdat.frmRodovovi_);
        apdat.NewGame(SLOT, "Hilltop");
    }
};

TEST_F(WholeGame, LoadingRestoresWhatWasSaved) {
    SetDate(2, 7, 1);
    MapMain::Update_seasonMapchip();
    Money() = -250;
    apdat.eventNum_[AppData::EVENT_JOINCLUB] = 3;
    apdat.delayEvents_ = {DelayEvent(0, 1, 40, -1, 0, -1, 0, "text", {7})};
    apdat.SaveGame(false);
    const Property saved = apdat.Save();
    for (const bool isAuto : {false, true}) {
        EXPECT_EQ(apdat.sysSave_.ints[AppData::PlaceOf(SLOT, isAuto).date], 20701);
    }

    apdat.NewGame(0, "Another");
    apdat.LoadGame(SLOT, true);
    apdat.SaveGame(true);

    EXPECT_EQ(AppData::currentSaveSlot_, SLOT);
    EXPECT_EQ(Money(), -250);
    EXPECT_EQ(apdat.eventNum_[AppData::EVENT_JOINCLUB], 3);
    EXPECT_EQ(apdat.Save().ints, saved.ints);
    for (int block = 0; block < AppData::SAVEB_END; ++block) {
        EXPECT_TRUE(apdat.Save().bins[block] == saved.bins[block]) << "block " << block;
    }
}

TEST_F(WholeGame, ASaveMadeWithATableOfAnotherSizeIsRefused) {
    apdat.SaveGame(true);
    const Property good = apdat.Save();
    const auto systemSave = BytePreferences::Get("0000");
    const int rowSize =
        static_cast<int>(good.bins[AppData::SAVEB_DATA_ITEMDATA]->size()) / apdat.itemData_.Size();

    for (const int extraRows : {-1, 1}) {
        Property other = good;
        Bytes& items = *other.bins[AppData::SAVEB_DATA_ITEMDATA];
        items.resize(items.size() + extraRows * rowSize);
        RecordStore::WriteRecord(AppData::RS_SYSTEM, AppData::RSSYS_SAVE1, other.ToByteArray());
        EXPECT_ANY_THROW(apdat.LoadGame(0, false)) << extraRows;
        EXPECT_EQ(BytePreferences::Get("0000"), systemSave);
    }
}

TEST_F(WholeGame, TheMoneyRecordStandsStillAfterTheEnding) {
    apdat.AddMoney(5000, UserData::RECORD_ID_ELSE);
    apdat.Save().ints[AppData::SAVEI_ENDING] = 1;
    EXPECT_EQ(apdat.AddMoney(1, UserData::RECORD_ID_ELSE), 12001);
    EXPECT_EQ(apdat.GetMoneyHighScore(), 12000);
    EXPECT_EQ(apdat.sysSave_.strs[AppData::SYSSAVES_MONEY_HIGHSCORE_NAME], "Hilltop");
}

TEST_F(WholeGame, EveryShippedEventCanBeTestedAndRunToItsEnd) {
    for (int id = 0; id < apdat.eventData_.Size(); ++id) {
        const EventData* event = apdat.eventData_.Find(id);
        if (!event) continue;
        SCOPED_TRACE(event->name_);
        for (const ScriptLine& term : event->termsScript_) EXPECT_NO_THROW(apdat.CheckTermScript(term));
        for (const ScriptLine& command : event->execsScript_) {
            EXPECT_NO_THROW(apdat.ExecuteScript(command, true, "text", {1, 1, 1, 1}));
        }
    }
}

}  // namespace
}  // namespace game
