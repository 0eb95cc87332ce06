// AppData: requests to the maker's service, and the user id that it knows the player by.
#include <fmt/format.h>

#include "framework/base/exceptions.h"
#include "framework/base/j_string.h"
#include "framework/base/log.h"
#include "framework/base/string_ex.h"
#include "framework/online/http.h"
#include "game/shell/app_data.h"
#include "game/shell/my_config.h"
#include "game/shell/settings.h"

namespace game {

namespace {

/// By CGI_ number.
constexpr Array CGI_SCRIPTS = {"regist.php?", "ranking.php?", "regist_score.php?", "get_score.php?"};

// Follows directly on a script name that ends in "?", hence no leading "&".
std::string CommonQuery() {
    return Config::APPLI_TYPE == 0 ? "uid=NULLGWDOCOMO" : "uid=1&sid=" + Config::PORTAL_SITE_ID;
}

}  // namespace

// A missing value drops the whole parameter, whereas an empty one keeps its name: "&cm=" stays in
// the address.
std::string AppData::MakeQuery(const std::string& query, const std::optional<std::string>& param) {
    return param ? query + *param : "";
}

// The id indexes CGI_SCRIPTS and must lie within it. The result already has its "?" and first
// parameters, so callers append more with "&".
std::string AppData::GetCgiUrl(int cgiId) const {
    return fmt::format("{}{}{}&pid={}&ver={}", URL_CGI, CGI_SCRIPTS[cgiId], CommonQuery(), MyConfig::PID,
                       APPLI_VERSION);
}

std::string AppData::CgiRegistURL(const std::optional<std::string>& cm,
                                  const std::optional<std::string>& r) const {
    return GetCgiUrl(CGI_REGIST) + MakeQuery("&cm=", cm) + MakeQuery("&r=", r);
}

// With registration switched off nothing is sent and the answer is "1". Either way the caller gets
// the bytes of the answer, "<br>" and the version.
Bytes AppData::CgiRegist(const std::optional<std::string>& cm, const std::optional<std::string>& r) {
    std::string answer = "1";
    if (Config::REGIST_ENABLE) {
        const std::string url = CgiRegistURL(cm, r);
        Log::Print(url);
        answer = JString::New(Http::Connect(url, std::nullopt, false));
    }
    return StringEx::GetBytes(fmt::format("{}<br>{}", answer, APPLI_VERSION));
}

/// The service hands out no request keys.
Vector<std::string> AppData::MakePHPSecureKeyData(const std::string& /*keyCode*/) {
    return {};
}

bool AppData::AlreadyGetNetUserId() const {
    return !sysSave_.strs[SYSSAVES_USER_ID].empty();
}

// Returns an id only when the system save already holds one. Otherwise it throws, and the key list
// decides just the message: its size must exceed PHPSECURE_KEYWORD for that entry to exist.
std::string AppData::CgiGetNetUserId() {
    if (AlreadyGetNetUserId()) return sysSave_.strs[SYSSAVES_USER_ID];
    const bool hasKey = MakePHPSecureKeyData(Settings::RequestKeyCode()).Size() > PHPSECURE_KEYWORD;
    throw InvalidOperationException(hasKey ? "the user-id request has no address"
                                           : "the user-id request has no key");
}

// Turns the exception into an empty result, so a caller can carry on without an id; the reason
// goes to the log.
std::optional<std::string> AppData::GetNetUserId() {
    try {
        return CgiGetNetUserId();
    } catch (const std::exception& e) {
        Log::Info(e);
        return std::nullopt;
    }
}

}  // namespace game
