/*
 * Passes the game's online hooks on to the publisher, cloud, maker and SDK code and keeps no state
 * in the object itself. Settings live in GameDefines statics, which Start resets before its other
 * steps, Update supplies with the current game id, and the options and trouble reports are read
 * from. Service state passes through as bytes that are not looked into here, one block for the
 * system save and another for a game.
 */
#include "online/layer.h"

#include <utility>

#include "game/shell/form_manager.h"
#include "online/cloud/first_run_install.h"
#include "online/maker/service_start.h"
#include "online/publisher/debug.h"
#include "online/publisher/game_defines.h"
#include "online/publisher/starter.h"
#include "online/publisher/talking_data_ga.h"
#include "platform/engine.h"
#include "platform/publisher_sdk.h"

namespace online {

using publisher::GameDefines;

game::OnlineLayer::Options Layer::GetOptions() const {
    Options options;
    options.B_NeedCallSDKQuit = GameDefines::B_NeedCallSDKQuit;
    options.ISForShenHe = GameDefines::ISForShenHe;
    options.isOpenSite = GameDefines::isOpenSite;
    options.NoLanguageFrom = GameDefines::NoLanguageFrom;
    options.ADMOB_ENABLE = GameDefines::ADMOB_ENABLE;
    options.ADMOBHEIGHT = GameDefines::ADMOBHEIGHT;
    options.URL_SITE = GameDefines::URL_SITE;
    options.siteLabel = GameDefines::webName;
    return options;
}

void Layer::Start() {
    // The reset comes first because the launch below reads GameDefines, and a later reset could
    // undo what the other steps set there.
    GameDefines::Reset();
    publisher::Starter::CreateGlobalScript();
    platform::Engine::StartTask(cloud::TovikForVezuzu::GetInstance().FirstTimeCopyStorage());
    if (platform::PublisherSdk* sdk = platform::PublisherSdk::Current()) {
        // Without an options URL the SDK is given an empty game id; otherwise it gets GAME_ID in
        // decimal, as it stands at this call.
        const bool hasOptions = !GameDefines::URL_GetGameOptions.empty();
        sdk->Launch({.serverListHost = publisher::PublisherHosts::ServerHost(),
                     .gameId = hasOptions ? std::to_string(GameDefines::GAME_ID) : ""});
    }
}

void Layer::OnRecordStoreCreated() {
    cloud::TovikForVezuzu::IsCreateRecordStoreOK = true;
}

std::optional<game::OnlineLayer::SettingsTrouble> Layer::TakeSettingsTrouble() {
    // The unreadable mark stays for the run, since it keeps the file from being written over.
    const bool damaged = std::exchange(GameDefines::configFileWasDamaged, false);
    // The && leaves the told mark alone until the file is in fact unreadable. The first call after
    // that reports it, and later ones do not.
    const bool unreadable =
        GameDefines::configFileWasUnreadable && !std::exchange(GameDefines::configFileUnreadableTold, true);
    if (!damaged && !unreadable) return std::nullopt;
    // Unreadable wins when both marks are set. The damaged mark is already cleared by then, so the
    // two make a single report.
    return SettingsTrouble{unreadable ? SettingsTrouble::Kind::Unreadable : SettingsTrouble::Kind::Damaged,
                           GameDefines::ConfigFilePath()};
}

void Layer::Update(int gameId) {
    GameDefines::GAME_ID = gameId;
    const game::FormManager& forms = game::FormManager::GetInstance();
    // Form 0 is asked for only when a form exists; -1 stands for none.
    maker::StartServiceWhenReady(forms.GetFormsNum() > 0 ? forms.GetForm(0)->GetId() : -1);
}

void Layer::OnSystemSaveOpened(const std::optional<framework::Bytes>& serviceState) {
    maker::InitializeService(serviceState);
}

std::optional<framework::Bytes> Layer::WriteServiceState() {
    return maker::WriteServiceState();
}

void Layer::OnNewGame() {
    maker::StartGameService();
}

std::optional<framework::Bytes> Layer::WriteGameServiceState() {
    return maker::WriteGameServiceState();
}

void Layer::OnGameLoaded(const framework::Bytes& serviceState) {
    maker::LoadGameServiceState(serviceState);
}

void Layer::LogWarning(const std::string& message) {
    publisher::Debug::LogWarning(message);
}

void Layer::DoSDKCallQuit() {
    publisher::TalkingDataGA::DoSDKCallQuit();
}

}  // namespace online
