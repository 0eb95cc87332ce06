/*
 * Keeps one banner picture at a time and answers taps on it. Load picks at random among the
 * pictures in banner.dat that IsCandidate admits, and IsCandidate judges by image_ and current_,
 * which Load and Unload change together. A tap composes an invitation from the text that Load has
 * read, opens the purchase form or opens the site.
 */
#include "game/ui/game_banner.h"

#include "framework/app/application.h"
#include "framework/app/canvas.h"
#include "framework/base/j_string.h"
#include "framework/base/log.h"
#include "framework/base/string_ex.h"
#include "framework/graphics/image.h"
#include "framework/io/config.h"
#include "framework/io/jar_inflater.h"
#include "framework/io/storage.h"
#include "framework/native/ad_mob_view.h"
#include "game/shell/app_data.h"
#include "game/shell/boot_form.h"
#include "game/shell/form_manager.h"
#include "game/shell/online_layer.h"
#include "game/shell/title_form.h"

namespace game {
namespace {

constexpr int ITEM_AD_REMOVAL = 0;

// True while the boot or title form is anywhere in the stack, not just on top.
bool IsBeforePlay() {
    const AppData& apdat = AppData::GetInstance();
    for (const auto& form : FormManager::GetInstance().formStack_) {
        if (form == apdat.frmBoot_ || form == apdat.frmTitle_) return true;
    }
    return false;
}

/// A server can replace the address, so it must be that of a web page.
void OpenSite() {
    const std::string url = OnlineLayer::GetInstance().GetOptions().URL_SITE;
    const std::string lowerCase = StringEx::ToLowerCase(url);
    // The lower-case copy serves only the test. The address is opened as written, since the case
    // of a path can matter.
    if (lowerCase.starts_with("http://") || lowerCase.starts_with("https://")) Canvas::OpenBrowser(url);
}

}  // namespace

GameBanner& GameBanner::GetInstance() {
    if (!instance_) instance_ = new GameBanner();
    return *instance_;
}

bool GameBanner::IsCandidate(int banner, const JarInflater& jar) const {
    // Without a picture only the friend banner passes. Once there is one, the current banner is
    // left out, so the next choice differs from it.
    if (banner == current_ || (banner != BANNER_FRIEND && !image_)) return false;
    if (banner == BANNER_AD_OFF && IsBeforePlay()) return false;
    return jar.GetSize(FILENAMES[banner]) != -1;
}

void GameBanner::Load() {
    try {
        const JarInflater jar(Storage::Read(Storage::MEDIA_ASSETS, false, "banner.dat").value());
        friendBanner_ = JString::New(jar.GetData("friend_banner.txt").value());
        Vector<int> candidates;
        for (int banner = 0; banner < FILENAMES.Size(); ++banner) {
            if (IsCandidate(banner, jar)) candidates.Add(banner);
        }
        // Comes after the candidates are collected, because it clears image_ and current_, which
        // IsCandidate reads.
        Unload();
        if (candidates.IsEmpty()) return;
        current_ = candidates[random_.NextInt(candidates.Size())];
        image_ = Image::Load(jar.GetData(FILENAMES[current_]).value());
    } catch (const std::exception& e) {
        Log::Info("banner.dat", e);
        // current_ may already name the new banner when its picture fails to load, so both are
        // reset here.
        Unload();
    }
}

void GameBanner::Unload() {
    if (image_) image_->Dispose();
    image_.reset();
    current_ = NONE;
}

bool GameBanner::Visible() const {
    if (GetY() >= Require(IApplication::GetCurrentApp()).GetHeight()) return false;
    const AdMobView* advert = Canvas::GetInstance().GetAdMobView();
    return !advert || !advert->IsLoad();
}

void GameBanner::OnTouchEvent(const TouchEvent& evt) {
    if (evt.type != TouchEvent::TYPE_CLICK) return;
    switch (Require(evt.component).value) {
        case BANNER_FRIEND:
            invitation_ = friendBanner_ + "<br>" + Config::PORTAL_SERVER +
                          "/friend/?gm=" + std::to_string(Config::PID) + "&dl=store<br><br>";
            break;
        case BANNER_AD_OFF: OnlineLayer::GetInstance().PushBillingItemForm(ITEM_AD_REMOVAL); break;
        default: OpenSite();
    }
}

}  // namespace game
