/*
 * Keeps a ticket balance in a preference and shows either that balance or a notice that there are
 * no offers in a small window. AcquireBalance and ShowOfferwall push a form unless one of the same
 * type is already open, and the form's Init then fetches the shared component, copies the balance
 * and loads the picture pack for the earned-ticket type. Components register themselves in a
 * static pointer when constructed. Tapjoy::Init has to run before the balance reflects the
 * preference; until then it starts from 0.
 */
#include "game/legacy/screens/free_tickets.h"

#include "framework/app/canvas.h"
#include "framework/base/exceptions.h"
#include "framework/base/log.h"
#include "framework/graphics/graphics.h"
#include "framework/io/resource_manager.h"
#include "framework/io/storage.h"
#include "game/shell/app_data.h"
#include "game/shell/form_manager.h"
#include "platform/preferences.h"

namespace legacy::screens {
namespace {

constexpr int WINDOW_WIDTH = 200;
constexpr int WINDOW_HEIGHT = 80;
constexpr int SIDE_SPACE = 8;
constexpr int TOP_SPACE = 24;
constexpr int BOTTOM_SPACE = 8;
constexpr int INK = 0xFF1E1E1E;
constexpr int ASSET_MEDIA = 3;

std::string OrNull(const std::optional<std::string>& text) {
    return text.value_or("null");
}

}  // namespace

Tapjoy::Tapjoy(std::string key, std::optional<std::string> offerwallName, bool log)
    : Tapjoy(std::move(key), std::move(offerwallName), std::nullopt, log) {}

Tapjoy::Tapjoy(std::string key, std::optional<std::string> offerwallName,
               std::optional<std::string> movieName, bool log)
    : key_(std::move(key)),
      offerwallName_(std::move(offerwallName)),
      movieName_(std::move(movieName)),
      log_(log) {
    // The newest component takes over as the instance; an earlier one lives on but is no longer
    // found through GetInstance.
    instance_ = this;
    // Tests whether the names are present, not what they contain: an empty offer-wall name still
    // counts as one.
    movieOnly_ = !offerwallName_ && movieName_;
    Print("[Tapjoy] Create(" + OrNull(offerwallName_) + "," + OrNull(movieName_) +
          ")    movieOnly_:" + (movieOnly_ ? "True" : "False"));
}

Tapjoy::~Tapjoy() {
    // Only the current instance clears the pointer. When own_ is replaced, the new object has
    // registered before the old one is destroyed, and the old one must not wipe that out.
    if (instance_ == this) instance_ = nullptr;
}

void Tapjoy::Print(const std::string& s) const {
    if (log_) framework::Log::Info(s);
}

// Has to come before AddBalance and SubBalance, which write balance_ straight back: with 5 saved,
// AddBalance(2) without this call would store 2. Later calls return at once.
void Tapjoy::Init() {
    if (initialize_) return;
    Print("[Tapjoy] Init");
    initialize_ = true;
    balance_ = platform::Preferences::GetInt(PREFS_KEY, 0);
    Print("[Tapjoy] Init_balance:" + std::to_string(balance_));
}

void Tapjoy::Quit() {
    if (initialize_) Print("[Tapjoy] Quit");
}

void Tapjoy::CallBalance() {
    Print("[Tapjoy] CallBalance");
}

bool Tapjoy::ShowMovie() {
    offerState_ = OfferState::Failed;
    return false;
}

bool Tapjoy::ShowOffers() {
    offerState_ = OfferState::Failed;
    return false;
}

void Tapjoy::AddBalance(int add) {
    balance_ += add;
    Print("[Tapjoy] AddBalance:" + std::to_string(balance_));
    StoreBalance();
}

void Tapjoy::SubBalance(int sub) {
    balance_ -= sub;
    if (balance_ < 1) balance_ = 0;
    Print("[Tapjoy] SubBalance:" + std::to_string(balance_));
    StoreBalance();
}

void Tapjoy::StoreBalance() {
    platform::Preferences::SetInt(PREFS_KEY, balance_);
}

// The key is read once, at construction; a later change to the preference does not reach this
// object.
MyTapjoy::MyTapjoy() : Tapjoy(platform::Preferences::GetString(SDK_KEY_SETTING, ""), OFFEREALL_NAME, true) {}

MyTapjoy& MyTapjoy::GetInstance() {
    // The cast yields null both when nothing is registered and when the instance is a Tapjoy of
    // another kind; in either case a new one is made.
    if (auto* mine = dynamic_cast<MyTapjoy*>(Tapjoy::GetInstance())) return *mine;
    // Registers itself as the instance; a component made meanwhile elsewhere is replaced.
    own_ = std::make_unique<MyTapjoy>();
    return *own_;
}

TapjoyForm::TapjoyForm(int type) : MyFormBase(FORMID_TAPJOY), type_(type) {}

bool TapjoyForm::Init() {
    MyFormBase::Init();
    tapjoy_ = &MyTapjoy::GetInstance();
    if (type_ == TYPE_OFFERWALL) {
        tapjoy_->ShowOffers();
    } else if (type_ == TYPE_GET_TAP_JOY) {
        // The form keeps its own copy, so the number on screen stays the same if the component's
        // balance changes while it is open.
        balance_ = tapjoy_->GetBalance();
        // AcquireBalance has checked this already, but a form pushed any other way with nothing to
        // show closes itself and skips the pack.
        if (balance_ < 1) {
            Pop();
        } else {
            const std::optional<framework::Bytes> pack =
                framework::Storage::Read(ASSET_MEDIA, false, "billing.dat");
            if (!pack) throw framework::IOException("billing.dat is missing");
            auto resources = std::make_shared<framework::ResourceManager>();
            resources->packName_ = "billing.dat";
            resources->Load(*pack);
            // Set only after Load has returned, so IsPackLoaded does not report a pack whose
            // loading threw.
            resBilling_ = std::move(resources);
        }
    }
    SetSoftLabel(game::AppData::softLabels_[game::AppData::SOFT_NONE],
                 game::AppData::softLabels_[game::AppData::SOFT_MODORU]);
    return true;
}

bool TapjoyForm::Update() {
    MyFormBase::Update();
    if (canvas_->CheckKeyPulse(framework::Canvas::KEY_SELECT) ||
        apdat_->IsPushSoftLabel(game::AppData::SOFT_MODORU))
        return Pop();
    return true;
}

void TapjoyForm::Draw(framework::Graphics& g) {
    MyFormBase::Draw(g);
    const bool offers = type_ == TYPE_OFFERWALL;
    const WindowMetrics box = DrawWindow(g, WINDOW_WIDTH, WINDOW_HEIGHT, LT("無料チケット"), SIDE_SPACE,
                                         TOP_SPACE, BOTTOM_SPACE, WNDFLAG_BOX);
    g.SetColor(INK);
    const std::string text =
        offers ? LT("ただいまオファーはありません") : LT("チケットを<0>枚もらいました", balance_);
    g.DrawString(text, (box[WNDRET_BOX_LEFT] + box[WNDRET_BOX_RIGHT]) / 2,
                 (box[WNDRET_BOX_TOP] + box[WNDRET_BOX_BOTTOM]) / 2 - 6, framework::Graphics::ANCHOR_CENTER);
}

bool TapjoyForm::Finish() {
    MyFormBase::Finish();
    // The offer-wall type loads no pack, so the pointer can be null here.
    if (resBilling_) resBilling_->Dispose();
    resBilling_.reset();
    return true;
}

bool TapjoyForm::IsOpen(int type) {
    game::FormManager& manager = game::FormManager::GetInstance();
    for (int i = 0; i < manager.GetFormsNum(); ++i) {
        // The cast gives null for other kinds of form, which are passed over. Comparing the type
        // lets an offer-wall form and an earned-ticket form be open together.
        const auto* form = dynamic_cast<const TapjoyForm*>(manager.GetForm(i).get());
        if (form && form->type_ == type) return true;
    }
    return false;
}

// True means that a form was pushed just now; no balance and an already open form both give false.
bool TapjoyForm::AcquireBalance() {
    if (MyTapjoy::GetInstance().GetBalance() < 1) return false;
    if (IsOpen(TYPE_GET_TAP_JOY)) return false;
    game::FormManager::GetInstance().Push(std::make_shared<TapjoyForm>(TYPE_GET_TAP_JOY));
    return true;
}

void TapjoyForm::ShowOfferwall() {
    // The result is not needed; the call makes sure a MyTapjoy is registered even if no form is
    // pushed.
    MyTapjoy::GetInstance();
    if (IsOpen(TYPE_OFFERWALL)) return;
    game::FormManager::GetInstance().Push(std::make_shared<TapjoyForm>(TYPE_OFFERWALL));
}

}  // namespace legacy::screens
