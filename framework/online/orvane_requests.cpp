// OrvaneBase: the request addresses of the maker's services, with their scrambled queries, and the send
// step that picks the runner.
#include <fmt/format.h>

#include "framework/base/exceptions.h"
#include "framework/base/j_string.h"
#include "framework/base/log.h"
#include "framework/base/string_ex.h"
#include "framework/base/string_util.h"
#include "framework/base/url_decoder.h"
#include "framework/base/url_encoder.h"
#include "framework/io/base64.h"
#include "framework/io/config.h"
#include "framework/io/encrypter.h"
#include "framework/io/md5.h"
#include "framework/native/orvane_plugin.h"
#include "framework/online/notify_manager.h"
#include "framework/online/orvane_base.h"
#include "framework/text/language.h"

namespace framework {
namespace {

/// Scrambles the query of every request; the services hold the same value.
Bytes scrambleKey = {0x5a, 0x3c, 0x96};
std::mutex scrambleKeyLock;

std::string PlatformSegment() {
    switch (Config::APPLI_TYPE) {
        case 0: return "docomo";
        case Config::APPLI_TYPE_FEATURE_PHONE: return "softbank";
        case Config::APPLI_TYPE_ANDROID:
        case Config::APPLI_TYPE_IOS: return "android";
        default: return "";
    }
}

/// The name that selects a request's log level: the file name before ".php" (or ".cgi").
std::string CgiName(const std::string& cgi) {
    size_t end = cgi.find(".php");
    if (end == std::string::npos) end = cgi.find(".cgi");
    const std::string front = end == std::string::npos ? cgi : cgi.substr(0, end);
    const size_t slash = front.rfind('/');
    return slash == std::string::npos ? front : front.substr(slash + 1);
}

}  // namespace

Bytes OrvaneBase::GetScrambleKey() {
    const std::lock_guard lock(scrambleKeyLock);
    return scrambleKey;
}

Bytes OrvaneBase::ParseScrambleKey(const std::string& hex) {
    constexpr size_t DIGITS = 6;
    const auto digit = [](char c) {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        throw FormatException(std::string("not a hexadecimal digit: ") + c);
    };
    if (hex.size() != DIGITS) throw FormatException("the query key needs six hexadecimal digits");
    Bytes key;
    for (size_t i = 0; i < hex.size(); i += 2)
        key.push_back(static_cast<uint8_t>(digit(hex[i]) * 16 + digit(hex[i + 1])));
    return key;
}

void OrvaneBase::SetScrambleKey(Bytes key) {
    if (key.empty()) throw ArgumentException("the query key needs at least one byte");
    const std::lock_guard lock(scrambleKeyLock);
    scrambleKey = std::move(key);
}

std::string OrvaneBase::MakeQuery(const std::string& query, const std::optional<std::string>& param) {
    if (!param || param->empty()) return "";
    std::string value = *param;
    std::erase(value, Language::NO_TRANSLATION_MARK);
    std::string key = query;
    if (!key.starts_with("&")) key.insert(0, "&");
    if (!key.ends_with("=")) key += "=";
    return key + URLEncoder::Encode(value);
}

std::string OrvaneBase::MakeQuery(const std::string& query, int64_t param) {
    return MakeQuery(query, std::to_string(param));
}

std::string OrvaneBase::MakeUrl(const std::string& cgiIn, const std::optional<Bytes>& send) {
    std::string cgi = cgiIn;
    std::string prefix;
    if (cgi.starts_with("http://") || cgi.starts_with("https://")) {
        const size_t slash = cgi.rfind('/');
        prefix = cgi.substr(0, slash + 1);
        cgi = cgi.substr(slash + 1);
    }
    const std::string name = CgiName(cgi);

    std::string query;
    size_t mark = cgi.find('?');
    if (mark == std::string::npos) mark = cgi.find('&');
    if (mark != std::string::npos) {
        query = cgi.substr(mark + 1);
        cgi = cgi.substr(0, mark);
        if (!query.empty()) query.insert(0, "&");
    }
    if (query.find("&pid=") == std::string::npos) query += MakeQuery("pid=", Config::PID);
    if (query.find("&ver=") == std::string::npos) query += MakeQuery("ver=", appliVersion_);
    if (query.find("&userid=") == std::string::npos) query += MakeQuery("userid=", GetUserId());
    const std::string package = OrvanePlugin::GetPackageName();
    if (query.find("&pkg=") == std::string::npos) query += MakeQuery("pkg=", package);
    query = StringUtil::Replace(query, "&&", "&");
    if (!query.empty()) cgi += "?" + query.substr(1);

    std::string url;
    if (!prefix.empty() && prefix.find(GetCommonServer()) != std::string::npos) {
        url = prefix + cgi;
    } else if (cgi.find("virtual_currency.php") != std::string::npos) {
        url = GetPaymentHost() + "vc/cgi/" + cgi;
    } else {
        url = Proc_changeUrl(
            host_.Get() + PlatformSegment() + "/gm" + std::to_string(Config::PID) + "/cgi/" + cgi, cgi);
    }

    std::string params;
    if (const size_t q = url.find('?'); q != std::string::npos) {
        Bytes hidden = StringEx::GetBytes(url.substr(q + 1));
        url.resize(q);
        Encrypter::Encode(hidden, GetScrambleKey());
        const std::string base64 = Base64::Encode(hidden);
        params = "&_1=" + URLEncoder::Encode(base64) + "&_2=" + MD5::GetValue(StringEx::GetBytes(base64));
    }
    if (send) params += "&_3=" + MD5::GetValue(*send);
    int logLevel = DEFAULT_LOG_LEVEL;
    {
        const std::lock_guard lock(stateLock_);
        if (const auto level = cgiLogLevel_.find(name); level != cgiLogLevel_.end()) logLevel = level->second;
    }
    params += fmt::format("&hl={}&log={}&pkg={}", Language::Japanese() ? "ja" : "en", logLevel, package);
    if (cgi.find("startUpSync") != std::string::npos) params += "&sus=1";
    return url + "?" + params.substr(1);
}

std::string OrvaneBase::DecodeUrl(const std::string& urlIn) {
    std::string url = urlIn;
    if (const size_t at = url.find("_1="); at != std::string::npos) {
        const size_t begin = at + 3;
        const size_t end = std::min(url.find('&', begin), url.size());
        const std::optional<Bytes> hidden =
            Base64::Decode(URLDecoder::Decode(url.substr(begin, end - begin)));
        if (!hidden) throw FormatException("the scrambled query is not Base64");
        Bytes plain = *hidden;
        Encrypter::Decode(plain, GetScrambleKey());
        url.replace(at, end - at, JString::New(plain));
    }
    url = URLDecoder::Decode(url);
    const size_t q = url.find('?');
    if (q == std::string::npos) return url;
    Vector<std::string> kept;
    for (const std::string& param : StringUtil::Split(url.substr(q + 1), "&", false)) {
        if (param.starts_with("_2=") || param.starts_with("hl=") || param.starts_with("log=")) continue;
        if (!kept.Contains(param)) kept.Add(param);
    }
    return url.substr(0, q) + "?" + fmt::format("{}", fmt::join(kept, "&"));
}

std::string OrvaneBase::GetCommonServer() {
    const std::lock_guard lock(commonServerLock_);
    if (!COMMON_SERVER) COMMON_SERVER = commonServer_.empty() ? host_.Get() : commonServer_;
    return *COMMON_SERVER;
}

std::string OrvaneBase::GetPaymentHost() const {
    return paymentHost_.empty() ? host_.Get() : paymentHost_;
}

Bytes OrvaneBase::HttpConnect(const std::string& url, const std::optional<Bytes>& send, bool check) {
    return HttpConnect(url, send, check, false)[0];
}

Vector<Bytes> OrvaneBase::HttpConnect(const std::string& url, const std::optional<Bytes>& send, bool check,
                                      bool split) {
    if (auto prepared = RegistConnectBatching(url, send, check, split)) return std::move(*prepared);
    if (ConnectObject* scope = CurrentScope()) return scope->Connect(url, send, check, split);
    return Http::Connect(url, send, check, split);
}

int OrvaneBase::GetLastErrorCode() {
    if (ConnectObject* scope = CurrentScope()) return scope->GetErrorCode();
    return Http::GetErrorCode();
}

std::string OrvaneBase::GetLastErrorText() {
    if (ConnectObject* scope = CurrentScope()) return scope->GetErrorText();
    return Http::GetErrorText();
}

std::optional<Bytes> OrvaneBase::Connect(const std::optional<std::string>& cgi) {
    Vector<Bytes> parts = Connect(cgi, std::nullopt, false, true);
    if (parts.IsEmpty()) return std::nullopt;
    return std::move(parts[0]);
}

Vector<Bytes> OrvaneBase::Connect(const std::optional<std::string>& cgi, bool split) {
    return Connect(cgi, std::nullopt, split, true);
}

std::optional<Bytes> OrvaneBase::Connect(const std::optional<std::string>& cgi,
                                         const std::optional<Bytes>& send) {
    Vector<Bytes> parts = Connect(cgi, send, false, true);
    if (parts.IsEmpty()) return std::nullopt;
    return std::move(parts[0]);
}

Vector<Bytes> OrvaneBase::Connect(const std::optional<std::string>& cgi, const std::optional<Bytes>& send,
                                  bool split, bool autoLogin) {
    OrvaneBase& service = GetInstance();
    if (autoLogin && cgi && !service.IsLogin()) {
        try {
            service.ConnectLogin(false, false);
        } catch (const std::exception& e) {
            // The request still goes out; its own failure tells the caller.
            Log::Info(e);
        }
    }
    Vector<Bytes> value;
    if (cgi) value = service.HttpConnect(service.MakeUrl(*cgi, send), send, true, split);
    if (autoLogin) service.Connected(cgi, send, split);
    return value;
}

void OrvaneBase::Connected(const std::optional<std::string>& /*cgi*/, const std::optional<Bytes>& /*send*/,
                           bool /*split*/) {
    try {
        const NotifyManager* notifications = NotifyManager::GetInstance();
        if (notifications && notifications->IsPushEnable()) {
            const std::optional<std::string> id = OrvanePlugin::GetGCMRegistrationId();
            if (id && !id->empty() && id != gcmId_) {
                ConnectNotificationRegist(*id);
                gcmId_ = id;
            }
        }
    } catch (const std::exception& e) {
        Log::Info(e);
    }
    try {
        ConnectAccessCounter();
    } catch (const std::exception& e) {
        Log::Info(e);
    }
    try {
        ExecuteConnectTask();
    } catch (const std::exception& e) {
        Log::Info(e);
    }
}

}  // namespace framework
