/*
 * Registers two GET routes on the host's web server: one describes the site in JSON for a game and
 * channel, the other serves the page which that description links to. Both use SITE_PATH, so the
 * address handed out and the route that answers it stay in step.
 */
#include "services/publisher/game_options.h"

#include <httplib.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>

#include "services/host.h"

namespace services::publisher {
namespace {

constexpr const char* OPTIONS_PATH = "/game/getOption";
constexpr const char* SITE_PATH = "/mobile.php";
constexpr const char* SITE_NAME = "Web";
constexpr size_t MAX_ID_DIGITS = 10;

// Takes an optional minus sign, then one to ten digits: "-12" passes, "-" and "" do not. The text
// is never converted, so ten digits too large for an int still pass.
bool IsDecimalId(const std::string& text) {
    const std::string digits = text.starts_with('-') ? text.substr(1) : text;
    return !digits.empty() && digits.size() <= MAX_ID_DIGITS && std::ranges::all_of(digits, ::isdigit);
}

constexpr const char* SITE_PAGE = R"(<!DOCTYPE html>
<html lang="ja"><head><meta charset="utf-8"><title>Persio</title></head>
<body><h1>Persio</h1><p>野球部の公式ページです。新しいお知らせはまだありません。</p>
<p>The club's page. There is no news yet.</p></body></html>
)";

}  // namespace

void StartGameOptions(Host& host) {
    // Built once at registration; the handler keeps its own copy because it outlives this
    // function.
    const std::string site =
        "http://" + host.Options().address + ":" + std::to_string(host.WebPort()) + SITE_PATH;
    host.Web().Get(OPTIONS_PATH, [site](const httplib::Request& request, httplib::Response& response) {
        const std::string gid = request.get_param_value("gid");
        const std::string chid = request.get_param_value("chid");
        // The site is open to every game and channel this host knows by a number.
        const bool known = IsDecimalId(gid) && IsDecimalId(chid);
        // The ids go back as received and the address is included even when success is "0".
        const nlohmann::json answer = {{"name", SITE_NAME},
                                       {"gid", gid},
                                       {"chid", chid},
                                       {"success", known ? "1" : "0"},
                                       {"weburl", site}};
        response.set_content(answer.dump(), "application/json");
    });
    host.Web().Get(SITE_PATH, [](const httplib::Request&, httplib::Response& response) {
        response.set_content(SITE_PAGE, "text/html; charset=utf-8");
    });
}

}  // namespace services::publisher
