// The maker's web presence from the older code layer: the terms-of-use page and the CGI server.
#include "framework/app/canvas.h"
#include "framework/app/form_base.h"
#include "framework/base/exceptions.h"
#include "framework/io/config.h"
#include "framework/online/http.h"
#include "framework/text/language.h"
#include "game/legacy/util/lib.h"
#include "game/subwindow/core/sub_form.h"

namespace legacy::util {

using framework::Config;

namespace {

std::string PlatformFolder() {
    switch (Config::APPLI_TYPE) {
        case 0: return "docomo";
        case 1: return "softbank";
        case Config::APPLI_TYPE_ANDROID: return "android";
        default: return "";
    }
}

}  // namespace

std::string Lib::GetNotesUrl() {
    const std::string folder =
        framework::Language::Japanese() ? "/android/policy/app_gm" : "/android/policy/en/app_gm";
    return PORTAL_BASE + folder + std::to_string(Config::PID) + "_kiyaku.html";
}

void Lib::OpenNotesPage(framework::FormBase* form) {
    if (framework::Canvas::OpenBrowser(GetNotesUrl()) || !form) return;
    form->Push(game::SubForm::MakeDialog(framework::Language::LT("通信に失敗しました")));
}

void Lib::SetHost(const std::string& host) {
    std::string base = "http://" + host;
    if (!base.ends_with("/")) base += "/";
    host_ = framework::SecureString(base);
}

std::string Lib::GetCgiUrl(const std::string& cgi) {
    // Without a platform folder the host is followed by the product's folder itself.
    const std::string folder = PlatformFolder();
    return GetHost() + (folder.empty() ? "" : folder + "/") + "gm" + std::to_string(Config::PID) + "/cgi/" +
           cgi;
}

framework::Bytes Lib::ConnectPHP(const std::string& cgi) {
    if (!host_) throw framework::InvalidOperationException("ConnectPHP: no CGI host is set");
    return framework::Http::Connect(GetCgiUrl(cgi), std::nullopt, false);
}

}  // namespace legacy::util
