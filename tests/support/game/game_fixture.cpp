#include "tests/support/game/game_fixture.h"

#include <algorithm>

#include "framework/base/j_string.h"
#include "framework/base/string_util.h"
#include "framework/io/jar_inflater.h"
#include "framework/io/record_store.h"
#include "framework/io/resource_manager.h"
#include "framework/text/language.h"
#include "game/match/game_manager.h"
#include "game/shell/boot_form.h"
#include "game/shell/form_manager.h"
#include "game/shell/master_data.h"
#include "game/shell/my_config.h"
#include "game/state/club/user_data.h"
#include "game/state/facilities/tenant_data.h"
#include "game/subwindow/core/sub_form.h"
#include "game/ui/game_view.h"
#include "game/ui/rodovovi_form.h"
#include "game/world/game_camera.h"
#include "game/world/game_util.h"
#include "game/world/route_search.h"
#include "game/world/school/school_manager.h"
#include "platform/clock.h"
#include "platform/device.h"
#include "tests/support/framework/idle_application.h"

namespace game {

GameTest::GameTest() : apdat(AppData::CreateBare()) {
    platform::Clock::UseVirtual(1);
    // Chance runs from the start of the clock, whatever an earlier test drew.
    GameUtil::ForgetRandom();
    platform::Device::SetLocale({"ja", "JP"});
    // The language of that locale, with none of the tables an earlier test installed. The device's locale is
    // read once a process, so an earlier test's could otherwise decide it.
    Language::language_ = Language::JAPANESE;
    Language::priorityLanguage_ = Language::UNDECIDED;
    Language::langPackLoaded_ = false;
    Language::ClearTextTable();
    Language::ClearSoftLabelTable();
    Config::Create<MyConfig>();
    application_ = std::make_shared<IdleApplication>();
    AppData::InitStorage();
    AppData::Setting();
    apdat.InitSystemSaveData();
    apdat.save_ = AppData::DefaultGameSave();
    // The club outlives a test; each test starts with a fresh one, as in a process of its own.
    UserData::GetInstance().Init();
    // So do the managers of the match, the school and its routes, which hold on to the AppData.
    GameManager::GetInstance().Init();
    SchoolManager::GetInstance().Init();
    RouteSearch::GetInstance().Init();
    // Links into the tables of an earlier test are gone: with empty tables they lead nowhere.
    LinkMasterTables();
    // No effect of an earlier test is still running.
    apdat.RemoveEffect();
    AppData::effect_scale_.Clear();
    // Build mode starts with nothing chosen, held or half laid, as when the game starts.
    TenantData::tenantBuildId = 0;
    TenantData::tenantBuildMode = TenantData::TBMODE_B_TENANT;
    TenantData::tenantBuildInversion = 0;
    TenantData::firstSelectAddress = {};
    TenantData::tbmode_helpMsg.clear();
    // Windows find this AppData, and the choices of an earlier new game are gone.
    SubForm::Setting();
    // No screen of an earlier test is left on the stack.
    FormManager::GetInstance().formStack_.Clear();
    // The view is made once a process, with the scale of the screen of its time: it takes this test's, as
    // a view made now would, and none of the size, place or mark that an earlier test gave it.
    GameView& view = GameView::GetInstance();
    view.SetScaleRatio(application_->GetScaleRatio());
    view.SetSize(0, 0);
    view.SetLocation(0, 0);
    GameView::ClearMarker();
}

Vector<std::string> GameTest::ShippedLines(const char* entry) {
    const JarInflater archive(RecordStore::ReadRecord(AppData::RS_RESOURCE, AppData::RSRES_XLS));
    return StringUtil::Split(JString::New(Require(archive.GetData(entry))), "\n", false);
}

void GameTest::LoadShippedTables() {
    LoadMasterTables(apdat, JarInflater(RecordStore::ReadRecord(AppData::RS_RESOURCE, AppData::RSRES_XLS)),
                     [] {});
    LinkMasterTables();
    apdat.eventNum_ = Vector<int>::Filled(apdat.eventData_.Size());
}

void GameTest::StartShippedGame(int slot) {
    LoadShippedTables();
    apdat.camera = &GameCamera::GetInstance();
    apdat.frmRodovovi_ = std::make_shared<RodovoviForm>();
    BootForm::Setting();
    FormManager::GetInstance().Push(apdat.frmRodovovi_);
    apdat.NewGame(slot, "Hilltop");
}

void GameTest::LoadFigurePacks() {
    for (const int pack :
         {AppData::RSRES_COM, AppData::RSRES_RODOVOVI, AppData::RSRES_RODOVOVI_COM,
          AppData::RSRES_RODOVOVI_BODY, AppData::RSRES_RODOVOVI_HEAD, AppData::RSRES_RODOVOVI_HUMAN_BODY}) {
        LoadShippedPack(pack);
    }
}

void GameTest::LoadShippedPack(int rsId) {
    auto pack = std::make_unique<ResourceManager>();
    pack->Load(RecordStore::ReadRecord(AppData::RS_RESOURCE, rsId));
    apdat.SetResourceManager(rsId, std::move(pack));
}

void GameTest::SetDate(int year, int month, int week) {
    apdat.Save().ints[AppData::SAVEI_YEAR] = year;
    apdat.Save().ints[AppData::SAVEI_MONTH] = month;
    apdat.Save().ints[AppData::SAVEI_WEEK] = week;
}

void GameTest::SetNextDraws(std::initializer_list<Draw> draws) {
    const auto restart = [](uint32_t seed) {
        platform::Clock::UseVirtual(seed);
        GameUtil::ForgetRandom();
    };
    for (uint32_t seed = 1; seed < 10'000'000; ++seed) {
        restart(seed);
        const auto drawn = [](const Draw& draw) {
            const int value = GameUtil::Random(draw.bound);
            return value >= draw.least && value <= draw.most;
        };
        if (std::ranges::all_of(draws, drawn)) {
            restart(seed);
            return;
        }
    }
    ADD_FAILURE() << "no moment of the clock gives these draws";
}

}  // namespace game
