// The game's only way to the publisher's services, the store and the service screens. This class
// is what the game does offline; the online library derives from it and the program plugs that in.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "framework/base/bytes.h"
#include "game/forward.h"

namespace game {

class OnlineLayer {
public:
    /// What the publisher's servers and SDK can switch.
    struct Options {
        bool B_NeedCallSDKQuit = false;  ///< The SDK shows its own quit dialog.
        bool ISForShenHe = false;        ///< A build under store review.
        bool isOpenSite = false;
        bool NoLanguageFrom = true;  ///< Hides the title's language button.
        bool ADMOB_ENABLE = false;
        int ADMOBHEIGHT = 150;
        std::string URL_SITE;
        /// The caption of the title's site key; empty keeps the game's own.
        std::string siteLabel;
    };

    virtual ~OnlineLayer() = default;

    static OnlineLayer& GetInstance();
    /// Call before the application starts. Null goes back to playing offline.
    static void PlugIn(std::unique_ptr<OnlineLayer> layer);

    virtual Options GetOptions() const { return {}; }

    /// Once, when the application is created: starts the components and the first-run install.
    virtual void Start() {}
    /// Once a frame, with the product id.
    virtual void Update(int /*gameId*/) {}
    virtual void OnRecordStoreCreated() {}
    /// What the start found wrong with the publisher's settings file, once: the file and whether it was
    /// damaged (defaults took its place) or could not be read at all (defaults stand in, and the file is left
    /// as it is).
    struct SettingsTrouble {
        enum class Kind { Damaged, Unreadable } kind;
        std::string file;
    };
    virtual std::optional<SettingsTrouble> TakeSettingsTrouble() { return std::nullopt; }
    /// Once the system save is open, before anything saves, with the maker-service state that it kept.
    virtual void OnSystemSaveOpened(const std::optional<Bytes>& /*serviceState*/) {}
    /// The maker-service object's state for the system save; nothing keeps what is stored. Any thread.
    virtual std::optional<Bytes> WriteServiceState() { return std::nullopt; }
    /// Once a new game's club exists: the maker-service object prepares its part of the game.
    virtual void OnNewGame() {}
    /// The maker-service object's part of the game in play, for its save; nothing keeps what is stored.
    virtual std::optional<Bytes> WriteGameServiceState() { return std::nullopt; }
    /// After a game is loaded, with what its save kept of the maker-service object (empty in older saves).
    virtual void OnGameLoaded(const Bytes& /*serviceState*/) {}
    virtual void LogWarning(const std::string& /*message*/) {}
    /// Hands the quit to the SDK, which ends the application once the player has confirmed.
    virtual void DoSDKCallQuit() {}

    // Screens. Offline there are none, and nothing is pushed.
    virtual void PushSaveTransferForm() {}
    virtual void PushBillingItemForm(int /*itemId*/) {}
    /// Draws the ad-removal button into the box while the store still sells ad removal; true when drawn.
    virtual bool DrawAdRemovalButton(Graphics& /*g*/, int /*x*/, int /*y*/, int /*w*/, int /*h*/) {
        return false;
    }
    virtual void DrawLanguageButton(Graphics& /*g*/, std::function<void()> /*onChanged*/, int /*anchor*/) {}
    /// False when the touch was the button's.
    virtual bool OnLanguageButtonTouch(const TouchEvent& /*e*/) { return true; }
};

}  // namespace game
