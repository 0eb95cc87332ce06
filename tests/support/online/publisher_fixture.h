// A publisher layer started afresh over a scratch data folder, with the desktop SDK and the log captured.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "online/publisher/debug.h"
#include "online/publisher/event_manager.h"
#include "online/publisher/game_data_manager.h"
#include "online/publisher/game_defines.h"
#include "online/publisher/game_status_manager.h"
#include "online/publisher/globals.h"
#include "online/publisher/pz_receiver.h"
#include "online/publisher/starter.h"
#include "online/publisher/third_party_platform.h"
#include "platform/clock.h"
#include "platform/engine.h"
#include "platform/preferences.h"
#include "platform/publisher_sdk.h"
#include "platform/scene.h"
#include "tests/support/platform/scratch_data_folder.h"

namespace online::publisher {

class PublisherTest : public testing::Test {
protected:
    PublisherTest() {
        Debug::Reset();
        Debug::SetPlatformLog([this](PlatformLogType, const std::string& line) { log.push_back(line); });
        GameDataManager::ClearServerData();
        ForgetTheRun();
    }
    ~PublisherTest() override {
        platform::Scene::Clear();
        EventManager::Clear();
        Debug::SetPlatformLog(nullptr);
        Debug::Reset();
        Globals::Forget();
        GameStatusManager::Forget();
        platform::Activity::Install(nullptr);
    }

    /// "GlobalScripts" with its components, as the game's start-up makes it.
    void CreateGlobalScript() { Starter::CreateGlobalScript(); }
    /// One frame of the components: starts, messages from the SDK, updates.
    void Frame() {
        platform::Scene::Update();
        platform::Scene::LateUpdate();
    }
    PZReceiver& Receiver() { return *Globals::Instance().MPZReceiver; }
    TovikPlayerData& Actor() { return *Globals::Instance().MGameDataManager->MActorData; }

    /// Whether a logged line contains the text.
    bool Logged(const std::string& text) const {
        for (const auto& line : log) {
            if (line.find(text) != std::string::npos) return true;
        }
        return false;
    }
    std::vector<std::string> SdkEvents() const {
        std::vector<std::string> events;
        for (const auto& call : sdk->GetCalls("_PZ_Event")) events.push_back(call.Text());
        return events;
    }

    /// The layer as the next start of the program finds it: only the data folder stays.
    void Restart() {
        ForgetTheRun();
        CreateGlobalScript();
    }
    /// Everything a run keeps in memory, the desktop SDK included.
    void ForgetTheRun() {
        platform::Scene::Clear();
        EventManager::Clear();
        Globals::Forget();
        GameStatusManager::Forget();
        GameDefines::Reset();
        ThirdPartyPlatform::Reset();
        PZReceiver::is_Event_open_game = false;
        platform::Activity::Install(std::make_unique<platform::PublisherSdk>());
        sdk = platform::PublisherSdk::Current();
    }
    std::string Preference(const char* key) const { return platform::Preferences::GetString(key); }

    platform::ScratchDataFolder folder;
    std::vector<std::string> log;
    platform::PublisherSdk* sdk = nullptr;
};

/// The frame loop without a display, on the virtual clock: 50 ms a frame, and workers finish within their
/// frame. The scene, the posted SDK callbacks and the per-frame tasks all run in each frame.
class EngineFrames {
public:
    EngineFrames() {
        platform::Clock::UseVirtual(1);
        platform::Engine::Open({.display = platform::Display::None, .sound = false});
        platform::Engine::Start(application_);
    }
    ~EngineFrames() {
        platform::Engine::Stop();
        platform::Engine::Close();
    }
    EngineFrames(const EngineFrames&) = delete;
    EngineFrames& operator=(const EngineFrames&) = delete;

    void Run(int frames) {
        for (int i = 0; i < frames; ++i) platform::Engine::Step();
    }

private:
    platform::Application application_;
};

}  // namespace online::publisher
