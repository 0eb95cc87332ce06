// High scores in the system save and the requests to the maker's web service. Every value that goes into
// an address is percent-encoded, and a request without an address fails before anything is sent.
#include <fmt/format.h>

#include "framework/base/exceptions.h"
#include "framework/io/config.h"
#include "framework/online/http.h"
#include "game/legacy/appdata/app_data_extension.h"
#include "game/shell/app_data.h"
#include "game/shell/settings.h"
#include "game/state/facilities/item_data.h"

namespace legacy::appdata {

using framework::Bytes;
using framework::Config;
using framework::Http;
using game::AppData;

namespace {

// Goes out as `ver` in the reports and in the score, ranking and own-rank queries.
constexpr const char* VERSION = "100";

/// Refuses to go anywhere without an address of its own.
const std::string& RequireAddress(const std::string& address, const char* what) {
    if (address.empty()) throw framework::InvalidOperationException(std::string(what) + " has no address");
    // This is the caller's own string by reference, so a temporary passed in lasts only to the end
    // of the full expression that uses the result.
    return address;
}

std::string Joined(const std::vector<std::string>& values) {
    std::string text;
    // The comma depends on text being there already, so none leads or trails: "3|1" and "7|2" give
    // "3|1,7|2".
    for (const std::string& value : values) text += (text.empty() ? "" : ",") + value;
    return text;
}

}  // namespace

std::string PercentEncode(std::string_view text) {
    std::string encoded;
    for (const char c : text) {
        // std::isalnum is undefined for negative values other than EOF, and a plain char may be
        // negative for bytes from 0x80 up. The unsigned value also keeps the hexadecimal form at
        // two digits.
        const auto byte = static_cast<unsigned char>(c);
        if (std::isalnum(byte) || c == '-' || c == '.' || c == '_' || c == '~') {
            encoded += c;
        } else {
            // Works byte by byte, so a UTF-8 character of two bytes becomes two groups; a space
            // becomes %20 and a line feed %0A.
            encoded += fmt::format("%{:02X}", byte);
        }
    }
    return encoded;
}

std::string EncodedQuery(const std::string& query, const std::optional<std::string>& param) {
    // `query` is copied as it stands, with its "&" and "="; only the value is encoded. "&s=" with
    // "1,2" gives "&s=1%2C2". A value that is present but empty still leaves "&s=", unlike an
    // absent one.
    return param ? query + PercentEncode(*param) : "";
}

void AppDataExtension::SetNetHighScore(int64_t score) {
    // The score setters change the value in memory only; unlike SetNetUserId they do not write the
    // system save.
    apdat_.sysSave_.lngs[AppData::SYSSAVEL_NET_HIGHSCORE] = score;
}

int64_t AppDataExtension::GetNbWinHighScore() const {
    return apdat_.sysSave_.lngs[AppData::SYSSAVEL_NBWIN_HIGHSCORE];
}

void AppDataExtension::SetNbWinHighScore(int64_t score) {
    apdat_.sysSave_.lngs[AppData::SYSSAVEL_NBWIN_HIGHSCORE] = score;
}

int64_t AppDataExtension::GetNbWinNetHighScore() const {
    return apdat_.sysSave_.lngs[AppData::SYSSAVEL_NBWIN_NET_HIGHSCORE];
}

void AppDataExtension::SetNbWinNetHighScore(int64_t score) {
    apdat_.sysSave_.lngs[AppData::SYSSAVEL_NBWIN_NET_HIGHSCORE] = score;
}

std::string AppDataExtension::PostURL(const std::string& url, const std::string& file,
                                      const std::string& index, const std::string& date) {
    // The first parameter already starts with "&", so `url` has to bring its own "?" part. The
    // brackets around the date are encoded with it: "1" becomes "%281%29".
    return RequireAddress(url, "the upload") + "&file=" + PercentEncode(file) +
           "&index=" + PercentEncode(index) + "&date=" + PercentEncode("(" + date + ")");
}

void AppDataExtension::Post(const std::string& url, const std::string& file, const std::string& index,
                            const std::string& date, const Bytes& data) {
    Http::Connect(PostURL(url, file, index, date), data, true);
}

std::string AppDataExtension::PhpDlFileURL(const std::optional<std::string>& dir, const std::string& file) {
    // Both parts are checked before the address is looked at, so a bad name is reported even when
    // URL_DAT is empty. An absent `dir` is passed as null and skipped.
    for (const std::string* part : {dir ? &*dir : nullptr, &file}) {
        // The two dots count anywhere in the text, so a name such as "a..b" is refused too.
        if (part && part->find("..") != std::string::npos) {
            throw framework::ArgumentException("a data file may not climb out of its folder: " + *part);
        }
    }
    std::string address = RequireAddress(URL_DAT, "the data-file download");
    // A slash inside `dir` is encoded as %2F, so the one added here is the only separator after
    // the base, and URL_DAT must end with its own. "map" and "a 1" give the base followed by
    // "map/a%201.dat".
    if (dir) address += PercentEncode(*dir) + "/";
    return address + PercentEncode(file) + ".dat";
}

framework::Vector<Bytes> AppDataExtension::PhpDlFile(const std::optional<std::string>& dir,
                                                     const std::string& file) {
    return Http::Connect(PhpDlFileURL(dir, file), std::nullopt, false, true);
}

void AppDataExtension::SetNetUserId(const std::string& id) {
    apdat_.sysSave_.strs[AppData::SYSSAVES_USER_ID] = id;
    // SaveSystem can report failure through its result, which becomes an exception here so that it
    // reaches the caller.
    if (!apdat_.SaveSystem()) throw framework::IOException("the network user id could not be written");
}

framework::Vector<const game::ItemData*> AppDataExtension::GetItemBuyLogData() const {
    framework::Vector<const game::ItemData*> bought;
    for (const game::ItemData& item : apdat_.itemData_) {
        // The pointers lead into the live item table and hold only as long as its rows stay in
        // place.
        if (item.paramI_[game::ItemData::PARAMI_BUYNUM] != 0) bought.Add(&item);
    }
    return bought;
}

std::string AppDataExtension::RequestKey() const {
    // The key pair is made at run time; in this system it has no members, so no report can be signed.
    const auto key = AppData::MakePHPSecureKeyData(game::Settings::RequestKeyCode());
    // The size is tested before the index, so a pair too short for PHPSECURE_KEY yields the empty
    // text instead of a read past its end.
    return key.Size() > AppData::PHPSECURE_KEY ? key[AppData::PHPSECURE_KEY] : std::string();
}

bool AppDataExtension::CgiRegistItemBuy(const framework::Vector<const game::ItemData*>* items) {
    // Leaving early keeps the previous `lastQuery_`, so LastPreparedQuery may still show an older
    // report.
    if (!items || items->Size() == 0) return false;
    std::vector<std::string> values;
    for (const game::ItemData* item : *items) {
        // Item 12 bought 3 times becomes "12|3". The "|" and the joining commas are encoded later,
        // as %7C and %2C, when the whole list goes through EncodedQuery.
        values.push_back(fmt::format("{}|{}", item->id_, item->paramI_[game::ItemData::PARAMI_BUYNUM]));
    }
    const std::string joined = Joined(values);
    if (joined.empty()) return false;
    // An absent user id drops its parameter here. `num` counts the item rows, not the pieces
    // bought.
    lastQuery_ = EncodedQuery("&userid=", apdat_.GetNetUserId()) + EncodedQuery("&ver=", VERSION) +
                 EncodedQuery("&num=", std::to_string(items->Size())) + EncodedQuery("&values=", joined) +
                 EncodedQuery("&key=", RequestKey());
    return false;
}

bool AppDataExtension::CgiRegistCoinUse(const std::optional<std::vector<int>>& coinUseInfo) {
    if (!coinUseInfo) return false;
    std::vector<std::string> values;
    for (const int value : *coinUseInfo) values.push_back(std::to_string(value));
    const std::string joined = Joined(values);
    // An empty list ends here, before `lastQuery_` is touched.
    if (joined.empty()) return false;
    // An absent user id is written as the text "null", whereas the item report leaves the
    // parameter out.
    lastQuery_ = EncodedQuery("&userid=", apdat_.GetNetUserId().value_or("null")) +
                 EncodedQuery("&ver=", VERSION) + EncodedQuery("&num=", std::to_string(coinUseInfo->size())) +
                 EncodedQuery("&values=", joined) + EncodedQuery("&key=", RequestKey());
    return false;
}

std::string AppDataExtension::CommonScoreQuery() {
    // The version comes before the user id here; the reports and the own-rank query have them the
    // other way round and build their own start.
    return EncodedQuery("&ver=", VERSION) + EncodedQuery("&userid=", apdat_.GetNetUserId());
}

std::string AppDataExtension::CgiRegistScoreURL(const Param& m, const Param& s, const Param& r) {
    // The parameters are appended straight to the address with a leading "&", so the configured
    // address must already contain its "?" part. The same holds for the score and ranking
    // requests.
    return RequireAddress(Config::URL_REGIST_SCORE, "the score registration") + CommonScoreQuery() +
           EncodedQuery("&m=", m) + EncodedQuery("&s=", s) + EncodedQuery("&r=", r);
}

Bytes AppDataExtension::CgiRegistScore(const Param& m, const Param& s, const Param& r) {
    return Http::Connect(CgiRegistScoreURL(m, s, r), std::nullopt, false);
}

std::string AppDataExtension::CgiGetScoreURL(const Param& m) {
    return RequireAddress(Config::URL_GET_SCORE, "the score request") + CommonScoreQuery() +
           EncodedQuery("&m=", m);
}

Bytes AppDataExtension::CgiGetScore(const Param& m) {
    return Http::Connect(CgiGetScoreURL(m), std::nullopt, false);
}

std::string AppDataExtension::CgiRankingURL(const Param& m, const Param& r, const Param& p) {
    return RequireAddress(Config::URL_RANKING, "the ranking request") + CommonScoreQuery() +
           EncodedQuery("&m=", m) + EncodedQuery("&r=", r) + EncodedQuery("&p=", p);
}

Bytes AppDataExtension::CgiRanking(const Param& m, const Param& r, const Param& p) {
    return Http::Connect(CgiRankingURL(m, r, p), std::nullopt, false);
}

std::string AppDataExtension::CgiGetMyRankingURL(const Param& m, const Param& r, const Param& s) {
    // Stored before the empty address is returned, so the parameters can be read even though no
    // request follows.
    lastQuery_ = EncodedQuery("&userid=", apdat_.GetNetUserId()) + EncodedQuery("&ver=", VERSION) +
                 EncodedQuery("&m=", m) + EncodedQuery("&r=", r) + EncodedQuery("&s=", s);
    return "";
}

Bytes AppDataExtension::CgiGetMyRanking(const Param& m, const Param& r, const Param& s) {
    // CgiGetMyRankingURL runs first and fills `lastQuery_`; its empty result then makes
    // RequireAddress throw before Connect is entered.
    return Http::Connect(RequireAddress(CgiGetMyRankingURL(m, r, s), "the own-rank request"), std::nullopt,
                         true);
}

}  // namespace legacy::appdata
