#include <gtest/gtest.h>

#include "online/publisher/data_table_manager.h"
#include "platform/clock.h"
#include "platform/input.h"
#include "platform/preferences.h"
#include "tests/support/online/publisher_fixture.h"

namespace online::publisher {
namespace {

using StartUp = PublisherTest;

TEST_F(StartUp, BindsEveryComponentAfterAnnouncingItsAwakening) {
    bool boundAtAwake = true;
    const auto awake = EventManager::Subscribe("MonoEvent:MonoAwake");
    awake->Handler([&](const EventArguments&) { boundAtAwake = Globals::Instance().MStarter != nullptr; });
    CreateGlobalScript();
    const Globals& hub = Globals::Instance();
    EXPECT_FALSE(boundAtAwake);
    EXPECT_NE(hub.MGameDataManager, nullptr);
    EXPECT_NE(hub.MDataTableManager, nullptr);
    EXPECT_NE(hub.MPZReceiver, nullptr);
    EXPECT_NE(hub.MStarter, nullptr);
    EXPECT_TRUE(platform::SceneObject::Find(GLOBAL_SCRIPTS)->IsKeptAlive());
    EXPECT_EQ(ThirdPartyPlatform::System, "Android");
}

TEST_F(StartUp, TheFirstFrameLogsInOnTheBuildsOwnServer) {
    platform::Preferences::SetString(PublisherHosts::SERVER_HOST, "127.0.0.1");
    CreateGlobalScript();
    Frame();
    EXPECT_EQ(GameStatusManager::Instance().GetGameState(), GAME_STATE_LOGIN);
    EXPECT_EQ(ThirdPartyPlatform::LoginAdress, "127.0.0.1");
    EXPECT_EQ(ThirdPartyPlatform::Port, 10007);
    EXPECT_EQ(Actor().PresentServerID, "1");
    EXPECT_EQ(GameDefines::Setting_GameServerID, "1");
    EXPECT_TRUE(ThirdPartyPlatform::useSDKLogin);
    EXPECT_EQ(sdk->GetCalls("_PZ_UseSDKLogin").size(), 1u);
}

TEST_F(StartUp, EachFrameWithTheBackKeyHeldTellsTheSdk) {
    CreateGlobalScript();
    Frame();
    platform::Input::InjectKey(platform::KeyCode::Escape, true);
    platform::Input::Sample(0.05f);
    for (int frame = 0; frame < 3; ++frame) Frame();
    platform::Input::InjectKey(platform::KeyCode::Escape, false);
    platform::Input::Sample(0.05f);
    Frame();
    EXPECT_EQ(sdk->GetCalls("_OnBackButton").size(), 3u);
}

TEST_F(StartUp, OnlyAPauseOfOverTenMinutesAsksForARestart) {
    CreateGlobalScript();
    Frame();
    platform::Clock::UseVirtual(1);
    std::vector<bool> pauses;
    const auto pause = EventManager::Subscribe("MonoEvent:MonoPause");
    pause->Handler([&](const EventArguments& a) {
        pauses.push_back(std::any_cast<bool>(a[0]));
        EXPECT_EQ(std::any_cast<int64_t>(a[1]), 0);
    });
    for (const auto& [seconds, restart] : {std::pair{600, false}, std::pair{601, true}}) {
        Globals::Instance().Is_NextFlagRestart(false);
        platform::Scene::Pause(true);
        platform::Clock::Advance(seconds * 1000LL);
        platform::Scene::Pause(false);
        EXPECT_EQ(Globals::Instance().Is_NextFlagRestart(), restart) << seconds;
    }
    EXPECT_EQ(pauses, (std::vector<bool>{true, false, true, false}));
}

TEST_F(StartUp, FocusCarriesTheTimeAway) {
    CreateGlobalScript();
    Frame();
    platform::Clock::UseVirtual(1);
    std::vector<int64_t> spans;
    const auto focus = EventManager::Subscribe("MonoEvent:MonoFocus");
    focus->Handler([&](const EventArguments& a) { spans.push_back(std::any_cast<int64_t>(a[1])); });
    platform::Scene::Focus(false);
    platform::Clock::Advance(2500);
    platform::Scene::Focus(true);
    EXPECT_EQ(spans, (std::vector<int64_t>{0, 2500}));
}

}  // namespace
}  // namespace online::publisher
