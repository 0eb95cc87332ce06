// Free tickets earned on an outside offer wall: the component that keeps the balance in the preference
// "_Tapjoy" and the state of the last offer display, and the earned-ticket and offer-wall screens. Nothing
// here talks to the offer-wall service, so every request to show offers fails at once.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "game/shell/my_form_base.h"

namespace framework {
class ResourceManager;
}

namespace legacy::screens {

/// A placement handle of the service; none is ever made.
class TJPlacement {};

class Tapjoy {
public:
    static constexpr const char* PREFS_KEY = "_Tapjoy";
    enum class OfferState { None = 0, Start = 1, Failed = 2, Disp = 3 };

    Tapjoy(std::string key, std::optional<std::string> offerwallName, bool log);
    Tapjoy(std::string key, std::optional<std::string> offerwallName, std::optional<std::string> movieName,
           bool log);
    virtual ~Tapjoy();
    Tapjoy(const Tapjoy&) = delete;
    Tapjoy& operator=(const Tapjoy&) = delete;

    static Tapjoy* GetInstance() { return instance_; }

    void Print(const std::string& s) const;
    /// Reads the balance once per process.
    void Init();
    void Quit();
    virtual void CallBalance();
    bool ShowMovie();
    bool ShowOffers();
    OfferState GetOfferState() const { return offerState_; }
    int GetBalance() const { return balance_; }
    /// Each change is stored at once.
    void AddBalance(int add);
    /// Never below 0.
    void SubBalance(int sub);
    bool MovieOnly() const { return movieOnly_; }
    const std::string& Key() const { return key_; }

private:
    void StoreBalance();

    static inline Tapjoy* instance_ = nullptr;
    std::string key_;
    std::optional<std::string> offerwallName_;
    std::optional<std::string> movieName_;
    std::unique_ptr<TJPlacement> offerwallPlacement_;
    std::unique_ptr<TJPlacement> moviePlacement_;
    bool contentIsReadyForPlacement_ = false;
    bool initialize_ = false;
    bool backupMute_ = false;
    int balance_ = 0;
    bool movieOnly_ = false;
    bool log_ = false;
    OfferState offerState_ = OfferState::None;
};

class MyTapjoy : public Tapjoy {
public:
    /// The preference that holds the service's application key; empty unless the product sets it.
    static constexpr const char* SDK_KEY_SETTING = "TAPJOY_SDK_KEY";
    static constexpr const char* OFFEREALL_NAME = "GetFreeTicket";

    MyTapjoy();
    /// Made on first use, and again when another component has taken its place.
    static MyTapjoy& GetInstance();

private:
    static inline std::unique_ptr<MyTapjoy> own_;
};

class TapjoyForm : public game::MyFormBase {
public:
    static constexpr int FORMID_TAPJOY = 907;
    static constexpr int TYPE_GET_TAP_JOY = 0;
    static constexpr int TYPE_OFFERWALL = 1;
    static constexpr int MAKET_ITEM_GET_END_FRAME = 25;
    static constexpr int MAKET_ITEM_GET_END_FRAME2 = 50;
    static constexpr int RESBILLING_OWNER_L = 0;
    static constexpr int RESBILLING_OWNER_R = 1;
    static constexpr int RESBILLING_TICKET = 2;
    static constexpr int RESBILLING_TALK_ASSIST00R = 3;
    static constexpr int RESBILLING_TALK_ASSIST01R = 4;
    static constexpr int RESBILLING_FOUNDATION = 5;
    static constexpr int RESBILLING_JUMP_ASSIST00 = 6;
    static constexpr int RESBILLING_JUMP_ASSIST01 = 7;
    static constexpr int RESBILLING_GET = 8;
    static constexpr int RESBILLING_EFFECT00 = 9;

    explicit TapjoyForm(int type);

    bool Init() override;
    /// A small window with what the screen is about; decide or back closes it.
    bool Update() override;
    void Draw(framework::Graphics& g) override;
    bool Finish() override;
    bool CheckMainWindow() override { return false; }
    std::string ToString() const override { return "TapjoyForm"; }

    /// Opens the earned-ticket screen when there is a balance and none is open yet.
    static bool AcquireBalance();
    static void ShowOfferwall();
    static bool IsPackLoaded() { return resBilling_ != nullptr; }

    int type_ = TYPE_GET_TAP_JOY;
    MyTapjoy* tapjoy_ = nullptr;
    int balance_ = 0;
    int frame_ = 0;

private:
    static bool IsOpen(int type);
    static inline std::shared_ptr<framework::ResourceManager> resBilling_;
};

}  // namespace legacy::screens
