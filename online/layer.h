#pragma once

// The game's online layer: the publisher's start-up object, its SDK and the options they switch.

#include "game/shell/online_layer.h"

namespace online {

class Layer : public game::OnlineLayer {
public:
    Options GetOptions() const override;
    /// Builds "GlobalScripts"; with a server host set, the SDK logs the player in.
    void Start() override;
    void Update(int gameId) override;
    void OnRecordStoreCreated() override;
    std::optional<SettingsTrouble> TakeSettingsTrouble() override;
    void OnSystemSaveOpened(const std::optional<framework::Bytes>& serviceState) override;
    std::optional<framework::Bytes> WriteServiceState() override;
    void OnNewGame() override;
    std::optional<framework::Bytes> WriteGameServiceState() override;
    void OnGameLoaded(const framework::Bytes& serviceState) override;
    void LogWarning(const std::string& message) override;
    void DoSDKCallQuit() override;
    /// The support screen that sends a save or fetches one by inquiry code (online/social/support_entry.cpp).
    void PushSaveTransferForm() override;
    // The store's screens; see online/store/store_screens.cpp.
    void PushBillingItemForm(int itemId) override;
    bool DrawAdRemovalButton(framework::Graphics& g, int x, int y, int w, int h) override;
    void DrawLanguageButton(framework::Graphics& g, std::function<void()> onChanged, int anchor) override;
    bool OnLanguageButtonTouch(const framework::TouchEvent& e) override;
};

}  // namespace online
