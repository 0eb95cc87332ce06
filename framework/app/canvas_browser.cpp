// Canvas: opening an address outside the application.
#include <algorithm>
#include <regex>

#include "framework/app/application.h"
#include "framework/app/canvas.h"
#include "framework/app/dialog.h"
#include "framework/app/form_manager_base.h"
#include "framework/base/log.h"
#include "framework/base/string_ex.h"
#include "framework/io/config.h"
#include "framework/native/orvane_plugin.h"
#include "framework/online/orvane_base.h"
#include "framework/text/language.h"
#include "platform/device.h"

namespace framework {
namespace {

/// Addresses also come from language packs and servers, so nothing but a web or store page is opened.
bool IsPageAddress(const std::string& url) {
    const std::string lowerCase = StringEx::ToLowerCase(url);
    const bool printable = std::none_of(url.begin(), url.end(), [](unsigned char c) { return c < ' '; });
    return printable && (lowerCase.starts_with("http://") || lowerCase.starts_with("https://") ||
                         lowerCase.starts_with("market://"));
}

std::string WithLanguage(std::string url) {
    const std::string parameter =
        (url.find('?') == url.npos ? "?_lh=" : "&_lh=") + Language::GetLanguageCode();
    return url.insert(std::min(url.rfind('#'), url.size()), parameter);
}

/// The iOS edition of a package, in the interface language where there is a choice.
std::optional<GameAppli> FindIosEdition(const std::string& package) {
    std::optional<GameAppli> fallback;
    for (const GameAppli& app : OrvaneBase::GetInstance().GetAppList(false, false)) {
        const bool named = StringEx::EqualsIgnoreCase(package, app.AndPkg) ||
                           StringEx::EqualsIgnoreCase(package, app.IOSPkg);
        if (!named || app.IOSId.empty()) continue;
        if ((app.Language == "ja") == Language::Japanese()) return app;
        if (!fallback) fallback = app;
    }
    return fallback;
}

/// Turns an Android store address into the iOS store's; nothing when a developer should mend the list.
std::optional<std::string> ForIosStore(const std::string& url) {
    std::smatch match;
    if (!std::regex_search(url, match, std::regex(R"(market://details\?id=([\w.]+))"))) return url;
    const auto found = FindIosEdition(match.str(1));
    if (!found && Config::DEBUG) {
        Dialog dialog(Dialog::DIALOG_ERROR, "OpenBrowser");
        // untranslated: a developer's hint, shown only in a debug build
        dialog.SetText("ﾊﾟｯｹｰｼﾞ「" + match.str(1) +
                       "」からAppleIdへの変換に失敗しました。\n共有DBに登録されているか確認してください。");
        dialog.Show();
        return {};
    }
    const GameAppli app = found.value_or(GameAppli{});
    return (app.Language == "ja" ? Canvas::APP_STORE_URL_JA : Canvas::APP_STORE_URL) + app.IOSId + "?mt=8";
}

}  // namespace

bool Canvas::OpenBrowser(const std::string& url) {
    try {
        const auto address = Config::APPLI_TYPE == Config::APPLI_TYPE_IOS ? ForIosStore(url) : url;
        if (!address || !IsPageAddress(*address)) return false;
        IApplication& app = Require(IApplication::GetCurrentApp());
        const auto open = [&] {
            FormManagerBase::ProcessEvent(AppEventType::Browser, {*address});
            lastOpenBrowserFrame_ = app.GetTotalFrames();
            const std::string page = WithLanguage(*address);
            if (platform::Device::OpenUrl(page)) return true;
            OrvanePlugin::ShowNothingOpened(
                "ブラウザを開けませんでした。\nアドレスをコピーしたので、ブラウザに貼りつけてください。",
                *address, page);
            return false;
        };
        return app.RunOnUiThread(open, true);
    } catch (const std::exception& e) {
        Log::Info("ブラウザの起動に失敗しました。" + url, e);
        return false;
    }
}

}  // namespace framework
