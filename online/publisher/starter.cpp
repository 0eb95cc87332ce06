/*
 * Builds the global scene object and carries the game from its first frame to its exit. Awake
 * binds the hub, and Start then loads the settings, initializes the hub and the status machine,
 * enters the login state and fixes the server. After that, Update drives the status machine, while
 * the pause and focus handlers measure time away through the shared stamp `lt` and pass it on as
 * events.
 */
#include "online/publisher/starter.h"

#include "online/cloud/oss_manager.h"
#include "online/cloud/resources/resource_mgr.h"
#include "online/cloud/resources/www_loader_mgr.h"
#include "online/maker/my_notify.h"
#include "online/net/gs_net_manager.h"
#include "online/publisher/data_table_manager.h"
#include "online/publisher/game_data_manager.h"
#include "online/publisher/game_defines.h"
#include "online/publisher/game_status_manager.h"
#include "online/publisher/globals.h"
#include "online/publisher/help_util.h"
#include "online/publisher/pz_receiver.h"
#include "online/publisher/talking_data_ga.h"
#include "online/publisher/third_party_platform.h"
#include "platform/clock.h"
#include "platform/engine.h"
#include "platform/input.h"

namespace online::publisher {
namespace {

constexpr int STARTER_FRAME_RATE = 30;
constexpr const char* FIRST_GAME_SERVER = "1";

}  // namespace

void Starter::CreateGlobalScript() {
    platform::SceneObject& global = platform::SceneObject::Create(GLOBAL_SCRIPTS);
    // The order is the order of their creation steps; the start-up object's, last, binds the others.
    global.AddComponent<net::GSNetManager>();
    global.AddComponent<GameDataManager>();
    global.AddComponent<DataTableManager>();
    global.AddComponent<cloud::WwwLoaderMgr>();
    global.AddComponent<PZReceiver>();
    global.AddComponent<cloud::ResourceMgr>();
    global.AddComponent<cloud::OssManager>();
    global.AddComponent<Starter>();
    // The hub's pointer to the table manager is used here, so this has to follow the adding of
    // Starter, whose Awake binds the hub.
    Globals::Instance().MDataTableManager->GetConfig<changegaoji>();
}

void Starter::Awake() {
    publisher.NotifyMonoAwake();
    maker::NotificationSDK::CleanNotification();
    GetSceneObject().KeepAlive();
    platform::Engine::SetTargetFrameRate(STARTER_FRAME_RATE);
    ThirdPartyPlatform::System = "Android";
    ThirdPartyPlatform::isSDKSetAdressOK = false;
    Globals::Instance().Bind();
    GameSystemInfo::CollectSystemInfo();
}

void Starter::Start() {
    publisher.NotifyMonoStart();
    // The settings are read before ChooseServer runs, because ChooseServer sets the server values
    // over whatever was read and writes the file again.
    GameDefines::ReadConfigFile();
    Globals::Instance().Initialize();
    GameStatusManager& status = GameStatusManager::Instance();
    status.Initialize();
    status.SetGameState(GAME_STATE_LOGIN);
    ChooseServer();
    if (GameSystemInfo::IsAndroidBuild()) {
        // TalkingDataGA::PZ_Event sends nothing until this is true.
        ThirdPartyPlatform::useSDKLogin = true;
        TalkingDataGA::AskIfUseSDKLogin();
        GameDefines::sdkHasTellUseMScript = false;
    }
}

void Starter::ChooseServer() {
    const std::string host = PublisherHosts::ServerHost();
    ThirdPartyPlatform::CurServerID = FIRST_GAME_SERVER;
    ThirdPartyPlatform::CurServerName = "";
    ThirdPartyPlatform::Port = SERVER_PORT;
    ThirdPartyPlatform::LoginAdress = host;
    ThirdPartyPlatform::GameServerAdress = host;
    GameDefines::UpgradUrlBase = host;
    GameDefines::Setting_GameServerID = FIRST_GAME_SERVER;
    // The actor's copy of the server is set only if the data manager is bound; ServerId in the pay
    // code reads its id from there.
    if (GameDataManager* store = Globals::Instance().MGameDataManager) {
        store->MActorData->PresentServerPort = SERVER_PORT;
        store->MActorData->PresentServerName = "";
        store->MActorData->PresentServerID = FIRST_GAME_SERVER;
    }
    GameDefines::WriteConfigFile();
}

void Starter::Update() {
    if (platform::Input::GetKey(platform::KeyCode::Escape)) TalkingDataGA::PZ_OnBackButton();
    GameStatusManager::Instance().Update();
}

void Starter::OnApplicationPause(bool paused) {
    publisher.NotifyMonoPause(paused, 0);
    if (paused) {
        maker::NotificationSDK::NofificationGameCloseMessage();
        _lastPauseTime = RealtimeSinceStartup();
        // Losing focus stamps the same field, so the next gain of focus measures from whichever of
        // the two came last.
        lt = platform::Clock::NowMillis();
        return;
    }
    maker::NotificationSDK::NofificationGameOpenMessage();
    const float pausedAt = std::exchange(_lastPauseTime, 0.0f);
    // A pause at 100 s and a resume at 750 s make 650, above 600, so a restart is asked for; a
    // resume at 700 s makes exactly 600 and does not ask.
    if (RealtimeSinceStartup() - pausedAt > RESTART_AFTER_PAUSE_SECONDS)
        Globals::Instance().Is_NextFlagRestart(true);
}

void Starter::OnApplicationFocus(bool focused) {
    int64_t timeSpan = 0;
    if (focused) {
        // The stamp comes from the wall clock, which can be set back while the game is away; a
        // negative span is reported as 0.
        timeSpan = std::max<int64_t>(HelpUtil::GetTimeSpan(lt), 0);
        Debug::Log("OnApplicationFocus timeSpan ", timeSpan);
    } else {
        lt = platform::Clock::NowMillis();
    }
    publisher.NotifyMonoFocus(focused, timeSpan);
}

void Starter::OnApplicationQuit() {
    publisher.NotifyMonoQuit();
    Globals::Instance().QuitGame();
    ThirdPartyPlatform::CloseSDK();
}

}  // namespace online::publisher
