/*
 * Stores advert lists and banner images in two tables and answers the game's lineup.php requests
 * from them. Publishing appends a list row with its token, or replaces a banner's image under its
 * name. A GET request chooses with its mode parameter: list compares the caller's token with the
 * newest row's, img looks a banner up by name. What is found goes out through ReplyParts, and
 * finding nothing still gives an OK reply, without parts.
 */
#include "services/maker/maker_lineup.h"

#include <httplib.h>

#include <memory>
#include <regex>

#include "services/database.h"
#include "services/host.h"
#include "services/maker/maker_request.h"

namespace services {
namespace {

const char* const SCHEMA[] = {
    "CREATE TABLE IF NOT EXISTS maker_lineup_lists (id INTEGER PRIMARY KEY, token TEXT NOT NULL, "
    "list BLOB NOT NULL)",
    "CREATE TABLE IF NOT EXISTS maker_lineup_banners (name TEXT PRIMARY KEY, image BLOB NOT NULL)",
};

// Counts the whole name; "gm" and ".png" take 6 characters, which leaves 58 for the digits and the
// suffix.
constexpr size_t MAX_BANNER_NAME = 64;

}  // namespace

MakerLineup::MakerLineup(Database& db) : db_(db) {
    for (const char* statement : SCHEMA) db_.Execute(statement);
}

// Earlier lists stay in the table; the growing id alone decides which one is newest.
void MakerLineup::Publish(const framework::Bytes& list, const std::string& token) {
    db_.Execute("INSERT INTO maker_lineup_lists (token, list) VALUES (?1, ?2)", {token, list});
}

void MakerLineup::PublishBanner(const std::string& name, const framework::Bytes& image) {
    if (!IsBannerName(name)) throw std::invalid_argument("\"" + name + "\" is no banner name");
    db_.Execute(
        "INSERT INTO maker_lineup_banners (name, image) VALUES (?1, ?2) "
        "ON CONFLICT (name) DO UPDATE SET image = excluded.image",
        {name, image});
}

bool MakerLineup::IsBannerName(const std::string& name) {
    // "gm107_a.png" passes, while "gm.png" (no digit) and "gm107-a.png" (a dash) fail. The size is
    // tested first, so an overlong name does not reach the regex.
    static const std::regex pattern(R"(gm\d{1,9}[A-Za-z0-9_]*\.png)");
    return name.size() <= MAX_BANNER_NAME && std::regex_match(name, pattern);
}

std::optional<std::pair<framework::Bytes, std::string>> MakerLineup::NewerThan(const std::string& token) {
    const auto rows = db_.Query("SELECT list, token FROM maker_lineup_lists ORDER BY id DESC LIMIT 1");
    // Tokens are compared for equality only, so a caller with any token other than the newest gets
    // the whole list.
    if (rows.empty() || AsText(rows[0][1]) == token) return std::nullopt;
    return std::pair(AsBytes(rows[0][0]), AsText(rows[0][1]));
}

std::optional<framework::Bytes> MakerLineup::Banner(const std::string& name) {
    if (!IsBannerName(name)) return std::nullopt;
    const auto image = db_.QueryValue("SELECT image FROM maker_lineup_banners WHERE name = ?1", {name});
    if (!image) return std::nullopt;
    return AsBytes(*image);
}

void StartMakerLineup(Host& host) {
    // The handler holds this pointer, which keeps the object alive after the function returns.
    const auto lineup = std::make_shared<MakerLineup>(host.Db());
    host.Web().Get(MakerCgiRoute("lineup.php"),
                   [lineup](const httplib::Request& request, httplib::Response& response) {
                       Serve(request, response, [&](const MakerRequest& maker, httplib::Response& reply) {
                           const std::string mode = maker.Required("mode");
                           framework::Vector<framework::Bytes> parts;
                           if (mode == "list") {
                               // A request without "time" counts as holding the empty token. The
                               // list goes first and its token second.
                               if (auto newer = lineup->NewerThan(maker.Param("time").value_or(""))) {
                                   parts.Add(std::move(newer->first));
                                   parts.Add(framework::Bytes(newer->second.begin(), newer->second.end()));
                               }
                           } else if (mode == "img") {
                               // A banner that the service lacks gets no part; the game then shows another
                               // advert.
                               if (auto image = lineup->Banner(maker.Required("files")))
                                   parts.Add(std::move(*image));
                           } else {
                               throw MakerRefusal{MAKER_ERROR_PARAM_NG, "Unknown line-up mode."};
                           }
                           ReplyParts(reply, parts);
                       });
                   });
}

}  // namespace services
